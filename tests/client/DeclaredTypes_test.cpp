// Every class the client declares with HOST_CLASS is known to content and to scripts under its
// declared name, and one template naming every creatable component type builds each of them
// with its declared fields as the template gives them.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "client/Registration.h"
#include "host/lua/TypeInfo.h"
#include "host/object/TypeRegistry.h"
#include "host/scene/SceneBuilder.h"
#include "host/scene/SceneDescription.h"

namespace {

using host::ComponentType;
using host::FieldInfo;
using host::FieldKind;
using host::TypeRegistry;
using nlohmann::json;

// A value of the field's kind that differs from its default where the kind allows it.
json Changed(const FieldInfo& f, const json& value) {
  switch (f.kind) {
    case FieldKind::Bool:
      return value.is_boolean() ? json(!value.get<bool>()) : value;
    case FieldKind::Int:
      return value.is_number_integer() ? json(value.get<int64_t>() + 1) : value;
    case FieldKind::Float:
      return value.is_number() ? json(value.get<double>() + 0.5) : value;
    case FieldKind::String:
      return value.is_string() ? json(value.get<std::string>() + "x") : value;
    default:
      return value;
  }
}

std::vector<const ComponentType*> CreatableTypes() {
  std::vector<const ComponentType*> out;
  for (const std::string& name : TypeRegistry::Instance().ComponentNames()) {
    const ComponentType* t = TypeRegistry::Instance().FindComponent(name);
    if (t && t->create) out.push_back(t);
  }
  return out;
}

class DeclaredTypes : public ::testing::Test {
 protected:
  void SetUp() override { kvlclient::RegisterClientTypes(); }
};

TEST_F(DeclaredTypes, EveryDeclaredComponentIsRegisteredUnderItsDeclaredName) {
  size_t components = 0;
  for (const host::ClassDecl* decl : host::detail::AllClassDecls()) {
    if (!decl->component) continue;
    ++components;
    const ComponentType* t = TypeRegistry::Instance().FindComponent(decl->name);
    ASSERT_TRUE(t) << decl->name << " is declared but unknown to content";
    EXPECT_EQ(std::type_index(*decl->cpp), t->cppType) << decl->name;
    EXPECT_EQ(decl->name, t->fullName);
  }
  // The client has well over a hundred component classes; an empty table means the
  // declarations were dropped at link time.
  EXPECT_GT(components, 150u);
  // Names content uses that once had a declaration but no registration.
  for (const char* name :
       {"WarMapWnd", "WorldMap.NewMapMain", "InputCall", "InterCmdCtrl", "UIReportWnd"})
    EXPECT_TRUE(TypeRegistry::Instance().CreateComponent(name)) << name;
}

TEST_F(DeclaredTypes, ScriptsSeeEveryDeclaredClassWithItsDeclaredBase) {
  for (const host::ClassDecl* decl : host::detail::AllClassDecls()) {
    const host::lua::TypeInfo* type = host::lua::TypeInfo::Find(*decl->cpp);
    ASSERT_TRUE(type) << decl->name;
    const host::lua::TypeInfo* base = host::lua::TypeInfo::Find(*decl->base);
    ASSERT_TRUE(base) << decl->name;
    EXPECT_TRUE(type->IsA(*base)) << decl->name;
  }
}

TEST_F(DeclaredTypes, OneTemplateBuildsEveryCreatableComponentWithItsFields) {
  std::vector<const ComponentType*> types = CreatableTypes();
  ASSERT_FALSE(types.empty());
  // What each type's fields read back after being set on a free instance: setters may
  // normalise a value, and the template must give the same.
  std::map<const ComponentType*, json> expected;
  json children = json::array();
  for (const ComponentType* t : types) {
    auto probe = t->create();
    ASSERT_TRUE(probe) << t->fullName;
    json fields = json::object();
    for (const FieldInfo* f : t->AllFields())
      if (!f->IsReference()) fields[f->name] = Changed(*f, f->getValue(*probe));
    // Applied in the order the builder applies them: some setters clamp against others.
    for (const auto& [name, value] : fields.items()) {
      std::string error;
      ASSERT_TRUE(t->FindField(name)->setValue(*probe, value, error))
          << t->fullName << "." << name << error;
    }
    json readBack = json::object();
    for (const auto& [name, value] : fields.items())
      readBack[name] = t->FindField(name)->getValue(*probe);
    expected[t] = readBack;
    // One object per type: some components want a rect transform, some want to be alone.
    children.push_back(
        {{"name", t->fullName},
         {"rectTransform", json::object()},
         {"components", json::array({{{"type", t->fullName}, {"fields", fields}}})}});
  }
  json templ = {{"name", "Everything"}, {"children", children}};

  std::string error;
  auto desc = host::SceneDescription::ParseTemplate(templ.dump(), "everything", error);
  ASSERT_TRUE(desc) << error;
  auto root = host::SceneBuilder::BuildTemplate(*desc, "everything", error);
  ASSERT_TRUE(root) << error;

  std::set<const ComponentType*> built;
  for (const auto& go : root->GetTransform()->ChildObjects()) {
    for (const auto& c : go->GetAllComponents()) {
      const ComponentType* t = TypeRegistry::Instance().TypeOf(*c);
      if (!t || t->fullName != go->GetName()) continue;
      built.insert(t);
      for (const auto& [name, value] : expected[t].items()) {
        const FieldInfo* f = t->FindField(name);
        ASSERT_TRUE(f) << t->fullName << "." << name;
        EXPECT_EQ(value, f->getValue(*c)) << t->fullName << "." << name;
      }
    }
  }
  for (const ComponentType* t : types) EXPECT_TRUE(built.count(t)) << t->fullName << " not built";
}

}  // namespace
