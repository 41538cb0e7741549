// The ground grid component placed by content: the mesh its object's filter gets at creation.
#include "maps/world/XX.h"

#include <gtest/gtest.h>

#include "host/content/TemplateLoader.h"
#include "host/object/Clock.h"
#include "host/object/Engine.h"
#include "host/object/Instantiate.h"
#include "host/render/MeshFilter.h"
#include "host/system/LogCapture.h"

namespace {

// Builds an object from a JSON template whose component list is passed in as text. A template that
// does not load fails the test and gives null, so callers assert the result before using it.
std::shared_ptr<host::GameObject> FromContent(const std::string& components) {
  std::string error;
  auto tmpl = std::dynamic_pointer_cast<host::GameObject>(host::LoadTemplateObject(
      R"({"name": "Ground", "components": [)" + components + "]}", "ground", error));
  EXPECT_TRUE(tmpl) << error;
  return tmpl ? host::Instantiate(tmpl) : nullptr;
}

TEST(XX, GivesTheFilterTheFlatGridOnceAndWarnsWithoutAFilter) {
  host::Engine engine{std::make_shared<host::ManualClock>()};
  engine.MakeCurrent();
  host::LogCapture log(true);
  auto ground = FromContent(R"({"type": "HostEngine.MeshFilter"}, {"type": "XX"})");
  ASSERT_TRUE(ground);
  auto filter = ground->GetComponent<host::MeshFilter>();
  ASSERT_TRUE(filter && filter->mesh);
  // Kept to compare by pointer: after a frame the filter must still hold this same mesh, not an
  // equal new one.
  auto mesh = filter->mesh;
  EXPECT_EQ(64 * 64, mesh->vertexCount());
  EXPECT_EQ(host::Vector3(-1024, 0, -1024), mesh->vertices()[0]);
  engine.Frame(0.1);
  EXPECT_EQ(mesh, filter->mesh);  // nothing per frame

  // Without a mesh filter the object is still created, and the only sign is a warning that names
  // it.
  auto bare = FromContent(R"({"type": "XX"})");
  ASSERT_TRUE(bare);
  EXPECT_TRUE(log.Contains(host::LogType::Warning, "XX: no mesh filter on Ground"));
}

}  // namespace
