#pragma once
// Comparisons in script checks: `expect power >= 20000`, `expect free = 6`. A check reads OP and the
// value it wants when its line is parsed and what it compares with when it runs; its failure says
// both, as "<what is>, expected <OP> <wanted>".
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/script/Script.h"

namespace engine {

enum class CompareOp { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual };

// "=", "!=", "<", "<=", ">", ">="; none for anything else.
std::optional<CompareOp> ParseCompareOp(std::string_view text);
const char* CompareOpName(CompareOp op);
// Argument i as a comparison; throws ScriptError naming the operators otherwise.
CompareOp ReadCompareOp(const ScriptArgs& args, size_t i);

// Only < and == are asked of T, so any ordered number type serves (big integers too).
template <class T>
bool Compare(const T& value, CompareOp op, const T& reference) {
  switch (op) {
    case CompareOp::Equal: return value == reference;
    case CompareOp::NotEqual: return !(value == reference);
    case CompareOp::Less: return value < reference;
    case CompareOp::LessEqual: return !(reference < value);
    case CompareOp::Greater: return reference < value;
    case CompareOp::GreaterEqual: return !(value < reference);
  }
  return false;
}

// A whole number with an optional sign ("+3", "-2"), or a finite decimal; none for anything else.
std::optional<long long> ParseWholeNumber(std::string_view text);
std::optional<double> ParseDecimal(std::string_view text);

// A check that holds while have() OP want(). Its failure is "<said(have)>, expected OP <shown(want)>";
// have and want may throw ScriptError when there is nothing to compare.
template <class T>
std::unique_ptr<ScriptStep> CompareCheck(CompareOp op, std::function<T()> have, std::function<T()> want,
                                         std::function<std::string(const T&)> said,
                                         std::function<std::string(const T&)> shown) {
  return script_steps::Check([=] {
    const T value = have(), reference = want();
    if (Compare(value, op, reference)) return std::string();
    return said(value) + ", expected " + CompareOpName(op) + " " + shown(reference);
  });
}

// The common form "OP COUNT" at arguments i and i+1: a count taken when the check runs against a
// whole number. `said` turns the count into the failure's first half ("3 slots are free").
std::unique_ptr<ScriptStep> CountCheck(const ScriptArgs& args, size_t i, std::function<long long()> count,
                                       std::function<std::string(long long)> said);

}  // namespace engine
