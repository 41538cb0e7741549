// Fuzz target: the language list and language table readers.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "content/LanguageTables.h"

// Gives the same bytes to the list reader and the table reader, and traps if either refuses
// without a message.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string xml(reinterpret_cast<const char*>(data), size);
  std::map<int32_t, std::string> tables;
  int32_t def = 0;
  std::string error;
  bool ok = KVL::Proxy::LanguageTables::ParseList(xml, tables, def, &error);
  if (!ok && error.empty()) __builtin_trap();  // every refusal says why
  // A default of 0 counts as none; any other must be a key of tables.
  if (ok && def != 0 && !tables.count(def)) __builtin_trap();
  size_t pairs = 0;
  // Cleared so that a message from ParseList cannot mask a silent refusal by ParseTable.
  error.clear();
  ok = KVL::Proxy::LanguageTables::ParseTable(
      xml, [&](const std::string&, const std::string&) { ++pairs; }, &error);
  if (!ok && error.empty()) __builtin_trap();
  return 0;
}
