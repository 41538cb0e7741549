// patch.dat applied by the patcher (staging, hashing, verification, merge), beside a plain
// file copy of the same output size.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "host/web/WebLog.h"
#include "update/PatchMaker.h"
#include "update/PathConst.h"
#include "update/Sha1.h"
#include "update/patcher.h"

namespace patch_apply_bench_local {
namespace {

namespace fs = std::filesystem;

// 50 files of 2 MB; the new version changes a few hundred bytes in each (DFF records) and
// adds 10 files (NEW records). The installed content lies in the packaged root, so every run
// starts from the same state after the read-write root is emptied.
struct PatchSet {
  fs::path base, pkg, rw, out;
  vdb::PatchMaker::Result made;
  uint64_t outputBytes = 0;

  PatchSet() {
    base = fs::temp_directory_path() / ("kvl-bench-patch-" + std::to_string(::getpid()));
    pkg = base / "pkg", rw = base / "rw", out = base / "out";
    fs::path neu = base / "new";
    fs::create_directories(pkg);
    fs::create_directories(neu);
    std::mt19937_64 rng(11);
    std::string data(2 << 20, '\0');
    auto fill = [&] {
      for (size_t j = 0; j < data.size(); j += 8) {
        uint64_t v = rng();
        std::memcpy(&data[j], &v, 8);
      }
    };
    for (int i = 0; i < 60; ++i) {
      fill();
      std::string name = "bundle/" + std::to_string(i) + ".ab";
      fs::create_directories((pkg / name).parent_path());
      fs::create_directories((neu / name).parent_path());
      if (i < 50) std::ofstream(pkg / name, std::ios::binary) << data;
      for (int k = 0; k < 4; ++k) data[(rng() % data.size())] ^= 0x55;
      std::ofstream(neu / name, std::ios::binary) << data;
      outputBytes += data.size();
    }
    std::string error;
    std::vector<vdb::Fingerprint::Entry> installed;
    if (!vdb::PatchMaker::ScanTree(pkg, installed, &error)) throw std::runtime_error(error);
    std::ofstream(pkg / "_fingerprint", std::ios::binary) << vdb::Fingerprint::Format(installed);
    if (!vdb::PatchMaker::Make(pkg, neu, out, &made, &error)) throw std::runtime_error(error);
  }
  ~PatchSet() {
    std::error_code ec;
    fs::remove_all(base, ec);
  }
};

PatchSet& ThePatch() {
  static PatchSet set;
  return set;
}

// The plain copy-and-hash of the same output: each new file read in 1 MiB blocks, hashed and
// written to a new file of its own, as the patcher's staged files are.
void Floor_PatchApply(benchmark::State& state) {
  PatchSet& s = ThePatch();
  fs::path copies = s.base / "copies";
  std::vector<uint8_t> buf(1 << 20);
  for (auto _ : state) {
    // Fresh files, as the patcher stages into an emptied folder: replacing a file by truncation
    // would add the file system's flush of the old one.
    state.PauseTiming();
    fs::remove_all(copies);
    fs::create_directories(copies);
    state.ResumeTiming();
    for (int i = 0; i < 60; ++i) {
      fs::path src = s.base / "new" / "bundle" / (std::to_string(i) + ".ab");
      fs::path dst = copies / (std::to_string(i) + ".ab");
      int in = ::open(src.c_str(), O_RDONLY),
          out = ::open(dst.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      vdb::Sha1 hash;
      for (ssize_t n; (n = ::read(in, buf.data(), buf.size())) > 0;) {
        hash.Update(buf.data(), size_t(n));
        if (::write(out, buf.data(), size_t(n)) != n) break;
      }
      benchmark::DoNotOptimize(hash.FinalHex());
      ::close(in);
      ::close(out);
    }
  }
  state.SetBytesProcessed(int64_t(state.iterations() * s.outputBytes));
}

// The copy alone, of a source that stays in the cache: no hashing, no reading of the installed
// files.
void Floor_PatchApplyCopyOnly(benchmark::State& state) {
  PatchSet& s = ThePatch();
  fs::path src = s.out / "patch.dat", dst = s.base / "copy.bin";
  std::vector<char> buf(1 << 20);
  for (auto _ : state) {
    uint64_t left = s.outputBytes;
    int in = ::open(src.c_str(), O_RDONLY),
        out = ::open(dst.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    while (left > 0) {
      ssize_t n = ::pread(in, buf.data(), std::min<uint64_t>(buf.size(), left), 0);
      if (n <= 0 || ::write(out, buf.data(), size_t(n)) != n) break;
      left -= uint64_t(n);
    }
    ::close(in);
    ::close(out);
  }
  state.SetBytesProcessed(int64_t(state.iterations() * s.outputBytes));
}

void Ours_PatchApply(benchmark::State& state) {
  PatchSet& s = ThePatch();
  host::weblog::SetSink([](host::weblog::Level, const std::string&) {});
  PathConst::InitRoots(s.pkg.string() + "/", s.rw.string() + "/");
  PathConst::SetPatchFile((s.out / "patch.dat").string());
  vdb::patcher::infor info;
  info.size = int64_t(s.made.size);
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(s.rw);
    fs::create_directories(s.rw);
    state.ResumeTiming();
    vdb::patcher p;
    int status = 99;
    p.apply(s.made.newVersion, info, [&](int32_t st) { status = st; });
    while (status == 99) p.update();
    if (status != 0) state.SkipWithError("patch did not apply");
  }
  state.SetBytesProcessed(int64_t(state.iterations() * s.outputBytes));
  host::weblog::SetSink({});
}

BENCHMARK(Floor_PatchApply)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(Floor_PatchApplyCopyOnly)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(Ours_PatchApply)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace patch_apply_bench_local
