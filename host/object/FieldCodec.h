// Conversions between editor field values and their JSON form, per C++ type.
#pragma once

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "host/math/Color.h"
#include "host/math/Quaternion.h"
#include "host/math/Vector2.h"
#include "host/math/Vector3.h"
#include "host/math/Vector4.h"
#include "host/math/VectorInt.h"
#include "host/object/Object.h"

namespace host {

// Converts editor field values to and from JSON, with the conversion chosen at compile time from
// the field's C++ type. A FieldCodec specialization gives its type a kind, an Encode, and a Decode
// that returns false and sets the error text on a mismatch. Records of floats or ints share base
// templates that treat the value as a plain run of numbers and read it through DecodeNumbers,
// while lists call the codec of their element for each item. References to engine objects take
// another path: RefTraits turns them into lists of ObjectPtr and back, without JSON.
enum class FieldKind {
  Bool,
  Int,
  Float,
  String,
  Vector2,
  Vector3,
  Vector4,
  Vector2Int,
  Vector3Int,
  Quaternion,
  Color,
  ObjectRef,
  List
};

const char* FieldKindName(FieldKind k);

// Reads n numbers from [a, b, ...] or {"x": a, ...} (keys given); missing trailing entries
// keep their defaults when at least minCount are present.
bool DecodeNumbers(const nlohmann::json& j, const char* const* keys, int n, int minCount,
                   float* out, std::string& error);

// Declared without a body, so a type with no specialization has no kKind; the list codec tests for
// exactly that. The second parameter is the slot for enable_if conditions.
template <class T, class = void>
struct FieldCodec;

template <>
struct FieldCodec<bool> {
  static constexpr FieldKind kKind = FieldKind::Bool;
  static nlohmann::json Encode(bool v) { return v; }
  static bool Decode(const nlohmann::json& j, bool& v, std::string& error) {
    // The comma expression assigns the error text and then yields false; the other codecs return
    // failures the same way.
    if (!j.is_boolean()) return error = "expected true or false", false;
    v = j.get<bool>();
    return true;
  }
};

// Integers and enums share this codec, and bool is left to its own. Raw is the underlying type of
// an enum or T itself; ::type is read after the choice, so underlying_type is not instantiated for
// a T that is no enum.
template <class T>
struct FieldCodec<
    T, std::enable_if_t<(std::is_integral_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T>>> {
  static constexpr FieldKind kKind = FieldKind::Int;
  using Raw = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>,
                                          std::type_identity<T>>::type;
  static nlohmann::json Encode(T v) { return static_cast<Raw>(v); }
  static bool Decode(const nlohmann::json& j, T& v, std::string& error) {
    if (j.is_number_integer()) {
      // The JSON library stores non-negative integers it parses as unsigned, so both storage forms
      // need a range check before the narrowing cast. For an 8-bit unsigned Raw, 255 passes and
      // 256 is refused.
      if (j.is_number_unsigned()) {
        uint64_t u = j.get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<Raw>::max()))
          return error = "integer out of range", false;
        v = static_cast<T>(static_cast<Raw>(u));
        return true;
      }
      int64_t i = j.get<int64_t>();
      if constexpr (std::is_signed_v<Raw>) {
        if (i < std::numeric_limits<Raw>::min() || i > std::numeric_limits<Raw>::max())
          return error = "integer out of range", false;
      } else {
        // The sign test is needed on its own: with a 64-bit unsigned Raw, -1 cast to uint64_t
        // equals the maximum and would pass the second test.
        if (i < 0 || static_cast<uint64_t>(i) > std::numeric_limits<Raw>::max())
          return error = "integer out of range", false;
      }
      v = static_cast<T>(static_cast<Raw>(i));
      return true;
    }
    // A number written as 3.0 is stored as a float in JSON and is refused here too.
    return error = "expected an integer", false;
  }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static constexpr FieldKind kKind = FieldKind::Float;
  static nlohmann::json Encode(T v) { return v; }
  static bool Decode(const nlohmann::json& j, T& v, std::string& error) {
    // Integers pass as well, so both 2 and 2.0 are accepted.
    if (!j.is_number()) return error = "expected a number", false;
    v = j.get<T>();
    return true;
  }
};

