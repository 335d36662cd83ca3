/*
 * Builds the daily reward page: its manager, a card with seven day tiles, an advertisement button
 * and a plain collect button. The builder creates the window component first, since each tile then
 * appends its glow, amount label and taken cover to the window's lists. Those lists are matched by
 * position, so tiles must be made in day order. The finished panel is registered as a page last,
 * and the manager and window are handed back to the caller.
 */
#include <string>

#include "effects/AnimationEffect.h"
#include "engine/animation/Animation.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/Layout.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/Button.h"
#include "rewards/DailyRewardManager.h"
#include "rewards/DailyRewardWindow.h"
#include "scenes/PageKit.h"
#include "scenes/PrizePages.h"
#include "services/RewardedAdBtn.h"
#include "ui/AndroidBackButton.h"
#include "ui/CPanel.h"
#include "ui/ContentAnimator.h"
#include "ui/LocalizationAssistant.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Label;
using engine::RectTransform;
using engine::layout::Child;
using namespace kit;
using chipmerge::PhraseKey;

constexpr float kCardW = 640;
constexpr float kCardH = 900;

// The glow on the day taken: it swells and fades over the day's tile (a pooled one-shot clip).
const engine::Template kDayTaken{"DayTaken", [](GameObject& root) {
  // At 240 points square it spills past an ordinary 132 by 176 tile, by 54 points at each side and
  // 32 above and below.
  RectTransform::Of(root).Place({0.5f, 0.5f}, {240, 240});
  Picture(root, "bonus2/glow", palette::kGold);
  root.AddComponent<engine::CanvasGroup>();
  root.AddComponent<engine::Animation>();
  root.AddComponent<chipmerge::ContentAnimator>().AddClip("Effect", "DayTaken");
  root.AddComponent<chipmerge::AnimationEffectPool>();
}};
// The card's middle, 320, on which the message and both buttons are centred.
constexpr float kMid = kCardW / 2;
constexpr float kTileW = 132;
constexpr float kTileH = 176;

// One day of the cycle: its number, the diamonds on offer, a glow when it is today's and a tick
// once it was taken.
void DayTile(GameObject& days, chipmerge::DailyRewardWindow& window, int day, float x, float y, float w) {
  // The day index counts from 0 while object names and captions count from 1, so index 6 makes
  // Day7.
  GameObject& tile = Child(days, "Day" + std::to_string(day + 1));
  Centered(tile, x, y, w, kTileH);

  // Made before the face so that the face covers its middle: being 18 points larger each way, it
  // shows only as a rim 9 points wide around the tile.
  GameObject& glow = Child(tile, "Highlight");
  Centered(glow, w / 2, kTileH / 2, w + 18, kTileH + 18);
  Picture(glow, "ui/panel", Color(1.f, 0.76f, 0.3f, 0.95f));
  window.highlight.push_back(&glow);

  GameObject& face = Child(tile, "Face");
  Centered(face, w / 2, kTileH / 2, w, kTileH);
  // The last day of the cycle gets a well of its own colour. The test follows kDays, but the tiles
  // themselves are placed by hand in the page builder, so a cycle of another length needs a new
  // layout there.
  Picture(face, "ui/panel", day == chipmerge::DailyRewardManager::kDays - 1 ? kOfferWell : kRow);
  GameObject& caption = Child(face, "Day");
  Centered(caption, w / 2, 24, w - 12, 34);
  Text(caption, 24, kSoftText, engine::TextAnchor::MiddleCenter, 0);
  caption.AddComponent<PhraseCaption>(PhraseKey("DailyReward/Day"), day + 1);
  GameObject& icon = Child(face, "Icon");
  Centered(icon, w / 2, 88, 72, 72);
  Picture(icon, "icons/diamond");
  GameObject& amount = Child(face, "Amount");
  Centered(amount, w / 2, 146, w - 12, 40);
  // The label is handed over without text, since the amount is not known while the page is built.
  window.amounts.push_back(&Text(amount, 32, kCream));

  // Comes after the face so that its shade dims the whole tile, number and diamonds included, with
  // the tick on top.
  GameObject& done = Child(tile, "Collected");
  Centered(done, w / 2, kTileH / 2, w, kTileH);
  Picture(done, "ui/panel", kDeepShade);
  GameObject& tick = Child(done, "Tick");
  Centered(tick, w / 2, kTileH / 2, 90, 90);
  Text(tick, 72, kTeal).text = "\u2713";
  window.collected.push_back(&done);
}

}  // namespace

PrizePages BuildDailyRewardPage(engine::Engine& engine, GameObject& canvas, chipmerge::UIAssistant& ui) {
  PrizePages out;
  out.daily = &engine.CreateObject("DailyRewardManager").AddComponent<chipmerge::DailyRewardManager>();

  PrizeCard built = BuildPrizeCard(canvas, chipmerge::DailyRewardManager::kPage, PhraseKey("DailyReward/Title"), kCardW,
                                   kCardH, 640, false);
  chipmerge::CPanel& panel = *built.panel;
  GameObject& panelObject = panel.gameObject();
  GameObject& card = *built.card;
  auto& window = panelObject.AddComponent<chipmerge::DailyRewardWindow>();
  // The window keeps only the address; the template is a constant of this file and outlives every
  // scene.
  window.takenEffect = &kDayTaken;
  Label& message = Caption(card, "Message", PhraseKey("DailyReward/Msg"), kMid, 128, 580, 44, 26, kSoftText);
  message.outlineWidth = 0;

  // Days 1-4 on the first row, 5-7 on the second (the seventh, the big one, wider).
  GameObject& days = Child(card, "Days");
  // Filling the card makes the tile positions below read as points of the card.
  RectTransform::Of(days).Stretch();
  // Centres 152 apart leave 20 points between tiles 132 wide. The row runs from 26 to 614, which
  // leaves the same 26 points at both edges of the 640 card.
  for (int day = 0; day < 4; ++day) DayTile(days, window, day, 92 + day * 152, 260, kTileW);
  DayTile(days, window, 4, 92, 460, kTileW);
  DayTile(days, window, 5, 244, 460, kTileW);
  // Centred at 472 and 284 wide, it spans 330 to 614: 20 points after the sixth tile, and flush
  // with the right edge of the row above.
  DayTile(days, window, 6, 472, 460, 284);

  GameObject& ads = Child(card, "AdsBtn");
  Centered(ads, kMid, 650, 500, 104);
  Picture(ads, "ui/button", kGold, true);
  window.adsButton = &ads.AddComponent<engine::Button>();
  GameObject& adIcon = Child(ads, "AdIcon");
  Centered(adIcon, 60, 52, 64, 64);
  Picture(adIcon, "store/ad");
  Label& watch = Caption(ads, "Watch", PhraseKey("DailyReward/Double"), 280, 52, 360, 60, 34, kInk);
  watch.outlineWidth = 0;
  window.adsBtn = &ads.AddComponent<chipmerge::RewardedAdBtn>();
  // The advertisement component and the window share this one button, so both act on the same
  // object.
  window.adsBtn->btn = window.adsButton;
  window.adsBtn->isDeactiveOnBtn = true;

  window.GetBtn = &CaptionButton(card, "Collect", kMid, 790, 320, 90, kTeal, PhraseKey("Common/Collect"));
  // The back key takes the plain reward, as the page's own button does.
  window.GetBtn->gameObject().AddComponent<chipmerge::AndroidBackButton>();

  // Uses the same page name the card was built with; the two must stay equal.
  AddPageOverField(ui, canvas, chipmerge::DailyRewardManager::kPage, panel);
  out.dailyWindow = &window;
  return out;
}

}  // namespace scenes
