/*
 * Writes small bundles to temporary directories and reads them back through the synchronous,
 * asynchronous and in-memory entry points. A bundle is a zip archive with a JSON manifest that
 * maps asset names to entries, and loaded assets are cached until they are unloaded. Asynchronous
 * requests finish when the main operation queue is pumped or when their result is read. Damage to
 * the archive or manifest fails the open, while damage to one entry fails only that asset's load.
 */
#include "host/content/AssetBundle.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <fstream>

#include "host/content/Assets.h"
#include "host/content/BundleWriter.h"
#include "host/content/ContentManifest.h"
#include "host/object/GameObject.h"
#include "host/system/LogCapture.h"
#include "support/TempDir.h"

namespace {

using host::AssetBundle;

// Writes one bundle with a text, a sprite, a dependency manifest and a scene, and returns its
// path. The EXPECT checks do not stop the helper, so callers assert on the opened bundle
// themselves.
std::filesystem::path MakeBundle(const kvltest::TempDir& dir, const std::string& name) {
  host::BundleWriter w;
  std::string error;
  EXPECT_TRUE(w.AddAsset("Assets/Res/Lua/build64/Main.lua.bytes", "TextAsset", "print(1)", error));
  EXPECT_TRUE(w.AddAsset("ui/icon.png", "Sprite", "not really a png", error));
  EXPECT_TRUE(w.AddAsset("AssetBundleManifest.json", "AssetBundleManifest",
                         R"({"bundles":[{"name":"main"},{"name":"ui","dependencies":["main"]}]})",
                         error));
  EXPECT_TRUE(w.AddScene("GameMain", "scenes/GameMain.scene.json", "{}", error));
  auto path = dir / name;
  EXPECT_TRUE(w.Write(path, error)) << error;
  return path;
}

TEST(AssetBundle, ListsAndLoadsByAnyCaseOrShortName) {
  kvltest::TempDir dir;
  auto bundle = AssetBundle::LoadFromFile(MakeBundle(dir, "main"));
  ASSERT_TRUE(bundle);
  // Asset names come back in lower case and in the order they were added, whereas scene paths keep
  // their case.
  EXPECT_EQ(bundle->GetAllAssetNames(),
            (std::vector<std::string>{"assets/res/lua/build64/main.lua.bytes", "ui/icon.png",
                                      "assetbundlemanifest.json"}));
  EXPECT_EQ(bundle->GetAllScenePaths(), std::vector<std::string>{"scenes/GameMain.scene.json"});
  auto text = std::dynamic_pointer_cast<host::TextAsset>(
      bundle->LoadAsset("assets/res/lua/build64/Main.lua.bytes", "TextAsset"));
  ASSERT_TRUE(text);
  EXPECT_EQ(text->GetBytes(), "print(1)");
  // Comparing pointers shows that spelling does not matter to the cache: every form of the name
  // leads to the same object.
  EXPECT_EQ(bundle->LoadAsset("ASSETS/RES/LUA/BUILD64/MAIN.LUA.BYTES"), text);
  // The short name drops the directory and both extensions, so "Main" finds ".../Main.lua.bytes".
  EXPECT_EQ(bundle->LoadAsset("Main"), text);
  auto manifest =
      std::dynamic_pointer_cast<host::ContentManifest>(bundle->LoadAsset("AssetBundleManifest"));
  ASSERT_TRUE(manifest);
  EXPECT_EQ(manifest->GetAllDependencies("ui"), std::vector<std::string>{"main"});
  ASSERT_TRUE(bundle->FindScene("GameMain"));
  // A scene answers to its name and to its path without ".scene.json".
  EXPECT_EQ(bundle->FindScene("scenes/GameMain"), bundle->FindScene("GameMain"));
}

TEST(AssetBundle, AnUnloadedAssetIsLoadedAfreshAndInstancesAreNotUnloaded) {
  kvltest::TempDir dir;
  auto bundle = AssetBundle::LoadFromFile(MakeBundle(dir, "main"));
  ASSERT_TRUE(bundle);
  auto text = std::dynamic_pointer_cast<host::TextAsset>(bundle->LoadAsset("Main", "TextAsset"));
  ASSERT_TRUE(text);
  EXPECT_TRUE(host::UnloadAsset(text));
  EXPECT_TRUE(text->IsUnloaded());
  // The unloaded object stays valid for those who hold it but has given up its bytes.
  EXPECT_EQ("", text->GetBytes());
  auto again = std::dynamic_pointer_cast<host::TextAsset>(bundle->LoadAsset("Main", "TextAsset"));
  ASSERT_TRUE(again);
  // The old object is still held by text, so the different pointer proves a fresh load and not a
  // reused address.
  EXPECT_NE(text, again);
  EXPECT_EQ("print(1)", again->GetBytes());
  EXPECT_EQ(again, bundle->LoadAsset("Main"));

  host::LogCapture log(true);
  // Unloading null counts as success and needs no warning, while a scene object is refused with
  // one.
  EXPECT_TRUE(host::UnloadAsset(nullptr));
  auto object = host::GameObject::Create("Hero");
  EXPECT_FALSE(host::UnloadAsset(object));
  EXPECT_TRUE(log.Contains(host::LogType::Warning, "'Hero' is a scene object or component"));
}

TEST(AssetBundle, TypedLoadsHandOutOnlyMatchingTypes) {
  kvltest::TempDir dir;
  auto bundle = AssetBundle::LoadFromFile(MakeBundle(dir, "main"));
  ASSERT_TRUE(bundle);
  host::LogCapture log(true);
  // A type mismatch and an unknown name both return null; only the warning tells them apart.
  EXPECT_FALSE(bundle->LoadAsset("ui/icon.png", "AudioClip"));
  EXPECT_FALSE(bundle->LoadAsset("missing.txt"));
  EXPECT_TRUE(log.Contains(host::LogType::Warning, "is a Sprite, not a AudioClip"));
  EXPECT_TRUE(log.Contains(host::LogType::Warning, "no asset 'missing.txt'"));
  auto sprite = std::dynamic_pointer_cast<host::Sprite>(bundle->LoadAsset("ui/icon.png", "Sprite"));
  ASSERT_TRUE(sprite);
  // One image entry serves both types: asking for the texture gives the one the sprite already
  // uses, not a second copy.
  EXPECT_EQ(bundle->LoadAsset("ui/icon.png", "Texture2D"), sprite->GetTexture());
}

TEST(AssetBundle, AsyncOpenAndLoadFinishOnALaterFrame) {
  kvltest::TempDir dir;
  auto path = MakeBundle(dir, "main");
  auto& queue = host::OperationQueue::Main();
  auto open = AssetBundle::LoadFromFileAsync(path);
  // Nothing completes inside the call itself, which leaves time to attach the callback before the
  // pump.
  EXPECT_FALSE(open->IsDone());
  int completed = 0;
  open->OnCompleted([&](host::AsyncOperation&) { ++completed; });
  queue.Pump();
  EXPECT_TRUE(open->IsDone());
  EXPECT_EQ(open->Progress(), 1.0f);
  // The callback has run once, during the pump that finished the request.
  EXPECT_EQ(completed, 1);
  auto bundle = open->GetAssetBundle();
  ASSERT_TRUE(bundle);

  auto load = bundle->LoadAssetAsync("main", "TextAsset");
  EXPECT_FALSE(load->IsDone());
  queue.Pump();
  ASSERT_TRUE(load->IsDone());
  ASSERT_EQ(load->GetAllAssets().size(), 1u);
  // The object's name loses only the last extension, unlike the short name used to find it.
  EXPECT_EQ(load->GetAsset()->GetName(), "Main.lua");

  // A blocking read of an unfinished request finishes it at once.
  auto waited = bundle->LoadAssetAsync("ui/icon.png", "Sprite");
  EXPECT_TRUE(waited->GetAsset());
  EXPECT_TRUE(waited->IsDone());
  // The request was already finished by the blocking read, so this pump only has to clear it from
  // the queue.
  queue.Pump();
  EXPECT_EQ(queue.Pending(), 0u);

  host::LogCapture log(true);
  auto missing = AssetBundle::LoadFromFileAsync(dir / "missing");
  // A failed asynchronous open logs nothing until the pump, when the error also becomes available
  // on the request.
  EXPECT_EQ(log.Entries().size(), 0u);
  queue.Pump();
  EXPECT_TRUE(missing->IsDone());
  EXPECT_FALSE(missing->GetAssetBundle());
  EXPECT_NE(missing->GetError().find("no such file"), std::string::npos);
  EXPECT_TRUE(log.Contains(host::LogType::Error, "no such file"));
}

TEST(AssetBundle, UnloadClosesTheArchive) {
  kvltest::TempDir dir;
  auto bundle = AssetBundle::LoadFromFile(MakeBundle(dir, "main"));
  ASSERT_TRUE(bundle);
  auto kept = bundle->LoadAsset("main");
  bundle->Unload(false);
  EXPECT_TRUE(bundle->IsUnloaded());
  // Unload(false) closes the archive but leaves assets that were already loaded alive.
  EXPECT_FALSE(host::Object::IsNull(kept));
  host::LogCapture log(true);
  // The asset had been loaded before, yet the unloaded bundle no longer serves it, not even from
  // its cache.
  EXPECT_FALSE(bundle->LoadAsset("main"));
  EXPECT_TRUE(log.Contains(host::LogType::Error, "is unloaded"));
}

// Builds an archive by hand, so that tests can leave out or break parts that BundleWriter would
// get right.
void WriteZip(const std::filesystem::path& path,
              const std::vector<std::pair<std::string, std::string>>& entries) {
  int code = 0;
  zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  ASSERT_TRUE(z);
  for (const auto& [name, bytes] : entries) {
    // With a last argument of 0, libzip neither copies nor frees the bytes. It reads them in
    // zip_close, so entries must live until then.
    zip_source_t* src = zip_source_buffer(z, bytes.data(), bytes.size(), 0);
    const zip_int64_t index = zip_file_add(z, name.c_str(), src, 0);
    ASSERT_GE(index, 0);
    // Stored, so tests can damage the entry's bytes in place.
    zip_set_file_compression(z, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
  }
  ASSERT_EQ(zip_close(z), 0);
}

// One way to spoil a bundle: the label is also the file name, make creates the file, and problem
// is the text the error must contain.
struct BadBundle {
  const char* label;
  std::function<void(const std::filesystem::path&)> make;
  const char* problem;
};

TEST(AssetBundle, BadInputGivesOneLineNamingFileAndProblem) {
  const std::string goodManifest =
      R"({"format":1,"assets":[{"name":"a.txt","type":"TextAsset","entry":"a/a.txt"}]})";
  const BadBundle cases[] = {
      {"missing", [](const auto&) {}, "no such file"},
      {"text", [](const auto& p) { std::ofstream(p) << "hello, not a zip"; }, "not a zip archive"},
      {"nomanifest",
       [](const auto& p) {
         WriteZip(p, {{"a/a.txt", "x"}});
       },
       "has no manifest"},
      {"badmanifest",
       [](const auto& p) {
         WriteZip(p, {{"bundle.manifest.json", "{oops"}});
       },
       "not valid JSON"},
      {"noentry",
       [&](const auto& p) {
         WriteZip(p, {{"bundle.manifest.json", goodManifest}});
       },
       "has no entry 'a/a.txt'"},
      {"truncated",
       [&](const auto& p) {
         WriteZip(p, {{"bundle.manifest.json", goodManifest}, {"a/a.txt", std::string(4096, 'x')}});
         // A zip ends with a 22-byte record that locates its directory. Cutting 40 bytes removes
         // it, so the file no longer counts as an archive.
         std::filesystem::resize_file(p, std::filesystem::file_size(p) - 40);
       },
       "not a zip archive"},
  };
  for (const auto& c : cases) {
    kvltest::TempDir dir;
    const auto path = dir / c.label;
    c.make(path);
    {
      // The inner scope ends the capture before the second open, which passes an error string.
      host::LogCapture log(true);
      EXPECT_FALSE(AssetBundle::LoadFromFile(path)) << c.label;
      // One failure must give one log entry, on one line, with the full path and the cause.
      ASSERT_EQ(log.Entries().size(), 1u) << c.label;
      const std::string& line = log.Entries()[0].text;
      EXPECT_EQ(log.Entries()[0].type, host::LogType::Error);
      EXPECT_EQ(line.find('\n'), std::string::npos) << line;
      EXPECT_NE(line.find(path.string()), std::string::npos) << line;
      EXPECT_NE(line.find(c.problem), std::string::npos) << c.label << ": " << line;
    }
    std::string error;
    EXPECT_FALSE(AssetBundle::LoadFromFile(path, &error));
    EXPECT_NE(error.find(c.problem), std::string::npos) << error;
  }
}

TEST(AssetBundle, CorruptEntryFailsItsLoadOnly) {
  kvltest::TempDir dir;
  const std::string manifest =
      R"({"format":1,"assets":[{"name":"a.txt","type":"TextAsset","entry":"a/a.txt"}]})";
  const auto path = dir / "corrupt";
  WriteZip(path, {{"bundle.manifest.json", manifest}, {"a/a.txt", std::string(8192, 'q')}});
  // Flip bytes inside the stored entry's data; the directory stays intact.
  std::string bytes = dir.Read("corrupt");
  // The entry is stored uncompressed, so its run of q's appears as it is in the file, and offset
  // 100 falls well inside its 8192 bytes.
  const size_t at = bytes.find("qqqq");
  ASSERT_NE(at, std::string::npos);
  bytes[at + 100] = 'Z';
  dir.Write("corrupt", bytes);
  auto bundle = AssetBundle::LoadFromFile(path);
  // Opening reads the directory and manifest, which are intact, so the damage shows only when the
  // entry is read.
  ASSERT_TRUE(bundle);
  host::LogCapture log(true);
  EXPECT_FALSE(bundle->LoadAsset("a.txt"));
  EXPECT_TRUE(log.Contains(host::LogType::Error, "entry 'a/a.txt' is corrupt"));
}

TEST(AssetBundle, LoadsFromMemory) {
  kvltest::TempDir dir;
  const std::string bytes = dir.Read(MakeBundle(dir, "main").filename().string());
  // The second argument stands in for the path and is the name that errors report.
  auto bundle =
      AssetBundle::LoadFromMemory(std::vector<uint8_t>(bytes.begin(), bytes.end()), "mem");
  ASSERT_TRUE(bundle);
  EXPECT_TRUE(bundle->Contains("ui/icon.png"));
  std::string error;
  EXPECT_FALSE(AssetBundle::LoadFromMemory({1, 2, 3}, "junk", &error));
  EXPECT_EQ(error, "bundle junk: not a zip archive");
}

}  // namespace

namespace {

TEST(AssetBundle, OpenCountCountsEveryOpenFromAFile) {
  kvltest::TempDir dir;
  auto path = MakeBundle(dir, "main");
  // The count is shared by all opens in the process, so the test compares a difference instead of
  // an absolute value.
  const uint64_t before = AssetBundle::OpenCount();
  host::LogCapture log(true);
  EXPECT_TRUE(AssetBundle::LoadFromFile(path));
  EXPECT_FALSE(AssetBundle::LoadFromFile(dir / "missing"));
  // The failed open of a missing file counts as well.
  EXPECT_EQ(before + 2, AssetBundle::OpenCount());
}

}  // namespace
