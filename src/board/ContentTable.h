#pragma once
// What reading a content table (JSON under content/tables) takes, for every table's loader: the
// file's text, the document, and members looked up with faults that name the file and the entry.
// Each table throws its own error type, built from "<source>: <what>".
//
//   const Json doc = content_table::ParseObject<ChipCatalogueError>(text, source);
//   const Json& chips = content_table::Member<ChipCatalogueError>(doc, "chips", source, "the table");
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace chipmerge::content_table {

using Json = nlohmann::json;

template <class Error>
[[noreturn]] void Fail(const std::string& source, const std::string& what) {
  throw Error(source + ": " + what);
}

template <class Error>
const Json& Member(const Json& object, const char* name, const std::string& source, const std::string& where) {
  auto it = object.find(name);
  if (it == object.end()) Fail<Error>(source, where + " has no \"" + name + "\"");
  return *it;
}

// The document, which must be an object (comments allowed).
template <class Error>
Json ParseObject(std::string_view text, const std::string& source) {
  Json doc;
  try {
    doc = Json::parse(text, nullptr, true, true);
  } catch (const std::exception& e) {
    Fail<Error>(source, std::string("not JSON: ") + e.what());
  }
  if (!doc.is_object()) Fail<Error>(source, "the table must be a JSON object");
  return doc;
}

template <class Error>
std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) Fail<Error>(file.string(), "cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace chipmerge::content_table
