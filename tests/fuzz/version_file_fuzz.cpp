// The published version file comes from the network: any bytes parse, and a version read from it
// is a finite number.
#include <cmath>

#include "FuzzSupport.h"
#include "core/VersionFile.h"

using namespace chipmerge;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = fuzz::AsText(data, size);
  const VersionFile file = VersionFile::Parse(text);
  if (!std::isfinite(file.serverVersion)) fuzz::Broken("the version file names a version that is not finite");
  for (auto read : {VersionFile::ReadNumber(text), VersionFile::ReadLocalVersion(text)})
    if (read && !std::isfinite(*read)) fuzz::Broken("a version reads as a number that is not finite");
  VersionFile::ReadMust(text);
  return 0;
}
