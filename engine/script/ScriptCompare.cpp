/*
 * Turns script words into comparison operators and numbers, and builds checks from them. Parsing
 * yields an empty optional for a bad word, while ReadCompareOp and CountCheck turn that into a
 * ScriptError that quotes it. CountCheck reads operator and number at once and hands the count to
 * CompareCheck as a function, so it is taken when the check runs.
 */
#include "engine/script/ScriptCompare.h"

#include <charconv>
#include <cmath>

namespace engine {

namespace {

struct OpName {
  const char* text;
  CompareOp op;
};
// Both lookups read this table, so a parsed operator is printed back with the same text.
constexpr OpName kOps[] = {
    {"=", CompareOp::Equal},      {"!=", CompareOp::NotEqual}, {"<", CompareOp::Less},
    {"<=", CompareOp::LessEqual}, {">", CompareOp::Greater},   {">=", CompareOp::GreaterEqual},
};

// from_chars reads no leading '+'; scripts may write one.
std::string_view WithoutPlus(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  return text;
}

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
  text = WithoutPlus(text);
  T value{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole word must be used up: "12x" stops at the x and gives nothing, as do a lone "+" and a
  // value that overflows T.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<CompareOp> ParseCompareOp(std::string_view text) {
  for (const OpName& name : kOps)
    if (text == name.text) return name.op;
  return std::nullopt;
}

const char* CompareOpName(CompareOp op) {
  for (const OpName& name : kOps)
    if (name.op == op) return name.text;
  return "?";
}

CompareOp ReadCompareOp(const ScriptArgs& args, size_t i) {
  std::optional<CompareOp> op = ParseCompareOp(args[i]);
  if (!op) throw ScriptError("'" + args[i] + "' is not a comparison (one of = != < <= > >=)");
  return *op;
}

std::optional<long long> ParseWholeNumber(std::string_view text) { return ParseWhole<long long>(text); }

std::optional<double> ParseDecimal(std::string_view text) {
  std::optional<double> value = ParseWhole<double>(text);
  // from_chars accepts "inf" and "nan", which are turned away here.
  if (value && !std::isfinite(*value)) return std::nullopt;
  return value;
}

std::unique_ptr<ScriptStep> CountCheck(const ScriptArgs& args, size_t i, std::function<long long()> count,
                                       std::function<std::string(long long)> said) {
  const CompareOp op = ReadCompareOp(args, i);
  const std::optional<long long> want = ParseWholeNumber(args[i + 1]);
  if (!want) throw ScriptError("'" + args[i + 1] + "' is not a whole number");
  auto shown = [](const long long& n) { return std::to_string(n); };
  return CompareCheck<long long>(
      op, std::move(count), [n = *want] { return n; }, [said = std::move(said)](const long long& n) { return said(n); },
      shown);
}

}  // namespace engine
