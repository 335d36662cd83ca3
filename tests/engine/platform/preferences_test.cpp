/*
 * Runs the process-wide Preferences against real files in a temporary folder and checks the
 * values, the files and the log together. Setters change values in memory, Save puts them in
 * prefs.json, and opening the same folder again stands in for a restart, since it drops unsaved
 * values and reads the disk anew. Between those steps the tests tear, replace or block the files,
 * so the order of Save, damage and Open matters in each of them. The last test leaves Preferences
 * aside and checks how DataFolder picks its folder from the environment.
 */
#include "engine/platform/Preferences.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "support/LogCapture.h"
#include "support/ScopedEnv.h"
#include "support/TempFolder.h"
#include "support/WithoutFileOverride.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string and fails nothing here, so a missing file
// shows up only in the caller's comparison.
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Overwrites in place, without a temporary file or a rename, which lets a test put any bytes where
// Preferences expects its own. The stream closes on return, so the text can be read back at once.
void WriteAll(const fs::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
}

// The mask drops the file type bits and keeps the nine permission bits. If stat fails, the
// expectation fails and the zeroed struct gives mode 0.
unsigned Mode(const fs::path& file) {
  struct stat info {};
  EXPECT_EQ(::stat(file.c_str(), &info), 0) << file;
  return info.st_mode & 0777;
}

// Matches by the start of the name: "prefs.json" also finds prefs.json.bak and the files set
// aside, and "prefs.json.damaged-" also finds "prefs.json.damaged-entries-". The paths are
// collected before returning, so callers may delete them while looping. Their order is
// unspecified.
std::vector<fs::path> Named(const fs::path& folder, const std::string& prefix) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().rfind(prefix, 0) == 0) found.push_back(entry.path());
  return found;
}

// Each test gets its own folder, and sees what the engine logs.
class PreferencesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temp_.ok());
    Preferences::Open(folder_);
  }
  // Runs even when a fatal assertion stopped the test halfway, so it undoes what such a test may
  // leave: a long write spacing, or a folder without write permission, which could not be emptied
  // afterwards.
  void TearDown() override {
    prefs().SetWriteSpacing({});
    ::chmod(folder_.c_str(), 0700);
    Preferences::Open(folder_);  // drops whatever a test left unsaved
    Preferences::Close();
  }

  Preferences& prefs() { return Preferences::Instance(); }
  fs::path file() const { return folder_ / "prefs.json"; }
  // Two saves, so there is a prefs.json (coins 2) and a backup of the first (coins 1).
  void SaveTwoGenerations() {
    // The name is set once but lands in both files, as the second save writes every value held. A
    // failed assertion here leaves only this helper, not the test that called it.
    prefs().SetInt("coins", 1);
    prefs().SetString("name", "first");
    ASSERT_TRUE(prefs().Save());
    prefs().SetInt("coins", 2);
    ASSERT_TRUE(prefs().Save());
  }

  // Must stay above folder_, whose initializer reads the path from it; members are built in the
  // order they are declared.
  test_support::TempFolder temp_{"chipmerge-prefs"};
  fs::path folder_ = temp_.path();
  test_support::LogCapture log_;
};

