// The tween driver and its engine hook.
#include "host/tween/TweenManager.h"

#include <algorithm>
#include <string>

#include "host/object/Engine.h"
#include "host/system/Log.h"

namespace host {

// Steps the tweens from a hook in the current engine's tween phase, and finds them by target to
// kill, pause or resume them. New tweens wait in m_added until the next Update moves them to
// m_tweens, so the list being walked does not grow under a callback. Add also attaches the manager
// to the current engine; when that engine has changed or gone, the tweens of the old one are
// killed without completing.
TweenManager& TweenManager::Instance() {
  static TweenManager manager;
  return manager;
}

void TweenManager::AttachToCurrentEngine() {
  Engine* current = Engine::Current();
  bool alive = !m_engineAlive.expired();
  // Both tests are needed, as a new engine can be created at the address of a destroyed one.
  if (current == m_engine && alive) return;
  // Once the token has expired m_engine points at a destroyed object, so the hook is removed only
  // while it is alive.
  if (m_engine && alive && current != m_engine) m_engine->RemoveHook(m_hook);
  if (m_engine) {
    // The engine the tweens ran on is gone or no longer current: its tweens go with it.
    for (auto& t : m_tweens) t->Kill(false);
    for (auto& t : m_added) t->Kill(false);
    m_tweens.clear();
    m_added.clear();
  }
  m_engine = current;
  m_engineAlive.reset();
  if (!current) return;
  // After this call the hook's lambda is what keeps the token, so m_engineAlive expires when the
  // hook is destroyed.
  auto token = std::make_shared<int>(0);
  m_engineAlive = token;
  m_hook = current->AddHook(FramePhase::Tween, "tweens", [this, token] {
    Engine* e = Engine::Current();
    if (e != m_engine) return;
    Update(e->GetDeltaTime(), e->GetUnscaledDeltaTime());
  });
}

TweenPtr TweenManager::Add(TweenPtr tween) {
  AttachToCurrentEngine();
  m_added.push_back(tween);
  return tween;
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
  // A nested call would step tweens twice and sweep the list under the outer loop.
  if (m_updating) return;
  m_updating = true;
  for (auto& t : m_added) m_tweens.push_back(std::move(t));
  m_added.clear();
  // Callbacks may add tweens (to m_added) or kill any tween; the list itself stays put.
  for (size_t i = 0; i < m_tweens.size(); ++i) {
    // This copy holds the tween through its own callbacks, even if the lists are cleared
    // meanwhile.
    TweenPtr t = m_tweens[i];
    if (t->IsNested()) continue;
    // A failing callback (a script error among them) is logged; the other tweens run on.
    try {
      t->Step(t->IsIndependentUpdate() ? unscaledDeltaTime : deltaTime);
    } catch (const std::exception& e) {
      Log::Error(std::string("Exception in a tween callback: ") + e.what());
    } catch (...) {
      Log::Error("Exception in a tween callback: unknown exception");
    }
  }
  // Nested tweens leave the list too, since their sequence drives them.
  std::erase_if(m_tweens, [](const TweenPtr& t) { return !t->IsActive() || t->IsNested(); });
  m_updating = false;
}

template <class F>
static int ForTarget(std::vector<TweenPtr>& a, std::vector<TweenPtr>& b, const Object* target,
                     F f) {
  if (!target) return 0;
  // Matches are collected first, because f can run callbacks that add tweens and so reallocate a
  // list being walked.
  std::vector<TweenPtr> hit;
  for (auto* list : {&a, &b})
    for (auto& t : *list)
      if (t->IsActive() && t->HasTarget(target)) hit.push_back(t);
  for (auto& t : hit) f(*t);
  return static_cast<int>(hit.size());
}

void TweenManager::DropIfEngineGone() {
  if (!m_engine || !m_engineAlive.expired()) return;
  // Cleared before the kills, so a kill callback that asks for a count does not start this again.
  m_engine = nullptr;
  for (auto& t : m_tweens) t->Kill(false);
  for (auto& t : m_added) t->Kill(false);
  m_tweens.clear();
  m_added.clear();
}

int TweenManager::Kill(const Object* target, bool complete) {
  DropIfEngineGone();
  return ForTarget(m_tweens, m_added, target, [complete](Tween& t) { t.Kill(complete); });
}

int TweenManager::Pause(const Object* target) {
  return ForTarget(m_tweens, m_added, target, [](Tween& t) { t.Pause(); });
}

int TweenManager::Play(const Object* target) {
  return ForTarget(m_tweens, m_added, target, [](Tween& t) { t.Play(); });
}

void TweenManager::KillAll(bool complete) {
  // Works on a copy, so tweens added by callbacks are not visited.
  std::vector<TweenPtr> all = m_tweens;
  all.insert(all.end(), m_added.begin(), m_added.end());
  for (auto& t : all) t->Kill(complete);
}

int TweenManager::ActiveCount() {
  DropIfEngineGone();
  int n = 0;
  for (auto* list : {&m_tweens, &m_added})
    for (auto& t : *list) n += t->IsActive() ? 1 : 0;
  return n;
}

int TweenManager::ActiveCount(const Object* target) {
  DropIfEngineGone();
  int n = 0;
  for (auto* list : {&m_tweens, &m_added})
    for (auto& t : *list) n += t->IsActive() && t->HasTarget(target) ? 1 : 0;
  return n;
}

}  // namespace host
