// Forwarding of the helper-backed toolbox services.
#include "core/UtilityHelpers.h"

#include <mutex>

#include "core/QuarnFrameworkException.h"

namespace QuarnFramework::Utility {

namespace {

// Helpers are installed at start-up and read from any thread afterwards.
template <class H>
class HelperSlot {
 public:
  // Replaces any earlier helper; setting null makes Require throw again.
  void Set(std::shared_ptr<H> helper) {
    std::lock_guard lock(m_mutex);
    m_helper = std::move(helper);
  }
  // Returns a shared copy, so the lock is released before the helper does its work. A call in
  // progress keeps its helper alive even if Set replaces it meanwhile, but calls from several
  // threads can reach one helper at the same time.
  std::shared_ptr<H> Require(const char* missingText) {
    std::lock_guard lock(m_mutex);
    if (!m_helper) throw QuarnFrameworkException(missingText);
    return m_helper;
  }

 private:
  std::mutex m_mutex;
  std::shared_ptr<H> m_helper;
};

// One slot, with its own mutex, for each kind of helper, so installing one does not block the use
// of another.
HelperSlot<Zip::IZipHelper> s_ZipHelper;
HelperSlot<Json::IJsonHelper> s_JsonHelper;
HelperSlot<Profiler::IProfilerHelper> s_ProfilerHelper;

}  // namespace

void Zip::SetZipHelper(std::shared_ptr<IZipHelper> zipHelper) {
  s_ZipHelper.Set(std::move(zipHelper));
}
std::vector<uint8_t> Zip::Compress(std::span<const uint8_t> bytes) {
  return s_ZipHelper.Require("Zip helper is invalid.")->Compress(bytes);
}
std::vector<uint8_t> Zip::Decompress(std::span<const uint8_t> bytes) {
  return s_ZipHelper.Require("Zip helper is invalid.")->Decompress(bytes);
}

void Json::SetJsonHelper(std::shared_ptr<IJsonHelper> jsonHelper) {
  s_JsonHelper.Set(std::move(jsonHelper));
}
std::string Json::ToJson(const std::any& obj) {
  return s_JsonHelper.Require("JSON helper is invalid.")->ToJson(obj);
}
std::vector<uint8_t> Json::ToJsonData(const std::any& obj) {
  // Going through ToJson gives the same error when no helper is installed.
  std::string text = ToJson(obj);
  return std::vector<uint8_t>(text.begin(), text.end());
}
std::any Json::ToObject(const Type& objectType, std::string_view json) {
  return s_JsonHelper.Require("JSON helper is invalid.")->ToObject(objectType, json);
}
std::any Json::ToObject(const Type& objectType, std::span<const uint8_t> jsonData) {
  // The view points straight at the caller's bytes without a copy, so it is valid only as long as
  // they are.
  return ToObject(objectType, std::string_view(reinterpret_cast<const char*>(jsonData.data()),
                                               jsonData.size()));
}

void Profiler::SetProfilerHelper(std::shared_ptr<IProfilerHelper> profilerHelper) {
  s_ProfilerHelper.Set(std::move(profilerHelper));
}
// BeginSample and EndSample each look up the helper anew, so a pair reaches the same one only if
// it is not replaced in between.
void Profiler::BeginSample(const std::string& name) {
  s_ProfilerHelper.Require("Profiler helper is invalid.")->BeginSample(name);
}
void Profiler::EndSample() {
  s_ProfilerHelper.Require("Profiler helper is invalid.")->EndSample();
}

}  // namespace QuarnFramework::Utility
