/*
 * Checks how ParseClientOptions turns an argument list and two default folders into options. A
 * good list gives a filled result whose unset limits stay empty; a bad one gives an empty result
 * and a one-line message in the error string.
 */
#include "client/ClientOptions.h"

#include <gtest/gtest.h>

namespace {

using kvlclient::ParseClientOptions;

TEST(ClientOptions, DefaultsAndEveryOption) {
  std::string error;
  auto d = ParseClientOptions({}, "/d", "/p", error);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->dataDir, "/d");
  EXPECT_EQ(d->persistentDir, "/p");
  // Without arguments neither limit holds a value, which is distinct from a limit of 0.
  EXPECT_FALSE(d->frames);
  EXPECT_FALSE(d->seconds);

  // Covers both spellings, a value as the next argument and a value after an equals sign, and an
  // option that may be repeated.
  auto o =
      ParseClientOptions({"--data", "x", "--persistent=y", "--frames", "12", "--set", "platform=8",
                          "--set", "version=1.2=3", "--appinfo", "http://127.0.0.1:9/appinfo"},
                         "/d", "/p", error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->dataDir, "x");
  EXPECT_EQ(o->persistentDir, "y");
  EXPECT_EQ(*o->frames, 12);
  EXPECT_EQ(o->appInfo, "http://127.0.0.1:9/appinfo");
  ASSERT_EQ(o->sets.size(), 2u);
  // Only the first equals sign splits key from value, so "version=1.2=3" keeps "1.2=3" whole.
  // Pairs stay in argument order.
  EXPECT_EQ(o->sets[1], (std::pair<std::string, std::string>{"version", "1.2=3"}));
  auto s = ParseClientOptions({"--seconds=0.5"}, "/d", "/p", error);
  ASSERT_TRUE(s);
  EXPECT_DOUBLE_EQ(*s->seconds, 0.5);
  EXPECT_TRUE(d->scriptSurface.empty());
  auto m = ParseClientOptions({"--script-surface", "out/surface.lua"}, "/d", "/p", error);
  ASSERT_TRUE(m) << error;
  EXPECT_EQ(m->scriptSurface, "out/surface.lua");
}

TEST(ClientOptions, BadArgumentsGiveOneLine) {
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"--frames"}, "--frames needs a value"},
      {{"--frames", "ten"}, "not 'ten'"},
      {{"--frames", "-1"}, "at least 0"},
      {{"--seconds", "nan"}, "--seconds needs a number"},
      {{"--frames", "1", "--seconds", "1"}, "exclude each other"},
      {{"--set", "novalue"}, "key=value"},
      {{"--set", "=x"}, "key=value"},
      {{"--bogus"}, "unknown argument '--bogus'"},
      {{"--data", ""}, "needs a folder"},
      {{"--appinfo", "file:///etc/passwd"}, "needs an http:// or https:// address"},
      {{"--script-surface="}, "--script-surface needs a file"},
      {{"--script-surface"}, "--script-surface needs a value"},
  };
  for (const auto& [args, problem] : cases) {
    std::string error;
    EXPECT_FALSE(ParseClientOptions(args, "/d", "/p", error));
    // The expected text is a fragment, so the wording around it may change without breaking the
    // case.
    EXPECT_NE(error.find(problem), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
  }
}

}  // namespace
