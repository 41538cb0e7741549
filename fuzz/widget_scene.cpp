// Fuzz target: hex map widget files through the parser and the culling hierarchy build.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "maps/hex/WidgetScene.h"
#include "maps/util/BVH.h"

// Unmarshals the bytes into a scene, turns each listed entry into a box on the ground plane at its
// x and z, builds the tree from the boxes and culls it with one fixed box at the origin. The
// result of Unmarshal is ignored, so the tree is built from whatever the list holds afterwards.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  WorldMap::WidgetReader reader(std::span<const uint8_t>(data, size));
  WorldMap::WidgetScene scene;
  (void)scene.Unmarshal(reader);
  using Tree = BVH<std::shared_ptr<WorldMap::WidgetEntry>>;
  std::vector<Tree::Entry> entries;
  for (const auto& e : scene.list)
    entries.emplace_back(host::Bounds(host::Vector3(e->pos.x, 0, e->pos.z), host::Vector3(1, 0, 1)),
                         e);
  Tree tree;
  tree.Make(std::move(entries));
  std::vector<std::shared_ptr<WorldMap::WidgetEntry>> out;
  tree.Cull(host::Bounds(host::Vector3(0, 0, 0), host::Vector3(100, 1, 100)), out);
  return 0;
}
