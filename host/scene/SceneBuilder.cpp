// Building live objects from descriptions: two passes, values first and references second.
#include "host/scene/SceneBuilder.h"

#include <map>

#include "host/object/GameObject.h"
#include "host/object/RectTransform.h"
#include "host/object/Transform.h"
#include "host/object/TypeRegistry.h"

namespace host {

namespace {

// A component whose field values still have to be written. desc points into the SceneDescription
// being built, which must stay in place until Fields has run.
struct PendingFields {
  const ComponentDesc* desc;
  const ComponentType* type;
  std::shared_ptr<Component> component;
  std::string where;
};

class Builder {
 public:
  Builder(const SceneDescription& desc, const std::string& label, std::string& error)
      : m_desc(desc), m_label(label), m_error(error) {}

  bool Fail(const std::string& where, const std::string& problem) {
    m_error = m_label + ": " + problem + " at " + where;
    return false;
  }

  // Makes one object and, recursively, its children. out is set before the first step that can
  // fail, so the caller can clean up a half-built tree.
  bool Object(const ObjectDesc& d, Transform* parent, const std::string& where,
              std::shared_ptr<GameObject>& out) {
    const std::string here = where.empty() ? d.name : where + "/" + d.name;
    auto go = GameObject::CreateIn(d.name, nullptr);
    m_made.push_back(go);
    out = go;
    if (parent) go->GetTransform()->SetParent(parent, false);
    if (d.rect) {
      auto rt = go->AddComponent<RectTransform>();
      rt->SetAnchorMin({d.rect->anchorMin[0], d.rect->anchorMin[1]});
      rt->SetAnchorMax({d.rect->anchorMax[0], d.rect->anchorMax[1]});
      rt->SetPivot({d.rect->pivot[0], d.rect->pivot[1]});
      rt->SetSizeDelta({d.rect->sizeDelta[0], d.rect->sizeDelta[1]});
    }
    // Read after the RectTransform is added, because the cast below needs the object's current
    // transform to be that one.
    Transform* t = go->TransformPtr();
    t->SetLocalPosition({d.localPosition[0], d.localPosition[1], d.localPosition[2]});
    t->SetLocalEulerAngles({d.localEulerAngles[0], d.localEulerAngles[1], d.localEulerAngles[2]});
    t->SetLocalScale({d.localScale[0], d.localScale[1], d.localScale[2]});
    if (d.rect)
      static_cast<RectTransform*>(t)->SetAnchoredPosition(
          {d.rect->anchoredPosition[0], d.rect->anchoredPosition[1]});
    go->SetLayer(d.layer);
    go->SetTag(d.tag);
    // Keyed by the description's address: ResolveRef gets the same address from m_desc.Resolve, so
    // objects are matched by identity and not by name.
    m_objects[&d] = go.get();

    auto& registry = TypeRegistry::Instance();
    for (const auto& c : d.components) {
      const ComponentType* type = registry.FindComponent(c.type);
      if (!type) return Fail(here, "unknown component type '" + c.type + "'");
      std::shared_ptr<Component> comp;
      // The object already has its transform, so a listed Transform, or a type derived from it,
      // reuses that one instead of attaching a second; its fields are still queued below.
      if (type->IsA(registry.FindComponent(Transform::kTypeName))) {
        comp = go->GetTransform();
      } else {
        if (!type->create) return Fail(here, "component type '" + c.type + "' cannot be created");
        comp = go->AttachComponent(type->create());
        if (!comp) return Fail(here, "component '" + c.type + "' could not be added");
      }
      if (auto* b = dynamic_cast<Behaviour*>(comp.get())) b->SetEnabled(c.enabled);
      // Fields wait until every object exists, so a reference can point to a sibling or root that
      // is built later.
      m_pending.push_back({&c, type, comp, here + " " + c.type});
    }
    for (const auto& childDesc : d.children) {
      std::shared_ptr<GameObject> child;
      if (!Object(childDesc, go->TransformPtr(), here, child)) return false;
    }
    if (!d.active) go->SetActive(false);
    return true;
  }

  // A null result has two meanings, told apart by ok: true for a deliberate null reference, false
  // after Fail has written the error.
  ObjectPtr ResolveRef(const RefDesc& ref, const std::string& where, bool& ok) {
    ok = true;
    if (ref.isNull) return nullptr;
    const ObjectDesc* target = m_desc.Resolve(ref.path);
    auto it = target ? m_objects.find(target) : m_objects.end();
    if (it == m_objects.end()) {
      ok = Fail(where, "reference to a missing object '" + ref.path + "'");
      return nullptr;
    }
    GameObject* go = it->second;
    if (ref.component.empty()) return go->SharedAs<GameObject>();
    if (ref.component == "Transform" || ref.component == "RectTransform") return go->GetTransform();
    auto comp = go->GetComponent(ref.component);
    if (!comp) ok = Fail(where, "reference to a missing component " + ref.component);
    return comp;
  }

