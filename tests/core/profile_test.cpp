/*
 * Checks how a CurrentUser travels between memory, the XML text that Preferences holds under
 * UserUtils::userSaveKey, and the disk. Tests fill a profile or store XML by hand, then read it
 * with ReadProfileFromDevice, often after reopening the data folder so that the text comes from
 * the file. Damage is handled at two depths: a bad number costs its own entry, while a text that
 * is no profile leads to the backup or a new profile. Data objects are JSON kept as entries of the
 * same profile and are reached through the static CurrentUser::main. Preferences and the
 * CurrentUser statics are shared by the whole process, so the fixtures set them up and clear them
 * around each test.
 */
#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/CurrentUser.h"
#include "core/DataObject.h"
#include "core/UserUtils.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace chipmerge {
namespace {

using engine::Preferences;

// Gives a test its own data folder and a known first-start inventory. The subject's state is
// static, so anything a test leaves in CurrentUser::main would be seen by the next one.
class Profile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The lambda hands out a pointer into this fixture object, so it must not stay installed after
    // the fixture is gone; TearDown removes it.
    CurrentUser::firstStartInventorySource = [this] { return &firstStart; };
  }
  void TearDown() override {
    CurrentUser::main = nullptr;
    CurrentUser::firstStartInventorySource = nullptr;
  }
  std::string Stored() { return Preferences::Instance().GetString(UserUtils::userSaveKey); }

  test_support::TempDataFolder folder;
  // Diamond appears twice on purpose. A lookup takes the first entry, so 5 is the expected
  // first-start count and 9 must not show up in a result.
  std::vector<InitialItem> firstStart = {{ItemID::Diamond, 5}, {ItemID::Diamond, 9}, {ItemID::MinigamePig, 3}};
};

TEST_F(Profile, FirstStartHasTheInitialPowerAndWritesNothingUntilSaved) {
  // Nothing is stored in the fresh folder, so this takes the first-start path. Reading alone must
  // not create the key, which the HasKey check below proves.
  auto user = UserUtils::ReadProfileFromDevice();
  EXPECT_EQ(user->power(), BigInteger(20000));
  EXPECT_EQ(user->TotalPower(), BigInteger(20000));
  EXPECT_FALSE(Preferences::Instance().HasKey(UserUtils::userSaveKey));
  EXPECT_EQ(user->hardwareID, engine::Application::deviceUniqueIdentifier());

  ASSERT_TRUE(user->Save());
  // The device id is pasted in unescaped, so the comparison holds as long as the id has no
  // characters that XML must escape. totalPower stands before power because entries are written in
  // the order they were created. The inventory stays empty because no item has been read yet.
  const std::string expected = "<user id=\"\" device=\"" + user->hardwareID +
                               "\" name=\"\" score=\"0\" lastlevelIndex=\"0\"><dailyReward/><inventory/>"
                               "<myinventory><item item=\"totalPower\" count=\"20000\"/>"
                               "<item item=\"power\" count=\"20000\"/></myinventory></user>";
  EXPECT_EQ(Stored(), expected);
  // Reopening drops what Preferences holds in memory, so the second comparison sees only what Save
  // put in the file.
  folder.Reopen();
  EXPECT_EQ(Stored(), expected);  // flushed to the disk
}

