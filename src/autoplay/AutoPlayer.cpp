#include "autoplay/AutoPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "autoplay/AutoPlayChoice.h"
#include "autoplay/AutoPlayFeatures.h"
#include "autoplay/AutoPlayMinigame.h"
#include "board/AddPowerClickSlot.h"
#include "board/BoardScriptVerbs.h"
#include "board/CheckItemCount.h"
#include "board/Chip.h"
#include "board/ChipInfo.h"
#include "board/ChipManager.h"
#include "board/ChipStore.h"
#include "board/ChipStoreItem.h"
#include "board/ControlAssistant.h"
#include "board/CurChipBuyBtn.h"
#include "board/LastChipChange.h"
#include "board/Slot.h"
#include "board/SlotActiveBtn.h"
#include "board/SlotPurchaseWindow.h"
#include "board/SuggestionChipBigSale.h"
#include "board/TrashSlot.h"
#include "boosters/AdsBooster.h"
#include "boosters/AdsBoosterWindow.h"
#include "boosters/BoosterPages.h"
#include "boosters/BuildBoostItem.h"
#include "boosters/BuildingBoosterManager.h"
#include "boosters/BuildingBoosterWindow.h"
#include "boosters/HelpTurbo.h"
#include "boosters/PermanentBooster.h"
#include "boosters/PermanentBoosterLevelUp.h"
#include "boosters/TurboSlot.h"
#include "core/BInterger.h"
#include "core/CurrentUser.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphic.h"
#include "engine/render/RectTransform.h"
#include "engine/script/ScriptPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "outreach/InhouseAdManager.h"
#include "outreach/ReviewWindow.h"
#include "outreach/ServiceAssistant.h"
#include "rewards/DailyRewardManager.h"
#include "rewards/DailyRewardWindow.h"
#include "rewards/DiamondToPower.h"
#include "rewards/MyIAPItem.h"
#include "rewards/MyPurchaseManager.h"
#include "minigame/MiniGamePigLevel.h"
#include "minigame/MiniGamePigManager.h"
#include "minigame/MiniGamePigMenu.h"
#include "minigame/MinigamePigResult.h"
#include "minigame/MinigamePiglLevelBtn.h"
#include "rewards/OfflineEarningPopup.h"
#include "rewards/RealTimeBonusManager.h"
#include "rewards/RewardMultiplyer.h"
#include "rewards/RewardPopup.h"
#include "rewards/SpinWheel.h"
#include "rewards/SpinWheelAssistant.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ScrollRect.h"
#include "rewards/AchieveUIItem.h"
#include "rewards/AchievementManager.h"
#include "rewards/AchievementManagerWindow.h"
#include "rewards/LevelUpRewardWindow.h"
#include "rewards/MissionManager.h"
#include "rewards/MissionWindow.h"
#include "rewards/MissionWindowItem.h"
#include "rewards/OfflineEarningPopup.h"
#include "rewards/RealTimeBonusManager.h"
#include "rewards/RewardMultiplyer.h"
#include "rewards/TimeWrapPower.h"
#include "services/MyAdvertising.h"
#include "services/RewardedAdBtn.h"
#include "services/LocalGameServices.h"
#include "services/SandboxAdProvider.h"
#include "services/SandboxBillingProvider.h"
#include "shell/CurHelpClick.h"
#include "shell/GuideHints.h"
#include "shell/HelpManager.h"
#include "shell/MyTermsOfUse.h"
#include "shell/UpdateQestion.h"
#include "ui/CPanel.h"
#include "ui/ShowPageBtn.h"
#include "ui/UIAssistant.h"

namespace chipmerge {

namespace {

using engine::ScriptContext;
using engine::ScriptStep;
using engine::Vec2;
namespace steps = engine::script_steps;

constexpr double kLookSeconds = 0.3;    // between one thing done and the next look
constexpr double kSettleSeconds = 0.6;  // a page that just opened plays its clip first
constexpr double kDragSeconds = 0.25;
constexpr double kBonusMemorySeconds = 3;  // a bonus cell tapped once is not tapped again this wake-up
// A burst of quick taps makes the turbo (the gauge loses three taps a second, so thirty in a row are
// not quite enough); it holds for a minute, and another burst follows half a minute after it ends.
constexpr int kTurboBurstTaps = 40;
constexpr double kTurboBurstEvery = 90;
constexpr float kListStepPoints = 300;  // how far one drag scrolls the buildings' list

// Steps run one after the other, each to its end.
class Sequence final : public ScriptStep {
 public:
  explicit Sequence(std::vector<std::unique_ptr<ScriptStep>> steps) : steps_(std::move(steps)) {}
  Status Run(ScriptContext& c) override {
    while (next_ < steps_.size()) {
      if (c.RunInner(*steps_[next_], call_++) == Status::Continue) return Status::Continue;
      ++next_;
      call_ = 0;
    }
    return Status::Done;
  }

