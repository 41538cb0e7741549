// Builds a patch between two content trees: "patch.dat", "patch.json" and the new "_fingerprint".
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "update/Fingerprint.h"

namespace vdb {

class PatchMaker {
 public:
  struct Result {
    int64_t add = 0, dff = 0, cpy = 0, del = 0;
    uint64_t size = 0;
    std::string hash;        // digest of patch.dat
    std::string oldVersion;  // digest of the old fingerprint
    std::string newVersion;  // digest of the new fingerprint
  };

  // The old tree's own "_fingerprint" is the one installed devices hold, so the fingerprint
  // record is made against it when present (else against the one the old tree would get).
  // Changed files become DFF (or NEW when a diff saves nothing), files equal to an old file
  // of another name CPY, moved files DFX, removed files DEL.
  static bool Make(const std::filesystem::path& oldTree, const std::filesystem::path& newTree,
                   const std::filesystem::path& outDir, Result* result, std::string* error);

  // Every file below dir but a top-level "_fingerprint", sorted by name, with its digest.
  static bool ScanTree(const std::filesystem::path& dir, std::vector<Fingerprint::Entry>& out,
                       std::string* error);

  // A COPY/INSERT diff turning old into neu (block matching with a rolling hash).
  static std::vector<uint8_t> Delta(const uint8_t* old, size_t oldSize, const uint8_t* neu,
                                    size_t newSize);
};

}  // namespace vdb