TEST_F(Profile, XmlListsEveryAttributeAndEntryInOrderOfCreation) {
  CurrentUser user;
  user.userID = "u-1";
  user.hardwareID = "dev";
  user.name = "Kim \"Ace\" <&>";
  user.score = -3;
  user.lastlevelIndex = 12;
  // This read creates the entry with its first-start count. That is why item 500 leads the
  // expected inventory, although Spin is the first to be assigned.
  EXPECT_EQ(user[ItemID::MinigamePig], 3);
  user[ItemID::Spin] = 2;
  EXPECT_EQ(user[ItemID::Diamond], 5);  // the first first-start entry of its kind
  user[ItemID::MinigamePig] = 500;      // replaced in place
  // The bare subscript is enough to create an entry with empty text, and it is written out as
  // count="".
  user["never written"];
  // Line breaks and tabs must be written as character references, since an XML reader turns raw
  // ones inside an attribute into spaces.
  user["line"] = "a\nb\tc";
  user.SetIntValue("turbo", 7);
  // In the name the quote, < and & are escaped but > is not. The leading item reads 500 twice
  // because the id and the assigned count happen to be equal.
  EXPECT_EQ(UserUtils::ProfileXml(user),
            "<user id=\"u-1\" device=\"dev\" name=\"Kim &quot;Ace&quot; &lt;&amp;>\" score=\"-3\" "
            "lastlevelIndex=\"12\"><dailyReward/><inventory><item item=\"500\" count=\"500\"/>"
            "<item item=\"3\" count=\"2\"/><item item=\"1\" count=\"5\"/></inventory><myinventory>"
            "<item item=\"never written\" count=\"\"/><item item=\"line\" count=\"a&#10;b&#09;c\"/>"
            "<item item=\"turbo\" count=\"7\"/></myinventory></user>");
}

TEST_F(Profile, SavedProfileReadsBackTheSame) {
  auto user = UserUtils::NewProfile();
  user->userID = "id";
  user->hardwareID = "another device";
  user->name = "name";
  user->score = 4;
  user->lastlevelIndex = 6;
  (*user)[ItemID::Chip] = 11;
  (*user)["json"] = R"({"a":[1,2],"b":"x\"y"})";
  (*user)["odd"] = "tab\there\r\nnew line, quote \" apostrophe ' and 한국어";
  // About 1.2e29, far beyond a 64-bit integer, so the balance survives only if it is stored and
  // parsed as text all the way.
  user->power(BigInteger::Parse("123456789012345678901234567890"));
  ASSERT_TRUE(user->Save());

  // Without this the read below could be served from memory and would prove nothing about the
  // file.
  folder.Reopen();
  auto back = UserUtils::ReadProfileFromDevice();
  EXPECT_EQ(back->userID, "id");
  EXPECT_EQ(back->hardwareID, "another device");  // from the file, not from the device
  EXPECT_EQ(back->name, "name");
  EXPECT_EQ(back->score, 4);
  EXPECT_EQ(back->lastlevelIndex, 6);
  EXPECT_EQ((*back)[ItemID::Chip], 11);
  EXPECT_EQ((*back)["json"].value(), R"({"a":[1,2],"b":"x\"y"})");
  EXPECT_EQ((*back)["odd"].value(), (*user)["odd"].value());
  EXPECT_EQ(back->power(), user->power());
  EXPECT_EQ(back->TotalPower(), user->TotalPower());
  // Comparing the full XML also covers the order of entries, which the single checks above cannot
  // see.
  EXPECT_EQ(UserUtils::ProfileXml(*back), UserUtils::ProfileXml(*user));
}

TEST_F(Profile, ReadsCreateEntriesAndUnchangedCountsChangeNothing) {
  CurrentUser user;
  EXPECT_EQ(user[ItemID::Power], 0);  // no first-start entry: 0, stored
  EXPECT_TRUE(user.inventory.Contains(ItemID::Power));
  EXPECT_EQ(user["absent"].value(), "");
  EXPECT_TRUE(user.myInventory.Contains("absent"));
  // Asking for a missing key as a number stores "0", whereas the text read of "absent" above
  // stored an empty text.
  EXPECT_EQ(user.GetIntValue("level"), 0);
  EXPECT_EQ(*user.myInventory.Find("level"), "0");

  // Snapshot taken after the reads, so the comparison below isolates the effect of assigning a
  // count that is already there.
  const std::string before = UserUtils::ProfileXml(user);
  user[ItemID::Power] = 0;
  EXPECT_EQ(UserUtils::ProfileXml(user), before);
  user[ItemID::Diamond] = 5;  // equals its first-start count: only the read's entry appears
  EXPECT_EQ(*user.inventory.Find(ItemID::Diamond), 5);
  // The compound assignment reads and then writes through the same entry: 5 + 3 = 8.
  user[ItemID::Diamond] += 3;
  EXPECT_EQ(user[ItemID::Diamond], 8);

  // Text that is not a number is set aside and reads as the default, rather than failing the caller.
  user["absent"];
  // The empty text is replaced by "0" as a side effect of the read, as the next check shows.
  EXPECT_EQ(user.GetIntValue("absent"), 0);  // an empty text is not a number
  EXPECT_EQ(*user.myInventory.Find("absent"), "0");
  // The balance lives as plain text under "power", so it can be spoiled through the text
  // interface. The next read of power() returns 0 and moves "12a" to "power.damaged".
  user["power"] = "12a";
  EXPECT_EQ(user.power(), BigInteger(0));
  EXPECT_EQ(*user.myInventory.Find("power.damaged"), "12a");
}