 private:
  std::vector<std::unique_ptr<ScriptStep>> steps_;
  size_t next_ = 0;
  int call_ = 0;
};

// The cheapest building not bought yet, when the power covers it (the buildings come cheapest first).
int AffordableBuilding(const CurrentUser& user) {
  BuildingBoosterManager* manager = BuildingBoosterManager::main;
  if (!manager) return -1;
  const BigInteger power = const_cast<CurrentUser&>(user).power();
  for (const BuildingBoostInfo& info : manager->lBoostInfo)
    if (!info.isActive()) return info.cost <= power ? info.index : -1;
  return -1;
}
constexpr double kMinigameEverySeconds = 900;  // game time between visits to the minigame
constexpr double kFirstMinigameSeconds = 180;  // a session's first visit, well inside a short session
constexpr double kChipStoreEverySeconds = 120;  // game time between visits to the chip store
constexpr int kStoreJumps = 2;  // looks for the wanted row before the store is left without it
constexpr const char* kMinigameLevelsPage = "MinigamePigLevels";
constexpr const char* kMinigameButton = "MinigameButton";
constexpr int kBuyTries = 3;  // visits to the shop for the offer to buy before the bot gives up
constexpr double kSideTripSeconds = 20;  // between two looks at the missions, achievements and offers
constexpr int kTimeWarpReserve = 2;  // a time warp is bought while the diamonds cover twice its price
// The power offers page and its button in the field's bottom bar, as the scene names them.
constexpr const char* kPowerOffersPage = "PowerOffers";
constexpr const char* kPowerOffersButton = "UI/FieldPanel/BottomBar/PowerOffersButton";

bool Usable(const engine::Button* button) {
  return button && button->gameObject().activeInHierarchy() && button->IsInteractable();
}

Vec2 Middle(const engine::Component& element) {
  return engine::RectTransform::Of(element.gameObject()).WorldRect().Center();
}

// The offer's advertisement button, when it shows that one is ready.
engine::Button* ReadyAdButton(RewardedAdBtn* offer, engine::Button* fallback = nullptr) {
  engine::Button* button = offer ? offer->btn.get() : nullptr;
  if (!button) button = fallback;
  if (!Usable(button)) return nullptr;
  if (offer && offer->activeOnHasAds && !offer->activeOnHasAds->activeInHierarchy()) return nullptr;
  return button;
}

// The element's middle lies inside the list's visible area.
bool InSight(const engine::Component& element, const engine::Component& list) {
  return engine::RectTransform::Of(list.gameObject()).WorldRect().Contains(Middle(element));
}

engine::Button* FirstUsable(std::initializer_list<engine::Button*> buttons) {
  for (engine::Button* button : buttons)
    if (Usable(button)) return button;
  return nullptr;
}

// The usable button that opens the page.
engine::Button* PageButton(engine::Engine& engine, const std::string& page) {
  for (ShowPageBtn* opener : engine.FindObjectsOfType<ShowPageBtn>()) {
    if (opener->isShowPreviousPage || opener->page != page) continue;
    if (auto* button = opener->gameObject().GetComponent<engine::Button>(); Usable(button)) return button;
  }
  return nullptr;
}

// The booster page a sensible player goes to now: a permanent booster whose price the board holds,
// else a free booster that does not run while an advertisement is ready; empty for none.
std::string WantedBoosterPage() {
  if (PermanentBooster* permanent = PermanentBooster::main) {
    if (permanent->CanLevelUp(BoostType::PermanantPowerBoost)) return kPowerBoosterPage;
    if (permanent->CanLevelUp(BoostType::PermanantOfflineEarnings)) return kOfflineBoosterPage;
  }
  AdsBooster* ads = AdsBooster::main;
  MyAdvertising* advertising = MyAdvertising::main;
  if (!ads || !advertising || (ads->isMoneyBooster() && ads->isSpeedBooster())) return "";
  if (advertising->CountOfReadyAds(AdType::Rewarded) <= 0) return "";
  return ads->isMoneyBooster() ? kSpeedBoosterPage : kMoneyBoosterPage;
}

// Diamonds to spare for a time warp: every diamond slot is bought and the balance covers the warp
// twice over.
bool TimeWarpWanted(engine::Engine& engine) {
  for (SlotActiveBtn* lock : engine.FindObjectsOfType<SlotActiveBtn>())
    if (!lock->isPurchased()) return false;  // the diamond slots first
  TimeWrapPower* warp = engine.FindObjectOfType<TimeWrapPower>(true);
  CurrentUser* user = CurrentUser::main.get();
  return warp && user && user->GetCount(ItemID::Diamond) >= static_cast<long long>(warp->diamondCost) * kTimeWarpReserve;
}

// The chip levels to save up for the permanent boosters' next levels.
std::vector<int> KeptLevels(int highestLevel) {
  std::vector<int> prices;
  if (PermanentBooster* permanent = PermanentBooster::main)
    for (BoostType type : kBoostTypes)
      if (const BoostLevelInfo* row = permanent->CurBoostLevelInfo(type); row && permanent->NextBoostLevelInfo(type))
        prices.push_back(row->costChipLevel);
  return LevelsToKeep(prices, highestLevel);
}

// A tap at that screen point reaches the object through the board's input: no interface element
// covers it and the board's point query finds the object's own collider.
bool Reaches(engine::Component& target, Vec2 screen) {
  if (engine::EventSystem::Raycast(screen)) return false;
  ControlAssistant* control = ControlAssistant::main;
  engine::Camera* camera = control ? control->ConvertingCamera() : nullptr;
  if (!camera) return false;
  const engine::RaycastHit2D hit = engine::Physics2D::Raycast(camera->ScreenPointToRay(screen).origin.xy(), Vec2{});
  return hit && hit.gameObject() == &target.gameObject();
}

class AutoPlayStep final : public ScriptStep {
 public:
  AutoPlayStep(std::shared_ptr<AutoPlayRecord> record, std::string buyOffer)
      : record_(std::move(record)), buyOffer_(std::move(buyOffer)) {}

  Status Run(ScriptContext& c) override {
    if (action_) {
      Status status = Status::Done;
      try {
        status = c.RunInner(*action_, actionCall_++);
      } catch (const std::exception& e) {
        engine::Log::Debug(std::string("autoplay: the action stopped: ") + e.what());
      }
      if (status == Status::Done) {
        action_.reset();
        rest_ = c.FramesFor(kLookSeconds);
      }
      return Status::Continue;
    }
    if (rest_ > 0) {
      --rest_;
      return Status::Continue;
    }
    try {
      Look(c);
    } catch (const std::exception& e) {
      engine::Log::Debug(std::string("autoplay: ") + e.what());
    }
    if (!action_) rest_ = c.FramesFor(kLookSeconds);
    return Status::Continue;
  }

 private:
  double Now(ScriptContext& c) const { return c.engine().time().unscaledTime; }

  // `feature` names what the step uses (autoplay/AutoPlayFeatures.h); none for a step on the way.
  void Start(ScriptContext& c, std::unique_ptr<ScriptStep> step, const std::string& what, const char* feature = nullptr) {
    engine::Log::Debug("autoplay: " + what);
    if (record_) record_->CountAction();
    if (record_ && feature) record_->CountFeature(feature);
    action_ = std::move(step);
    actionCall_ = 0;
    // The first call runs at once: the input goes out with this frame's end.
    if (c.RunInner(*action_, actionCall_++) == Status::Done) action_.reset();
  }
  void Tap(ScriptContext& c, Vec2 screen, const std::string& what, const char* feature = nullptr) {
    Start(c, steps::Tap([screen] { return screen; }), "tap " + what, feature);
  }
  void TapButton(ScriptContext& c, engine::Button& button, const std::string& what, const char* feature = nullptr) {
    Tap(c, Middle(button), what, feature);
  }
  void Drag(ScriptContext& c, Vec2 from, Vec2 to, const std::string& what, const char* feature = nullptr) {
    Start(c, steps::Drag([from] { return from; }, [to] { return to; }, kDragSeconds), "drag " + what, feature);
  }
  void Back(ScriptContext& c, const std::string& why, const char* feature = nullptr) {
    Start(c, steps::PressKey(engine::Key::Escape), "back key (" + why + ")", feature);
  }

