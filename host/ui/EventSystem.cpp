// Current event system and the UI ray cast.
#include "host/ui/EventSystem.h"

#include <algorithm>
#include <set>

#include "host/object/Engine.h"
#include "host/ui/Canvas.h"
#include "host/ui/Graphic.h"

namespace host {
namespace {
std::vector<std::weak_ptr<EventSystem>> g_enabled;  // in enable order
}  // namespace

std::shared_ptr<EventSystem> EventSystem::Current() {
  // Walks from the newest entry back, skipping expired or null ones, so disabling the latest
  // system brings back the one enabled before it.
  for (auto it = g_enabled.rbegin(); it != g_enabled.rend(); ++it)
    if (auto es = it->lock(); es && !Object::IsNull(es)) return es;
  return nullptr;
}

void EventSystem::OnEnable() {
  g_enabled.push_back(SharedAs<EventSystem>());
}

void EventSystem::OnDisable() {
  // Expired entries are dropped in the same sweep as this one.
  std::erase_if(g_enabled, [this](const std::weak_ptr<EventSystem>& w) {
    auto p = w.lock();
    return !p || p.get() == this;
  });
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 point) {
  std::vector<RaycastResult> hits;
  Engine* engine = Engine::Current();
  if (!engine) return hits;
  std::vector<ScenePtr> scenes = engine->LoadedScenes();
  if (engine->DontDestroyOnLoadScene()) scenes.push_back(engine->DontDestroyOnLoadScene());
  std::set<Canvas*> laidOut;
  int depth = 0;
  for (const auto& scene : scenes) {
    for (const auto& root : scene->GetRootGameObjects()) {
      for (auto& g : root->GetComponentsInChildren<Graphic>(false)) {
        // Counted before the filters, so a skipped graphic still takes a number and depth follows
        // traversal order across all scenes.
        ++depth;
        if (!g->raycastTarget || !g->IsActiveAndEnabled()) continue;
        auto canvas = g->GetCanvas();
        if (!canvas) continue;
        Canvas* rootCanvas = canvas->RootCanvas();
        // A root canvas is laid out once per ray cast, at its first candidate graphic and before
        // that graphic's corners are tested.
        if (laidOut.insert(rootCanvas).second) rootCanvas->RefreshRootLayout();
        if (!CanvasGroup::AllowsRaycasts(g->GameObjectPtr())) continue;
        if (!g->ContainsScreenPoint(point) || !g->IsRaycastLocationValid(point)) continue;
        hits.push_back({g->GetGameObject(), g, canvas->EffectiveSortingOrder(), depth});
      }
    }
  }
  // Canvas order outranks depth: order 1 at depth 3 comes before order 0 at depth 40. Within one
  // order the graphic visited later comes first.
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastResult& a, const RaycastResult& b) {
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    return a.depth > b.depth;
  });
  return hits;
}

bool EventSystem::IsPointerOverGameObject() const {
  return !RaycastAll(m_pointer).empty();
}

}  // namespace host
