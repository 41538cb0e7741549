// Objects waiting for their destroy at the end of a frame or after a delay.
#pragma once

#include <memory>
#include <vector>

#include "host/object/Object.h"

namespace host {

class DestroyQueue {
 public:
  // due: scaled time at which the object goes; due <= now means this frame's end.
  void Add(const ObjectPtr& object, double due);
  // Destroys everything due at scaled time now, including objects queued while doing so.
  void Run(double now);
  void Clear() { m_entries.clear(); }
  size_t Count() const { return m_entries.size(); }
  static void DestroyObject(Object& o) { o.DestroyNow(); }

 private:
  struct Entry {
    std::weak_ptr<Object> object;
    double due;
  };
  std::vector<Entry> m_entries;
};

}  // namespace host