  void Look(ScriptContext& c) {
    engine::Engine& engine = c.engine();
    // The title scene (before the board exists): the terms, then the update question.
    if (!ChipManager::main) {
      if (auto* terms = engine.FindObjectOfType<MyTermsOfUse>()) {
        if (engine::Button* agree = terms->confirmBtn.get(); Usable(agree)) TapButton(c, *agree, "the terms' agree button");
        return;
      }
      if (auto* question = engine.FindObjectOfType<UpdateQestion>()) {
        if (engine::Button* later = question->cancelBtn.get(); Usable(later)) TapButton(c, *later, "update later");
        return;
      }
    }
    // An advertisement covers everything: sit through its countdown, then close it. The page is
    // looked up once per scene.
    if (!adPage_) adPage_ = engine.FindObjectOfType<SandboxAdPage>();
    if (SandboxAdPage* ad = adPage_.get(); ad && ad->IsShowing()) {
      if (engine::Button* close = ad->close.get(); ad->CanClose() && Usable(close))
        TapButton(c, *close, "the advertisement's close button",
                  ad->format() == AdFormat::Interstitial ? feature::kInterstitial : feature::kRewardedAd);
      return;
    }
    // The game services' screens cover the game too: sign in once, close the others.
    if (!servicesScreens_) servicesScreens_ = engine.FindObjectOfType<GameServicesScreens>();
    if (GameServicesScreens* services = servicesScreens_.get(); services && services->IsShowing()) {
      if (engine::Button* signIn = services->signInButton.get(); Usable(signIn))
        TapButton(c, *signIn, "the game services' sign-in button");
      else
        Back(c, "the game services' screen");
      return;
    }
    // The bot pays real money only for the offer it was sent to buy; any other purchase sheet is cancelled.
    if (!sheet_) sheet_ = engine.FindObjectOfType<SandboxBillingSheet>();
    if (SandboxBillingSheet* sheet = sheet_.get(); sheet && sheet->IsShowing()) {
      if (engine::Button* confirm = sheet->confirm.get(); buying_ && Usable(confirm)) {
        buying_ = false;
        bought_ = true;
        TapButton(c, *confirm, "the purchase sheet's confirm, for " + buyOffer_, feature::kShopPurchase);
      } else if (engine::Button* cancel = sheet->cancel.get(); Usable(cancel)) {
        TapButton(c, *cancel, "the purchase sheet's cancel");
      }
      return;
    }
    // A first-session hint points at something: use it, as the new player it speaks to would.
    if (GuideHints* guide = GuideHints::main; guide && guide->Current() && CPanel::uiAnimation <= 0) {
      if (engine::GameObject* target = guide->CurrentTarget()) {
        if (Chip* box = target->GetComponent<Chip>(); box && guide->Current()->isField) {
          Tap(c, BoardScreenPoint(*box, "the hint's box"), "the box the hint points at", feature::kHint);
          return;
        }
        // The hint's point sits in the middle of the button it names.
        if (engine::Transform* parent = target->transform().parent())
          if (auto* button = parent->gameObject().GetComponent<engine::Button>(); Usable(button)) {
            TapButton(c, *button, "what the hint points at", feature::kHint);
            return;
          }
      }
    }
    // A help step waits for a tap on it.
    if (HelpManager::IsHelping && CPanel::uiAnimation <= 0) {
      for (CurHelpClick* help : engine.FindObjectsOfType<CurHelpClick>()) {
        auto* button = help->gameObject().GetComponent<engine::Button>();
        if (Usable(button)) {
          TapButton(c, *button, "the help's step", feature::kHint);
          return;
        }
      }
    }
    UIAssistant* ui = UIAssistant::main;
    UIAssistant::Page* page = ui ? ui->GetCurrentPage() : nullptr;
    if (!page || CPanel::uiAnimation > 0) return;
    if (page->name != pageName_) {
      pageName_ = page->name;
      pageSince_ = Now(c);
    }
    if (Now(c) - pageSince_ < kSettleSeconds) return;
    if (page->name == UIAssistant::kFieldPage)
      Board(c);
    else if (!Minigame(c, page->name))
      Popup(c, page->name);
  }

