/*
 * Checks how bundle entries are packed and that each way of packing reads back unchanged. The
 * writer picks a codec for each asset from its size, type and compressibility: none, where the
 * archive handles the entry alone, "stored", or "lz4". Entries with a codec must lie uncompressed
 * in the archive, because the reader takes them in one piece. The generators below give data with
 * a known compressibility, and the later tests damage, mislabel or replace files to see that the
 * failure stays with the asset concerned.
 */
#include "host/content/BundleCodec.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <fstream>
#include <random>

#include "host/content/AssetBundle.h"
#include "host/content/Assets.h"
#include "host/content/BundleWriter.h"
#include "host/system/LogCapture.h"
#include "support/TempDir.h"

namespace {

using host::AssetBundle;
using host::BundleCodec;

// Sixteen different letters in random order carry 4 bits a byte, so deflate could halve them. LZ4
// has no entropy coding and finds few repeats, so it gains little. The fixed seed makes every run
// alike.
std::string Letters(size_t n, unsigned seed) {
  std::mt19937 rng(seed);
  std::string s(n, '\0');
  for (auto& c : s) c = static_cast<char>('a' + rng() % 16);
  return s;
}

// Random bytes over the full range, which no codec can shrink.
std::string Noise(size_t n, unsigned seed) {
  std::mt19937 rng(seed);
  std::string s(n, '\0');
  for (auto& c : s) c = static_cast<char>(rng());
  return s;
}

// Repetitive lines that LZ4 packs well; the last one is cut to give exactly n bytes.
std::string Script(size_t n) {
  std::string s;
  for (int i = 0; s.size() < n; ++i)
    s += "local unit_" + std::to_string(i) + " = { hp = " + std::to_string(i * 7 % 1000) +
         ", name = \"soldier\" }\n";
  s.resize(n);
  return s;
}

// Whether the archive compressed the entry itself.
uint16_t ArchiveMethod(const std::filesystem::path& path, const std::string& entry) {
  int code = 0;
  zip_t* z = zip_open(path.c_str(), ZIP_RDONLY, &code);
  zip_stat_t st;
  zip_stat_init(&st);
  zip_stat(z, entry.c_str(), 0, &st);
  // Closes the archive without writing to it; st is a separate copy and stays readable.
  zip_discard(z);
  return st.comp_method;
}

TEST(BundleCodec, WriterChoosesPerAssetAndEveryAssetLoadsBack) {
  const std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + Noise(200, 3);
  // Past the signature this is easily compressed text, so storing it shows that the writer goes by
  // the image format and not by how well the bytes shrink.
  const std::string bigPng = std::string("\x89PNG\r\n\x1a\n", 8) + Script(300u << 10);
  struct Row {
    std::string name, type, bytes, codec;
    uint16_t method;
  } rows[] = {
      {"small.txt", "TextAsset", Script(4000), "", ZIP_CM_DEFLATE},
      {"script.lua.bytes", "TextAsset", Script(1u << 20), "lz4", ZIP_CM_STORE},
      {"letters.txt", "TextAsset", Letters(1u << 20, 5), "stored", ZIP_CM_STORE},
      {"noise.bin", "TextAsset", Noise(100u << 10, 9), "stored", ZIP_CM_STORE},
      {"icon.png", "Texture2D", png, "", ZIP_CM_STORE},
      {"atlas.png", "Texture2D", bigPng, "stored", ZIP_CM_STORE},
  };
  kvltest::TempDir dir;
  host::BundleWriter w;
  std::string error;
  for (const auto& r : rows) ASSERT_TRUE(w.AddAsset(r.name, r.type, r.bytes, error)) << error;
  const auto path = dir / "mixed";
  ASSERT_TRUE(w.Write(path, error)) << error;

  // Both ways of opening must give the same bytes, since reading from a file and from memory may
  // take different paths.
  for (const auto& from : {std::string("file"), std::string("memory")}) {
    std::shared_ptr<AssetBundle> bundle;
    if (from == "file") {
      bundle = AssetBundle::LoadFromFile(path, &error);
    } else {
      const std::string bytes = dir.Read("mixed");
      bundle = AssetBundle::LoadFromMemory({bytes.begin(), bytes.end()}, "mixed", &error);
    }
    ASSERT_TRUE(bundle) << error;
    for (const auto& r : rows) {
      const auto* entry = bundle->FindAsset(r.name);
      ASSERT_TRUE(entry) << r.name;
      EXPECT_EQ(entry->codec, r.codec) << r.name;
      EXPECT_EQ(ArchiveMethod(path, entry->entry), r.method) << r.name;
      std::string out;
      ASSERT_TRUE(bundle->ReadEntry(entry->entry, out, error)) << from << " " << r.name << error;
      // Comparing inside EXPECT_TRUE keeps a failure from printing a megabyte of data.
      EXPECT_TRUE(out == r.bytes) << from << " " << r.name;
    }
    auto text = std::dynamic_pointer_cast<host::TextAsset>(
        bundle->LoadAsset("script.lua.bytes", "TextAsset"));
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->GetBytes() == rows[1].bytes);
  }
}

