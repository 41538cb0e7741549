// A running engine with the framework object and chosen components, torn down after each test.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "core/QuarnFrameworkEntry.h"
#include "core/runtime/BaseComponent.h"
#include "core/runtime/GameEntry.h"
#include "core/runtime/RuntimeTypes.h"
#include "host/object/Engine.h"
#include "host/object/GameObject.h"
#include "host/system/Application.h"
#include "host/system/LogCapture.h"

namespace kvltest {

class FrameworkFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    HostQuarnFramework::Runtime::RegisterRuntimeTypes();
    engine = std::make_unique<host::Engine>(clock);
    engine->MakeCurrent();
    framework = host::GameObject::Create("QuarnFramework");
  }
  void TearDown() override {
    // The test's object goes before the engine. The reloader is cleared because it may capture a
    // test's locals, and the modules shut down only after the engine is gone.
    framework.reset();
    engine.reset();
    HostQuarnFramework::Runtime::GameEntry::SceneReloader() = nullptr;
    QuarnFramework::QuarnFrameworkEntry::Shutdown();
    host::Application::Reset();
  }
  // Adds to the object framework points at now, so a test that reassigns the member builds on the
  // new one.
  template <class T>
  std::shared_ptr<T> Add() {
    return framework->AddComponent<T>();
  }
  // Time moves only by dt per frame, so results do not depend on how fast the machine is.
  void Frames(int n, double dt = 0.1) {
    for (int i = 0; i < n; ++i) engine->Frame(dt);
  }

  host::LogCapture log{true};
  std::shared_ptr<host::ManualClock> clock = std::make_shared<host::ManualClock>();
  std::unique_ptr<host::Engine> engine;
  std::shared_ptr<host::GameObject> framework;
};

}  // namespace kvltest