// A profile read at start whose balances or counts cannot stand: each damaged entry alone is set
// aside with its text and starts again at 0; everything else is read as stored.
TEST_F(Profile, DamagedBalancesAndCountsAreSetAsideOneByOne) {
  struct Case {
    const char* name;
    std::string entries;  // <myinventory> items
    std::string items;    // <inventory> items
    const char* damagedKey;
    const char* damagedText;
    // An absent Diamond entry still yields the first-start 5. A damaged one counts as present and
    // restarts at 0, so only the last case overrides this value.
    int diamonds = 5;  // the first-start count when the profile holds none
  };
  const Case cases[] = {
      {"power NaN", R"(<item item="power" count="NaN"/>)", "", "power.damaged", "NaN"},
      {"power 1e309", R"(<item item="power" count="1e309"/>)", "", "power.damaged", "1e309"},
      {"power empty", R"(<item item="power" count=""/>)", "", "power.damaged", ""},
      {"power below 0", R"(<item item="power" count="-5"/>)", "", "power.damaged", "-5"},
      {"total NaN", R"(<item item="totalPower" count="NaN"/>)", "", "totalPower.damaged", "NaN"},
      {"total 3.5", R"(<item item="totalPower" count="3.5"/>)", "", "totalPower.damaged", "3.5"},
      {"diamonds below 0", "", R"(<item item="1" count="-40"/>)", "inventory/1.damaged", "-40", 0},
  };
  for (const Case& c : cases) {
    test_support::LogCapture log;
    // Healthy neighbours surround the damaged entry: score 4, item 3 with count 6, and the text
    // "keep". They must come through unchanged in all cases.
    Preferences::Instance().SetString(UserUtils::userSaveKey,
                                      R"(<user score="4"><inventory><item item="3" count="6"/>)" + c.items +
                                          R"(</inventory><myinventory><item item="keep" count="this"/>)" + c.entries +
                                          "</myinventory></user>");
    auto user = UserUtils::ReadProfileFromDevice();
    ASSERT_TRUE(user) << c.name;
    EXPECT_EQ(user->power(), BigInteger(0)) << c.name;
    // Both balances are 0 even where the entry is simply missing. A stored profile does not get
    // the 20000 that a new one starts with.
    EXPECT_EQ(user->TotalPower(), BigInteger(0)) << c.name;
    EXPECT_EQ((*user)[ItemID::Diamond], c.diamonds) << c.name;
    // Damaged item counts are kept in myInventory too, under a key such as "inventory/1.damaged".
    // The pointer is tested first because one case keeps an empty text, which could not be told
    // from a missing entry by value.
    const std::string* kept = user->myInventory.Find(c.damagedKey);
    ASSERT_TRUE(kept) << c.name;
    EXPECT_EQ(*kept, c.damagedText) << c.name;
    EXPECT_EQ((*user)[ItemID::Spin], 6) << c.name;
    EXPECT_EQ(user->GetText("keep"), "this") << c.name;
    EXPECT_EQ(user->score, 4) << c.name;
    // One damaged entry gives exactly one error. The assertion also guards the access to
    // errors()[0] below.
    ASSERT_EQ(log.errors().size(), 1u) << c.name;
    EXPECT_NE(log.errors()[0].find(c.damagedKey), std::string::npos) << log.errors()[0];
  }
}

