// Byte and unit conversions of the framework toolbox.
#include "core/UtilityConverter.h"

#include <bit>
#include <cstring>

#include "core/QuarnFrameworkException.h"

namespace QuarnFramework::Utility {

namespace {

// Converts numbers to and from raw bytes, and screen pixels to and from physical lengths. The byte
// overloads funnel into ToBytes and FromBytes, which copy the value's memory as it stands, so the
// argument type alone decides the byte count and no byte order is adjusted. The length conversions
// share one static DPI value, which must be set to a positive number before any of them is called.
template <class T>
std::vector<uint8_t> ToBytes(T value) {
  std::vector<uint8_t> bytes(sizeof(T));
  std::memcpy(bytes.data(), &value, sizeof(T));
  return bytes;
}

template <class T>
T FromBytes(std::span<const uint8_t> value, size_t startIndex) {
  // The first test must come first: with startIndex past the end, the unsigned subtraction would
  // wrap to a huge number. For 6 bytes and startIndex 4, only 2 remain, so a 4-byte read throws.
  if (startIndex > value.size() || value.size() - startIndex < sizeof(T))
    throw QuarnFrameworkException("Value is invalid.");
  T result;
  // Copying, rather than casting the pointer, allows a startIndex that is not aligned for T.
  std::memcpy(&result, value.data() + startIndex, sizeof(T));
  return result;
}

// The DPI starts at 0, so this also keeps the pixel-to-length conversions from dividing by zero.
void RequireDpi() {
  if (Converter::ScreenDpi() <= 0) throw QuarnFrameworkException("You must set screen DPI first.");
}

}  // namespace

bool Converter::IsLittleEndian() {
  // Only reports the order; the conversions below do not consult it. On a little-endian machine
  // GetBytes of the int32_t 258 gives 2, 1, 0, 0.
  return std::endian::native == std::endian::little;
}

float Converter::GetCentimetersFromPixels(float pixels) {
  RequireDpi();
  // At 96 DPI, 192 pixels give 2.54 * 192 / 96 = 5.08 cm.
  return InchesToCentimeters * pixels / s_screenDpi;
}
float Converter::GetPixelsFromCentimeters(float centimeters) {
  RequireDpi();
  return CentimetersToInches * centimeters * s_screenDpi;
}
float Converter::GetInchesFromPixels(float pixels) {
  RequireDpi();
  return pixels / s_screenDpi;
}
float Converter::GetPixelsFromInches(float inches) {
  RequireDpi();
  return inches * s_screenDpi;
}

std::vector<uint8_t> Converter::GetBytes(bool value) {
  return {static_cast<uint8_t>(value ? 1 : 0)};
}
std::vector<uint8_t> Converter::GetBytes(char16_t value) {
  return ToBytes(value);
}
std::vector<uint8_t> Converter::GetBytes(int16_t value) {
  return ToBytes(value);
}
std::vector<uint8_t> Converter::GetBytes(uint16_t value) {
  return ToBytes(value);
}
std::vector<uint8_t> Converter::GetBytes(int32_t value) {
  return ToBytes(value);
}
std::vector<uint8_t> Converter::GetBytes(uint32_t value) {
  return ToBytes(value);
}
std::vector<uint8_t> Converter::GetBytes(int64_t value) {
  return ToBytes(value);
}
std::vector<uint8_t> Converter::GetBytes(uint64_t value) {
  return ToBytes(value);
}
std::vector<uint8_t> Converter::GetBytes(float value) {
  return ToBytes(value);
}
std::vector<uint8_t> Converter::GetBytes(double value) {
  return ToBytes(value);
}
// Neither a length nor a terminator is added, so whoever stores the bytes must keep track of where
// the text ends.
std::vector<uint8_t> Converter::GetBytes(std::string_view value) {
  return std::vector<uint8_t>(value.begin(), value.end());
}

bool Converter::GetBoolean(std::span<const uint8_t> value, size_t startIndex) {
  // Any nonzero byte reads as true, not just the 1 that GetBytes writes.
  return FromBytes<uint8_t>(value, startIndex) != 0;
}
char16_t Converter::GetChar(std::span<const uint8_t> value, size_t startIndex) {
  return FromBytes<char16_t>(value, startIndex);
}
int16_t Converter::GetInt16(std::span<const uint8_t> value, size_t startIndex) {
  return FromBytes<int16_t>(value, startIndex);
}
uint16_t Converter::GetUInt16(std::span<const uint8_t> value, size_t startIndex) {
  return FromBytes<uint16_t>(value, startIndex);
}
int32_t Converter::GetInt32(std::span<const uint8_t> value, size_t startIndex) {
  return FromBytes<int32_t>(value, startIndex);
}
uint32_t Converter::GetUInt32(std::span<const uint8_t> value, size_t startIndex) {
  return FromBytes<uint32_t>(value, startIndex);
}
int64_t Converter::GetInt64(std::span<const uint8_t> value, size_t startIndex) {
  return FromBytes<int64_t>(value, startIndex);
}
uint64_t Converter::GetUInt64(std::span<const uint8_t> value, size_t startIndex) {
  return FromBytes<uint64_t>(value, startIndex);
}
float Converter::GetSingle(std::span<const uint8_t> value, size_t startIndex) {
  return FromBytes<float>(value, startIndex);
}
double Converter::GetDouble(std::span<const uint8_t> value, size_t startIndex) {
  return FromBytes<double>(value, startIndex);
}
std::string Converter::GetString(std::span<const uint8_t> value) {
  return std::string(value.begin(), value.end());
}

}  // namespace QuarnFramework::Utility
