#pragma once
// What a data class says about itself, and the JSON text of data objects, without the JSON
// library: a header that declares a data class or reads a profile includes this; a file that turns
// data objects into text or back (calls ToDataJson, FromDataJson, CurrentUser::GetDataObject or
// SaveDataObject) includes core/DataObject.h, which defines them. See there for the format.
//
//   struct SlotData {
//     bool isChip = false;
//     int level = 0;
//     static constexpr auto Fields() {
//       return std::make_tuple(DataField("isChip", &SlotData::isChip), DataField("level", &SlotData::level));
//     }
//   };
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace chipmerge {

// JSON text that does not fit the data class; the message names the key or member and the fault.
class DataObjectError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <class C, class M>
struct DataFieldInfo {
  const char* name;
  M C::*member;
};

template <class C, class M>
constexpr DataFieldInfo<C, M> DataField(const char* name, M C::*member) {
  return {name, member};
}

template <class T>
concept DataClass = requires { T::Fields(); };

// The compact JSON text of a data object (or of a list of them, or of a list of numbers).
template <class T>
std::string ToDataJson(const T& value);

// Reads the JSON text back; "null" gives none. Throws DataObjectError on text that is not JSON
// or does not fit T.
template <class T>
std::optional<T> FromDataJson(std::string_view text, const std::string& what = "$");

}  // namespace chipmerge