TEST_F(Profile, PowerSetterAddsToTheTotalAndAnnouncesTheBalance) {
  CurrentUser user;
  std::vector<std::string> announced;
  // OnChangePower is static while the callback refers to a local vector, so it has to be
  // unsubscribed before the test returns.
  auto id = CurrentUser::OnChangePower.Subscribe([&](const BigInteger& v) { announced.push_back(v.ToString()); });
  user.power(100);
  // Setting the same balance again still adds the full value to the total, not the difference: 100
  // + 100 = 200 while the balance stays 100.
  user.power(100);
  EXPECT_EQ(user.TotalPower(), BigInteger(200));
  user.power(-50);  // a negative balance leaves the total alone
  EXPECT_EQ(user.TotalPower(), BigInteger(200));
  // The setter lets a negative balance stand. It is the reading of a stored profile that sets one
  // aside.
  EXPECT_EQ(user.power(), BigInteger(-50));
  user.power(0);
  EXPECT_EQ(user.TotalPower(), BigInteger(200));
  // The total's own setter replaces the value instead of adding to it, and it announces nothing:
  // the list below holds only the four balance changes.
  user.TotalPower(BigInteger(7));
  EXPECT_EQ(user.TotalPower(), BigInteger(7));
  EXPECT_EQ(announced, (std::vector<std::string>{"100", "100", "-50", "0"}));
  CurrentUser::OnChangePower.Unsubscribe(id);
}

// The smallest nested object. Fields() pairs each JSON name with a member pointer, which is all
// the reader and writer need to handle the type.
struct Tier {
  int levelIndex = 0;
  static constexpr auto Fields() { return std::make_tuple(DataField("levelIndex", &Tier::levelIndex)); }
};

// Brings together the kinds of member a data object can hold here: integers of two widths, bool,
// float, text, a list, an optional object and a list of objects.
struct BoardSave {
  int purchasedItem = 0;
  long long spawnTime = 0;
  int lastChipLevel = 0;
  bool locked = false;
  float rate = 0;
  std::string label;
  std::vector<int> levels;
  std::optional<Tier> tier;
  std::vector<Tier> tiers;
  // The order of this tuple is the order of the members in the JSON text, so moving a line changes
  // what is written and breaks the exact comparison below.
  static constexpr auto Fields() {
    return std::make_tuple(DataField("purchasedItem", &BoardSave::purchasedItem),
                           DataField("spawnTime", &BoardSave::spawnTime),
                           DataField("lastChipLevel", &BoardSave::lastChipLevel), DataField("locked", &BoardSave::locked),
                           DataField("rate", &BoardSave::rate), DataField("label", &BoardSave::label),
                           DataField("levels", &BoardSave::levels), DataField("tier", &BoardSave::tier),
                           DataField("tiers", &BoardSave::tiers));
  }
};

