#include "services/SandboxAdProvider.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "services/AdsFixture.h"

namespace chipmerge {
namespace {

using testing::AdsTest;

TEST(AdFillSetting, ReadsTheFourWordsInAnyLetterCase) {
  struct Case {
    const char* text;
    std::optional<AdFill> fill;
  } cases[] = {
      {"fill", AdFill::Fill}, {"Skip", AdFill::Skip}, {"FAIL", AdFill::Fail}, {"none", AdFill::None},
      {"", std::nullopt},     {"filled", std::nullopt}, {"no", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseAdFill(c.text), c.fill);
    if (c.fill) {
      EXPECT_EQ(ParseAdFill(AdFillName(*c.fill)), c.fill);
    }
  }
}

// A rewarded advertisement on its page, with the phrases of the game.
class AdPage : public AdsTest {
 protected:
  void SetUp() override {
    Build({.localization = true});
    LocalizationAssistant::main->LearnLanguage(Language::English);
    StartUp();
    LoadRewarded();
  }
  std::string Countdown() const { return page->countdown->text; }
  bool Shown(const char* name) const { return engine.Find(name) != nullptr; }
};

TEST_F(AdPage, TheCountdownRunsOnUnscaledTimeThenTheViewerMayClose) {
  engine.time().timeScale = 0;  // a page that pauses the game does not pause the advertisement
  std::vector<bool> answers;
  ads->ShowRewardedAds([&](bool watched) { answers.push_back(watched); });
  ASSERT_TRUE(Shown("AdPage"));
  EXPECT_EQ(Countdown(), "Reward in 5");
  EXPECT_TRUE(Shown("AdSkip"));
  EXPECT_FALSE(Shown("AdClose"));

  RunSeconds(1.05);
  EXPECT_EQ(Countdown(), "Reward in 4");
  LocalizationAssistant::main->LearnLanguage(Language::Korean);
  RunSeconds(1);
  EXPECT_EQ(Countdown(), "3초 후 보상 지급");
  LocalizationAssistant::main->LearnLanguage(Language::English);

  page->backKey->Click();  // the back key cannot leave a rewarded advertisement before its end
  EXPECT_TRUE(page->IsShowing());
  RunSeconds(3);
  EXPECT_EQ(Countdown(), "Reward granted");
  EXPECT_TRUE(Shown("AdClose"));
  EXPECT_FALSE(Shown("AdSkip"));
  EXPECT_TRUE(answers.empty());  // the viewer decides when it ends

  page->backKey->Click();  // now it closes, as the close button does
  EXPECT_FALSE(Shown("AdPage"));
  EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST_F(AdPage, OnePageShowsOneAdvertisementAtATime) {
  ads->ShowRewardedAds(nullptr);
  ASSERT_TRUE(page->IsShowing());
  std::vector<AdShowResult> results;
  page->Present(AdFormat::Interstitial, false, [&](AdShowResult r) { results.push_back(r); });
  EXPECT_EQ(results, std::vector<AdShowResult>{AdShowResult::Failed});
  EXPECT_EQ(page->format(), AdFormat::Rewarded);
}

TEST_F(AdPage, TheNetworkGoingAwayTakesItsAdvertisementAndItsAnswersWithIt) {
  int answers = 0;
  ads->ShowRewardedAds([&](bool) { ++answers; });
  ads->CountOfReadyAds(AdType::Regular);  // ready already: no load
  ads->LoadNonRewardAds([&](bool) { ++answers; });  // an answer on its way
  ASSERT_TRUE(page->IsShowing());
  engine.Destroy(ads->gameObject());
  engine.RunFrame();
  EXPECT_FALSE(Shown("AdPage"));
  RunSeconds(SandboxAdProvider::kLoadSeconds + page->rewardSeconds);
  EXPECT_EQ(answers, 0);
  EXPECT_EQ(engine.RoutineCount(), 0u);
}

}  // namespace
}  // namespace chipmerge
