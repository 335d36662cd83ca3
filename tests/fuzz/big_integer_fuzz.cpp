// Amounts are stored as decimal text: any text either reads as a BigInteger or is refused, what
// reads prints as text that reads back the same, and the short display takes any amount.
#include <string>

#include "FuzzSupport.h"
#include "core/BInterger.h"
#include "core/BigInteger.h"

using namespace chipmerge;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::optional<BigInteger> value = BigInteger::TryParse(fuzz::AsText(data, size));
  if (!value) return 0;
  const std::string text = value->ToString();
  const std::optional<BigInteger> back = BigInteger::TryParse(text);
  if (!back || *back != *value) fuzz::Broken("an amount does not read back from its own text", text);
  if (text.size() - (value->Sign() < 0 ? 1 : 0) != value->DecimalDigits())
    fuzz::Broken("the decimal digits of an amount do not match its text", text);
  if (value->FitsLong() && BigInteger(value->ToLong()) != *value) fuzz::Broken("an amount that fits a long changes", text);
  for (int decimals : {0, 1, 3, 6}) BInterger::FormattedValue(*value, decimals);
  value->MulThousandths(BigInteger::ThousandthsOf(1.5f));
  return 0;
}