TEST_F(Profile, DataObjectsAreCompactJsonInDeclarationOrder) {
  // SaveDataObject and GetDataObject are static and work on this user, so it has to exist before
  // either is called.
  CurrentUser::main = std::make_unique<CurrentUser>();
  EXPECT_FALSE(CurrentUser::GetDataObject<BoardSave>("BoardSaveKey").has_value());
  EXPECT_TRUE(CurrentUser::main->myInventory.Contains("BoardSaveKey"));  // the read created it empty

  BoardSave save;
  save.purchasedItem = 3;
  // Far above the 32-bit range, so the value survives only if it is written and read as a 64-bit
  // integer.
  save.spawnTime = 638000000000000000;
  save.lastChipLevel = 12;
  save.rate = 0.1f;
  save.label = "a\"b";
  save.levels = {1, 2};
  save.tiers = {{4}, {5}};
  CurrentUser::SaveDataObject("BoardSaveKey", save);
  // The float comes out as 0.1 rather than the longer digits of its double value, and the optional
  // that was never set is written as null.
  EXPECT_EQ((*CurrentUser::main)["BoardSaveKey"].value(),
            R"({"purchasedItem":3,"spawnTime":638000000000000000,"lastChipLevel":12,"locked":false,"rate":0.1,)"
            R"("label":"a\"b","levels":[1,2],"tier":null,"tiers":[{"levelIndex":4},{"levelIndex":5}]})");
  // A bare list needs no Fields(); it becomes a JSON array at the top level.
  CurrentUser::SaveDataObject("Levels", std::vector<int>{3, 1});
  EXPECT_EQ((*CurrentUser::main)["Levels"].value(), "[3,1]");

  auto back = CurrentUser::GetDataObject<BoardSave>("BoardSaveKey");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->spawnTime, save.spawnTime);
  EXPECT_EQ(back->levels, save.levels);
  EXPECT_FALSE(back->tier);
  ASSERT_EQ(back->tiers.size(), 2u);
  EXPECT_EQ(back->tiers[1].levelIndex, 5);

  // Older saves: missing members keep defaults, unknown ones are ignored, names match without case.
  (*CurrentUser::main)["old"] = R"({"LastChipLevel":4,"extra":1,"tier":{"levelIndex":2}})";
  auto old = CurrentUser::GetDataObject<BoardSave>("old");
  ASSERT_TRUE(old);
  EXPECT_EQ(old->lastChipLevel, 4);
  EXPECT_EQ(old->purchasedItem, 0);
  ASSERT_TRUE(old->tier);
  EXPECT_EQ(old->tier->levelIndex, 2);

  (*CurrentUser::main)["null"] = "null";
  // A stored JSON null means no object, just like an absent key. It is not an error, unlike the
  // texts below.
  EXPECT_FALSE(CurrentUser::GetDataObject<BoardSave>("null"));
  // In turn: a cut-off document, text where a list belongs, a fraction for an int, and a number
  // for a bool. Damage like this throws instead of yielding a half-filled object.
  for (const char* bad : {"{", R"({"levels":"x"})", R"({"purchasedItem":1.5})", R"({"locked":1})"}) {
    (*CurrentUser::main)["bad"] = bad;
    EXPECT_THROW(CurrentUser::GetDataObject<BoardSave>("bad"), DataObjectError) << bad;
  }
}

// Numbers are read the way ordinary decimal int parsing reads them; one that still cannot be read
// costs only its own entry, which reads as 0, and the stored text is kept aside. A count below 0
// reads, and is then set aside as out of range (one error more).
TEST_F(Profile, AnUnreadableNumberCostsOnlyItsOwnEntry) {
  struct Case {
    const char* count;
    int expected;
    bool readable;
  };
  // The limits are tested from both sides: 2147483647 is read and 2147483648 is not. " -12 " and
  // "-2147483648" are readable, yet 0 is expected because a count below zero is then set aside.
  const Case cases[] = {
      {"+5", 5, true},          {" -12 ", 0, true},    {"007", 7, true},
      {"2147483647", INT_MAX, true}, {"-2147483648", 0, true},
      {"2147483648", 0, false}, {"-2147483649", 0, false}, {"99999999999999999999", 0, false},
      {"5x", 0, false},         {"+-5", 0, false},       {"", 0, false},
  };
  for (const Case& c : cases) {
    test_support::LogCapture log;
    const std::string text = std::string("<user score=\"+3\"><inventory><item item=\"3\" count=\"") + c.count +
                             "\"/><item item=\"1\" count=\"9\"/></inventory><myinventory>"
                             "<item item=\"power\" count=\"777\"/></myinventory></user>";
    Preferences::Instance().SetString(UserUtils::userSaveKey, text);
    // The key would otherwise survive from an earlier case, and the last check of the loop asks
    // whether this very read set it.
    Preferences::Instance().DeleteKey(std::string(UserUtils::damagedSaveKey));
    auto user = UserUtils::ReadProfileFromDevice();
    ASSERT_TRUE(user) << c.count;
    EXPECT_EQ((*user)[ItemID::Spin], c.expected) << c.count;
    EXPECT_EQ((*user)[ItemID::Diamond], 9) << c.count;
    EXPECT_EQ(user->score, 3) << c.count;
    EXPECT_EQ(user->power(), BigInteger(777)) << c.count;
    // "-2147483649" has a minus sign but cannot be read, so it must count as unreadable and not as
    // below zero.
    const bool belowZero = std::string_view(c.count).find('-') != std::string_view::npos && c.readable;
    // "007" gives no error, " -12 " one for its range, and "5x" one for being unreadable.
    EXPECT_EQ(log.errors().size(), c.readable && !belowZero ? 0u : 1u) << c.count;
    if (!c.readable && !log.errors().empty()) {
      EXPECT_NE(log.errors()[0].find(std::string("\"") + c.count + "\""), std::string::npos) << log.errors()[0];
    }
    // The document is kept under damagedSaveKey only when a number could not be read. A count that
    // is merely out of range leaves this key alone.
    EXPECT_EQ(Preferences::Instance().HasKey(std::string(UserUtils::damagedSaveKey)), !c.readable) << c.count;
  }
}

