// Fuzz target: editor field values from scene and template JSON, decoded into every field kind.
#include <cstddef>
#include <cstdint>
#include <string>

#include "host/object/Engine.h"
#include "host/object/ScriptComponent.h"
#include "host/object/TypeRegistry.h"
#include "host/system/Log.h"

namespace {

// Pushes arbitrary JSON through the field setters of a component that has one member for each kind
// of value. The type is registered once per process, while each run decodes into a fresh AllKinds.
// FieldInfo entries found through the registered type do the conversion, so the members are never
// assigned directly here.
class AllKinds : public host::ScriptComponent {
  HOST_CLASS_MANUAL(AllKinds, host::ScriptComponent, "Fuzz.AllKinds")
 public:
  bool b = false;
  int32_t i = 0;
  uint8_t u8 = 0;
  int64_t i64 = 0;
  float f = 0;
  double d = 0;
  std::string s;
  host::Vector2 v2;
  host::Vector3 v3;
  host::Vector4 v4;
  host::Vector2Int v2i;
  host::Vector3Int v3i;
  host::Quaternion q;
  host::Color c;
  std::vector<int> ints;
  std::vector<std::string> strings;
  std::vector<host::Vector3> points;
  std::vector<std::vector<float>> grid;
  // The names given here are the keys an input object must use. A new member is exercised only
  // once it is added to this chain.
  static void DeclareFields(host::FieldBuilder<AllKinds>& fb) {
    fb.Field("b", &AllKinds::b)
        .Field("i", &AllKinds::i)
        .Field("u8", &AllKinds::u8)
        .Field("i64", &AllKinds::i64)
        .Field("f", &AllKinds::f)
        .Field("d", &AllKinds::d)
        .Field("s", &AllKinds::s)
        .Field("v2", &AllKinds::v2)
        .Field("v3", &AllKinds::v3)
        .Field("v4", &AllKinds::v4)
        .Field("v2i", &AllKinds::v2i)
        .Field("v3i", &AllKinds::v3i)
        .Field("q", &AllKinds::q)
        .Field("c", &AllKinds::c)
        .Field("ints", &AllKinds::ints)
        .Field("strings", &AllKinds::strings)
        .Field("points", &AllKinds::points)
        .Field("grid", &AllKinds::grid);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The static initialiser registers the class on the first run only and keeps a pointer to the
  // registry's entry.
  static const host::ComponentType* type = [] {
    host::Log::SetEchoToStdout(false);
    return &host::TypeRegistry::Instance().RegisterComponent<AllKinds, host::ScriptComponent>();
  }();
  // The final false makes malformed JSON come back as a discarded value instead of an exception.
  const nlohmann::json doc = nlohmann::json::parse(data, data + size, nullptr, false);
  if (doc.is_discarded()) return 0;
  AllKinds target;
  std::string error;
  // An object sets fields by name; anything else is tried against every field.
  if (doc.is_object()) {
    for (const auto& [name, value] : doc.items())
      if (const host::FieldInfo* f = type->FindField(name); f && !f->IsReference()) {
        // Reading back only after a successful set runs the opposite conversion on a value that
        // came from the input.
        if (f->setValue(target, value, error)) (void)f->getValue(target);
      }
  } else {
    // A document such as [1, 2] meets scalars, vectors and lists alike; many refusals are
    // expected, so the result is ignored.
    for (const host::FieldInfo* f : type->AllFields())
      if (!f->IsReference()) f->setValue(target, doc, error);
  }
  return 0;
}
