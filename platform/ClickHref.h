// Forwards clicks on the links of an inline-text label to a script module.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "content/HrefLabel.h"
#include "host/object/ScriptComponent.h"
#include "host/object/TypeRegistry.h"

class ClickHref : public host::ScriptComponent {
  HOST_CLASS(ClickHref, host::ScriptComponent, "ClickHref")

 public:
  std::shared_ptr<IHrefLabel> _text;
  std::string module;

  static void DeclareFields(host::FieldBuilder<ClickHref>& f);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  virtual void OnHrefClick(const std::string& name, int id);
};

// The chat window's variant: always calls the chat window script.
class ClickTest : public ClickHref {
  HOST_CLASS(ClickTest, ClickHref, "ClickTest")

 public:
  static void DeclareFields(host::FieldBuilder<ClickTest>&) {}

 protected:
  void OnHrefClick(const std::string& name, int id) override;
};

// The desktop window-title hook; the title is the platform's own on phones.
class ChangeWindowTitle : public host::ScriptComponent {
  HOST_CLASS(ChangeWindowTitle, host::ScriptComponent, "ChangeWindowTitle")

 public:
  static inline ChangeWindowTitle* Instance = nullptr;
  void* myWindowHandle = nullptr;

  static void ChangeTitle() {}
  static void ChangeTitle(const std::string&) {}
  static void ChangeICON(const std::string&) {}

  static void DeclareFields(host::FieldBuilder<ChangeWindowTitle>&) {}

 protected:
  void Awake() override { Instance = this; }
  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
  }
};