  void Popup(ScriptContext& c, const std::string& name) {
    engine::Engine& engine = c.engine();
    engine::Button* button = nullptr;
    std::string what;
    const char* used = nullptr;  // the feature the button uses
    if (name == LastChipChange::kPage) {
      if (auto* window = engine.FindObjectOfType<LastChipChange>()) {
        if (window->isClosed) return;  // the new chip is on its way to the balance
        button = FirstUsable({window->closeBtn});
      }
      what = "the new-chip window's close button";
    } else if (name == OfflineEarningPopup::kPage || name == RewardMultiplyer::kPage) {
      // Multiplied with an advertisement when one is ready, else collected as it is.
      const bool offline = name == OfflineEarningPopup::kPage;
      RewardPopup* popup = offline ? static_cast<RewardPopup*>(engine.FindObjectOfType<OfflineEarningPopup>())
                                   : engine.FindObjectOfType<RewardMultiplyer>();
      if (popup) {
        button = ReadyAdButton(popup->showAdsBtn, popup->showAdsButton);
        what = std::string(offline ? "the offline earnings' " : "the reward's ") +
               (button ? "advertisement button" : "collect button");
        if (button) used = offline ? feature::kOfflineDoubled : feature::kRewardMultiplied;
        else if (offline) used = feature::kOfflineEarnings;
        if (!button) button = FirstUsable({popup->justOkBtn, popup->closeBtn});
      }
    } else if (name == SuggestionChipBigSale::kPage) {
      if (auto* offer = engine.FindObjectOfType<SuggestionChipBigSale>()) {
        button = ReadyAdButton(offer->showAdsBtn);
        what = button ? "the two-for-one offer's advertisement button" : "the two-for-one offer's close button";
        if (button) used = feature::kTwoForOne;
        if (!button) button = FirstUsable({offer->closeBtn});
      }
    } else if (name == DailyRewardManager::kPage) {
      if (auto* window = engine.FindObjectOfType<DailyRewardWindow>()) {
        button = ReadyAdButton(window->adsBtn);
        what = button ? "the daily reward's advertisement button" : "the daily reward's collect button";
        used = feature::kDailyReward;
        if (!button) button = FirstUsable({window->GetBtn});
      }
    } else if (name == SpinWheelAssistant::kPage) {
      // One spin per token while an advertisement is ready; the wheel is left once it stands.
      if (auto* wheel = engine.FindObjectOfType<SpinWheel>()) {
        if (wheel->spinnig) return;
        if (SpinTokenReady()) button = FirstUsable({wheel->adsSpinBtn});
      }
      what = "the wheel's advertisement spin";
      used = feature::kWheel;
    } else if (name == CheckItemCount::kPage) {
      if (auto* check = engine.FindObjectOfType<CheckItemCount>()) button = FirstUsable({check->okBtn});
      what = "the not-enough page's OK button";
    } else if (name == ChipStore::kPage) {
      if (ChipStoreVisit(c)) return;
    } else if (name == BuildingBoosterWindow::kPage) {
      if (BuyBuilding(c)) return;
    } else if (name == LevelUpRewardWindow::kPage) {
      if (UIAssistant::ProtectPreviousPage) return;  // the step is being granted
      if (auto* window = engine.FindObjectOfType<LevelUpRewardWindow>()) button = FirstUsable({window->closeBtn});
      what = "the level-up reward's OK";
      used = feature::kLevelUpReward;
    } else if (name == MissionWindow::kPage) {
      MissionWindow* window = engine.FindObjectOfType<MissionWindow>();
      if (!window || !window->scroller) {
        Back(c, "page " + name);
        return;
      }
      for (size_t i = 0; i < window->lMissionData.size(); ++i) {
        const MissionData* mission = window->lMissionData[i];
        if (!mission->canReward || mission->IsLocked) continue;
        for (MissionWindowItem* row : engine.FindObjectsOfType<MissionWindowItem>())
          if (row->data == mission && Usable(row->rewardBtn) && InSight(*row->rewardBtn, *window->scroller)) {
            TapButton(c, *row->rewardBtn, "the collect button of the level-" + std::to_string(mission->chipIndex + 1) + " mission",
                      feature::kMission);
            return;
          }
        window->scroller->JumpTo(static_cast<int>(i), 0.5f);  // into sight for the next look
        return;
      }
    } else if (name == AchievementManagerWindow::kPage) {
      if (UIAssistant::ProtectPreviousPage) return;  // a diamond is on its way
      AchievementManagerWindow* window = engine.FindObjectOfType<AchievementManagerWindow>();
      const bool adReady = MyAdvertising::main && MyAdvertising::main->CountOfReadyAds(AdType::Rewarded) > 0;
      if (window && window->srv && adReady)
        for (AchieveUIItem* row : window->spawnedUIs) {
          if (!Usable(row->rewardButton)) continue;
          if (!InSight(*row->rewardButton, *window->srv)) {
            row->CenterItem();  // into sight for the next look
            return;
          }
          button = row->rewardButton;
          what = "the collect button of an achievement";
          used = feature::kAchievement;
          break;
        }
    } else if (name == kPowerOffersPage) {
      if (PowerOffer(c)) return;
    } else if (name == ServiceAssistant::kReviewPage) {
      if (auto* review = engine.FindObjectOfType<ReviewWindow>(); review && review->isReady)
        button = FirstUsable({review->laterbtn.get()});  // "yes" leaves the game for the store
      else
        return;  // its buttons wake up a moment after it shows
      what = "the rating question's later";
      used = feature::kRating;
    } else if (name == InhouseAdManager::kPage) {
      // A look at the studio's other games, and back: their buttons leave for the store.
      Back(c, "the other games", feature::kOtherGames);
      return;
    } else if (name == SlotActiveBtn::kPage) {
      SlotActiveBtn* lock = SlotActiveBtn::curBtn.get();
      CurrentUser* user = CurrentUser::main.get();
      if (lock && user && user->GetCount(ItemID::Diamond) >= lock->diamondCount)
        if (auto* window = engine.FindObjectOfType<SlotPurchaseWindow>()) button = FirstUsable({window->buyBtn});
      if (button) what = "the buy button for lock " + std::to_string(lock->identifier);
      used = feature::kLock;
    } else if (name == MyPurchaseManager::kPage) {
      if (WantsToBuy())
        for (MyIAPItem* offer : engine.FindObjectsOfType<MyIAPItem>())
          if (offer->offerId == buyOffer_ && Usable(offer->buyBtn)) {
            buying_ = true;
            button = offer->buyBtn;
            what = "the buy button of offer " + buyOffer_;
          }
    } else if (name == kBoostsPage) {
      std::string wanted = WantedBoosterPage();
      if (wanted.empty() && TimeWarpWanted(engine)) wanted = kPowerOffersPage;
      if (!wanted.empty()) button = PageButton(engine, wanted);
      else if (ToBuildings(c)) return;
      what = "the Boosts entry of " + wanted;
    } else if (name == kPowerBoosterPage || name == kOfflineBoosterPage) {
      for (PermanentBoosterLevelUp* panel : engine.FindObjectsOfType<PermanentBoosterLevelUp>())
        if (panel->gameObject().activeInHierarchy() && !button) button = FirstUsable({panel->buyBtn});
      what = "the booster's level-up button";
      used = feature::kPermanentBooster;
    } else if (name == kMoneyBoosterPage || name == kSpeedBoosterPage) {
      MyAdvertising* advertising = MyAdvertising::main;
      if (advertising && advertising->CountOfReadyAds(AdType::Rewarded) > 0)
        for (AdsBoosterWindow* window : engine.FindObjectsOfType<AdsBoosterWindow>())
          if (window->gameObject().activeInHierarchy() && !button) button = FirstUsable({window->showAdBtn});
      what = "the booster's advertisement button";
      used = feature::kAdsBooster;
    }
    if (button)
      TapButton(c, *button, what, used);
    else
      Back(c, "page " + name);
  }