  bool Fields() {
    for (const auto& p : m_pending) {
      for (const auto& [key, value] : p.desc->fields.items()) {
        const std::string where = p.where + "." + key;
        const FieldInfo* f = p.type->FindField(key);
        if (!f) return Fail(p.where, "unknown field '" + key + "'");
        std::string problem;
        if (!f->IsReference()) {
          if (!f->setValue(*p.component, value, problem)) return Fail(where, problem);
          continue;
        }
        std::vector<ObjectPtr> refs;
        const bool list = f->kind == FieldKind::List;
        // A list field takes an array and a single one must not, so {"ref": "A"} is refused for a
        // list and [{"ref": "A"}] for a single field.
        if (list != value.is_array())
          return Fail(where, list ? "expected an array of references" : "expected a reference");
        // A single reference is wrapped in a one-element array, so both kinds go through the same
        // loop.
        const nlohmann::json items = list ? value : nlohmann::json::array({value});
        for (const auto& item : items) {
          if (!SceneDescription::IsRef(item)) return Fail(where, "expected {\"ref\": ...}");
          bool ok = true;
          ObjectPtr target = ResolveRef(SceneDescription::ReadRef(item), where, ok);
          if (!ok) return false;
          // Null references skip Adapt but are still pushed, so list positions hold: with null in
          // the middle of three items, setRefs gets three entries.
          if (target) {
            ObjectPtr fitted = f->Adapt(target);
            if (!fitted) return Fail(where, "'" + target->GetName() + "' has nothing that fits");
            target = fitted;
          }
          refs.push_back(std::move(target));
        }
        if (!f->setRefs(*p.component, refs, problem)) return Fail(where, problem);
      }
    }
    return true;
  }

  // Leaves nothing behind after a failure.
  void DestroyMade() {
    // Objects with a parent are skipped and left to the destruction of their root; those already
    // destroyed are skipped as well.
    for (auto it = m_made.rbegin(); it != m_made.rend(); ++it)
      if (!Object::IsNull(*it) && !(*it)->GetTransform()->GetParent())
        Object::DestroyImmediate(*it);
    m_made.clear();
  }

 private:
  const SceneDescription& m_desc;
  const std::string& m_label;
  std::string& m_error;
  std::map<const ObjectDesc*, GameObject*> m_objects;
  std::vector<PendingFields> m_pending;
  std::vector<std::shared_ptr<GameObject>> m_made;
};

std::shared_ptr<GameObject>& TemplateShelf() {
  // Never freed: templates may outlive every engine, and the shelf must outlive them.
  static auto* shelf = new std::shared_ptr<GameObject>();
  // The shelf is made anew if it was never made or has been destroyed, and is inactive before
  // anything is put under it.
  if (!*shelf || Object::IsNull(*shelf)) {
    *shelf = GameObject::CreateIn("TemplateShelf", nullptr);
    (*shelf)->SetActive(false);
  }
  return *shelf;
}

}  // namespace

std::vector<std::shared_ptr<GameObject>> SceneBuilder::BuildRoots(const SceneDescription& desc,
                                                                  const std::string& label,
                                                                  std::string& error) {
  Builder b(desc, label, error);
  std::vector<std::shared_ptr<GameObject>> roots;
  // All roots are made before Fields runs, so references can cross from one root to another.
  for (const auto& d : desc.roots) {
    std::shared_ptr<GameObject> root;
    const bool ok = b.Object(d, nullptr, "", root);
    if (root) roots.push_back(root);
    if (!ok) {
      b.DestroyMade();
      return {};
    }
  }
  if (!b.Fields()) {
    b.DestroyMade();
    return {};
  }
  return roots;
}

std::shared_ptr<GameObject> SceneBuilder::BuildTemplate(const SceneDescription& desc,
                                                        const std::string& label,
                                                        std::string& error) {
  if (desc.roots.size() != 1) {
    error = label + ": a template has exactly one root object";
    return nullptr;
  }
  auto& shelf = TemplateShelf();
  Builder b(desc, label, error);
  std::shared_ptr<GameObject> root;
  // Object parents the root to the inactive shelf before attaching components, which keeps them
  // dormant. Fields runs only if the tree was built. On failure the root is destroyed directly,
  // since DestroyMade skips objects that have a parent, and this one has the shelf.
  if (!b.Object(desc.roots[0], shelf->TransformPtr(), "", root) || !b.Fields()) {
    if (root) Object::DestroyImmediate(root);
    return nullptr;
  }
  return root;
}

}  // namespace host