template <>
struct FieldCodec<std::string> {
  static constexpr FieldKind kKind = FieldKind::String;
  static nlohmann::json Encode(const std::string& v) { return v; }
  static bool Decode(const nlohmann::json& j, std::string& v, std::string& error) {
    if (!j.is_string()) return error = "expected a string", false;
    v = j.get<std::string>();
    return true;
  }
};

// Fixed-size float records: vectors, quaternions, colours.
template <class T, FieldKind K, int N, int Min>
struct FloatRecordCodec {
  static constexpr FieldKind kKind = K;
  // Views T as N consecutive floats. T must therefore start with its components, stored as floats
  // in the order of the keys, with no padding between them; reordering its members would change
  // the JSON.
  static nlohmann::json Encode(const T& v) {
    const float* p = reinterpret_cast<const float*>(&v);
    nlohmann::json a = nlohmann::json::array();
    for (int i = 0; i < N; ++i) a.push_back(p[i]);
    return a;
  }
  // The specializations built on this wrap it in a three-argument Decode that supplies the keys.
  static bool Decode(const nlohmann::json& j, T& v, std::string& error, const char* const* keys) {
    return DecodeNumbers(j, keys, N, Min, reinterpret_cast<float*>(&v), error);
  }
};

// Shorter records use just the first N names: a Vector2 reads x and y.
inline constexpr const char* kXyzwKeys[] = {"x", "y", "z", "w"};
inline constexpr const char* kRgbaKeys[] = {"r", "g", "b", "a"};

// Type names a type, which parentheses would not parse.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define KVL_HOST_FLOAT_CODEC(Type, Kind, N, Min, Keys)                                   \
  template <>                                                                            \
  struct FieldCodec<Type> : FloatRecordCodec<Type, FieldKind::Kind, N, Min> {            \
    static bool Decode(const nlohmann::json& j, Type& v, std::string& error) {           \
      return FloatRecordCodec<Type, FieldKind::Kind, N, Min>::Decode(j, v, error, Keys); \
    }                                                                                    \
  };
// NOLINTEND(bugprone-macro-parentheses)
KVL_HOST_FLOAT_CODEC(Vector2, Vector2, 2, 2, kXyzwKeys)
KVL_HOST_FLOAT_CODEC(Vector3, Vector3, 3, 3, kXyzwKeys)
KVL_HOST_FLOAT_CODEC(Vector4, Vector4, 4, 4, kXyzwKeys)
KVL_HOST_FLOAT_CODEC(Quaternion, Quaternion, 4, 4, kXyzwKeys)
#undef KVL_HOST_FLOAT_CODEC

template <>
struct FieldCodec<Color> : FloatRecordCodec<Color, FieldKind::Color, 4, 3> {
  // Alpha may be left out and means opaque.
  static bool Decode(const nlohmann::json& j, Color& v, std::string& error) {
    // Decoding into a temporary keeps a missing alpha from picking up whatever v held, and leaves
    // v untouched on failure. [0.5, 0, 0] gives (0.5, 0, 0, 1).
    Color c(0, 0, 0, 1);
    if (!FloatRecordCodec<Color, FieldKind::Color, 4, 3>::Decode(j, c, error, kRgbaKeys))
      return false;
    v = c;
    return true;
  }
};

template <class T, FieldKind K, int N>
struct IntRecordCodec {
  static constexpr FieldKind kKind = K;
  static nlohmann::json Encode(const T& v) {
    const int* p = reinterpret_cast<const int*>(&v);
    nlohmann::json a = nlohmann::json::array();
    for (int i = 0; i < N; ++i) a.push_back(p[i]);
    return a;
  }
  static bool Decode(const nlohmann::json& j, T& v, std::string& error) {
    float f[4] = {};
    if (!DecodeNumbers(j, kXyzwKeys, N, N, f, error)) return false;
    int* p = reinterpret_cast<int*>(&v);
    for (int i = 0; i < N; ++i) {
      // 2^63: past it a float has no int64 to compare with, and the cast would be undefined.
      constexpr float kInt64Bound = 9223372036854775808.0f;
      // Written as a negated range test so that NaN, which fails both comparisons, is refused. 3.0
      // equals its truncation and passes; 2.5 truncates to 2 and is refused.
      if (!(f[i] >= -kInt64Bound && f[i] < kInt64Bound) || f[i] != std::trunc(f[i]))
        return error = "expected integers", false;
      p[i] = SaturatingCast<int>(f[i]);
    }
    return true;
  }
};
template <>
struct FieldCodec<Vector2Int> : IntRecordCodec<Vector2Int, FieldKind::Vector2Int, 2> {};
template <>
struct FieldCodec<Vector3Int> : IntRecordCodec<Vector3Int, FieldKind::Vector3Int, 3> {};