  void Board(ScriptContext& c) {
    engine::Engine& engine = c.engine();
    ChipManager* manager = ChipManager::main;
    CurrentUser* user = CurrentUser::main.get();
    if (!manager || !manager->isStarted || !user) return;
    // The turbo's tutorial covers the board and takes every tap until it is done: do it first.
    if (engine.FindObjectOfType<HelpTurbo>()) {
      TurboBurst(c);
      return;
    }

    // A bonus carrier crossing the scenery: worth an advertisement whenever one is ready.
    if (RealTimeBonusManager* carrier = RealTimeBonusManager::main;
        carrier && carrier->body && carrier->body->activeInHierarchy() && Usable(carrier->getBtn) && MyAdvertising::main &&
        MyAdvertising::main->CountOfReadyAds(AdType::Rewarded) > 0) {
      TapButton(c, *carrier->getBtn, "the bonus carrier", feature::kBonusCarrier);
      return;
    }

    // The offer this session buys, from the shop (a few tries: the store may not sell it).
    if (WantsToBuy())
      if (engine::Button* open = PageButton(engine, MyPurchaseManager::kPage)) {
        ++buyTries_;
        TapButton(c, *open, "the shop, to buy " + buyOffer_);
        return;
      }
    // A permanent booster's price on the board, or a free booster and an advertisement to start it.
    if (!WantedBoosterPage().empty()) {
      if (engine::Button* open = PageButton(engine, kBoostsPage)) {
        TapButton(c, *open, "the Boosts button");
        return;
      }
    }
    // A spin token and a ready advertisement: a turn of the lucky wheel.
    if (SpinTokenReady())
      for (ShowPageBtn* opener : engine.FindObjectsOfType<ShowPageBtn>())
        if (opener->page == SpinWheelAssistant::kPage)
          if (auto* button = opener->gameObject().GetComponent<engine::Button>(); Usable(button)) {
            TapButton(c, *button, "the lucky wheel's button");
            return;
          }
    // Now and then a game of the minigame, while there is energy and an advertisement to start it.
    if (MiniGamePigManager::main && Now(c) - lastMinigameAt_ >= kMinigameEverySeconds &&
        user->GetCount(ItemID::MinigamePig) > 0 && MyAdvertising::main &&
        MyAdvertising::main->CountOfReadyAds(AdType::Rewarded) > 0) {
      for (engine::Button* entry : engine.FindObjectsOfType<engine::Button>())
        if (entry->gameObject().name() == kMinigameButton && Usable(entry)) {
          lastMinigameAt_ = Now(c);
          minigamePlayed_ = false;
          TapButton(c, *entry, "the minigame's button");
          return;
        }
    }

    if (Now(c) - lastChipStoreAt_ >= kChipStoreEverySeconds && ChipStoreWanted(*manager))
      if (engine::Button* open = PageButton(engine, ChipStore::kPage)) {
        lastChipStoreAt_ = Now(c);
        storeFreeTaken_ = storeBought_ = false;
        storeJumps_ = 0;
        TapButton(c, *open, "the chip store's button");
        return;
      }

    BoardPicture board;
    board.keepLevels = KeptLevels(manager->lastLevel);
    std::map<int, Slot*> slots;
    for (Slot* slot : Slot::all) {
      if (!slot->gameObject().activeInHierarchy() || slot->gameObject().IsDestroyed()) continue;
      SlotPicture picture{slot->slotIndex, 0, false, slot->isReady};
      if (Chip* chip = slot->chip) {
        picture.level = chip->level();
        picture.packed = chip->isPacking();
        if (chip->cUnPacking.Running()) picture.ready = false;  // opening already
      }
      board.slots.push_back(picture);
      slots[slot->slotIndex] = slot;
    }
    if (manager->isTurboHelp) board.onlySlots = manager->turboHelpSlotIndexs;
    board.maxLevel = static_cast<int>(manager->lChipInfos.size());
    board.freeSlots = static_cast<int>(manager->FreeSlots().size());
    CurChipBuyBtn* quick = engine.FindObjectOfType<CurChipBuyBtn>();
    board.quickBuyAffordable = quick && quick->ci && Usable(quick->buyBtn) && user->power() >= quick->ci->GetCurLevelCost();
    TrashSlot* trash = engine.FindObjectOfType<TrashSlot>();
    board.hasTrash = trash != nullptr;
    board.diamonds = user->GetCount(ItemID::Diamond);
    std::map<int, SlotActiveBtn*> locks;
    for (SlotActiveBtn* lock : engine.FindObjectsOfType<SlotActiveBtn>()) {
      if (lock->isPurchased()) continue;
      board.locks.push_back({lock->identifier, lock->diamondCount});
      locks[lock->identifier] = lock;
    }
    std::vector<std::pair<AddPowerClickSlot*, Vec2>> bonuses;
    for (AddPowerClickSlot* bonus : engine.FindObjectsOfType<AddPowerClickSlot>()) {
      if (!bonus->isPlaying) continue;
      if (lastBonus_.get() == bonus && Now(c) - lastBonusAt_ < kBonusMemorySeconds) continue;
      try {
        const Vec2 at = BoardScreenPoint(*bonus, "the bonus cell");
        if (!Reaches(*bonus, at)) continue;
        board.awakeBonus = static_cast<int>(bonuses.size());
        bonuses.emplace_back(bonus, at);
        break;
      } catch (const engine::ScriptError&) {
        // off the screen: not for a finger
      }
    }

    board.affordableBuilding = AffordableBuilding(*user);
    board.turboDue = TurboSlot::main && (Now(c) >= nextTurboBurst_ || engine.FindObjectOfType<HelpTurbo>());

    // Now and then, between the board's own moves, a look at what waits elsewhere.
    if (Now(c) - lastSideTrip_ >= kSideTripSeconds) {
      lastSideTrip_ = Now(c);
      if (OpenProgress(c, engine)) return;
    }
    const BoardMove move = ChooseBoardMove(board);
    auto slotPoint = [&](int index) { return BoardScreenPoint(*slots.at(index), "slot " + std::to_string(index)); };
    auto level = [&](int index) { return std::to_string(slots.at(index)->chip ? slots.at(index)->chip->level() : 0); };
    switch (move.kind) {
      case BoardMove::Kind::Wait: return;
      case BoardMove::Kind::OpenBox:
        Tap(c, slotPoint(move.from), "the box on slot " + std::to_string(move.from), feature::kOpenBox);
        return;
      case BoardMove::Kind::TapBonus: {
        auto [bonus, at] = bonuses.at(static_cast<size_t>(move.from));
        lastBonus_ = bonus;
        lastBonusAt_ = Now(c);
        Tap(c, at, "the awake bonus cell " + bonus->gameObject().name(), feature::kBonusCell);
        return;
      }
      case BoardMove::Kind::Merge:
        Drag(c, slotPoint(move.from), slotPoint(move.to),
             "slot " + std::to_string(move.from) + " onto slot " + std::to_string(move.to) + " (level " + level(move.from) + ")",
             feature::kMerge);
        return;
      case BoardMove::Kind::BuyLock: {
        SlotActiveBtn& lock = *locks.at(move.from);
        const Vec2 at = BoardScreenPoint(lock, "lock " + std::to_string(move.from));
        if (Reaches(lock, at)) Tap(c, at, "lock " + std::to_string(move.from));
        return;
      }
      case BoardMove::Kind::BuyBuilding:
        if (engine::Button* open = PageButton(engine, kBoostsPage)) TapButton(c, *open, "the Boosts button");
        return;
      case BoardMove::Kind::TurboBurst:
        TurboBurst(c);
        return;
      case BoardMove::Kind::QuickBuy:
        TapButton(c, *quick->buyBtn, "quick buy", feature::kQuickBuy);
        return;
      case BoardMove::Kind::Trash:
        Drag(c, slotPoint(move.from), BoardScreenPoint(*trash, "the trash slot"),
             "slot " + std::to_string(move.from) + " to the trash (level " + level(move.from) + ")", feature::kTrash);
        return;
    }
  }