// An object with a single member of type T, so that one JSON number can be tried against different
// integer widths.
template <class T>
struct Whole {
  T v{};
  static constexpr auto Fields() { return std::make_tuple(DataField("v", &Whole::v)); }
};

// The member read from {"v": number}; none when it is refused.
template <class T>
std::optional<T> ReadWhole(const std::string& number) {
  try {
    // The number is pasted in as it stands, so it keeps its exact spelling, such as a trailing
    // ".0".
    return FromDataJson<Whole<T>>("{\"v\":" + number + "}")->v;
  } catch (const DataObjectError&) {
    return std::nullopt;
  }
}

// Whole numbers written with a fraction read only when they fit the member exactly; at the edges
// of a 64-bit member a double can look in range and not be.
TEST(DataObjectNumbers, AFractionalWholeNumberReadsOnlyInsideTheMembersRange) {
  struct Case {
    const char* number;
    std::optional<long long> asLong;
    std::optional<int> asInt;
  };
  // The minimum has no literal of its own: in C++ the digits are read first, as a positive number
  // that does not fit, and only then negated.
  constexpr long long kLongMin = std::numeric_limits<long long>::min();
  constexpr int kIntMin = std::numeric_limits<int>::min();
  // Just below 2^63 doubles lie 1024 apart, so 9223372036854774784 is the largest that fits, and
  // 9223372036854775807.0 rounds up to 2^63. Going down, -2^63 itself fits, and the next double is
  // 2048 lower and is refused.
  const Case cases[] = {
      {"9223372036854775807.0", std::nullopt, std::nullopt},  // the double is 2^63
      {"9223372036854774784.0", 9223372036854774784, std::nullopt},
      {"-9223372036854775808.0", kLongMin, std::nullopt},
      {"-9223372036854777856.0", std::nullopt, std::nullopt},
      {"1e999", std::nullopt, std::nullopt},
      {"2147483647.0", 2147483647, 2147483647},
      {"2147483648.0", 2147483648, std::nullopt},
      {"-2147483648.0", -2147483648LL, kIntMin},
      {"-2147483649.0", -2147483649LL, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadWhole<long long>(c.number), c.asLong) << c.number;
    EXPECT_EQ(ReadWhole<int>(c.number), c.asInt) << c.number;
  }
}

