#include "core/VersionFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

namespace chipmerge {
namespace {

struct FileCase {
  std::string text;
  float serverVersion;
  bool mustUpdate;
};

class VersionFileReads : public ::testing::TestWithParam<FileCase> {};

TEST_P(VersionFileReads, TheKnownTokens) {
  const VersionFile file = VersionFile::Parse(GetParam().text);
  EXPECT_FLOAT_EQ(file.serverVersion, GetParam().serverVersion);
  EXPECT_EQ(file.mustUpdate, GetParam().mustUpdate);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, VersionFileReads,
    ::testing::Values(FileCase{"ver~1.25 must~false", 1.25f, false},
                      FileCase{"must~TRUE\r\n\tver~2", 2, true},
                      FileCase{"  ver~3  ", 3, false},
                      FileCase{"ver~1.5~2.5 must~true~false", 1.5f, true},  // between the first two tildes
                      FileCase{"Ver~9 MUST~true VER~9", -1, false},         // keys are case-sensitive
                      FileCase{"ver~1 ver~4 must~true must~false", 4, false},  // the later token wins
                      FileCase{"ver1.5 must true", -1, false},              // no tilde, no token
                      FileCase{"~7 ver~ must~", 0, false},                  // empty values
                      FileCase{"ver~abc", 0, false},
                      FileCase{"ver~1.2.3", 0, false},
                      FileCase{"ver~1e60", 0, false},  // too large for a float
                      FileCase{"ver~inf must~nan", 0, false},
                      FileCase{"ver~nan", 0, false},
                      FileCase{"ver~0x10", 0, false},
                      FileCase{"ver~+.5 must~yes", 0.5f, false},
                      FileCase{"ver~2e1", 20, false},
                      FileCase{"\xEF\xBB\xBFver~6", 6, false},            // a byte-order mark
                      FileCase{"ver~5\xC2\xA0must~true", 5, true},         // a no-break space separates
                      FileCase{"ver~5\xE3\x80\x80must~true", 5, true},     // so does an ideographic space
                      FileCase{std::string("ver~8\0must~true", 15), 0, false},  // a NUL is no separator
                      FileCase{"", -1, false}));

TEST(VersionFile, AnOversizedTextIsNotRead) {
  std::string text = "ver~9 must~true ";
  while (text.size() <= VersionFile::kMaxBytes) text += "pad~x ";
  const VersionFile file = VersionFile::Parse(text);
  EXPECT_FLOAT_EQ(file.serverVersion, -1);
  EXPECT_FALSE(file.mustUpdate);
}

// Whatever comes over the wire, the reading ends with a finite version or none at all.
TEST(VersionFile, AnyBytesParseHarmlessly) {
  std::mt19937 random(20240611);
  const std::string alphabet = "ver~must~TRUEfalse0123456789.+-eE \t\n\r~~\xC2\xA0\xE2\x80\x80\xEF\xBB\xBF";
  for (int round = 0; round < 3000; ++round) {
    std::string text(random() % 64, '\0');
    for (char& c : text)
      c = round % 2 ? static_cast<char>(random() % 256) : alphabet[random() % alphabet.size()];
    const VersionFile file = VersionFile::Parse(text);
    EXPECT_TRUE(file.serverVersion == -1 || std::isfinite(file.serverVersion)) << "input #" << round;
  }
  // Every cut of a good file reads as far as it goes.
  const std::string good = "ver~1.75 must~true";
  for (size_t n = 0; n <= good.size(); ++n) {
    const VersionFile file = VersionFile::Parse(good.substr(0, n));
    EXPECT_TRUE(file.serverVersion == -1 || file.serverVersion == 0 || file.serverVersion == 1 ||
                file.serverVersion == 1.7f || file.serverVersion == 1.75f)
        << good.substr(0, n);
    EXPECT_EQ(file.mustUpdate, n == good.size());
  }
}

TEST(VersionFile, TheApplicationsVersionReadsAsANumber) {
  EXPECT_EQ(VersionFile::ReadLocalVersion("1.5"), 1.5f);
  EXPECT_EQ(VersionFile::ReadLocalVersion("3"), 3.f);
  EXPECT_EQ(VersionFile::ReadLocalVersion("0.1.0"), 0.1f);  // a release number reads up to its second dot
  EXPECT_EQ(VersionFile::ReadLocalVersion("2.4.17.3"), 2.4f);
  for (const char* bad : {"", "dev", "1..2", "1.2.", ".1.2", "1.2.x", "v1.2.3", "1.2-beta"})
    EXPECT_FALSE(VersionFile::ReadLocalVersion(bad)) << bad;
}

}  // namespace
}  // namespace chipmerge