  // On a page leading to the buildings (the Boosts place) while one is affordable: its entry, the
  // page scrolled to it first; false when there is nothing to buy there.
  bool ToBuildings(ScriptContext& c) {
    CurrentUser* user = CurrentUser::main.get();
    engine::Button* entry = PageButton(c.engine(), BuildingBoosterWindow::kPage);
    if (!entry || !user || AffordableBuilding(*user) < 0) return false;
    const Vec2 at = Middle(*entry);
    engine::Graphic* top = engine::EventSystem::Raycast(at);
    if (top && top->transform().IsChildOf(entry->transform())) {
      TapButton(c, *entry, "the buildings' entry");
    } else {
      const Vec2 middle{360, 640};
      Drag(c, middle, middle + Vec2{0, kListStepPoints}, "the page up to the buildings' entry");
    }
    return true;
  }

  // On the buildings page: the affordable building's buy button, scrolling the list to it first;
  // false when there is nothing (more) to buy, so the page is left.
  bool BuyBuilding(ScriptContext& c) {
    CurrentUser* user = CurrentUser::main.get();
    auto* window = c.engine().FindObjectOfType<BuildingBoosterWindow>();
    const int index = user ? AffordableBuilding(*user) : -1;
    if (!window || !window->scroller || index < 0) return false;
    engine::ListView& list = *window->scroller;
    if (engine::GameObject* view = list.ViewOf(index)) {
      auto* row = view->GetComponent<BuildBoostItem>();
      const engine::Rect shown = engine::RectTransform::Of(list.gameObject()).WorldRect();
      if (row && Usable(row->buyBtn) && shown.Contains(Middle(*row->buyBtn))) {
        TapButton(c, *row->buyBtn, "the buy button of building " + std::to_string(index), feature::kBuilding);
        return true;
      }
    }
    const std::vector<int> visible = list.visibleRows();
    const bool below = visible.empty() || index > visible.front();
    const Vec2 middle = engine::RectTransform::Of(list.gameObject()).WorldRect().Center();
    const Vec2 to = middle + Vec2{0, below ? kListStepPoints : -kListStepPoints};
    Drag(c, middle, to, std::string("the buildings' list ") + (below ? "up" : "down"));
    return true;
  }

  // The chip store is worth a visit, outside the tutorial, while an advertisement is ready for its
  // free chip and the board has room for it and one more.
  static bool ChipStoreWanted(ChipManager& manager) {
    const bool guiding = HelpManager::IsHelping || (GuideHints::main && GuideHints::main->Current());
    return !guiding && MyAdvertising::main && MyAdvertising::main->CountOfReadyAds(AdType::Rewarded) > 0 &&
           manager.FreeSlots().size() >= 2;
  }

  // In the chip store (it opens at the advertisement's row): the free chip for an advertisement,
  // then the quick buy's chip for power when the power covers it (which may bring the two-for-one
  // offer), its row brought into sight first; false once both are done or out of reach, so the
  // store is left.
  bool ChipStoreVisit(ScriptContext& c) {
    engine::Engine& engine = c.engine();
    ChipStore* store = ChipStore::main;
    CurrentUser* user = CurrentUser::main.get();
    if (!store || !store->scroller || !user) return false;
    CurChipBuyBtn* quick = engine.FindObjectOfType<CurChipBuyBtn>();
    const ChipInfo* wanted = quick && user->power() >= quick->ci->GetCurLevelCost() ? quick->ci : nullptr;
    for (ChipStoreItem* row : engine.FindObjectsOfType<ChipStoreItem>()) {
      if (!row->gameObject().activeInHierarchy()) continue;
      engine::Button* free = row->candAdsPurchase ? ReadyAdButton(row->adsBtn) : nullptr;
      if (!storeFreeTaken_ && free && InSight(*free, *store->scroller)) {
        storeFreeTaken_ = true;
        TapButton(c, *free, "the chip store's free chip of level " + std::to_string(row->index + 1), feature::kChipStoreFree);
        return true;
      }
    }
    if (storeBought_ || !wanted || storeJumps_ >= kStoreJumps) return false;
    for (ChipStoreItem* row : engine.FindObjectsOfType<ChipStoreItem>())
      if (row->ci == wanted && row->gameObject().activeInHierarchy() && Usable(row->moneyPurchaseBtn) &&
          InSight(*row->moneyPurchaseBtn, *store->scroller)) {
        storeBought_ = true;
        TapButton(c, *row->moneyPurchaseBtn, "the chip store's level " + std::to_string(wanted->index + 1) + " for power",
                  feature::kChipStoreBuy);
        return true;
      }
    ++storeJumps_;
    store->scroller->JumpTo(wanted->index, 0.5f);  // into sight for the next look
    return true;
  }

  // On the power offers: the time warp while the diamonds cover it, then the diamonds' power pack
  // with what is left; false when neither is affordable, so the page is left.
  bool PowerOffer(ScriptContext& c) {
    engine::Engine& engine = c.engine();
    CurrentUser* user = CurrentUser::main.get();
    if (!user) return false;
    const int diamonds = user->GetCount(ItemID::Diamond);
    if (TimeWrapPower* warp = engine.FindObjectOfType<TimeWrapPower>(); warp && diamonds >= warp->diamondCost)
      if (engine::Button* buy = FirstUsable({warp->buyBtn})) {
        TapButton(c, *buy, "the time warp for " + std::to_string(warp->diamondCost) + " diamonds", feature::kTimeWarp);
        return true;
      }
    if (DiamondToPower* pack = engine.FindObjectOfType<DiamondToPower>(); pack && diamonds >= pack->diamondCostCount)
      if (engine::Button* buy = FirstUsable({pack->buyBtn})) {
        TapButton(c, *buy, "the power for " + std::to_string(pack->diamondCostCount) + " diamonds", feature::kDiamondPower);
        return true;
      }
    return false;
  }

