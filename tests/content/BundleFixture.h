// Content roots with real bundles packed from small source folders, and an engine to run frames.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/ABM.h"
#include "content/RL.h"
#include "host/content/BundlePacker.h"
#include "host/content/ContentRoots.h"
#include "host/object/Clock.h"
#include "host/object/Engine.h"
#include "host/scene/AsyncOperation.h"
#include "host/scene/SceneManager.h"
#include "support/TempDir.h"

namespace kvltest {

struct BundleDesc {
  std::string name;
  std::vector<std::string> deps;
  std::map<std::string, std::string> files;  // relative path -> bytes
};

class BundleFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    host::SceneManager::InstallOperationPump(engine);
    host::ContentRoots::SetCurrent(host::ContentRoots(packaged.Path(), persistent.Path()));
  }
  void TearDown() override {
    RL::start(2);
    RL::SetFactory(nullptr);
    host::ContentRoots::SetCurrent(host::ContentRoots());
  }

  // Packs every bundle and a "main" bundle whose manifest lists them all (and itself).
  void Pack(const std::vector<BundleDesc>& bundles, const std::string& extraManifest = "") {
    std::string manifest = R"({"bundles":[{"name":"main"})";
    for (const auto& b : bundles) {
      manifest += R"(,{"name":")" + b.name + R"(","dependencies":[)";
      for (size_t i = 0; i < b.deps.size(); ++i) manifest += (i ? ",\"" : "\"") + b.deps[i] + "\"";
      manifest += "]}";
    }
    manifest += extraManifest + "]}";
    PackOne({"main", {}, {{"AssetBundleManifest.json", manifest}}});
    for (const auto& b : bundles) PackOne(b);
  }

  void PackOne(const BundleDesc& b) {
    TempDir src;
    for (const auto& [rel, bytes] : b.files) src.Write(rel, bytes);
    std::string error;
    ASSERT_TRUE(host::BundlePacker::Pack(src.Path(), BundlePath(b.name), error)) << error;
  }

  std::filesystem::path BundlePath(const std::string& name) const {
    std::filesystem::create_directories(packaged.Path() / "android");
    return packaged.Path() / "android" / name;
  }

  // A started bundle loader, installed as the active one, with its start callback delivered.
  ABM& StartLoader() {
    RL::start(2);
    auto* abm = dynamic_cast<ABM*>(RL::Instance());
    abm->start([] {});
    abm->update();
    return *abm;
  }

  // One frame: the host steps pending opens and loads, then the loader delivers.
  void Frame(ABM& abm) {
    host::OperationQueue::Main().Pump();
    abm.update();
  }

  TempDir packaged, persistent;
  host::Engine engine{std::make_shared<host::ManualClock>()};
};

}  // namespace kvltest
