#pragma once
// A test fixture: the whole main scene on a level-6 profile with no reward due.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "board/ChipManager.h"
#include "board/ChipStore.h"
#include "core/CurrentUser.h"
#include "core/DataObject.h"
#include "core/TrueTime.h"
#include "engine/core/Engine.h"
#include "engine/platform/DateTime.h"
#include "engine/ui/Button.h"
#include "rewards/LevelUpRewardManager.h"
#include "scenes/Scenes.h"
#include "services/MyAdvertising.h"
#include "services/SandboxAdProvider.h"
#include "support/TempFolder.h"
#include "ui/UIAssistant.h"

namespace chipmerge::testing {

// The main scene as a player meets it: a level-6 profile with no reward due, on our sandbox network.
//
//   TEST_F(LevelSixBoard, Something) { Start(false); VisitStore(); ... }
class LevelSixBoard : public ::testing::Test {
 protected:
  // hintsSeen: the first session's hints were shown before.
  void Start(bool hintsSeen) {
    TrueTime::Reset();
    engine::DeviceClock::SetFixedStart(kStart);
    MyAdvertising::SetConnectionCheckUrl(MyAdvertising::kNoCheck);
    MyAdvertising::CallNonRewardAds = 0;
    CurrentUser seed;
    ChipManager::SaveData record;
    record.lastChipLevel = 6;
    record.spawnTime = engine::DateTime(kStart.AddDays(30).ticks, engine::DateTimeKind::Utc).ToBinary();
    seed.SetText(ChipManager::kSaveKey, ToDataJson(record));
    seed.SetText("DailyRewardtime", kStart.AddDays(1).ToTicksText());
    seed.SetText(LevelUpRewardManager::kSaveKey, "5");  // level 6's reward is had; level 7's would be next
    if (hintsSeen)
      for (const char* hint : {"QuickBuy", "OpenBox", "Boosts"}) seed.SetText(std::string("GuideHint") + hint, "1");
    seed.Save();
    engine_ = std::make_unique<engine::Engine>();
    scenes::RegisterScenes(*engine_);
    engine_->LoadScene(scenes::kMainScene);
    Seconds(8);  // the board shows, the network starts and loads an interstitial
  }
  ~LevelSixBoard() override {
    engine_.reset();
    CurrentUser::main = nullptr;
    TrueTime::Reset();
    engine::DeviceClock::ResetToSystem();
    MyAdvertising::SetConnectionCheckUrl("");
    MyAdvertising::CallNonRewardAds = 0;
    MyAdvertising::holdInterstitials = nullptr;
  }
  void Seconds(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) engine_->RunFrame();
  }
  std::string Page() { return UIAssistant::main->GetCurrentPage()->name; }
  bool AdShowing() {
    SandboxAdPage* page = engine_->FindObjectOfType<SandboxAdPage>();
    return page && page->IsShowing();
  }
  void VisitStore() {
    UIAssistant::main->ShowPage(ChipStore::kPage);
    Seconds(1);
    ASSERT_EQ(Page(), ChipStore::kPage);
    UIAssistant::main->ShowPage(UIAssistant::kFieldPage);
    Seconds(1);
  }
  void CloseAd() {
    SandboxAdPage* page = engine_->FindObjectOfType<SandboxAdPage>();
    ASSERT_TRUE(page && page->close && page->close->Click());
    Seconds(1);
  }
  const engine::DateTime kStart = *engine::DateTime::ParseIso8601("2026-12-23T08:00:00Z");
  test_support::TempDataFolder folder;
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace chipmerge::testing