// Matches only vectors whose element type has a codec, so lists can nest, while vectors of
// shared_ptr do not match and are covered by RefTraits.
template <class E>
struct FieldCodec<std::vector<E>, std::void_t<decltype(FieldCodec<E>::kKind)>> {
  static constexpr FieldKind kKind = FieldKind::List;
  static constexpr FieldKind kElementKind = FieldCodec<E>::kKind;
  static nlohmann::json Encode(const std::vector<E>& v) {
    nlohmann::json a = nlohmann::json::array();
    for (const auto& e : v) a.push_back(FieldCodec<E>::Encode(e));
    return a;
  }
  static bool Decode(const nlohmann::json& j, std::vector<E>& v, std::string& error) {
    if (!j.is_array()) return error = "expected an array", false;
    // Items are collected aside and moved into v at the end, so one bad item leaves the old list
    // whole.
    std::vector<E> out;
    out.reserve(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      E e{};
      // The index goes in front of the element's own message, as in "item 2: expected an integer";
      // nested lists add one prefix per level.
      if (!FieldCodec<E>::Decode(j[i], e, error))
        return error.insert(0, "item " + std::to_string(i) + ": "), false;
      out.push_back(std::move(e));
    }
    v = std::move(out);
    return true;
  }
};

// Reference fields: std::shared_ptr<U> and std::vector<std::shared_ptr<U>> of engine objects.
template <class V, class = void>
struct RefTraits {
  // There is no kIsList or Target in this default, so code must test kIsRef before it names them.
  static constexpr bool kIsRef = false;
};

template <class U>
struct RefTraits<std::shared_ptr<U>, std::enable_if_t<std::is_base_of_v<Object, U>>> {
  static constexpr bool kIsRef = true;
  static constexpr bool kIsList = false;
  using Target = U;
  // A null reference becomes an empty list, not a list with one null entry; FromList accepts both.
  static std::vector<ObjectPtr> ToList(const std::shared_ptr<U>& v) {
    if (!v) return {};
    return {std::static_pointer_cast<Object>(v)};
  }
  static bool FromList(const std::vector<ObjectPtr>& refs, std::shared_ptr<U>& v,
                       std::string& error) {
    if (refs.size() > 1) return error = "expected one reference", false;
    if (refs.empty() || !refs[0]) return v = nullptr, true;
    // The cast result goes straight into v, so a reference of the wrong type leaves v null as well
    // as reporting the error.
    v = std::dynamic_pointer_cast<U>(refs[0]);
    if (!v) return error = std::string("reference is not a ") + U::kTypeName, false;
    return true;
  }
};

template <class U>
struct RefTraits<std::vector<std::shared_ptr<U>>, std::enable_if_t<std::is_base_of_v<Object, U>>> {
  static constexpr bool kIsRef = true;
  static constexpr bool kIsList = true;
  using Target = U;
  static std::vector<ObjectPtr> ToList(const std::vector<std::shared_ptr<U>>& v) {
    return std::vector<ObjectPtr>(v.begin(), v.end());
  }
  static bool FromList(const std::vector<ObjectPtr>& refs, std::vector<std::shared_ptr<U>>& v,
                       std::string& error) {
    // Null entries keep their place, so [a, null, b] stays three long. The result is moved into v
    // only once each entry has the right type; a mismatch leaves v as it was.
    std::vector<std::shared_ptr<U>> out;
    for (const auto& r : refs) {
      if (!r) {
        out.push_back(nullptr);
        continue;
      }
      auto p = std::dynamic_pointer_cast<U>(r);
      if (!p) return error = std::string("reference is not a ") + U::kTypeName, false;
      out.push_back(std::move(p));
    }
    v = std::move(out);
    return true;
  }
};

}  // namespace host
