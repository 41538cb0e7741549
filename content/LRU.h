// A least-recently-used set with a fixed pool of nodes; pushed-out elements go to a finalizer.
#pragma once

#include <cassert>
#include <functional>
#include <unordered_map>
#include <vector>

template <class T>
class LRU {
 public:
  using finalizer_t = std::function<void(const T&)>;

  LRU(int cap, finalizer_t finalizer)
      : m_nodes(cap > 0 ? cap : 1), finalizer(std::move(finalizer)) {
    for (size_t i = 0; i + 1 < m_nodes.size(); ++i) m_nodes[i].next = &m_nodes[i + 1];
    free = &m_nodes[0];
  }
  LRU(const LRU&) = delete;
  LRU& operator=(const LRU&) = delete;

  // Makes obj the newest element, pushing out the oldest when every node is in use.
  void add(const T& obj) {
    node* n;
    if (auto it = map.find(obj); it != map.end()) {
      n = it->second;
      unlink(n);
    } else {
      if (!free) evictOldest();
      n = free;
      free = n->next;
      n->next = nullptr;
      n->obj = obj;
      map.emplace(obj, n);
    }
    n->prev = tail;
    if (tail) tail->next = n;
    tail = n;
    if (!head) head = n;
  }

  // Takes obj out without finalizing it.
  void remove(const T& obj) {
    auto it = map.find(obj);
    if (it == map.end()) return;
    node* n = it->second;
    map.erase(it);
    unlink(n);
    release(n);
  }

  // Finalizes every element, oldest first, and empties the set.
  void clear() {
    while (head) evictOldest();
  }

  bool contains(const T& obj) const { return map.count(obj) != 0; }
  size_t size() const { return map.size(); }

 private:
  struct node {
    node* prev = nullptr;
    node* next = nullptr;
    T obj{};
  };

  void unlink(node* n) {
    if (n->prev)
      n->prev->next = n->next;
    else
      head = n->next;
    if (n->next)
      n->next->prev = n->prev;
    else
      tail = n->prev;
    n->prev = n->next = nullptr;
  }
  void release(node* n) {
    n->obj = T{};
    n->next = free;
    free = n;
  }
  void evictOldest() {
    node* n = head;
    assert(n && "evicting from an empty LRU");
    T obj = n->obj;
    map.erase(obj);
    unlink(n);
    release(n);
    // The finalizer may re-enter (an unload that logs, a drop that touches the cache): the
    // element has fully left the set by now.
    if (finalizer) finalizer(obj);
  }

  std::vector<node> m_nodes;
  finalizer_t finalizer;
  node* free = nullptr;
  node* head = nullptr;
  node* tail = nullptr;
  std::unordered_map<T, node*> map;
};
