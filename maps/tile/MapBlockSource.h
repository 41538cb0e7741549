// What a streaming camera rig builds its blocks through: the map's resource manager.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "host/math/VectorInt.h"
#include "host/object/GameObject.h"

namespace KVL::WorldMap {

class MapBlockSource {
 public:
  virtual ~MapBlockSource() = default;
  // The root of block (x, y); null when it cannot be built.
  virtual std::shared_ptr<host::GameObject> LoadTiled(int32_t x, int32_t y) = 0;
  // Parks a block that left the view.
  virtual void CloseAndSaveMapObj(const std::shared_ptr<host::GameObject>& obj) = 0;
  // Tells the scripts which blocks are new.
  virtual void OnLoadTiled(const std::vector<host::Vector2Int>& pos) = 0;
};

// A source over any manager with the three operations, held while the manager lives.
template <class Manager>
class ManagerBlockSource final : public MapBlockSource {
 public:
  explicit ManagerBlockSource(Manager* m) : m_man(m) {}
  std::shared_ptr<host::GameObject> LoadTiled(int32_t x, int32_t y) override {
    return m_man->LoadTiled(x, y);
  }
  void CloseAndSaveMapObj(const std::shared_ptr<host::GameObject>& obj) override {
    m_man->CloseAndSaveMapObj(obj);
  }
  void OnLoadTiled(const std::vector<host::Vector2Int>& pos) override { m_man->OnLoadTiled(pos); }

 private:
  Manager* m_man;
};

}  // namespace KVL::WorldMap
