// Byte and unit conversions of the framework toolbox, in the machine's (little-endian) order.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace QuarnFramework::Utility {

class Converter {
 public:
  static constexpr float InchesToCentimeters = 2.54f;
  static constexpr float CentimetersToInches = 0.39370078f;

  static bool IsLittleEndian();

  static float ScreenDpi() { return s_screenDpi; }
  static void SetScreenDpi(float dpi) { s_screenDpi = dpi; }

  // All four raise "You must set screen DPI first." while the DPI is 0 or less.
  static float GetCentimetersFromPixels(float pixels);
  static float GetPixelsFromCentimeters(float centimeters);
  static float GetInchesFromPixels(float pixels);
  static float GetPixelsFromInches(float inches);

  static std::vector<uint8_t> GetBytes(bool value);
  static std::vector<uint8_t> GetBytes(char16_t value);
  static std::vector<uint8_t> GetBytes(int16_t value);
  static std::vector<uint8_t> GetBytes(uint16_t value);
  static std::vector<uint8_t> GetBytes(int32_t value);
  static std::vector<uint8_t> GetBytes(uint32_t value);
  static std::vector<uint8_t> GetBytes(int64_t value);
  static std::vector<uint8_t> GetBytes(uint64_t value);
  static std::vector<uint8_t> GetBytes(float value);
  static std::vector<uint8_t> GetBytes(double value);
  // The UTF-8 bytes of a text.
  static std::vector<uint8_t> GetBytes(std::string_view value);

  // Readers from value[startIndex] on; a range that does not fit raises "Value is invalid.".
  static bool GetBoolean(std::span<const uint8_t> value, size_t startIndex = 0);
  static char16_t GetChar(std::span<const uint8_t> value, size_t startIndex = 0);
  static int16_t GetInt16(std::span<const uint8_t> value, size_t startIndex = 0);
  static uint16_t GetUInt16(std::span<const uint8_t> value, size_t startIndex = 0);
  static int32_t GetInt32(std::span<const uint8_t> value, size_t startIndex = 0);
  static uint32_t GetUInt32(std::span<const uint8_t> value, size_t startIndex = 0);
  static int64_t GetInt64(std::span<const uint8_t> value, size_t startIndex = 0);
  static uint64_t GetUInt64(std::span<const uint8_t> value, size_t startIndex = 0);
  static float GetSingle(std::span<const uint8_t> value, size_t startIndex = 0);
  static double GetDouble(std::span<const uint8_t> value, size_t startIndex = 0);
  // The bytes as UTF-8 text.
  static std::string GetString(std::span<const uint8_t> value);

 private:
  static inline float s_screenDpi = 0.0f;
};

}  // namespace QuarnFramework::Utility