TEST_F(PreferencesTest, EveryKindOfValueSurvivesARestart) {
  std::string profile = "<?xml version=\"1.0\"?>\n<profile name=\"Jí-woo \\ \"\"\">\n";
  while (profile.size() < 400 * 1024) profile += "  <chip level=\"7\" slot='3'>칩 합치기 \t€ \x01</chip>\n";
  profile += "</profile>";
  // The length is given for all 10 bytes. The text starts with two bytes that UTF-8 never uses and
  // ends after two bytes of a three-byte character, so it has to survive without being valid text.
  const std::string notUtf8("\xff\xfe half \xe2\x82", 10);
  // Values that a careless number format loses: the sign of zero, the smallest denormal, and
  // infinity, for which JSON has no number.
  const std::vector<float> floats = {0.1f, 1.f / 3.f, -0.f, std::numeric_limits<float>::denorm_min(),
                                     std::numeric_limits<float>::max(), -12345.678f,
                                     std::numeric_limits<float>::infinity()};

  prefs().SetInt("coins", std::numeric_limits<int>::min());
  prefs().SetInt("gems", std::numeric_limits<int>::max());
  for (size_t i = 0; i < floats.size(); ++i) prefs().SetFloat("f" + std::to_string(i), floats[i]);
  prefs().SetString("profile", profile);
  prefs().SetString("이름 ✓ \"quoted\"", "값");
  prefs().SetString("raw", notUtf8);
  prefs().SetString("empty", "");
  EXPECT_TRUE(prefs().Dirty());
  ASSERT_TRUE(prefs().Save());
  EXPECT_FALSE(prefs().Dirty());

  Preferences::Open(folder_);
  EXPECT_FALSE(prefs().Dirty());
  EXPECT_EQ(prefs().GetInt("coins"), std::numeric_limits<int>::min());
  EXPECT_EQ(prefs().GetInt("gems"), std::numeric_limits<int>::max());
  // Compares bits because -0.f == 0.f would hide a lost sign. The default of 99 makes a missing
  // key fail instead of passing as zero.
  for (size_t i = 0; i < floats.size(); ++i)
    EXPECT_EQ(std::bit_cast<uint32_t>(prefs().GetFloat("f" + std::to_string(i), 99.f)), std::bit_cast<uint32_t>(floats[i]))
        << "float " << floats[i];
  EXPECT_EQ(prefs().GetString("profile"), profile);
  EXPECT_EQ(prefs().GetString("이름 ✓ \"quoted\""), "값");
  EXPECT_EQ(prefs().GetString("raw"), notUtf8);
  EXPECT_TRUE(prefs().HasKey("empty"));
  EXPECT_TRUE(log_.warnings().empty() && log_.errors().empty());

  // Deleting is saved as well.
  prefs().DeleteKey("coins");
  ASSERT_TRUE(prefs().Save());
  Preferences::Open(folder_);
  EXPECT_FALSE(prefs().HasKey("coins"));
  EXPECT_TRUE(prefs().HasKey("gems"));
  prefs().DeleteAll();
  ASSERT_TRUE(prefs().Save());
  Preferences::Open(folder_);
  EXPECT_TRUE(prefs().Dump().empty());
}

// Setting a key with another type replaces the old value: after the int 5 becomes "five", GetInt
// gives its default -1, just as for a missing key.
TEST_F(PreferencesTest, AKeyHoldsOneTypeAndDumpShowsPlainValues) {
  prefs().SetInt("k", 5);
  prefs().SetString("k", "five");
  EXPECT_EQ(prefs().GetInt("k", -1), -1);
  EXPECT_EQ(prefs().GetFloat("k", -1.f), -1.f);
  EXPECT_EQ(prefs().GetString("k"), "five");
  prefs().SetFloat("k", 2.5f);
  EXPECT_EQ(prefs().GetString("k", "none"), "none");
  EXPECT_EQ(prefs().GetInt("missing", 7), 7);

  prefs().SetInt("level", 12);
  prefs().SetFloat("volume", 0.1f);
  prefs().SetString("name", "칩");
  // Asks for 0.1 as a reader would write it. The float 0.1f simply widened to double is about
  // 0.100000001, which would not compare equal.
  EXPECT_EQ(prefs().Dump(), nlohmann::json::parse(R"({"k": 2.5, "level": 12, "volume": 0.1, "name": "칩"})"));
  // Asked separately because the JSON library treats 12 and 12.0 as equal.
  EXPECT_TRUE(prefs().Dump()["level"].is_number_integer());
}

