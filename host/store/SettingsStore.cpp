// Settings store persistence: a JSON document replaced by write-temp, fsync, rename.
#include "host/store/SettingsStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>

#include "host/store/StoreLog.h"

namespace host {

namespace {

using nlohmann::json;

// Keeps int, float and text values in a map in memory and mirrors the whole map to one JSON file.
// The constructor loads that file, setters and deletes change only the map and the dirty flag, and
// nothing reaches the disk until Save runs. Serialize and Load are mirror images, so a change to
// the entry format has to be made in both. Keys and text values pass through PutText and GetText,
// which let arbitrary bytes survive JSON. The process-wide default store is a shared pointer
// behind a mutex; a store's own values have no lock, so threads sharing one must coordinate
// themselves.
bool IsUtf8(const std::string& s) {
  // The library's default dump throws on invalid UTF-8, so a trial dump applies the same test the
  // text will meet in Serialize.
  try {
    (void)json(s).dump();
    return true;
  } catch (const json::exception&) {
    return false;
  }
}

// Writes two lowercase digits per byte, high half first: byte 0xC3 becomes "c3".
std::string ToHex(const std::string& s) {
  static const char* kDigits = "0123456789abcdef";
  std::string out;
  out.reserve(s.size() * 2);
  // Unsigned, because a negative char would shift to a negative index into the digits.
  for (unsigned char c : s) {
    out.push_back(kDigits[c >> 4]);
    out.push_back(kDigits[c & 15]);
  }
  return out;
}

// Accepts only the form ToHex writes: an even length and lowercase digits. "4a" gives 4 * 16 + 10
// = 74, the letter J. On failure `out` may already hold the bytes decoded so far.
bool FromHex(const std::string& hex, std::string& out) {
  if (hex.size() % 2 != 0) return false;
  auto nibble = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  };
  out.clear();
  for (size_t i = 0; i < hex.size(); i += 2) {
    int hi = nibble(hex[i]), lo = nibble(hex[i + 1]);
    if (hi < 0 || lo < 0) return false;
    out.push_back(static_cast<char>(hi * 16 + lo));
  }
  return true;
}

// Text that is not UTF-8 (scripts may store any bytes) is kept as hex under a second member.
void PutText(json& entry, const char* name, const std::string& text) {
  // Only one of the two members is written, so the member's name tells GetText how to decode it.
  if (IsUtf8(text))
    entry[name] = text;
  else
    entry[std::string(name) + "Hex"] = ToHex(text);
}

// Tries the plain member first, then the hex one. False means that neither is a string or that the
// hex is malformed.
bool GetText(const json& entry, const char* name, std::string& out) {
  if (auto it = entry.find(name); it != entry.end() && it->is_string()) {
    out = it->get<std::string>();
    return true;
  }
  auto it = entry.find(std::string(name) + "Hex");
  return it != entry.end() && it->is_string() && FromHex(it->get<std::string>(), out);
}

// A write may take fewer bytes than asked, so the loop advances by what was taken until nothing is
// left. On false, errno still holds the reason for the caller's log line.
bool WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      // A signal arrived before any byte was written, so the same range is tried again.
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// Guards the pointer below, not the contents of the store it points to.
std::mutex g_defaultMutex;
std::shared_ptr<SettingsStore> g_default;

}  // namespace

SettingsStore::SettingsStore(std::filesystem::path file) : m_file(std::move(file)) {
  Load();
}

// Does not save: changes made since the last Save are lost with the object.
SettingsStore::~SettingsStore() = default;

bool SettingsStore::HasKey(const std::string& key) const {
  return m_values.count(key) != 0;
}

int32_t SettingsStore::GetInt(const std::string& key, int32_t defaultValue) const {
  auto it = m_values.find(key);
  if (it == m_values.end()) return defaultValue;
  // The kind must match exactly, with no conversion: a key set as float 3.0 reads here as the
  // default.
  const int32_t* v = std::get_if<int32_t>(&it->second);
  return v ? *v : defaultValue;
}

float SettingsStore::GetFloat(const std::string& key, float defaultValue) const {
  auto it = m_values.find(key);
  if (it == m_values.end()) return defaultValue;
  const float* v = std::get_if<float>(&it->second);
  return v ? *v : defaultValue;
}

std::string SettingsStore::GetString(const std::string& key,
                                     const std::string& defaultValue) const {
  auto it = m_values.find(key);
  if (it == m_values.end()) return defaultValue;
  const std::string* v = std::get_if<std::string>(&it->second);
  return v ? *v : defaultValue;
}

void SettingsStore::SetInt(const std::string& key, int32_t value) {
  // Replaces a value of any kind, and marks the store dirty even when the value is unchanged.
  m_values[key] = value;
  m_dirty = true;
}

void SettingsStore::SetFloat(const std::string& key, float value) {
  m_values[key] = value;
  m_dirty = true;
}

void SettingsStore::SetString(const std::string& key, const std::string& value) {
  m_values[key] = value;
  m_dirty = true;
}

void SettingsStore::DeleteKey(const std::string& key) {
  // Deleting an absent key changes nothing, so it leaves the store clean.
  if (m_values.erase(key) != 0) m_dirty = true;
}

void SettingsStore::DeleteAll() {
  // Must be tested before the clear, which would make the map look empty every time.
  if (!m_values.empty()) m_dirty = true;
  m_values.clear();
}

