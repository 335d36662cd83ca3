// A phrase file, and every phrase in it used as a format pattern with the kinds of values the
// game fills in (whole numbers, fractions, amounts, texts). Any file gives a phrase table; a
// pattern either formats or is refused with FormatError.
#include <string>

#include "FuzzSupport.h"
#include "core/BigInteger.h"
#include "engine/core/Format.h"
#include "ui/LocalizationAssistant.h"

using namespace chipmerge;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const LocalizationAssistant::Phrases phrases = LocalizationAssistant::Parse(fuzz::AsText(data, size), "fuzz input");
  const BigInteger amount = BigInteger::Parse("-123456789012345678901234567890");
  const std::string text = "1.234 M";
  for (const auto& [key, pattern] : phrases) {
    try {
      engine::Format(pattern, 7, 2.25, text, -1234567890123LL, 0.1f, amount, 255u, true, 'x', -0.0);
    } catch (const engine::FormatError&) {
    }
  }
  return 0;
}
