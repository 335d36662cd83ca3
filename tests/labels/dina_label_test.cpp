/*
 * Checks the text DinaLabel writes for its words, for item counts and for localized phrases, in
 * English and in Korean. The fixture saves a known profile, fixes the device clock and loads the
 * main scene from them, so the values come from the game's own managers. A test then sets state
 * through those managers, builds labels or opens pages, and compares the text. Time is moved on
 * with Seconds, which runs frames, so values compared with no such call between them belong to the
 * same moment. Profile, clock and managers are reached through statics, so each test builds the
 * engine anew and takes it down again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/ChipManager.h"
#include "board/ItemCounter.h"
#include "boosters/AdsBooster.h"
#include "boosters/PermanentBooster.h"
#include "boosters/BoosterPages.h"
#include "boosters/TemporaryMoneyBooster.h"
#include "boosters/TurboManager.h"
#include "core/BInterger.h"
#include "core/CurrentUser.h"
#include "core/DataObject.h"
#include "core/TrueTime.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/platform/DateTime.h"
#include "engine/render/Label.h"
#include "engine/render/TextRenderer.h"
#include "labels/DinaLabel.h"
#include "minigame/MiniGamePigManager.h"
#include "rewards/SpinWheelAssistant.h"
#include "scenes/Scenes.h"
#include "services/MyAdvertising.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "ui/LanguageAssetAssistant.h"
#include "ui/LocalizationAssistant.h"
#include "ui/UIAssistant.h"

namespace chipmerge {
namespace {

const engine::DateTime kStart = *engine::DateTime::ParseIso8601("2026-12-23T08:00:00Z");

// The main scene as the game builds it, from a profile at board level 3 with the power booster at
// its third row, the offline booster at its second and the first two buildings bought.
class Labels : public ::testing::Test {
 protected:
  // The order matters: the profile has to be saved and the clock fixed before the scene is loaded,
  // because the expected values in the tests follow from both.
  Labels() {
    MyAdvertising::SetConnectionCheckUrl("");
    CurrentUser seed;
    ChipManager::SaveData record;
    record.lastChipLevel = 3;
    // Thirty days after the fixed start, far beyond the few seconds of frames a test runs.
    record.spawnTime = engine::DateTime(kStart.AddDays(30).ticks, engine::DateTimeKind::Utc).ToBinary();
    seed.SetText(ChipManager::kSaveKey, ToDataJson(record));
    // Levels count from zero, so 2 is the third row: it reads as 20.0% now and 30.0% next. The
    // offline booster's 1 reads as 25.0% and 50.0%.
    seed.SetText(PermanentBooster::kPowerSaveKey, ToDataJson(BoostData{2}));
    seed.SetText(PermanentBooster::kOfflineEarnSaveKey, ToDataJson(BoostData{1}));
    // One bought step in each of two buildings is what the tests later read as "2 of 16 built" and
    // +20%.
    seed.SetIntValue("BuildingBoostInfo0", 1);
    seed.SetIntValue("BuildingBoostInfo1", 1);
    seed.Save();

    TrueTime::Reset();
    engine::DeviceClock::SetFixedStart(kStart);
    engine_ = std::make_unique<engine::Engine>();
    engine_->AddSystem<engine::AudioSystem>(engine::AudioOutput::Dummy);
    scenes::RegisterScenes(*engine_);
    engine_->LoadScene(scenes::kMainScene);
    Seconds(3);
  }
  // The engine goes first, while the profile it was playing still exists. The statics are cleared
  // after it, or the next test would start with this one's profile and clock.
  ~Labels() override {
    engine_->QuitNow();
    engine_.reset();
    CurrentUser::main = nullptr;
    TrueTime::Reset();
    engine::DeviceClock::ResetToSystem();
  }

  // Sixty frames make a second. The added half rounds to the nearest frame, so a product that
  // falls a hair short of a whole number loses none: 0.2 gives 12 frames.
  void Seconds(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) engine_->RunFrame();
  }
  // The profile the running scene plays with, not the one the constructor seeded and saved.
  CurrentUser& user() { return *CurrentUser::main; }

  // A label on an interface text of its own showing `text` with the masks.
  DinaLabel& Make(std::string text, std::vector<DinaLabel::Mask> masks) {
    // The text and masks are set after the component is added, so UpdateLabel is called by hand
    // and the result can be read without running a frame. A test that changes the label's fields
    // afterwards must call it again.
    engine::GameObject& go = engine_->CreateObject("Label");
    go.AddComponent<engine::Label>();
    auto& label = go.AddComponent<DinaLabel>();
    label.text = std::move(text);
    label.masks = std::move(masks);
    label.UpdateLabel();
    return label;
  }
  // The brackets stay around the value, so a diamond count of 42 reads "<42>" and a stray blank or
  // a lost neighbour of the placeholder would show.
  std::string Word(const std::string& word) { return Make("<{w}>", {{"w", word}}).uiText->text; }

  // Declared before the log and the engine, so it is made before the constructor saves the profile
  // and goes away after both of them.
  test_support::TempDataFolder folder;
  test_support::LogCapture log;  // from before the scene is built
  std::unique_ptr<engine::Engine> engine_;
};

TEST_F(Labels, EveryWordShowsItsValueInItsFormat) {
  user()[ItemID::Diamond] = 42;
  user()[ItemID::Spin] = 3;
  user()[ItemID::MinigamePig] = 4;
  AdsBooster::main->SetMoneyBuster();
  AdsBooster::main->SetSpeedBuster();
  // 7205 seconds; the two seconds of frames below leave 7203, which the table expects as "2:0:3".
  // The spin timer, set at the same moment, goes from two hours to "01:59:58".
  ASSERT_TRUE(TemporaryMoneyBooster::main->AddBoosterTime(2 * 3600 + 5));
  SpinWheelAssistant::main->spinTask->SetNextTime();
  MiniGamePigManager::main->task->SetNextTime();
  Seconds(2);  // the temporary booster's grant is committed within a second
  // Set after the last frames, so nothing the scene does in a frame can move the amounts before
  // they are compared. The display cuts and does not round: 1234567 reads "1.234 M", not 1.235.
  user().power(BigInteger(1234567));
  user().TotalPower(BigInteger(20000));

  // Each word as it reads in English and in Korean (one text: the same in both).
  const struct {
    const char* word;
    std::string english;
    std::string korean;
  } cases[] = {
      {"ProductName", "Chip Merge", ""},
      {"ProductCompany", "Velmora", ""},
      {"ProductVersion", engine::Application::version(), ""},
      {"Total Power", "1.234 M", ""},
      {"MoneyBusterTime", AdsBooster::main->GetMoneyBusterTime(), ""},
      {"SpeedBusterTime", AdsBooster::main->GetSpeedBusterTime(), ""},
      {"spine count", "3", ""},
      {"mini pig count", "4", ""},
      {"diamond", "42", ""},
      {"refill spine Time", "01:59:58", ""},
      {"refill pig Time", MiniGamePigManager::main->task->GetTimer(), ""},
      {"TempMoneyBoosterTime", "2:0:3", ""},
      {"OfflineEarnings Boost", "25.0%", ""},
      {"Permant Power Boost", "20.0%", ""},
      {"Building Boost", "20%", ""},
      // money boost 50 % + temporary 50 % + power booster 20 % + buildings 20 %
      {"TotalPowerBoosterRate", "140.0%", ""},
      {"lastchipPower", BInterger::FormattedValue(ChipManager::main->lChipInfos[2].power, 3), ""},
      {"Chip Total Power", BInterger::FormattedValue(ChipManager::main->totalPower, 3), ""},
      {"Time Warp Power Per Sec", BInterger::FormattedValue(ChipManager::main->timeWarpPowerPerSec, 3), ""},
      {"TotalEarnPower", "20.000 K", ""},
      {"LastChipLevel", "Lv.3", ""},
      {"Day", "Day", "일차"},
      {"Cur Language", "English", "한글"},
      {"Power Booster Level", "2", ""},
      {"Power Booster Next Rate", "30.0%", ""},
      {"Offline Booster Level", "1", ""},
      {"Offline Booster Rate", "25.0%", ""},
      {"Offline Booster Next Rate", "50.0%", ""},
      {"Money Booster Level", "1", ""},
      {"Speed Booster Level", "1", ""},
      {"Money Booster Span", "30 minutes", "30분"},
      {"Speed Booster Span", "5 minutes", "5분"},
      {"Buildings Built", "2", ""},
      {"Buildings Total", "16", ""},
      {"Turbo Level", "1", ""},
      {"Turbo Item Rate", "50.0%", ""},
      {"Turbo Rate", "0.0%", ""},  // no tap yet
      {"Turbo Power Per Sec", BInterger::FormattedValue(TurboManager::main->tPower, 3), ""},
  };
  // No frame runs from here on, so the timer texts taken while the table was built still hold in
  // both passes.
  for (const Language language : {Language::English, Language::Korean}) {
    LocalizationAssistant::main->LearnLanguage(language);
    for (const auto& c : cases) {
      const std::string& shows = language == Language::Korean && !c.korean.empty() ? c.korean : c.english;
      EXPECT_EQ(Word(c.word), "<" + shows + ">") << c.word << (language == Language::Korean ? " in Korean" : "");
    }
  }
  // The timers run: none of them reads as idle.
  for (const char* timer : {"MoneyBusterTime", "SpeedBusterTime", "refill pig Time"})
    EXPECT_NE(Word(timer).find(':'), std::string::npos) << timer;
  // Ties the table to the label's word list: a new word fails here until it has a row.
  EXPECT_EQ(DinaLabel::words.size(), std::size(cases));
}

TEST_F(Labels, ARunLengthReadsAsAPlayerSaysIt) {
  const struct {
    // Units that are zero are left out and a one takes the singular: 7261 is 2 * 3600 + 60 + 1, "2
    // hours 1 minute 1 second". A negative length reads like zero.
    int seconds;
    const char* english;
    const char* korean;
  } cases[] = {
      {0, "0 seconds", "0초"},
      {1, "1 second", "1초"},
      {330, "5 minutes 30 seconds", "5분 30초"},
      {1800, "30 minutes", "30분"},
      {3600, "1 hour", "1시간"},
      {5400, "1 hour 30 minutes", "1시간 30분"},
      {7261, "2 hours 1 minute 1 second", "2시간 1분 1초"},
      {-5, "0 seconds", "0초"},
  };
  for (const auto& c : cases) {
    LocalizationAssistant::main->LearnLanguage(Language::English);
    EXPECT_EQ(DinaLabel::SpanWord(c.seconds), c.english) << c.seconds;
    LocalizationAssistant::main->LearnLanguage(Language::Korean);
    EXPECT_EQ(DinaLabel::SpanWord(c.seconds), c.korean) << c.seconds;
  }
}

// The pages' own labels: the Boosts place's status lines and a free booster's effect sentence
// follow the language and the booster's state.
TEST_F(Labels, TheBoostPagesShowTheirLiveValuesInEitherLanguage) {
  // A missing object gives a text naming its path, so the comparison fails with a readable message
  // instead of following a null pointer.
  auto text = [&](const std::string& path) {
    engine::GameObject* found = engine_->Find("UI/" + path);
    return found ? found->GetComponent<engine::Label>()->text : "(" + path + " not shown)";
  };
  auto status = [&](const std::string& row) { return text("BoostsPanel/Card/List/Content/" + row + "/Status"); };
  UIAssistant::main->ShowPage(kBoostsPage);
  Seconds(1);
  EXPECT_EQ(status("Power"), "Lv.2 · +20.0%");
  EXPECT_EQ(status("Offline"), "Lv.1 · +25.0%");
  EXPECT_EQ(status("Money"), "Free with an ad · Lv.1");
  EXPECT_EQ(status("Buildings"), "2 of 16 built · +20%");
  EXPECT_EQ(status("Turbo"), "Lv.1 · +50.0%");
  AdsBooster::main->SetMoneyBuster();
  // The page stays open: twelve frames are enough for its status line to notice that the booster
  // has started.
  Seconds(0.2);
  EXPECT_EQ(status("Money"), "Running · " + AdsBooster::main->GetMoneyBusterTime() + " left");
  // The texts are read right after the switch with no frame between, so the open page must rewrite
  // its labels during the call.
  LocalizationAssistant::main->LearnLanguage(Language::Korean);
  EXPECT_EQ(status("Power"), "레벨 2 · +20.0%");
  // The Korean phrase puts the total before the built count, the reverse of "2 of 16", so each
  // number must follow its item in the phrase and not the order of the text.
  EXPECT_EQ(status("Buildings"), "16개 중 2개 건설 · +20%");
  EXPECT_EQ(status("Money"), "진행 중 · " + AdsBooster::main->GetMoneyBusterTime() + " 남음");

  UIAssistant::main->ShowPage(kSpeedBoosterPage);
  Seconds(1);
  EXPECT_EQ(text("SpeedBoosterPanel/Card/Effect"), "5분 동안 칩이 두 배 자주 떨어져요.");
  EXPECT_EQ(text("SpeedBoosterPanel/Card/Level"), "레벨 1");
  LocalizationAssistant::main->LearnLanguage(Language::English);
  EXPECT_EQ(text("SpeedBoosterPanel/Card/Effect"), "Chips drop twice as often for 5 minutes.");
  EXPECT_EQ(text("SpeedBoosterPanel/Card/Level"), "Lv.1");

  UIAssistant::main->ShowPage(kPowerBoosterPage);
  Seconds(1);
  EXPECT_EQ(text("PowerBoosterPanel/Card/Level"), "Lv.2");
  EXPECT_EQ(text("PowerBoosterPanel/Card/Now/Rate"), "20.0%");
  EXPECT_EQ(text("PowerBoosterPanel/Card/Next/Rate"), "30.0%");
  // Every label found its words, also those built before any label woke.
  EXPECT_EQ(log.Texts(engine::LogLevel::Error), std::vector<std::string>{});
}

TEST_F(Labels, ItemMasksReadTheCountOrSayWhatIsWrongWithTheirKey) {
  user()[ItemID::Diamond] = 42;
  user()[ItemID::MinigamePig] = 5;
  const struct {
    // A key needs "item", a colon and a name. If that form is broken or a side is empty the label
    // shows {N/A}; if the form is right but no item kind has the name, it shows {WrongKey}.
    const char* key;
    const char* shows;
  } cases[] = {
      {"item:Diamond", "42"},
      {"item:MinigamePig", "5"},
      {"item:Emerald", "{WrongKey}"},
      {"item:diamond", "{WrongKey}"},  // names are spelled as the item kinds are
      {"thing:Diamond", "{N/A}"},
      {"itemDiamond", "{N/A}"},
      {"item:", "{N/A}"},
      {":Diamond", "{N/A}"},
  };
  for (const auto& c : cases) {
    // The key is also the placeholder, so "x{item:Diamond}x" becomes "x42x".
    DinaLabel::Mask mask(c.key);
    mask.item = true;
    EXPECT_EQ(Make(std::string("x{") + c.key + "}x", {mask}).uiText->text, std::string("x") + c.shows + "x") << c.key;
  }
}

TEST_F(Labels, MasksApplyInOrderEveryPlaceholderOnceAndTheFirstOfTwoSameKeysWins) {
  user()[ItemID::Diamond] = 7;
  EXPECT_EQ(Make("No {masks} here", {}).uiText->text, "No {masks} here");
  // The first mask fills both places of {d} with 7, which leaves the second mask of that key
  // nothing to replace.
  EXPECT_EQ(Make("{d} and {d}, {s}", {{"d", "diamond"}, {"d", "Cur Language"}, {"s", "LastChipLevel"}}).uiText->text,
            "7 and 7, Lv.3");

  // A localized label reads its phrase; its masks fill the phrase's items.
  DinaLabel& phrase = Make("", {{"0", "diamond"}});
  // Make has already written the empty text once, so the phrase appears only after the further
  // UpdateLabel below.
  phrase.localized = true;
  phrase.key = "Text/Count";
  phrase.UpdateLabel();
  EXPECT_EQ(phrase.uiText->text, "X 7");
}

TEST_F(Labels, LabelsFollowCounterRefreshesAndTheLanguageButNotEveryChangeWithoutAPeriod) {
  user()[ItemID::Spin] = 3;
  DinaLabel& tokens = Make("", {{"0", "spine count"}});
  tokens.localized = true;
  tokens.key = "SpinWheel/Tokens";
  tokens.UpdateLabel();
  engine::GameObject& world = engine_->CreateObject("World");
  // A text in the world in place of an interface label: DinaLabel has to write to either kind.
  auto& worldText = world.AddComponent<engine::TextRenderer>();
  auto& language = world.AddComponent<DinaLabel>();
  language.text = "{l}";
  language.masks = {DinaLabel::Mask("l", "Cur Language")};
  language.UpdateLabel();
  Seconds(0.1);
  EXPECT_EQ(tokens.uiText->text, "Free spins: 3");
  EXPECT_EQ(worldText.text, "English");

  user()[ItemID::Spin] = 2;
  Seconds(1);
  EXPECT_EQ(tokens.uiText->text, "Free spins: 3");  // no period: it waits for a refresh
  // The refresh rewrites the label within the call, since the next check runs no frame.
  ItemCounter::RefreshAll();
  EXPECT_EQ(tokens.uiText->text, "Free spins: 2");

  LocalizationAssistant::main->LearnLanguage(Language::Korean);
  EXPECT_EQ(tokens.uiText->text, Phrase("SpinWheel/Tokens", 2));
  // The line above would also hold if the switch had done nothing and both sides were still
  // English; this rules that out.
  EXPECT_NE(tokens.uiText->text, "Free spins: 2");
  EXPECT_EQ(worldText.text, "한글");
  EXPECT_EQ(tokens.uiText->font, GlobalFonts::GetFontAsset(Language::Korean));
  EXPECT_EQ(worldText.font, GlobalFonts::GetFontAsset(Language::Korean));
  LocalizationAssistant::main->LearnLanguage(Language::English);
  EXPECT_EQ(worldText.text, "English");
}

TEST_F(Labels, ATimerLabelTicksDownOnItsPeriodAndShowsTheStateThePhraseSays) {
  AdsBooster::main->SetMoneyBuster();
  DinaLabel& timer = Make("", {{"0", "MoneyBusterTime"}});
  timer.localized = true;
  timer.key = "Free Booster/TimeLeft";
  // The flag and the period together let the label refresh itself; the label without them in the
  // test above kept its old count for a whole second.
  timer.update = true;
  timer.delay = kTimerPeriod;
  timer.UpdateLabel();
  const std::string first = timer.uiText->text;
  EXPECT_EQ(first, "Time left: " + AdsBooster::main->GetMoneyBusterTime());
  Seconds(2);
  const std::string later = timer.uiText->text;
  EXPECT_EQ(later, "Time left: " + AdsBooster::main->GetMoneyBusterTime());
  EXPECT_NE(later, first);
  // The seconds count down by two (none of the runs here ends within a minute).
  const auto seconds = [](const std::string& text) { return std::stoi(text.substr(text.rfind(':') + 1)); };
  // Adding 60 before the remainder covers a minute boundary: from 00 to 58 gives (0 - 58 + 60) %
  // 60 = 2.
  EXPECT_EQ((seconds(first) - seconds(later) + 60) % 60, 2);
}

}  // namespace
}  // namespace chipmerge
