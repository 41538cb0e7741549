// Keeps the two ends of a line on two UI rectangles, each end following while it is switched on.
#pragma once

#include <memory>

#include "host/math/Vector2.h"
#include "host/math/Vector3.h"
#include "host/object/RectTransform.h"
#include "host/object/ScriptComponent.h"
#include "host/object/TypeRegistry.h"
#include "host/render/LinePoints.h"

// The host's line renderer provides it; any component of the same object that does is taken.
using LinePoints = host::LinePoints;

class InputEventLook : public host::ScriptComponent {
  HOST_CLASS(InputEventLook, host::ScriptComponent, "InputEventLook")

 public:
  std::shared_ptr<host::RectTransform> fromat, lookat;
  std::shared_ptr<LinePoints> mLineRenderer;
  bool doingfrom = false, doingto = false;

  void SetPosition(int32_t indexer, host::Vector2 vec);
  // Only with both lookat and a line: switches the line and both ends.
  void SetmLineRenderer(bool bol);
  void SetmLineRendererfrom(bool bol);
  void SetmLineRendererto(bool bol);
  // Moves each followed end onto its rectangle.
  void Follow();

  static void DeclareFields(host::FieldBuilder<InputEventLook>& f);

 protected:
  void Start() override;
  void Update() override { Follow(); }

 private:
  void PlaceEnd(int index, const std::shared_ptr<host::RectTransform>& rect);
};
