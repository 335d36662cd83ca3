#pragma once
// The Boosts place: one page ("Boosts"), opened by the board's Boosts button, that leads to every
// booster. Each entry is a row with its picture, its title, a live status line and a badge, and
// opens its own page when tapped. A booster adds its entry with one call; its status line is a
// live label (labels/DinaLabel.h), a phrase whose placeholders the masks fill:
//
//   scenes::BoostsPlace boosts = scenes::BuildBoostsPlace(canvasObject, ui);
//   boosts.Add({"Turbo", "boosts/turbo", PhraseKey("Boosts/Turbo/title"), "TurboShop",
//               {PhraseKey("Boosts/Turbo/status"), {{"level", "Turbo Level"}, {"rate", "Turbo Item Rate"}}},
//               [] { return TurboBadge(); }});
//
// The pages of the boosters built here (named objects scripts can tap):
//   BoostsPanel/Card/List/Content/<entry>   a row (Power, Offline, Money, Speed, Timed, Offers)
//   BoostsPanel/Card/Close
//   PowerBoosterPanel/Card/Buy, OfflineBoosterPanel/Card/Buy (and .../Close)
//   MoneyBoosterPanel/Card/Watch, SpeedBoosterPanel/Card/Watch (and .../Close)
// The board's opening button is FieldPanel/BottomBar/PowerOffersButton, with the permanent boosters'
// badge (Notice) and the advertisement boosters' one (FreeAd) on it.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "boosters/BoosterPages.h"
#include "engine/core/Object.h"
#include "labels/DinaLabel.h"
#include "ui/UIAssistant.h"

namespace chipmerge {
class AdsBoosterWindow;
class BoosterAnounce;
class PermanentBoosterLevelUp;
}  // namespace chipmerge

namespace scenes {

using chipmerge::kBoostsPage;
using chipmerge::kMoneyBoosterPage;
using chipmerge::kOfflineBoosterPage;
using chipmerge::kPowerBoosterPage;
using chipmerge::kSpeedBoosterPage;

// The line under an entry's title: the phrase `key` with its masks filled; while `running` holds,
// the phrase `runningKey` instead (a run's time left). It rebuilds as its timers tick.
struct BoostsStatus {
  BoostsStatus(const char* phrase = nullptr, std::vector<chipmerge::DinaLabel::Mask> words = {},
               const char* runningPhrase = nullptr, std::function<bool()> isRunning = {})
      : key(phrase), masks(std::move(words)), runningKey(runningPhrase), running(std::move(isRunning)) {}
  const char* key = nullptr;
  std::vector<chipmerge::DinaLabel::Mask> masks;
  const char* runningKey = nullptr;
  std::function<bool()> running;
};

struct BoostsEntry {
  std::string name;                     // the row's object name
  const char* icon = nullptr;           // its picture (a sprite of content/art)
  const char* titleKey = nullptr;       // the phrase of its title
  std::string page;                     // the page a tap opens; empty: the row only shows its state
  BoostsStatus status;                  // the line under the title
  std::function<bool()> badge;          // the row's badge shows while it holds; may be empty
};

class BoostsPlace {
 public:
  // Adds a row at the end of the list.
  void Add(const BoostsEntry& entry);

  chipmerge::UIAssistant::Page* page = nullptr;
  engine::GameObject* list = nullptr;        // the rows' parent, in a scroll view
  engine::GameObject* card = nullptr;        // grows with the rows
  engine::GameObject* viewport = nullptr;
  engine::GameObject* openButton = nullptr;  // on the board; null without a bottom bar
  engine::GameObject* notice = nullptr;      // on the open button: a permanent booster can level up
  engine::GameObject* freeAd = nullptr;      // on the open button: a free booster can start
  int rows = 0;
};

struct BoosterPages {
  chipmerge::PermanentBoosterLevelUp* power = nullptr;
  chipmerge::PermanentBoosterLevelUp* offline = nullptr;
  chipmerge::AdsBoosterWindow* money = nullptr;
  chipmerge::AdsBoosterWindow* speed = nullptr;
  chipmerge::BoosterAnounce* banner = nullptr;
};

// Puts the live labels of a permanent booster's panel on its level, its rates now and next and
// its chip count, for the panel's booster type.
void AddPermanentLabels(chipmerge::PermanentBoosterLevelUp& panel);
// The same for a free booster's window: its level and its up points towards the next.
void AddAdsBoosterLabels(chipmerge::AdsBoosterWindow& window);
// Builds the page under the canvas object (before the UIAssistant starts) and points the board's
// Boosts button at it. Entries are added while the scene is built.
BoostsPlace BuildBoostsPlace(engine::GameObject& canvas, chipmerge::UIAssistant& ui);
// The pages of the permanent and advertisement boosters, the booster banner, and the entries of
// every booster built here (the power offers' page included), wired to the managers of the scene.
BoosterPages BuildBoosterPages(engine::GameObject& canvas, chipmerge::UIAssistant& ui, BoostsPlace& place);

}  // namespace scenes