TEST(BundleCodec, FramesRoundTripAndBadFramesFailWithAReason) {
  const std::string bytes = Script(200u << 10);
  const std::string frame = BundleCodec::EncodeLz4(bytes);
  // The frame must be under half the input, which proves that it was really compressed.
  ASSERT_LT(frame.size(), bytes.size() / 2);
  std::string out, error;
  ASSERT_TRUE(BundleCodec::DecodeLz4(frame, out, 1u << 20, error)) << error;
  EXPECT_TRUE(out == bytes);

  std::string flipped = frame;
  // Changes two neighbouring bytes in the middle of the frame, past its header.
  flipped[frame.size() / 2] = static_cast<char>(~flipped[frame.size() / 2]);
  flipped[frame.size() / 2 + 1] = static_cast<char>(0xFF);
  struct Row {
    const char* label;
    std::string frame;
    uint64_t max;
    // The last row's flag byte 0x40 sets only the version bits, so the header carries no content
    // size. The decoder needs that size to check it against max before it produces output.
    const char* problem;
  } rows[] = {
      {"not a frame", "hello, not lz4 at all", 1u << 20, "not an LZ4 frame"},
      {"cut", frame.substr(0, frame.size() / 2), 1u << 20, "cut short"},
      {"trailing", frame + "xx", 1u << 20, "followed by other bytes"},
      {"too large", frame, 1000, "more than the 1000 allowed"},
      {"no size", std::string("\x04\x22\x4d\x18\x40\x40\xc0", 7), 1u << 20,
       "does not declare its size"},
  };
  for (const auto& r : rows) {
    std::string o, e;
    EXPECT_FALSE(BundleCodec::DecodeLz4(r.frame, o, r.max, e)) << r.label;
    EXPECT_NE(e.find(r.problem), std::string::npos) << r.label << ": " << e;
  }
  // Damaged data never reads outside its buffers; it fails or gives bytes of the declared size.
  std::string o, e;
  if (BundleCodec::DecodeLz4(flipped, o, 1u << 20, e)) {
    // The decoder may accept the damaged frame, so the test only fixes the size of what it then
    // returns.
    EXPECT_EQ(o.size(), bytes.size());
  }
}

// Lets each entry choose between storing and deflating, so that a test can contradict what the
// manifest says about it.
void WriteZip(const std::filesystem::path& path,
              const std::vector<std::tuple<std::string, std::string, bool>>& entries) {
  int code = 0;
  zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  ASSERT_TRUE(z);
  for (const auto& [name, bytes, store] : entries) {
    zip_source_t* src = zip_source_buffer(z, bytes.data(), bytes.size(), 0);
    const zip_int64_t index = zip_file_add(z, name.c_str(), src, 0);
    ASSERT_GE(index, 0);
    zip_set_file_compression(z, static_cast<zip_uint64_t>(index),
                             store ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
  }
  ASSERT_EQ(zip_close(z), 0);
}

// An empty codec leaves the key out altogether, as in bundles that do not name one.
std::string Manifest(const std::string& codec) {
  return R"({"format":1,"assets":[{"name":"a.txt","type":"TextAsset","entry":"a/a.txt")" +
         (codec.empty() ? std::string() : R"(,"codec":")" + codec + "\"") + "}]}";
}

