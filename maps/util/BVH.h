// Static bounding-volume hierarchy over ground-plane boxes, built once and queried by box.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <stop_token>
#include <utility>
#include <vector>

#include "host/math/Bounds.h"
#include "host/math/Color.h"

// Make touches only this object and its entries, so it may run on a worker; Cull must not run on
// the same hierarchy until Make has returned (the owner guards that with a ready flag).
template <class T>
class BVH {
 public:
  class Entry {
   public:
    Entry() = default;
    Entry(const host::Bounds& b, T o) : bounds(b), obj(std::move(o)) {}
    host::Bounds bounds;
    T obj{};
  };

  BVH() = default;

  // Builds over the list, which the hierarchy takes and reorders. A stop request abandons the
  // build and keeps the previous tree; returns whether the new tree was installed.
  bool Make(std::vector<Entry> list, std::stop_token stop = {}) {
    std::vector<Node> nodes;
    nodes.reserve(list.size() / 2 + 1);
    EntryComparer cmp;
    Builder builder{list, nodes, stop};
    builder.build_r(0, static_cast<int32_t>(list.size()), cmp);
    if (stop.stop_requested()) return false;
    m_entry_list = std::move(list);
    m_nodes = std::move(nodes);
    return true;
  }

  bool Empty() const { return m_nodes.empty(); }
  const std::vector<Entry>& Entries() const { return m_entry_list; }

  // Before any build the list is left as it was.
  void Cull(const host::Bounds& cam, std::vector<T>& list) const {
    if (m_nodes.empty()) return;
    list.clear();
    intersect_r(0, cam, list);
  }

  // Receives each box DebugDraw walks over; unset, the walk has no effect.
  std::function<void(const host::Bounds&, host::Color)> DrawHook;

  // Walks the levels in [mindepth, maxdepth]: the root black, left children red, right blue.
  void DebugDraw(int32_t mindepth, int32_t maxdepth) const {
    if (!m_nodes.empty()) draw_r(0, host::Color(0, 0, 0, 1), 0, mindepth, maxdepth);
  }

 private:
  struct Node {
    int32_t left = -1;
    int32_t right = -1;
    int32_t from = 0;
    int32_t to = 0;
    // Kept as corners so that unions lose nothing to rounding and touching boxes still overlap.
    host::Vector3 min, max;

    bool Overlaps(const host::Bounds& b) const {
      host::Vector3 b0 = b.Min(), b1 = b.Max();
      return min.x <= b1.x && max.x >= b0.x && min.y <= b1.y && max.y >= b0.y && min.z <= b1.z &&
             max.z >= b0.z;
    }
    host::Bounds Box() const {
      host::Bounds out;
      out.SetMinMax(min, max);
      return out;
    }
  };

  class EntryComparer {
   public:
    enum class Dim { X = 0, Z = 1 };
    Dim dim = Dim::X;

    // A total order: values that are not numbers sort after every number and equal each other,
    // so a corrupt widget file cannot break the sort.
    int Compare(const Entry& a, const Entry& b) const {
      float ka = dim == Dim::X ? a.bounds.center.x : a.bounds.center.z;
      float kb = dim == Dim::X ? b.bounds.center.x : b.bounds.center.z;
      bool na = std::isnan(ka), nb = std::isnan(kb);
      if (na || nb) return na == nb ? 0 : (na ? 1 : -1);
      return ka > kb ? 1 : (ka == kb ? 0 : -1);
    }
  };

  // Grows the corners (mn, mx) to hold the box b.
  static void Extend(host::Vector3& mn, host::Vector3& mx, const host::Bounds& b) {
    mn = host::Vector3::Min(mn, b.Min());
    mx = host::Vector3::Max(mx, b.Max());
  }

  struct Builder {
    std::vector<Entry>& entries;
    std::vector<Node>& nodes;
    std::stop_token stop;

    int32_t build_r(int32_t from, int32_t to, EntryComparer& cmp) {
      const int32_t id = static_cast<int32_t>(nodes.size());
      nodes.emplace_back();
      constexpr float kInf = std::numeric_limits<float>::infinity();
      host::Vector3 mn(kInf, kInf, kInf), mx(-kInf, -kInf, -kInf);
      for (int32_t i = from; i < to; ++i) Extend(mn, mx, entries[static_cast<size_t>(i)].bounds);
      nodes[static_cast<size_t>(id)].min = mn;
      nodes[static_cast<size_t>(id)].max = mx;
      if (to - from < 5 || stop.stop_requested()) {
        nodes[static_cast<size_t>(id)].from = from;
        nodes[static_cast<size_t>(id)].to = to;
        return id;
      }
      host::Vector3 extent = mx - mn;
      cmp.dim = extent.x > extent.z ? EntryComparer::Dim::X : EntryComparer::Dim::Z;
      std::sort(entries.begin() + from, entries.begin() + to,
                [&cmp](const Entry& a, const Entry& b) { return cmp.Compare(a, b) < 0; });
      const int32_t mid = from + (to - from) / 2;
      const int32_t left = build_r(from, mid, cmp);
      const int32_t right = build_r(mid, to, cmp);
      nodes[static_cast<size_t>(id)].left = left;
      nodes[static_cast<size_t>(id)].right = right;
      return id;
    }
  };

  void intersect_r(int32_t n, const host::Bounds& cam, std::vector<T>& list) const {
    const Node& node = m_nodes[static_cast<size_t>(n)];
    if (!node.Overlaps(cam)) return;
    if (node.left >= 0) {
      intersect_r(node.left, cam, list);
      intersect_r(node.right, cam, list);
      return;
    }
    for (int32_t i = node.from; i < node.to; ++i) {
      const Entry& e = m_entry_list[static_cast<size_t>(i)];
      if (cam.Intersects(e.bounds)) list.push_back(e.obj);
    }
  }

  void draw_r(int32_t n, host::Color c, int32_t depth, int32_t mindepth, int32_t maxdepth) const {
    const Node& node = m_nodes[static_cast<size_t>(n)];
    if (mindepth <= depth && depth <= maxdepth) draw_bounds(node.Box(), c);
    if (node.left < 0) return;
    draw_r(node.left, host::Color(1, 0, 0, 1), depth + 1, mindepth, maxdepth);
    draw_r(node.right, host::Color(0, 0, 1, 1), depth + 1, mindepth, maxdepth);
  }

  void draw_bounds(const host::Bounds& bounds, host::Color color) const {
    if (DrawHook) DrawHook(bounds, color);
  }

  std::vector<Node> m_nodes;  // m_nodes[0] is the root
  std::vector<Entry> m_entry_list;
};
