#pragma once
// Reading the reward tables of content/tables (JSON): a failing read names the file, the entry and
// the fault, so a broken table is found at once and the game goes on without it.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace chipmerge {

class RewardTableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class RewardTable {
 public:
  using Json = nlohmann::json;

  RewardTable(std::string_view json, std::string source);
  static std::string ReadFile(const std::filesystem::path& file);

  const Json& root() const { return root_; }
  const Json& List(const Json& object, const char* name, const std::string& where) const;
  int Integer(const Json& object, const char* name, const std::string& where, int min) const;
  int IntegerOr(const Json& object, const char* name, const std::string& where, int min, int fallback) const;
  std::string Text(const Json& object, const char* name, const std::string& where) const;
  std::string TextOr(const Json& object, const char* name, const std::string& where, std::string fallback) const;
  [[noreturn]] void Fail(const std::string& what) const;

 private:
  const Json& Member(const Json& object, const char* name, const std::string& where) const;
  std::string source_;
  Json root_;
};

}  // namespace chipmerge
