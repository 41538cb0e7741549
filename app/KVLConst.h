// Constants shared by the start paths.
#pragma once

namespace KVL {

struct KVLConst {
  // Settings key of the language the player chose, in the framework's language numbering.
  static constexpr const char* SelectLanguage = "SelectLanguage";
};

}  // namespace KVL
