/*
 * Parses a JSON table and hands out its values already checked for presence, type and range. The
 * typed readers go through Member, and what they find wrong ends in Fail, which throws a
 * RewardTableError beginning with the source name. Callers pass the place of the object as text,
 * so the message can say which entry is at fault.
 */
#include "rewards/RewardTable.h"

#include <fstream>
#include <sstream>

namespace chipmerge {

RewardTable::RewardTable(std::string_view json, std::string source) : source_(std::move(source)) {
  // With exceptions switched off (the third argument), bad syntax yields a discarded value, which
  // the next line turns into a RewardTableError instead of the library's own exception.
  root_ = Json::parse(json, nullptr, false, true);  // comments allowed
  if (root_.is_discarded() || !root_.is_object()) Fail("is not a JSON object");
}

std::string RewardTable::ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // Being static, this has no source_ to name and builds its message from the path.
  if (!in) throw RewardTableError(file.string() + ": cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void RewardTable::Fail(const std::string& what) const { throw RewardTableError(source_ + ": " + what); }

const RewardTable::Json& RewardTable::Member(const Json& object, const char* name, const std::string& where) const {
  // For a value that is not an object find also returns end(), so that case is reported as a
  // missing member.
  auto it = object.find(name);
  if (it == object.end()) Fail(where + " has no \"" + name + "\"");
  return *it;
}

const RewardTable::Json& RewardTable::List(const Json& object, const char* name, const std::string& where) const {
  const Json& value = Member(object, name, where);
  if (!value.is_array()) Fail(where + ": \"" + name + "\" must be a list");
  return value;
}

int RewardTable::Integer(const Json& object, const char* name, const std::string& where, int min) const {
  const Json& value = Member(object, name, where);
  if (!value.is_number_integer()) Fail(where + ": \"" + name + "\" must be a whole number");
  // Read wide so the range is checked before narrowing: 2147483648 is refused here instead of
  // wrapping to a negative int.
  const auto number = value.get<long long>();
  if (number < min || number > 2147483647LL)
    Fail(where + ": \"" + name + "\" must lie in " + std::to_string(min) + "..2147483647");
  return static_cast<int>(number);
}

int RewardTable::IntegerOr(const Json& object, const char* name, const std::string& where, int min, int fallback) const {
  // The fallback stands in only for an absent key; a key that is present but null, of the wrong
  // type or out of range still fails. The fallback itself is not checked against min.
  return object.contains(name) ? Integer(object, name, where, min) : fallback;
}

std::string RewardTable::Text(const Json& object, const char* name, const std::string& where) const {
  const Json& value = Member(object, name, where);
  if (!value.is_string()) Fail(where + ": \"" + name + "\" must be text");
  return value.get<std::string>();
}

std::string RewardTable::TextOr(const Json& object, const char* name, const std::string& where, std::string fallback) const {
  return object.contains(name) ? Text(object, name, where) : fallback;
}

}  // namespace chipmerge
