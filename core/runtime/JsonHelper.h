// The default JSON and profiler helpers of the framework toolbox.
#pragma once

#include "core/UtilityHelpers.h"

namespace HostQuarnFramework::Runtime {

// Serialises JSON documents, texts, booleans and numbers; other objects are refused.
class JsonHelper : public QuarnFramework::Utility::Json::IJsonHelper {
 public:
  std::string ToJson(const std::any& obj) override;
  std::any ToObject(const QuarnFramework::Type& objectType, std::string_view json) override;
};

// Profiling markers do nothing in this build.
class ProfilerHelper : public QuarnFramework::Utility::Profiler::IProfilerHelper {
 public:
  void BeginSample(const std::string&) override {}
  void EndSample() override {}
};

}  // namespace HostQuarnFramework::Runtime
