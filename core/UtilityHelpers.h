// The toolbox services that work through installed helpers: zip, JSON and profiling markers.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Type.h"

namespace QuarnFramework::Utility {

class Zip {
 public:
  class IZipHelper {
   public:
    using InterfaceType = IZipHelper;
    virtual ~IZipHelper() = default;
    virtual std::vector<uint8_t> Compress(std::span<const uint8_t> bytes) = 0;
    virtual std::vector<uint8_t> Decompress(std::span<const uint8_t> bytes) = 0;
  };

  static void SetZipHelper(std::shared_ptr<IZipHelper> zipHelper);
  // Both raise "Zip helper is invalid." while no helper is installed.
  static std::vector<uint8_t> Compress(std::span<const uint8_t> bytes);
  static std::vector<uint8_t> Decompress(std::span<const uint8_t> bytes);
};

class Json {
 public:
  // Objects cross as std::any; the installed helper decides which value kinds it serialises.
  class IJsonHelper {
   public:
    using InterfaceType = IJsonHelper;
    virtual ~IJsonHelper() = default;
    virtual std::string ToJson(const std::any& obj) = 0;
    virtual std::any ToObject(const Type& objectType, std::string_view json) = 0;
  };

  static void SetJsonHelper(std::shared_ptr<IJsonHelper> jsonHelper);
  // All raise "JSON helper is invalid." while no helper is installed.
  static std::string ToJson(const std::any& obj);
  static std::vector<uint8_t> ToJsonData(const std::any& obj);
  static std::any ToObject(const Type& objectType, std::string_view json);
  static std::any ToObject(const Type& objectType, std::span<const uint8_t> jsonData);
  template <class T>
  static T ToObject(std::string_view json) {
    return std::any_cast<T>(ToObject(Type::Of<T>(), json));
  }
};

class Profiler {
 public:
  class IProfilerHelper {
   public:
    using InterfaceType = IProfilerHelper;
    virtual ~IProfilerHelper() = default;
    virtual void BeginSample(const std::string& name) = 0;
    virtual void EndSample() = 0;
  };

  static void SetProfilerHelper(std::shared_ptr<IProfilerHelper> profilerHelper);
  // Both raise "Profiler helper is invalid." while no helper is installed.
  static void BeginSample(const std::string& name);
  static void EndSample();
};

}  // namespace QuarnFramework::Utility
