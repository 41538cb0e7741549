// The script surface manifest: the golden copy in the repository, and what the manifest must
// show of the registered tree whatever is bound so far.
#include "bindings/registry/SurfaceManifest.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/lua/Surface.h"
#include "tests/support/BoundLua.h"

namespace {

const char* const kGolden = "tests/bindings/registry/surface.lua";

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

size_t CountPrefix(const std::vector<std::string>& lines, const std::string& prefix) {
  size_t n = 0;
  for (const std::string& l : lines) n += l.rfind(prefix, 0) == 0 ? 1 : 0;
  return n;
}

TEST(ScriptSurface, MatchesTheGoldenCopy) {
  std::string now = ScriptSurfaceManifest();
  std::string golden = ReadFile(std::string(KVL_SOURCE_DIR) + "/" + kGolden);
  if (now == golden) return;
  // The manifest as it is now, beside the build, for comparing with the golden copy.
  std::string fresh = std::string(KVL_BINARY_DIR) + "/surface.lua.new";
  std::ofstream(fresh, std::ios::binary) << now;
  std::vector<std::string> a = Lines(golden), b = Lines(now);
  size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  ADD_FAILURE() << "the script surface changed; review the change and write the golden copy "
                   "again with\n  build/client/kvl-client --script-surface "
                << kGolden << "\nfirst difference at line " << i + 1
                << ":\n  golden: " << (i < a.size() ? a[i] : "(end)")
                << "\n  now:    " << (i < b.size() ? b[i] : "(end)");
}

TEST(ScriptSurface, ShowsEverySlotOfTheFixedOrderInItsPlace) {
  std::string text = ScriptSurfaceManifest();
  EXPECT_EQ(ScriptSurfaceManifest(), text) << "every state gives the same manifest";
  std::vector<std::string> lines = Lines(text);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "---@meta");

  host::lua::State s;
  s.SetLogSink([](host::lua::LogLevel, const std::string&) {});
  LuaBinder::Bind(s.Lua());
  const host::lua::RegistrationReport& report = s.Report();
  const host::lua::RegistrationCounters& c = report.counters;

  // Each line of the registered tree finds its counterpart further down the manifest: a
  // module table, a class or enumeration block, a delegate constructor, a preload, or the
  // mark of a slot that holds nothing yet.
  size_t at = 0;
  auto find = [&](const std::vector<std::string>& wanted) {
    for (size_t i = at; i < lines.size(); ++i)
      for (const std::string& w : wanted)
        if (lines[i] == w) {
          at = i + 1;
          return true;
        }
    return false;
  };
  int empty = 0;
  for (const std::string& line : report.lines) {
    size_t sp = line.find(' ');
    std::string kind = line.substr(0, sp), path = line.substr(sp + 1);
    std::vector<std::string> wanted;
    if (kind == "open") {
      if (path == "(global)") continue;
      wanted = {path + " = {}", "-- reopened " + path};
    } else if (kind == "close") {
      continue;
    } else if (kind == "class") {
      wanted = {"---@enum " + path, "-- slot " + path + " (empty)"};
      // A platform slot is labelled, not named: once filled, the classes its registration
      // declares stand for it, so only its place while empty is checked.
      if (path.find('[') != std::string::npos &&
          std::find(lines.begin(), lines.end(), "-- slot " + path + " (empty)") == lines.end())
        continue;
      for (const std::string& l : lines)
        if (l == "---@class " + path || l.rfind("---@class " + path + " : ", 0) == 0)
          wanted.push_back(l);
    } else if (kind == "delegate") {
      wanted = {"function " + path + "(fn, self) end", "-- slot " + path + " (empty)"};
    } else {
      ASSERT_EQ(kind, "preload");
      wanted = {"-- slot " + path + " (empty)"};
      std::string opened = "-- preload " + path + ": opened by require(\"" + path +
                           "\") or when a script first receives one";
      wanted.push_back(opened);
    }
    size_t before = at;
    EXPECT_TRUE(find(wanted)) << line << " is not in the manifest after line " << before;
    empty += at > 0 && lines[at - 1].rfind("-- slot ", 0) == 0 ? 1 : 0;
  }
  EXPECT_EQ(static_cast<size_t>(empty), CountPrefix(lines, "-- slot "));
  // Every class of the state has one block: the runtime's own, the registration's, and the
  // preloaded ones, which the manifest opens.
  size_t classes = 0;
  for (const host::lua::SurfaceEntry& e : host::lua::SurfaceOf(s.Lua()))
    classes += e.kind == host::lua::SurfaceEntry::Kind::Class ? 1 : 0;
  EXPECT_GE(classes, static_cast<size_t>(c.classesDeclared));
  EXPECT_EQ(CountPrefix(lines, "---@class ") + CountPrefix(lines, "---@enum "),
            classes + static_cast<size_t>(c.preloadsRegistered));
  EXPECT_EQ(CountPrefix(lines, "-- preload "), static_cast<size_t>(c.preloadsRegistered));
}

}  // namespace