  // Quick taps on the turbo's area, where nothing else takes them.
  void TurboBurst(ScriptContext& c) {
    nextTurboBurst_ = Now(c) + kTurboBurstEvery;
    TurboSlot* slot = TurboSlot::main;
    if (!slot) return;
    // The turbo's tutorial step covers the area and takes the taps itself.
    if (auto* help = c.engine().FindObjectOfType<HelpTurbo>()) {
      const Vec2 point = Middle(*help);
      std::vector<std::unique_ptr<ScriptStep>> taps;
      for (int i = 0; i < help->TouchCount; ++i) taps.push_back(steps::Tap([point] { return point; }));
      Start(c, std::make_unique<Sequence>(std::move(taps)), "the turbo's tutorial taps", feature::kHint);
      return;
    }
    Vec2 at = BoardScreenPoint(*slot, "the turbo area");
    for (float dx : {0.f, -160.f, 160.f}) {
      const Vec2 point{at.x + dx, at.y};
      if (!Reaches(*slot, point)) continue;
      std::vector<std::unique_ptr<ScriptStep>> taps;
      for (int i = 0; i < kTurboBurstTaps; ++i) taps.push_back(steps::Tap([point] { return point; }));
      Start(c, std::make_unique<Sequence>(std::move(taps)), "a burst of taps on the turbo", feature::kTurbo);
      return;
    }
  }

  bool WantsToBuy() const { return !buyOffer_.empty() && !bought_ && !buying_ && buyTries_ < kBuyTries; }

  static bool SpinTokenReady() {
    CurrentUser* user = CurrentUser::main.get();
    return user && user->GetCount(ItemID::Spin) > 0 && SpinWheelAssistant::main && SpinWheelAssistant::main->CanSpin() &&
           MyAdvertising::main && MyAdvertising::main->CountOfReadyAds(AdType::Rewarded) > 0;
  }

  // The minigame's pages: a level picked in turn, a game started for energy after an advertisement,
  // each ball aimed by trying the predicted path and thrown, the result collected, and back to the
  // board. Returns false for other pages.
  bool Minigame(ScriptContext& c, const std::string& name) {
    engine::Engine& engine = c.engine();
    if (name == kMinigameLevelsPage) {
      std::vector<MinigamePiglLevelBtn*> levels = engine.FindObjectsOfType<MinigamePiglLevelBtn>();
      if (minigamePlayed_ || levels.empty()) return false;  // the back key closes the menu
      std::sort(levels.begin(), levels.end(), [](auto* a, auto* b) { return a->levelIndex < b->levelIndex; });
      MinigamePiglLevelBtn& pick = *levels[static_cast<size_t>(nextMinigameLevel_++) % levels.size()];
      if (engine::Button* button = pick.button.get(); Usable(button))
        TapButton(c, *button, "minigame level " + std::to_string(pick.levelIndex + 1));
      return true;
    }
    if (name == MinigamePigResult::kPage) {
      auto* result = engine.FindObjectOfType<MinigamePigResult>();
      if (!result || !Usable(result->closeBtn)) return false;
      TapButton(c, *result->closeBtn, "the minigame result's collect button");
      return true;
    }
    if (name != MiniGamePigManager::kPage) return false;
    MiniGamePigMenu* menu = MiniGamePigMenu::main;
    MiniGamePigLevel* level = menu ? menu->mpLevel.get() : nullptr;
    if (!menu || !level) return false;
    if (menu->isPlayGame) {
      if (!Usable(menu->fireBtn)) return true;  // the last balls are still in the air
      if (!minigameAimed_ && level->cam && level->ballRoot) {
        const MinigameAim aim = ChooseMinigameAim(*level);
        const engine::Vec2 from = level->ballRoot->position().xy();
        const engine::Vec2 to = from + AimDirection(aim.degrees) * 2.5f;
        minigameAimed_ = true;
        Drag(c, level->cam->WorldToScreenPoint({from.x, from.y, 0}).xy(), level->cam->WorldToScreenPoint({to.x, to.y, 0}).xy(),
             "the minigame's launcher to aim " + std::to_string(static_cast<int>(aim.degrees)) + " degrees");
        return true;
      }
      minigameAimed_ = false;
      TapButton(c, *menu->fireBtn, "the minigame's fire button", feature::kMinigameThrow);
      return true;
    }
    CurrentUser* user = CurrentUser::main.get();
    engine::Button* adStart = menu->startAdsButton ? ReadyAdButton(menu->startAdsButton) : nullptr;
    if (!minigamePlayed_ && user && user->GetCount(ItemID::MinigamePig) > 0 && adStart) {
      minigamePlayed_ = true;
      minigameAimed_ = false;
      TapButton(c, *adStart, "the minigame's start for energy", feature::kMinigame);
      return true;
    }
    minigamePlayed_ = true;
    return false;  // the back key leaves the minigame
  }

  // A sensible player's side trips from the board: collecting what a badge shows, and, once every
  // lock is bought, a time warp for diamonds to spare.
  bool OpenProgress(ScriptContext& c, engine::Engine& engine) {
    auto badgeButton = [](engine::GameObject* badge) -> engine::Button* {
      if (!badge || !badge->activeInHierarchy() || !badge->transform().parent()) return nullptr;
      engine::Button* button = badge->transform().parent()->gameObject().GetComponent<engine::Button>();
      return Usable(button) ? button : nullptr;
    };
    if (MissionManager* missions = MissionManager::main)
      if (engine::Button* button = badgeButton(missions->anounceGo)) {
        TapButton(c, *button, "the missions button");
        return true;
      }
    const bool adReady = MyAdvertising::main && MyAdvertising::main->CountOfReadyAds(AdType::Rewarded) > 0;
    if (AchievementManager* achievements = AchievementManager::main; achievements && adReady)
      if (engine::Button* button = badgeButton(achievements->anounceGo)) {
        TapButton(c, *button, "the achievements button");
        return true;
      }
    if (!TimeWarpWanted(engine)) return false;
    engine::GameObject* offers = engine.Find(kPowerOffersButton);
    engine::Button* open = offers ? offers->GetComponent<engine::Button>() : nullptr;
    if (!Usable(open)) return false;
    TapButton(c, *open, "the power offers, for a time warp");
    return true;
  }

