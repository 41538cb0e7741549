// Trail and line renderers as state: the points they draw and their world box.
#include "host/render/TrailRenderer.h"

#include <fmt/format.h>

#include <cmath>

#include "host/object/GameObject.h"
#include "host/object/Transform.h"
#include "host/object/TypeRegistry.h"
#include "host/render/LinePoints.h"
#include "host/system/Log.h"

namespace host {

void TrailRenderer::DeclareFields(FieldBuilder<TrailRenderer>& f) {
  f.Field("time", &TrailRenderer::time);
}

void LineRenderer::SetPosition(int index, Vector3 p) {
  // A bad index is logged and changes nothing; the list does not grow to fit, so the count has to
  // be set first.
  if (index < 0 || index >= GetPositionCount()) {
    Log::Error(fmt::format("LineRenderer.SetPosition: index {} out of range (count {})", index,
                           GetPositionCount()));
    return;
  }
  m_points[static_cast<size_t>(index)] = p;
}

void LineRenderer::SetPositionCount(int count) {
  // A negative count becomes 0. Shrinking drops points from the end, and growing appends default
  // ones while the existing points keep their values.
  m_points.resize(count > 0 ? static_cast<size_t>(count) : 0);
}

Vector3 LineRenderer::GetPosition(int index) const {
  // Unlike in SetPosition, a bad index is not logged here.
  if (index < 0 || index >= GetPositionCount()) return {};
  return m_points[static_cast<size_t>(index)];
}

Bounds LineRenderer::GetBounds() const {
  if (m_points.empty()) return Renderer::GetBounds();
  auto* tr = TransformPtr();
  auto world = [&](Vector3 p) { return useWorldSpace || !tr ? p : tr->TransformPoint(p); };
  // The box starts at the first point, so a line far from the origin does not get a box stretched
  // back to it.
  Bounds b(world(m_points.front()), {});
  for (const auto& p : m_points) b.Encapsulate(world(p));
  // A NaN or infinite width would spoil the whole box, so it is ignored, as is one of zero or
  // less.
  if (std::isfinite(startWidth) && startWidth > 0) {
    b.Expand(startWidth);
  }
  return b;
}

void LineRenderer::DeclareFields(FieldBuilder<LineRenderer>& f) {
  f.Field("useWorldSpace", &LineRenderer::useWorldSpace)
      .Field("startWidth", &LineRenderer::startWidth)
      .Property("positionCount", &LineRenderer::GetPositionCount, &LineRenderer::SetPositionCount);
}

namespace {

// Lets a LineRenderer be driven through LinePoints. It holds the line weakly, so it does not keep
// it alive, and calls made after the line is gone do nothing.
class LineRendererPoints final : public LinePoints {
 public:
  explicit LineRendererPoints(std::weak_ptr<LineRenderer> line) : m_line(std::move(line)) {}
  void SetLinePoint(int index, Vector3 point) override {
    if (auto l = m_line.lock()) l->SetPosition(index, point);
  }
  void SetLineEnabled(bool enabled) override {
    if (auto l = m_line.lock()) l->SetEnabled(enabled);
  }
  std::shared_ptr<LineRenderer> Line() const { return m_line.lock(); }

 private:
  std::weak_ptr<LineRenderer> m_line;
};

}  // namespace

std::shared_ptr<LinePoints> FindLinePoints(const GameObject& go) {
  // A LinePoints component on the object wins over its LineRenderer; with neither, the result is
  // null.
  if (auto own = go.GetComponent<LinePoints>()) return own;
  return LinePointsOf(go.GetComponent<LineRenderer>());
}

std::shared_ptr<LinePoints> LinePointsOf(const std::shared_ptr<LineRenderer>& line) {
  if (!line) return nullptr;
  return std::make_shared<LineRendererPoints>(line);
}

std::shared_ptr<LineRenderer> LineRendererOf(const std::shared_ptr<LinePoints>& points) {
  // Null points and other LinePoints kinds both fail the cast and give null.
  auto* made = dynamic_cast<const LineRendererPoints*>(points.get());
  return made ? made->Line() : nullptr;
}

void RegisterLineRenderTypes() {
  static const bool done = [] {
    RegisterRenderTypes();
    return true;
  }();
  (void)done;
}

}  // namespace host