// Gives one object per value, such as {"key": "a", "int": 5}, in the map's key order, so equal
// contents produce equal bytes.
std::string SettingsStore::Serialize() const {
  json entries = json::array();
  for (const auto& [key, value] : m_values) {
    json e = json::object();
    PutText(e, "key", key);
    if (const auto* i = std::get_if<int32_t>(&value)) {
      e["int"] = *i;
    } else if (const auto* f = std::get_if<float>(&value)) {
      // JSON has no NaN or infinities; those keep their name as text.
      if (std::isnan(*f))
        e["float"] = "nan";
      else if (std::isinf(*f))
        e["float"] = *f > 0 ? "inf" : "-inf";
      else
        e["float"] = static_cast<double>(*f);
    } else {
      PutText(e, "text", std::get<std::string>(value));
    }
    entries.push_back(std::move(e));
  }
  // Load refuses any format number other than this one.
  json doc = {{"format", 1}, {"values", std::move(entries)}};
  return doc.dump(1);
}

void SettingsStore::Load() {
  std::error_code ec;
  if (!std::filesystem::exists(m_file, ec)) return;
  std::ifstream in(m_file, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  std::string problem;
  // Filled aside and moved into m_values only once every entry has been read, so a bad entry never
  // leaves half a file loaded.
  std::map<std::string, Value> values;
  try {
    json doc = json::parse(ss.str());
    // The order matters: the member lookups need an object, and indexing "values" before checking
    // for it would insert a null.
    if (!doc.is_object() || doc.value("format", 0) != 1 || !doc.contains("values") ||
        !doc["values"].is_array())
      throw std::runtime_error("not a settings document");
    for (const auto& e : doc["values"]) {
      std::string key;
      if (!e.is_object() || !GetText(e, "key", key)) throw std::runtime_error("entry without key");
      // The member present decides the kind, tried as int, float, then text. If a key occurs
      // twice, the later entry wins.
      if (auto it = e.find("int"); it != e.end() && it->is_number_integer()) {
        values[key] = it->get<int32_t>();
      } else if (auto f = e.find("float"); f != e.end()) {
        if (f->is_number()) {
          // Every float fits a double exactly, so narrowing it back restores the saved value.
          values[key] = static_cast<float>(f->get<double>());
        } else if (f->is_string()) {
          const std::string t = f->get<std::string>();
          if (t == "nan")
            values[key] = std::nanf("");
          else if (t == "inf")
            values[key] = INFINITY;
          else if (t == "-inf")
            values[key] = -INFINITY;
          else
            throw std::runtime_error("bad float of key " + key);
        } else {
          throw std::runtime_error("bad float of key " + key);
        }
      } else {
        std::string text;
        if (!GetText(e, "text", text)) throw std::runtime_error("entry without value: " + key);
        values[key] = std::move(text);
      }
    }
  } catch (const std::exception& e) {
    problem = e.what();
  }
  if (problem.empty()) {
    m_values = std::move(values);
    return;
  }
  auto aside = m_file;
  // Appends to the full name: "a.json" becomes "a.json.corrupt".
  aside += ".corrupt";
  std::filesystem::rename(m_file, aside, ec);
  StoreLogError("settings store " + m_file.string() + " is unreadable (" + problem +
                "); moved to " + aside.filename().string() + ", starting empty");
}

bool SettingsStore::Save() {
  const std::string bytes = Serialize();
  std::error_code ec;
  if (m_file.has_parent_path()) std::filesystem::create_directories(m_file.parent_path(), ec);
  // The temporary file sits in the same folder, because a rename is atomic only within one file
  // system.
  auto temp = m_file;
  temp += ".tmp";
  // Truncation discards what an interrupted save may have left under this name.
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    StoreLogError("settings store: cannot create " + temp.string() + ": " + std::strerror(errno));
    return false;
  }
  // Written in two halves so that the PartWritten hook sees a truncated file: 11 bytes go out as
  // 5, then 6.
  const size_t half = bytes.size() / 2;
  bool ok = WriteAll(fd, bytes.data(), half);
  if (ok && m_faultHook) m_faultHook(SaveStage::PartWritten);
  // The flush must precede the rename, or a crash could leave the store's name on data that never
  // reached the disk.
  ok = ok && WriteAll(fd, bytes.data() + half, bytes.size() - half) && ::fsync(fd) == 0;
  // Kept now because close may overwrite errno.
  const int err = errno;
  ::close(fd);
  if (!ok) {
    StoreLogError("settings store: cannot write " + temp.string() + ": " + std::strerror(err));
    std::filesystem::remove(temp, ec);
    return false;
  }
  if (m_faultHook) m_faultHook(SaveStage::TempWritten);
  if (::rename(temp.c_str(), m_file.c_str()) != 0) {
    StoreLogError("settings store: cannot replace " + m_file.string() + ": " +
                  std::strerror(errno));
    std::filesystem::remove(temp, ec);
    return false;
  }
  // The rename itself is durable only once the folder is flushed.
  const auto dir = m_file.has_parent_path() ? m_file.parent_path() : std::filesystem::path(".");
  if (int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  if (m_faultHook) m_faultHook(SaveStage::Renamed);
  // Reached only after the rename, so a failed save stays dirty and can be tried again.
  m_dirty = false;
  return true;
}

// The pointer carries no ownership and may dangle once SetDefault replaces the store; hold
// SharedDefault instead across such a change.
SettingsStore* SettingsStore::Default() {
  std::lock_guard<std::mutex> lock(g_defaultMutex);
  return g_default.get();
}

std::shared_ptr<SettingsStore> SettingsStore::SharedDefault() {
  std::lock_guard<std::mutex> lock(g_defaultMutex);
  return g_default;
}

void SettingsStore::SetDefault(std::shared_ptr<SettingsStore> store) {
  std::lock_guard<std::mutex> lock(g_defaultMutex);
  g_default = std::move(store);
}

}  // namespace host
