#pragma once
// The version file the studio publishes next to the game: a line such as "ver~1.3 must~false".
//
// It is cut into tokens at every whitespace character (empty tokens are skipped); a token is
// key~value, the value being the text between the first tilde and a possible second one. The keys
// "ver" (a decimal number) and "must" ("true"/"false" in any letter case) are known, compared
// exactly; every other token is ignored, and a later token with the same key wins.
//
// The file comes from the network, so nothing in it is trusted: any bytes parse without harm, a
// text longer than kMaxBytes is not read at all, and unreadable values take their defaults.
#include <cstddef>
#include <optional>
#include <string_view>

namespace chipmerge {

struct VersionFile {
  // A real version file is one short line; anything this long is not one.
  static constexpr size_t kMaxBytes = 4096;

  float serverVersion = -1;  // -1: the file names no version
  bool mustUpdate = false;

  // Reads the tokens of the text. An empty or oversized text names nothing.
  static VersionFile Parse(std::string_view text);

  // A decimal number as "ver" holds it ("1", "1.25", "-0.5", ".5", "2e1"): nothing for anything
  // else (other text around it, a second dot, a number too large for a float, inf, nan).
  static std::optional<float> ReadNumber(std::string_view text);
  // "ver"'s reading of a value: an unreadable one counts as 0.
  static float ReadVersion(std::string_view value);
  // "must"'s reading: true only for "true" in any letter case.
  static bool ReadMust(std::string_view value);

  // The running application's version as a number to compare with "ver". A single decimal number
  // reads as such; a dotted release number ("0.1.0", "2.4.17") reads up to its second dot ("0.1",
  // "2.4"), so a patch release never asks anyone to update. The parts compare as one decimal number,
  // so 0.10 reads as 0.1: a published "ver" must be written the same way. Nothing for any other text.
  static std::optional<float> ReadLocalVersion(std::string_view version);
};

}  // namespace chipmerge