  std::shared_ptr<AutoPlayRecord> record_;
  std::string buyOffer_;  // the shop offer to buy with real money once; empty: never pays
  bool buying_ = false;   // its buy button was tapped: the store's sheet is confirmed
  bool bought_ = false;
  int buyTries_ = 0;
  engine::Ref<SandboxAdPage> adPage_;
  engine::Ref<GameServicesScreens> servicesScreens_;
  engine::Ref<SandboxBillingSheet> sheet_;
  std::unique_ptr<ScriptStep> action_;
  int actionCall_ = 0;
  long long rest_ = 0;
  std::string pageName_;
  double pageSince_ = 0;
  double lastSideTrip_ = 0;
  engine::Ref<AddPowerClickSlot> lastBonus_;
  double lastBonusAt_ = 0;
  double nextTurboBurst_ = 0;
  double lastMinigameAt_ = kFirstMinigameSeconds - kMinigameEverySeconds;
  bool minigamePlayed_ = false;  // a game was started on this visit: the next stop is the board
  bool minigameAimed_ = false;   // the launcher is turned for the next throw
  int nextMinigameLevel_ = 0;
  double lastChipStoreAt_ = 0;
  bool storeFreeTaken_ = false;  // this visit's free chip is taken (or on its way)
  bool storeBought_ = false;
  int storeJumps_ = 0;  // the list brought the wanted row into sight this often this visit
};

}  // namespace

// ---------------------------------------------------------------- the record

namespace {

// Looks at the diamond balance after every frame and adds what it gained or lost.
class DiamondWatch final : public engine::EngineSystem {
 public:
  explicit DiamondWatch(std::shared_ptr<AutoPlayRecord::DiamondFlow> flow) : flow_(std::move(flow)) {}

  void EndFrame() override {
    CurrentUser* user = CurrentUser::main.get();
    if (!user) return;
    const int now = user->GetCount(ItemID::Diamond);
    if (flow_->user == user) {
      if (now > flow_->last) flow_->earned += now - flow_->last;
      if (now < flow_->last) flow_->spent += flow_->last - now;
    }
    flow_->user = user;
    flow_->last = now;
  }

 private:
  std::shared_ptr<AutoPlayRecord::DiamondFlow> flow_;
};

}  // namespace

AutoPlayRecord::AutoPlayRecord(engine::Engine& engine)
    : engine_(engine), levels_(ChipManager::OnChangeLastChipLevel, [this](int level) {
        ChipManager* manager = ChipManager::main;
        OnLevel(level, manager && manager->isStarted, engine_.time().unscaledTime);
      }) {
  for (const char* name : feature::kAll) features_[name] = 0;
  engine.AddSystem<DiamondWatch>(diamonds_);
}

void AutoPlayRecord::OnLevel(int level, bool started, double seconds) {
  if (!started) {
    // The board restores its level while it loads: where this run starts, not a level reached.
    startLevel_ = std::max(startLevel_, level);
    highest_ = std::max(highest_, level);
    return;
  }
  if (level <= highest_) return;
  highest_ = level;
  reached_.push_back({level, seconds});
}

std::string GameClockText(double seconds) {
  const long long total = std::max(0LL, std::llround(seconds));
  char text[32];
  std::snprintf(text, sizeof text, "%3lld:%02lld:%02lld", total / 3600, total / 60 % 60, total % 60);
  return text;
}

std::string AutoPlayRecord::ProgressLine(int percent) const {
  std::string power = "?";
  if (CurrentUser* user = CurrentUser::main.get()) power = BInterger::FormattedValue(user->power(), 3);
  char line[160];
  std::snprintf(line, sizeof line, "autoplay %3d%%: %s game time, level %d, power %s\n", percent,
                GameClockText(engine_.time().unscaledTime).c_str(), std::max(highest_, startLevel_), power.c_str());
  return line;
}

namespace {

// Looks at the frame count after every frame and speaks up at each tenth of the run.
class AutoPlayProgress final : public engine::EngineSystem {
 public:
  AutoPlayProgress(engine::Engine& engine, std::shared_ptr<const AutoPlayRecord> record, long long frames,
                   std::function<void(const std::string&)> print)
      : engine_(engine), record_(std::move(record)), frames_(std::max(1LL, frames)), print_(std::move(print)) {}

  void EndFrame() override {
    const long long done = engine_.time().frameCount;
    while (next_ <= 10 && done * 10 >= frames_ * next_) {
      print_(record_->ProgressLine(next_ * 10));
      ++next_;
    }
  }

 private:
  engine::Engine& engine_;
  std::shared_ptr<const AutoPlayRecord> record_;
  long long frames_;
  std::function<void(const std::string&)> print_;
  int next_ = 1;  // the next tenth to report
};

}  // namespace

void ReportAutoPlayProgress(engine::Engine& engine, std::shared_ptr<const AutoPlayRecord> record, long long frames,
                            std::function<void(const std::string&)> print) {
  engine.AddSystem<AutoPlayProgress>(engine, std::move(record), frames, std::move(print));
}

std::string AutoPlayRecord::Report() const {
  std::string out;
  char line[160];
  if (startLevel_ > 0) {
    std::snprintf(line, sizeof line, "level %2d at the start\n", startLevel_);
    out += line;
  }
  for (const Reached& r : reached_) {
    std::snprintf(line, sizeof line, "level %2d reached at %s game time\n", r.level, GameClockText(r.seconds).c_str());
    out += line;
  }
  std::string power = "?", diamonds = "?";
  if (CurrentUser* user = CurrentUser::main.get()) {
    const BigInteger have = user->power();
    power = have.ToString();
    if (power.size() > 6) power += " (" + BInterger::FormattedValue(have, 3) + ")";
    diamonds = std::to_string(user->GetCount(ItemID::Diamond));
  }
  int levels = 0;
  if (ChipManager* manager = ChipManager::main) levels = static_cast<int>(manager->lLevelInfo.size());
  std::snprintf(line, sizeof line, "autoplay: highest level %d of %d after %s game time, %lld actions; ",
                std::max(highest_, startLevel_), levels, GameClockText(engine_.time().unscaledTime).c_str(), actions_);
  out += line;
  out += "power " + power + ", diamonds " + diamonds + " (earned " + std::to_string(diamonds_->earned) + ", spent " +
         std::to_string(diamonds_->spent) + ")\n";
  return out;
}

std::unique_ptr<ScriptStep> MakeAutoPlayStep(std::shared_ptr<AutoPlayRecord> record, std::string buyOffer) {
  return std::make_unique<AutoPlayStep>(std::move(record), std::move(buyOffer));
}

void AppendAutoPlay(engine::Script& script, std::shared_ptr<AutoPlayRecord> record, std::string buyOffer) {
  engine::ScriptCommand command;
  command.text = "autoplay";
  command.step = MakeAutoPlayStep(std::move(record), std::move(buyOffer));
  script.commands.push_back(std::move(command));
}

}  // namespace chipmerge