// A damaged stored profile is kept aside; the backup's profile is used when it can be read.
class DamagedProfile : public Profile {
 protected:
  // Each call writes the preferences file and turns the previous one into the backup, so the order
  // of calls decides which text is current and which is the backup. A failed assertion leaves only
  // this helper, not the test that called it.
  void StoreAndFlush(const std::string& text) {
    Preferences::Instance().SetString(UserUtils::userSaveKey, text);
    ASSERT_TRUE(Preferences::Instance().Save());
  }
  // Reads the profile and expects a fresh one, the damaged text kept, and one error naming the
  // reason. It counts all errors captured so far, so a test can use it only once, with no error
  // logged before.
  void ExpectNewProfileKeeping(const std::string& damaged, const std::string& reason) {
    auto user = UserUtils::ReadProfileFromDevice();
    // 20000 marks a really new profile. One that was read with a spoilt balance would show 0
    // instead.
    EXPECT_EQ(user->power(), BigInteger(20000));
    EXPECT_EQ(user->TotalPower(), BigInteger(20000));
    EXPECT_EQ(Preferences::Instance().GetString(UserUtils::damagedSaveKey), damaged);
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_NE(log.errors()[0].find(reason), std::string::npos) << log.errors()[0];
    EXPECT_NE(log.errors()[0].find("so a new profile was started"), std::string::npos) << log.errors()[0];
  }
  // Members of the base class are built first and destroyed last, so the capture begins after the
  // data folder exists and ends before it goes away.
  test_support::LogCapture log;
};

TEST_F(DamagedProfile, GarbageWithAGoodBackupRestoresTheBackup) {
  auto good = UserUtils::NewProfile();
  // 777 differs from both the 20000 of a new profile and the 0 of a damaged balance, so it can
  // only come from the backup.
  good->power(777);
  (*good)[ItemID::Spin] = 4;
  const std::string goodXml = UserUtils::ProfileXml(*good);
  StoreAndFlush(goodXml);
  StoreAndFlush("<user score=\"12\"><inventory>");  // the previous file becomes prefs.json.bak
  folder.Reopen();

  auto user = UserUtils::ReadProfileFromDevice();
  EXPECT_EQ(user->power(), BigInteger(777));
  EXPECT_EQ((*user)[ItemID::Spin], 4);
  EXPECT_EQ(Preferences::Instance().GetString(UserUtils::damagedSaveKey), "<user score=\"12\"><inventory>");
  // The restored text is put back under the main key as well, so the damaged text is not written
  // out again.
  EXPECT_EQ(Stored(), goodXml);  // the next flush keeps the restored profile
  ASSERT_EQ(log.errors().size(), 1u);
  EXPECT_NE(log.errors()[0].find("not XML"), std::string::npos) << log.errors()[0];
  EXPECT_NE(log.errors()[0].find("restored the profile from the preferences' backup"), std::string::npos);
}

TEST_F(DamagedProfile, WithoutABackupANewProfileStartsAndTheTextIsKept) {
  StoreAndFlush("<user><inventory><item item=\"1\"/>");  // the first save leaves no backup
  folder.Reopen();
  ExpectNewProfileKeeping("<user><inventory><item item=\"1\"/>", "there is no backup");
}

TEST_F(DamagedProfile, WithADamagedBackupToo) {
  StoreAndFlush("not xml");
  // This is well-formed XML, but its root is not a user, so it is no profile either. The backup
  // holds "not xml", and only the current text is expected to be kept.
  StoreAndFlush("<inventory/>");
  folder.Reopen();
  ExpectNewProfileKeeping("<inventory/>", "the backup's profile cannot be read either");
}

TEST_F(DamagedProfile, AnotherDamagedTextDoesNotReplaceTheOneKeptBefore) {
  Preferences::Instance().SetString(UserUtils::damagedSaveKey, "first");
  StoreAndFlush("second");
  folder.Reopen();
  // Called only for its effect on the stored keys; the returned profile is not needed.
  UserUtils::ReadProfileFromDevice();
  EXPECT_EQ(Preferences::Instance().GetString(UserUtils::damagedSaveKey), "first");
  // The first free key is taken by "first", so the newer text goes under the same key with ".2"
  // added, and both remain.
  EXPECT_EQ(Preferences::Instance().GetString(std::string(UserUtils::damagedSaveKey) + ".2"), "second");
}

}  // namespace
}  // namespace chipmerge
