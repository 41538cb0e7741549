// The camera rig's flight from one map point to another behind two clouds, shared by the world,
// war and practice map scenes.
#pragma once

#include <cmath>
#include <functional>
#include <memory>

#include "host/object/Transform.h"
#include "host/tween/TransformTweens.h"
#include "host/tween/Tween.h"

namespace KVL::WorldMap {

namespace cloud_flight_detail {
inline void Show(const std::shared_ptr<host::Transform>& t, bool show) {
  if (!host::Object::IsNull(t)) t->GetGameObject()->SetActive(show);
}
}  // namespace cloud_flight_detail

// The rig speeds out past the near cloud, jumps to just short of `to` behind the far one and
// slows in. The scene's CloudFrom and CloudTo are read as each step starts, and its IsMoveIng
// and mFlyMove flags are set as in flight and cleared on landing; a scene destroyed mid-flight
// stops it. `started` runs just before a real flight, `landed` once it is over. Equal (or
// broken) points are a plain placement: the offsets along the line divide by its length.
template <class Scene>
void CloudFlight(const std::shared_ptr<Scene>& scene, const std::shared_ptr<host::Transform>& rig,
                 host::Vector3 from, host::Vector3 to, const std::function<void()>& started,
                 std::function<void(Scene&)> landed) {
  using cloud_flight_detail::Show;
  const host::Vector3 u = to - from;
  const float l = u.Magnitude();
  if (!(l > 0) || !std::isfinite(l)) {
    if (std::isfinite(to.x) && std::isfinite(to.z)) rig->SetPosition(to);
    scene->mFlyMove = false;
    return;
  }
  if (started) started();
  scene->IsMoveIng = true;
  const host::Vector3 end = from + u * (10 / l);
  const host::Vector3 to1 = from + u * (1 - 10 / l);
  const host::Vector3 cloudToEnd = from + u * (1 - 30 / l);
  if (!host::Object::IsNull(scene->CloudFrom)) scene->CloudFrom->SetPosition(from + u * (30 / l));
  if (!host::Object::IsNull(scene->CloudTo)) scene->CloudTo->SetPosition(to1);
  Show(scene->CloudFrom, true);
  Show(scene->CloudTo, true);
  if (!host::Object::IsNull(scene->CloudFrom))
    host::DOMove(scene->CloudFrom, end, 0.4f)->SetEase(host::Ease::InQuint).SetUpdate(true);
  std::weak_ptr<Scene> self = scene;
  host::DOMove(rig, end, 0.4f)
      ->SetEase(host::Ease::InQuint)
      .OnComplete([self, rig, to, to1, cloudToEnd, landed = std::move(landed)] {
        auto me = self.lock();
        if (host::Object::IsNull(me) || host::Object::IsNull(rig)) return;
        if (!host::Object::IsNull(me->CloudTo))
          host::DOMove(me->CloudTo, cloudToEnd, 0.2f)->SetEase(host::Ease::InQuint);
        rig->SetPosition(to1);
        host::DOMove(rig, to, 0.4f)
            ->SetEase(host::Ease::OutQuint)
            .SetUpdate(true)
            .OnComplete([self, landed] {
              auto me = self.lock();
              if (host::Object::IsNull(me)) return;
              Show(me->CloudFrom, false);
              Show(me->CloudTo, false);
              me->IsMoveIng = false;
              if (landed) landed(*me);
              me->mFlyMove = false;
            });
      });
}

}  // namespace KVL::WorldMap
