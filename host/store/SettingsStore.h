// Settings store: int, float and text values by key, saved atomically in the persistent root.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>

namespace host {

class SettingsStore {
 public:
  // Points at which a save can be interrupted; tests inject faults there.
  enum class SaveStage { PartWritten, TempWritten, Renamed };
  using FaultHook = std::function<void(SaveStage)>;

  // Loads the file if it exists. A file that cannot be read is moved aside (".corrupt") with an
  // error log, so a later save never overwrites what might still be recovered by hand.
  explicit SettingsStore(std::filesystem::path file);
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  bool HasKey(const std::string& key) const;
  // A key holding another kind of value reads as the default, as the engine's store does.
  int32_t GetInt(const std::string& key, int32_t defaultValue = 0) const;
  float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
  void SetInt(const std::string& key, int32_t value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  void DeleteKey(const std::string& key);
  void DeleteAll();

  // Writes every value to a temporary file, flushes it and renames it over the store file, so
  // a crash at any point leaves either the old or the new content whole. False (and an error
  // log) when the write fails; the values stay in memory and dirty.
  bool Save();
  bool IsDirty() const { return m_dirty; }
  const std::filesystem::path& File() const { return m_file; }

  void SetFaultHook(FaultHook hook) { m_faultHook = std::move(hook); }

  // The process-wide store the scripts' static API reaches; null until the client sets one.
  static SettingsStore* Default();
  // The same store, shared: for holders that may outlive its replacement.
  static std::shared_ptr<SettingsStore> SharedDefault();
  static void SetDefault(std::shared_ptr<SettingsStore> store);

 private:
  using Value = std::variant<int32_t, float, std::string>;
  void Load();
  std::string Serialize() const;

  std::filesystem::path m_file;
  std::map<std::string, Value> m_values;
  bool m_dirty = false;
  FaultHook m_faultHook;
};

}  // namespace host
