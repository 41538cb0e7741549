// Watches the preferred size of a laid-out object: sets a content height from it once, or
// tells the window's script (or a named script table) whenever it changes.
#pragma once

#include <memory>
#include <string>

#include "host/math/Vector2.h"
#include "host/object/ScriptComponent.h"

class Contentsizefitter : public host::ScriptComponent {
  HOST_CLASS(Contentsizefitter, host::ScriptComponent, "Contentsizefitter")

 public:
  std::shared_ptr<host::GameObject> obj;
  float height = 0;
  float width = 0;
  std::string callUIName;
  std::shared_ptr<host::GameObject> setContent;
  int32_t flag = 0;
  bool IsAutomatic = true;

  // Layout-rebuilds obj, then per axis its minimum size where its fitter fits the minimum,
  // else its preferred size.
  static host::Vector2 GetPreferredSize(const std::shared_ptr<host::GameObject>& obj);

 protected:
  void Start() override;
  void Update() override;

 private:
  void Notify();
};

class MailContentsizefitter : public host::ScriptComponent {
  HOST_CLASS(MailContentsizefitter, host::ScriptComponent, "MailContentsizefitter")

 public:
  std::shared_ptr<host::GameObject> obj;
  float height = 0;
  std::string module;

  static host::Vector2 GetPreferredSize(const std::shared_ptr<host::GameObject>& obj) {
    return Contentsizefitter::GetPreferredSize(obj);
  }

 protected:
  void Start() override;
  void Update() override;
};