TEST(BundleCodec, OldDeflateBundlesLoadAndMislabelledEntriesFailTheirLoadOnly) {
  const std::string big = Script(2u << 20);
  struct Row {
    const char* label;
    std::string codec, bytes;
    bool store;
    const char* problem;  // null: loads as `big`
  } rows[] = {
      {"deflate, no codec", "", big, false, nullptr},
      {"stored, no codec", "", big, true, nullptr},
      {"lz4 deflated", "lz4", BundleCodec::EncodeLz4(big), false, "not stored uncompressed"},
      {"lz4 garbage", "lz4", Noise(5000, 1), true, "not an LZ4 frame"},
      {"stored deflated", "stored", big, false, "not stored uncompressed"},
  };
  // Every bundle in the table opens, even the mislabelled ones; the codec is checked against the
  // entry only when the asset is loaded.
  for (const auto& r : rows) {
    kvltest::TempDir dir;
    const auto path = dir / "b";
    WriteZip(path,
             {{"bundle.manifest.json", Manifest(r.codec), false}, {"a/a.txt", r.bytes, r.store}});
    std::string error;
    auto bundle = AssetBundle::LoadFromFile(path, &error);
    ASSERT_TRUE(bundle) << r.label << ": " << error;
    host::LogCapture log(true);
    auto text = std::dynamic_pointer_cast<host::TextAsset>(bundle->LoadAsset("a.txt"));
    if (!r.problem) {
      ASSERT_TRUE(text) << r.label;
      EXPECT_TRUE(text->GetBytes() == big) << r.label;
      // The rows without a problem end here, because the checks below expect a failed load and a
      // logged error.
      continue;
    }
    EXPECT_FALSE(text) << r.label;
    EXPECT_TRUE(log.Contains(host::LogType::Error, r.problem)) << r.label;
    EXPECT_TRUE(log.Contains(host::LogType::Error, "a/a.txt")) << r.label;
  }
}

}  // namespace

namespace {

// Writes a bundle with a single asset; a failed AddAsset skips the write and leaves its reason in
// error.
bool WriteOne(const std::filesystem::path& path, const std::string& bytes, std::string& error) {
  host::BundleWriter w;
  return w.AddAsset("a.txt", "TextAsset", bytes, error) && w.Write(path, error);
}

TEST(BundleCodec, AnOpenBundleKeepsReadingItsOwnFileWhenTheNameIsReplaced) {
  kvltest::TempDir dir;
  // The second text differs in both content and size, so reading the new file with the old offsets
  // could not pass unnoticed.
  const std::string first = Letters(1u << 20, 1), second = Letters((1u << 20) + 4096, 2);
  std::string error;
  ASSERT_TRUE(WriteOne(dir / "b", first, error)) << error;
  auto bundle = AssetBundle::LoadFromFile(dir / "b", &error);
  ASSERT_TRUE(bundle) << error;
  // Makes sure the asset is really stored, as the test is about data read straight from the file.
  ASSERT_EQ(bundle->FindAsset("a.txt")->codec, BundleCodec::kStored);
  // The writer renames its finished file over the name, as an update does.
  ASSERT_TRUE(WriteOne(dir / "b", second, error)) << error;
  // This is the first load of the asset, so the bytes cannot come from the cache; the bundle must
  // still hold the file it opened.
  auto text = std::dynamic_pointer_cast<host::TextAsset>(bundle->LoadAsset("a.txt"));
  ASSERT_TRUE(text);
  EXPECT_TRUE(text->GetBytes() == first);
}

}  // namespace

namespace {

// A byte damaged on disk inside a large stored or LZ4 entry fails that entry's load, as the
// archive's checksum catches it for deflated ones.
TEST(BundleCodec, ADamagedByteInAnEntryReadInOnePieceFailsItsLoad) {
  // The two texts are chosen so that the writer picks the codec named in the label.
  for (const auto& [label, bytes] :
       {std::pair<std::string, std::string>{"stored", Letters(1u << 20, 4)},
        std::pair<std::string, std::string>{"lz4", Script(1u << 20)}}) {
    kvltest::TempDir dir;
    std::string error;
    ASSERT_TRUE(WriteOne(dir / "b", bytes, error)) << error;
    std::string file = dir.Read("b");
    // The asset's bytes are the bulk of the archive; its middle lies within them.
    file[file.size() / 2] = static_cast<char>(~file[file.size() / 2]);
    dir.Write("b", file);
    auto bundle = AssetBundle::LoadFromFile(dir / "b", &error);
    // The directory at the end of the archive is undamaged, so the open succeeds.
    ASSERT_TRUE(bundle) << label << ": " << error;
    // If the writer chose another codec, the archive's own checksum might catch the damage and the
    // test would prove nothing about this path.
    ASSERT_EQ(bundle->FindAsset("a.txt")->codec, label);
    host::LogCapture log(true);
    EXPECT_FALSE(bundle->LoadAsset("a.txt")) << label;
    EXPECT_TRUE(log.Contains(host::LogType::Error, "a.txt")) << label;
  }
}

}  // namespace