TEST_F(PreferencesTest, ADamagedFileFallsBackToTheBackupAndIsKeptAside) {
  SaveTwoGenerations();
  const std::string good = ReadAll(file());
  // Each damage fails in its own way. In the bad UTF-8, \xc3 opens a two-byte character but \x28
  // cannot continue it; the wrong shape is valid JSON that holds an array instead of an object.
  const std::vector<std::pair<const char*, std::string>> damages = {
      {"torn", good.substr(0, good.size() / 2)},
      {"empty", ""},
      {"garbage", "\x01\x02 not json at all"},
      {"bad UTF-8", "{\"format\": 1, \"values\": {\"name\": {\"string\": \"\xc3\x28\"}}}"},
      {"wrong shape", "[1, 2, 3]"},
  };
  for (const auto& [what, damage] : damages) {
    SCOPED_TRACE(what);
    // A fresh pair of generations each round: the backup holds coins 1, prefs.json coins 2.
    Preferences::Open(folder_);
    prefs().SetInt("coins", 1);
    ASSERT_TRUE(prefs().Save());
    prefs().SetInt("coins", 2);
    ASSERT_TRUE(prefs().Save());
    // Files set aside in earlier rounds go first, so that the count of one below belongs to this
    // round.
    for (const auto& aside : Named(folder_, "prefs.json.damaged-")) fs::remove(aside);
    WriteAll(file(), damage);
    log_.Clear();

    Preferences::Open(folder_);
    EXPECT_EQ(prefs().GetInt("coins"), 1);
    EXPECT_EQ(prefs().GetString("name"), "first");
    auto aside = Named(folder_, "prefs.json.damaged-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadAll(aside[0]), damage);
    ASSERT_EQ(log_.warnings().size(), 1u);
    EXPECT_NE(log_.warnings()[0].find("damaged"), std::string::npos) << log_.warnings()[0];
    EXPECT_NE(log_.warnings()[0].find("backup"), std::string::npos) << log_.warnings()[0];

    // The restored values are written back as a good file.
    EXPECT_TRUE(prefs().Dirty());
    ASSERT_TRUE(prefs().Save());
    Preferences::Open(folder_);
    EXPECT_EQ(prefs().GetInt("coins"), 1);
  }
}

// Something other than a regular file where prefs.json belongs (planted, or left by a tool) is
// never read and never waited for: it is set aside and the backup is used.
TEST_F(PreferencesTest, ASpecialFileInPlaceOfTheFileIsSetAsideAndTheBackupUsed) {
  struct Case {
    const char* name;
    std::function<void()> plant;
    const char* reason;
  };
  // Opening a FIFO for reading normally waits for a writer, and /dev/zero has no end, so a plain
  // read would hang on either one. The last case is a regular file a single byte past the limit.
  const Case cases[] = {
      {"a FIFO", [&] { ASSERT_EQ(::mkfifo(file().c_str(), 0600), 0); }, "not a regular file"},
      {"a link to /dev/zero", [&] { fs::create_symlink("/dev/zero", file()); }, "not a regular file"},
      {"a folder", [&] { fs::create_directory(file()); }, "not a regular file"},
      {"a file over the cap",
       [&] {
         WriteAll(file(), "");
         fs::resize_file(file(), datafile::kMaxFileBytes + 1);  // sparse: costs no disk
       },
       "larger than 16 MiB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the earlier round completely, set-aside files included; remove_all is needed because
    // one of those may be a folder.
    for (const auto& entry : Named(folder_, "prefs.json")) fs::remove_all(entry);
    Preferences::Open(folder_);
    SaveTwoGenerations();
    // The path must be free before planting, as mkfifo and create_symlink fail on a name that
    // exists.
    fs::remove(file());
    c.plant();
    log_.Clear();

    Preferences::Open(folder_);
    EXPECT_EQ(prefs().GetInt("coins"), 1);
    EXPECT_EQ(prefs().GetString("name"), "first");
    // Looks at the link itself. A plain exists would follow a link to its target and say nothing
    // about the link.
    EXPECT_FALSE(fs::exists(fs::symlink_status(file())));
    EXPECT_EQ(Named(folder_, "prefs.json.damaged-").size(), 1u);
    ASSERT_EQ(log_.warnings().size(), 1u);
    EXPECT_NE(log_.warnings()[0].find(c.reason), std::string::npos) << log_.warnings()[0];
    ASSERT_TRUE(prefs().Save());
  }
}

// An entry that does not read (an unknown type, a number out of range, a text over the cap) costs
// only itself: the rest of the file is read, and the entry is kept in a file of its own.
TEST_F(PreferencesTest, AnEntryThatDoesNotReadIsSetAsideAlone) {
  const std::string big(preferences_file::kMaxValueBytes + 1, 'x');
  // Two entries read and three do not: "blob" is no known type, 99999999999 is above the int
  // maximum of 2147483647, and the big text is one byte over the cap.
  WriteAll(file(), "{\"format\": 1, \"values\": {\"coins\": {\"int\": 2}, \"odd\": {\"blob\": [1]},"
                   " \"many\": {\"int\": 99999999999}, \"big\": {\"string\": \"" + big +
                       "\"}, \"name\": {\"string\": \"kept\"}}}");
  Preferences::Open(folder_);
  EXPECT_EQ(prefs().GetInt("coins"), 2);
  EXPECT_EQ(prefs().GetString("name"), "kept");
  for (const char* gone : {"odd", "many", "big"}) EXPECT_FALSE(prefs().HasKey(gone)) << gone;
  const auto kept = Named(folder_, "prefs.json.damaged-entries-");
  ASSERT_EQ(kept.size(), 1u);
  const auto entries = nlohmann::json::parse(ReadAll(kept[0]));
  EXPECT_EQ(entries.at("odd"), nlohmann::json::parse(R"({"blob": [1]})"));
  EXPECT_EQ(entries.at("many").at("int"), 99999999999);
  EXPECT_EQ(entries.at("big").at("string").get<std::string>().size(), big.size());
  ASSERT_EQ(log_.warnings().size(), 1u);
  EXPECT_NE(log_.warnings()[0].find("\"odd\" (not an int, float or text)"), std::string::npos) << log_.warnings()[0];
  // The prefix is one character longer than elsewhere, because "prefs.json.damaged-" alone would
  // match the entries file too.
  EXPECT_TRUE(Named(folder_, "prefs.json.damaged-2").empty()) << "the file itself is not set aside";

  // The next save writes the file without them.
  EXPECT_TRUE(prefs().Dirty());
  ASSERT_TRUE(prefs().Save());
  EXPECT_EQ(ReadAll(file()).find("blob"), std::string::npos);
  EXPECT_LT(fs::file_size(file()), 1000u);
}

// A text over the cap is never stored, so it is never written again on every save.
TEST_F(PreferencesTest, ATextOverTheCapIsRefusedAndTheKeyKeepsItsValue) {
  prefs().SetString("profile", "small");
  prefs().SetString("profile", std::string(preferences_file::kMaxValueBytes + 1, 'x'));
  EXPECT_EQ(prefs().GetString("profile"), "small");
  ASSERT_EQ(log_.errors().size(), 1u);
  EXPECT_NE(log_.errors()[0].find("over the cap"), std::string::npos) << log_.errors()[0];
  // A text of exactly the cap is accepted, so the limit is inclusive; one byte more was refused
  // above.
  prefs().SetString("profile", std::string(preferences_file::kMaxValueBytes, 'y'));
  EXPECT_EQ(prefs().GetString("profile").size(), preferences_file::kMaxValueBytes);
}

TEST_F(PreferencesTest, GarbageWithoutAGoodBackupStartsEmpty) {
  for (bool withBadBackup : {false, true}) {
    SCOPED_TRACE(withBadBackup ? "bad backup" : "no backup");
    for (const auto& entry : Named(folder_, "prefs.json")) fs::remove(entry);
    // Two closing braces are missing, so the text ends inside the outer object and cannot be
    // parsed, although the coins entry itself is complete.
    WriteAll(file(), "{\"format\": 1, \"values\": {\"coins\": {\"int\": 3}");
    if (withBadBackup) WriteAll(folder_ / "prefs.json.bak", "\xff\xff");
    log_.Clear();

    EXPECT_NO_THROW(Preferences::Open(folder_));
    EXPECT_TRUE(prefs().Dump().empty());
    // One warning is expected in both rounds, even when the file and its backup are both bad; each
    // bad file is still set aside under its own name.
    EXPECT_EQ(log_.warnings().size(), 1u);
    EXPECT_EQ(Named(folder_, "prefs.json.damaged-").size(), 1u);
    EXPECT_EQ(Named(folder_, "prefs.json.bak.damaged-").size(), withBadBackup ? 1u : 0u);
    prefs().SetInt("coins", 4);
    EXPECT_TRUE(prefs().Save());
  }
}

TEST_F(PreferencesTest, AKillDuringAFlushLeavesThePreviousFile) {
  SaveTwoGenerations();
  const std::string good = ReadAll(file());
  // The game died after writing half of the next file, before the rename.
  prefs().SetInt("coins", 3);
  std::string next = good;
  // Changes the first "2" in the text, which has to be the value of coins, so nothing written
  // before it may contain that digit.
  next.replace(next.find("2"), 1, "3");
  WriteAll(folder_ / "prefs.json.tmp", next.substr(0, next.size() / 2));

  // Drops the unsaved 3 and reads prefs.json, which is whole: coins is 2, not the backup's 1, and
  // the half-written temporary file is removed.
  Preferences::Open(folder_);
  EXPECT_EQ(prefs().GetInt("coins"), 2);
  EXPECT_FALSE(fs::exists(folder_ / "prefs.json.tmp"));
  EXPECT_EQ(ReadAll(file()), good);
  prefs().SetInt("coins", 3);
  ASSERT_TRUE(prefs().Save());
  Preferences::Open(folder_);
  EXPECT_EQ(prefs().GetInt("coins"), 3);
}

TEST_F(PreferencesTest, AFailedSaveKeepsTheOldFileAndRetries) {
  SaveTwoGenerations();
  const std::string good = ReadAll(file());
  prefs().SetString("profile", std::string(200 * 1024, 'x'));

  // A full disk: files may not grow past 4 KiB for the moment.
  struct rlimit old {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  // Only the soft limit is lowered. The hard limit stays, so the old value can be set again
  // without privileges.
  struct rlimit small = old;
  small.rlim_cur = 4096;
  // Writing past the limit raises SIGXFSZ, which ends the process by default. With the signal
  // ignored, the write fails with EFBIG instead, the error looked for in the log below.
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool saved = prefs().Save();
  // Limit and handler are restored before any expectation runs, so a failing one cannot leave the
  // whole test process unable to write larger files.
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_FALSE(saved);
  EXPECT_TRUE(prefs().Dirty());
  EXPECT_EQ(ReadAll(file()), good);
  EXPECT_FALSE(fs::exists(folder_ / "prefs.json.tmp"));
  ASSERT_EQ(log_.errors().size(), 1u);
  EXPECT_NE(log_.errors()[0].find(std::strerror(EFBIG)), std::string::npos) << log_.errors()[0];

  // Nothing is set again: the 200 KiB text is still held as unsaved, and this save writes it.
  ASSERT_TRUE(prefs().Save());
  Preferences::Open(folder_);
  EXPECT_EQ(prefs().GetString("profile").size(), 200u * 1024);
}

// The save cannot write into the data folder, for anyone (root included): the save fails, says why,
// keeps the previous file and the unsaved values, and the next save once the folder is back works.
TEST_F(PreferencesTest, AFolderThatCannotBeWrittenFailsTheSave) {
  const fs::path away = folder_.string() + "-away";
  struct Case {
    const char* name;
    int error;                          // the reason the error names
    std::function<void()> block, free;  // around the save
    fs::path kept;                      // where the previous file is meanwhile
  } cases[] = {
      {"a read-only folder", EACCES, [&] { ASSERT_EQ(::chmod(folder_.c_str(), 0555), 0); },
       [&] { ::chmod(folder_.c_str(), 0700); }, folder_},
      {"a file where the folder must be", ENOTDIR,
       [&] {
         fs::rename(folder_, away);
         WriteAll(folder_, "not a folder");
       },
       [&] {
         fs::remove(folder_);
         fs::rename(away, folder_);
       },
       away},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log_.Clear();
    SaveTwoGenerations();
    const std::string good = ReadAll(file());
    prefs().SetInt("coins", 9);
    c.block();
    bool saved = true;
    {
      // Root may write into a folder of mode 0555, which would let the first case succeed. The
      // scope covers just the save, so undoing the block is outside it.
      test_support::WithoutFileOverride unprivileged;
      ASSERT_TRUE(test_support::WithoutFileOverride::Holds());
      saved = prefs().Save();
    }
    EXPECT_FALSE(fs::exists(c.kept / "prefs.json.tmp"));
    EXPECT_EQ(ReadAll(c.kept / "prefs.json"), good);
    // Comes before the fatal check on the log, so that a failure there does not leave the folder
    // blocked.
    c.free();
    EXPECT_FALSE(saved);
    EXPECT_TRUE(prefs().Dirty());
    ASSERT_EQ(log_.errors().size(), 1u);
    EXPECT_NE(log_.errors()[0].find(std::strerror(c.error)), std::string::npos) << log_.errors()[0];

    ASSERT_TRUE(prefs().Save());
    Preferences::Open(folder_);
    EXPECT_EQ(prefs().GetInt("coins"), 9);
  }
}

// Saves within the spacing after a write wait for it: a kill loses only them; a due one or a flush
// writes them in one go; a failed write leaves no spacing, so the next save answers for itself.
TEST_F(PreferencesTest, SavesWithinTheSpacingAreWrittenTogether) {
  std::vector<bool> results;
  // Hears of real writes, not of calls to Save, so its length tells how many saves were joined.
  Subscription counted(Preferences::saved(), [&](bool written) { results.push_back(written); });
  // Reopening discards whatever still waits, as a kill would, and so also lets the next save write
  // at once.
  auto coinsOnDisk = [&] {
    Preferences::Open(folder_);
    return prefs().GetInt("coins");
  };
  // Returns true for a save that is put off as well; only results and the disk show whether it was
  // written.
  auto saveCoins = [&](int coins) {
    prefs().SetInt("coins", coins);
    return prefs().Save();
  };
  prefs().SetWriteSpacing(std::chrono::hours(1));

  ASSERT_TRUE(saveCoins(1));  // nothing was written yet: at once
  ASSERT_TRUE(saveCoins(2));
  ASSERT_TRUE(saveCoins(3));
  EXPECT_TRUE(prefs().Dirty());
  prefs().WriteDue();  // not due for an hour
  EXPECT_TRUE(prefs().Dirty());
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_EQ(coinsOnDisk(), 1);  // killed

  ASSERT_TRUE(saveCoins(2));  // a fresh start has no spacing to wait for
  ASSERT_TRUE(saveCoins(3));
  // With no spacing the waiting 3 is due, and WriteDue writes it. That makes three writes so far:
  // 1, then 2 after the reopening, then 3.
  prefs().SetWriteSpacing({});
  prefs().WriteDue();
  EXPECT_FALSE(prefs().Dirty());
  EXPECT_EQ(results, (std::vector<bool>{true, true, true}));
  EXPECT_EQ(coinsOnDisk(), 3);

  prefs().SetWriteSpacing(std::chrono::hours(1));
  ASSERT_TRUE(saveCoins(4));
  ASSERT_TRUE(saveCoins(5));
  // Writes the waiting 5 although the hour has not passed.
  EXPECT_TRUE(prefs().Flush());
  EXPECT_EQ(coinsOnDisk(), 5);

  ASSERT_TRUE(saveCoins(6));
  ASSERT_TRUE(saveCoins(7));
  const fs::path away = folder_.string() + "-away";
  fs::rename(folder_, away);
  WriteAll(folder_, "not a folder");
  {
    test_support::WithoutFileOverride unprivileged;
    // The waiting 7 cannot be written. The save of 8 right after it is not put off but tries at
    // once and reports its own failure, and 9 succeeds once the folder is back.
    EXPECT_FALSE(prefs().Flush());
    EXPECT_FALSE(saveCoins(8));
  }
  fs::remove(folder_);
  fs::rename(away, folder_);
  EXPECT_TRUE(saveCoins(9));
  EXPECT_EQ(coinsOnDisk(), 9);
}

TEST_F(PreferencesTest, TheFilesArePrivate) {
  // A strict mask could hide a loose mode: 0666 under a mask of 077 also ends as 0600. With a mask
  // of 0 the files get exactly the mode they are created with.
  const mode_t oldMask = ::umask(0);  // whatever the umask allows
  SaveTwoGenerations();
  ::umask(oldMask);
  EXPECT_EQ(Mode(file()), 0600u);
  EXPECT_EQ(Mode(folder_ / "prefs.json.bak"), 0600u);
}

TEST_F(PreferencesTest, DataFolderFollowsXdgThenHomeAndIsPrivate) {
  struct Case {
    std::optional<std::string> xdg;  // none: unset
    std::string home;
    fs::path expected;
  };
  // Unset, empty and relative values of XDG_DATA_HOME all fall back to HOME: "relative/xdg" with
  // home3 gives home3/.local/share/enginetest. Each expected folder is different, so no case finds
  // one made by another.
  const std::vector<Case> cases = {
      {(folder_ / "xdg").string(), "home", folder_ / "xdg" / "enginetest"},
      {std::nullopt, "home", folder_ / "home" / ".local" / "share" / "enginetest"},
      {"", "home2", folder_ / "home2" / ".local" / "share" / "enginetest"},
      {"relative/xdg", "home3", folder_ / "home3" / ".local" / "share" / "enginetest"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected.string());
    test_support::ScopedEnv xdgVar("XDG_DATA_HOME", c.xdg ? c.xdg->c_str() : nullptr);
    test_support::ScopedEnv homeVar("HOME", (folder_ / c.home).c_str());
    // Drops any folder set before, so that Path works it out again from the variables just set.
    DataFolder::Override({});
    EXPECT_EQ(DataFolder::Path(), c.expected);
    EXPECT_TRUE(fs::is_directory(c.expected));
    EXPECT_EQ(Mode(c.expected), 0700u);
  }
  DataFolder::Override(folder_ / "custom");
  EXPECT_EQ(DataFolder::Path(), folder_ / "custom");

  // A folder that cannot exist: its parent is a file.
  WriteAll(folder_ / "plain-file", "x");
  DataFolder::Override(folder_ / "plain-file" / "data");
  // Caught by hand rather than with EXPECT_THROW, because the message must name the folder that
  // could not be made.
  try {
    DataFolder::Path();
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find((folder_ / "plain-file" / "data").string()), std::string::npos) << e.what();
  }
  // The override outlives this test's objects, so it is cleared before the temporary folder goes
  // away.
  DataFolder::Override({});
}

}  // namespace
}  // namespace engine
