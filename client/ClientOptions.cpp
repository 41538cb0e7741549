// Command line of kvl-client.
#include "client/ClientOptions.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace kvlclient {

namespace {

// The whole text must be one number: for "12x" parsing stops at the x, so `p` is not `end` and the
// result is false. Empty text, a leading plus or space, and values beyond 64 bits fail too.
bool ParseInt(const std::string& text, int64_t& out) {
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && p == end;
}

bool ParseSeconds(const std::string& text, double& out) {
  // strtod reads nothing from empty text and leaves `end` at the start, which is also the end, so
  // the check below would accept it as 0.
  if (text.empty()) return false;
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  // strtod accepts "inf" and "nan" and turns "1e999" into infinity; isfinite refuses all three.
  return end == text.c_str() + text.size() && std::isfinite(out);
}

}  // namespace

const char* ClientUsage() {
  return "usage: kvl-client [--data DIR] [--persistent DIR] [--frames N | --seconds S] "
         "[--appinfo URL] [--set key=value ...] | --script-surface FILE";
}

std::optional<ClientOptions> ParseClientOptions(const std::vector<std::string>& args,
                                                const std::filesystem::path& defaultData,
                                                const std::filesystem::path& defaultPersistent,
                                                std::string& error) {
  ClientOptions o;
  o.dataDir = defaultData;
  o.persistentDir = defaultPersistent;
  // A repeated option overwrites its earlier value, except `--set`, whose pairs accumulate.
  for (size_t i = 0; i < args.size(); ++i) {
    std::string opt = args[i], value;
    bool inlineValue = false;
    if (opt.rfind("--", 0) == 0) {
      // Only the first '=' splits, so `--set=a=b` becomes option `--set` with value `a=b`.
      if (size_t eq = opt.find('='); eq != std::string::npos && opt != "--set") {
        value = opt.substr(eq + 1);
        opt = opt.substr(0, eq);
        inlineValue = true;
      }
    }
    if (opt == "--help" || opt == "-h") {
      // Parsing goes on after help, so a bad argument later in the line still returns an error.
      o.help = true;
      continue;
    }
    const bool known = opt == "--data" || opt == "--persistent" || opt == "--frames" ||
                       opt == "--seconds" || opt == "--set" || opt == "--appinfo" ||
                       opt == "--script-surface";
    if (!known) {
      error = "unknown argument '" + args[i] + "'";
      return std::nullopt;
    }
    // A separate value is the next argument whatever it looks like: `--data --frames` names a
    // folder called "--frames". An inline value may be empty, as in `--data=`, which is why the
    // branches below check for that.
    if (!inlineValue) {
      if (i + 1 >= args.size()) {
        error = opt + " needs a value";
        return std::nullopt;
      }
      value = args[++i];
    }
    if (opt == "--data" || opt == "--persistent") {
      if (value.empty()) {
        error = opt + " needs a folder";
        return std::nullopt;
      }
      (opt == "--data" ? o.dataDir : o.persistentDir) = value;
    } else if (opt == "--script-surface") {
      if (value.empty()) {
        error = "--script-surface needs a file";
        return std::nullopt;
      }
      o.scriptSurface = value;
    } else if (opt == "--appinfo") {
      if (value.rfind("http://", 0) != 0 && value.rfind("https://", 0) != 0) {
        error = "--appinfo needs an http:// or https:// address, not '" + value + "'";
        return std::nullopt;
      }
      o.appInfo = value;
    } else if (opt == "--frames") {
      int64_t n = 0;
      if (!ParseInt(value, n) || n < 0) {
        error = "--frames needs a whole number of at least 0, not '" + value + "'";
        return std::nullopt;
      }
      o.frames = n;
    } else if (opt == "--seconds") {
      double s = 0;
      if (!ParseSeconds(value, s) || s < 0) {
        error = "--seconds needs a number of at least 0, not '" + value + "'";
        return std::nullopt;
      }
      o.seconds = s;
    } else {
      size_t eq = value.find('=');
      // A key is required but a value is not: `a=` stores an empty value, `a=b=c` stores key `a`
      // with `b=c`, and `=b` is refused. Whether the key exists is decided later, in RunClient.
      if (eq == std::string::npos || eq == 0) {
        error = "--set needs key=value, not '" + value + "'";
        return std::nullopt;
      }
      o.sets.emplace_back(value.substr(0, eq), value.substr(eq + 1));
    }
  }
  // Checked after the loop so that the order of the two options does not matter.
  if (o.frames && o.seconds) {
    error = "--frames and --seconds exclude each other";
    return std::nullopt;
  }
  return o;
}

}  // namespace kvlclient
