#pragma once
// Typed data objects kept in the profile as compact JSON text (the declarations are in
// core/DataField.h, which keeps the JSON library out of the headers that only describe data): an object whose members are the
// class's public fields, in declaration order, named as the fields. A data class lists its fields
// once, in declaration order, through a static Fields():
//
//   struct SlotData {
//     bool isChip = false;
//     int level = 0;
//     static constexpr auto Fields() {
//       return std::make_tuple(DataField("isChip", &SlotData::isChip), DataField("level", &SlotData::level));
//     }
//   };
//   ToDataJson(SlotData{true, 3})  ->  {"isChip":true,"level":3}
//
// Fields may be bool, integers, enums (as their number), float/double, std::string, std::vector of
// any of these, std::optional (absent = null) and other data classes. Reading ignores unknown
// members, keeps the default of missing ones and matches names case-insensitively when no member
// has the exact name, as the serializer the saves were first written with did.
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/DataField.h"

namespace chipmerge {

namespace data_json {

using Json = nlohmann::ordered_json;

template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};

inline const char* KindName(const Json& j) { return j.type_name(); }

[[noreturn]] inline void Fail(const std::string& path, const std::string& what) {
  throw DataObjectError("data object member " + path + ": " + what);
}

inline bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

template <class T>
Json ToJson(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return Json(value);
  } else if constexpr (std::is_enum_v<T>) {
    return Json(static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (std::is_integral_v<T>) {
    return Json(value);
  } else if constexpr (std::is_same_v<T, float>) {
    if (!std::isfinite(value)) return Json(nullptr);
    // The float's own shortest text (0.1f is "0.1", not 0.10000000149011612).
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return Json(std::strtod(std::string(buffer, result.ptr).c_str(), nullptr));
  } else if constexpr (std::is_floating_point_v<T>) {
    return std::isfinite(value) ? Json(static_cast<double>(value)) : Json(nullptr);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return Json(value);
  } else if constexpr (IsOptional<T>::value) {
    return value ? ToJson(*value) : Json(nullptr);
  } else if constexpr (IsVector<T>::value) {
    Json array = Json::array();
    for (const auto& element : value) array.push_back(ToJson(element));
    return array;
  } else {
    static_assert(DataClass<T>, "a data object field must be a number, bool, text, list, optional or data class");
    Json object = Json::object();
    std::apply([&](const auto&... field) { ((object[field.name] = ToJson(value.*(field.member))), ...); },
               T::Fields());
    return object;
  }
}

template <class T>
void FromJson(const Json& j, T& out, const std::string& path) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!j.is_boolean()) Fail(path, std::string("expected true or false, found ") + KindName(j));
    out = j.get<bool>();
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> number{};
    FromJson(j, number, path);
    out = static_cast<T>(number);
  } else if constexpr (std::is_integral_v<T>) {
    if (j.is_number_unsigned()) {
      const auto u = j.get<uint64_t>();
      if (u > static_cast<uint64_t>(std::numeric_limits<T>::max())) Fail(path, std::to_string(u) + " is out of range");
      out = static_cast<T>(u);
    } else if (j.is_number_integer()) {
      const auto i = j.get<int64_t>();
      if constexpr (std::is_unsigned_v<T>) {
        if (i < 0) Fail(path, std::to_string(i) + " is out of range");
        if (static_cast<uint64_t>(i) > static_cast<uint64_t>(std::numeric_limits<T>::max()))
          Fail(path, std::to_string(i) + " is out of range");
      } else {
        if (i < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
            i > static_cast<int64_t>(std::numeric_limits<T>::max()))
          Fail(path, std::to_string(i) + " is out of range");
      }
      out = static_cast<T>(i);
    } else if (j.is_number_float()) {
      // A whole number written with a fraction ("3.0") still reads as an integer.
      const double d = j.get<double>();
      if (std::trunc(d) != d) Fail(path, j.dump() + " is not a whole number");
      // T's range as exact doubles: [min, 2^digits). max itself rounds up to 2^digits for 64-bit
      // types, so "d > max" would let 2^63 through to an undefined conversion.
      const double below = static_cast<double>(std::numeric_limits<T>::min());
      const double beyond = std::ldexp(1.0, std::numeric_limits<T>::digits);
      if (!(d >= below && d < beyond)) Fail(path, j.dump() + " is out of range");
      out = static_cast<T>(d);
    } else {
      Fail(path, std::string("expected a whole number, found ") + KindName(j));
    }
  } else if constexpr (std::is_floating_point_v<T>) {
    if (j.is_null()) {
      out = std::numeric_limits<T>::quiet_NaN();
    } else {
      if (!j.is_number()) Fail(path, std::string("expected a number, found ") + KindName(j));
      out = static_cast<T>(j.get<double>());
    }
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (j.is_null()) {
      out.clear();
    } else {
      if (!j.is_string()) Fail(path, std::string("expected text, found ") + KindName(j));
      out = j.get<std::string>();
    }
  } else if constexpr (IsOptional<T>::value) {
    if (j.is_null()) {
      out.reset();
    } else {
      typename T::value_type value{};
      FromJson(j, value, path);
      out = std::move(value);
    }
  } else if constexpr (IsVector<T>::value) {
    out.clear();
    if (j.is_null()) return;
    if (!j.is_array()) Fail(path, std::string("expected a list, found ") + KindName(j));
    out.reserve(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      typename T::value_type element{};
      FromJson(j[i], element, path + "[" + std::to_string(i) + "]");
      out.push_back(std::move(element));
    }
  } else {
    static_assert(DataClass<T>, "a data object field must be a number, bool, text, list, optional or data class");
    if (j.is_null()) return;  // an absent object keeps its defaults
    if (!j.is_object()) Fail(path, std::string("expected an object, found ") + KindName(j));
    std::apply(
        [&](const auto&... field) {
          auto one = [&](const auto& f) {
            auto it = j.find(f.name);
            if (it == j.end()) {
              for (auto candidate = j.begin(); candidate != j.end(); ++candidate)
                if (SameNameIgnoringCase(candidate.key(), f.name)) {
                  it = candidate;
                  break;
                }
            }
            if (it != j.end()) FromJson(*it, out.*(f.member), path + "." + f.name);
          };
          (one(field), ...);
        },
        T::Fields());
  }
}

}  // namespace data_json

template <class T>
std::string ToDataJson(const T& value) {
  return data_json::ToJson(value).dump();
}

template <class T>
std::optional<T> FromDataJson(std::string_view text, const std::string& what) {
  data_json::Json j;
  try {
    j = data_json::Json::parse(text);
  } catch (const std::exception& e) {
    throw DataObjectError(what + " is not JSON text: " + e.what());
  }
  if (j.is_null()) return std::nullopt;
  T value{};
  data_json::FromJson(j, value, what);
  return value;
}

}  // namespace chipmerge
