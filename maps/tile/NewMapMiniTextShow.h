// Shows a minimap label's image and text only while the label lies inside the visible area.
#pragma once

#include <memory>

#include "host/object/ScriptComponent.h"
#include "host/object/Transform.h"
#include "host/ui/Graphic.h"
#include "host/ui/Text.h"

// Tests the label's position each frame against the rectangle spanned by two corner transforms and
// switches image and text together, with the edges counting as inside.
class NewMapMiniTextShow : public host::ScriptComponent {
  HOST_CLASS(NewMapMiniTextShow, host::ScriptComponent, "NewMapMiniTextShow")

 public:
  std::shared_ptr<host::Transform> topRight, bottomLeft;
  std::shared_ptr<host::Image> mimage;
  std::shared_ptr<host::Text> mText;

 protected:
  void Update() override {
    // With a corner missing, both keep their last state.
    if (!topRight || !bottomLeft) return;
    host::Vector3 p = TransformPtr()->GetPosition();
    // Corners are read afresh, so they may move; z is ignored.
    host::Vector3 lo = bottomLeft->GetPosition(), hi = topRight->GetPosition();
    bool inside = lo.x <= p.x && p.x <= hi.x && lo.y <= p.y && p.y <= hi.y;
    if (mimage) mimage->SetEnabled(inside);
    if (mText) mText->SetEnabled(inside);
  }
};
