// The page "AchievementManagerWindow": one row per achievement group, made while the page shows.
#include <string>

#include "engine/core/Format.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/Layout.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "labels/DinaLabel.h"
#include "rewards/AchieveUIItem.h"
#include "rewards/AchievementManagerWindow.h"
#include "scenes/PageKit.h"
#include "scenes/ProgressPageParts.h"
#include "scenes/ProgressPages.h"
#include "services/RewardedAdBtn.h"
#include "ui/LocalizationAssistant.h"

namespace scenes::progress {

namespace {

using namespace kit;
using chipmerge::PhraseKey;
using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::TextAnchor;
using engine::layout::At;
using engine::layout::Child;

constexpr int kStars = 5;
// Twelve points less than the row pitch, so rows set one pitch apart keep a 12-point gap between
// their plates.
constexpr float kPlateH = chipmerge::AchievementManagerWindow::kRowPitch - 12;

// A group's tier: its title and stars, the bar with the progress on it, its diamonds and the
// collect button (an advertisement's).
const engine::Template kAchievementRow{"AchieveUIItem", [](GameObject& root) {
  RectTransform& rect = RectTransform::Of(root);
  // Both anchors lie on the parent's top edge, from its left to its right side. With the zero
  // width delta below, the row is as wide as its parent, while its height stays fixed at kPlateH;
  // the top pivot makes the vertical position that of the row's upper edge.
  rect.SetAnchors({0, 1}, {1, 1});
  rect.SetPivot({0.5f, 1});
  rect.SetSizeDelta({0, kPlateH});
  auto& item = root.AddComponent<chipmerge::AchieveUIItem>();
  GameObject& plate = Child(root, "Plate");
  RectTransform::Of(plate).Stretch();
  Picture(plate, "ui/panel", kRow);

  IconInWell(plate, "Trophy", "icons/trophy", 12, 12, 96, 8);

  item.titleLbl = &TextAt(plate, "Title", 124, 10, 320, 48, 30, TextAnchor::MiddleLeft, kText);
  item.titleLbl->shrinkToFit = true;
  // The slots step by 18 points but are 30 wide, so neighbours overlap by 12: their left edges are
  // 14, 32, 50, 68 and 86. The faint star stays as the background and the gold one is its child.
  // Only the gold ones go into starGo, left to right, so index i is the star at place i.
  for (int i = 0; i < kStars; ++i) {
    GameObject& slot = Child(plate, "StarSlot" + std::to_string(i));
    At(slot, 20 + 18.f * static_cast<float>(i) - 6, 116, 30, 30);
    Picture(slot, "star", Color(1, 1, 1, 0.14f));
    GameObject& star = Child(slot, "Star");
    RectTransform::Of(star).Stretch();
    Picture(star, "star", kGold);
    item.starGo.push_back(&star);
  }
  item.bar = &ProgressBar(plate, 124, 70, 320, 44);
  // The text is a child of the bar's own object, so item.bar has to be assigned first. It has the
  // bar's full 320 by 44 size, which centres the numbers on it.
  item.processPerLbl = &TextAt(item.bar->gameObject(), "Progress", 0, 0, 320, 44, 24, TextAnchor::MiddleCenter, kCream);
  item.processPerLbl->outlineWidth = 2;
  item.processPerLbl->outlineColor = kOutline;

  item.rewardCountLbl = &DiamondPill(plate, 462, 12, 150);
  // The tier's title, progress (play time in hours: stored in seconds) and reward.
  auto tier = [&item] { return item.aInfo; };
  // The value functions read aInfo through tier each time they run, so a row can be given another
  // tier later without being rebuilt. While aInfo is null they return an empty string instead of
  // following the pointer.
  kit::RowLabel(*item.titleLbl, nullptr, item.refreshed,
                {{"0", [tier] { return tier() ? chipmerge::Phrase(tier()->GetTitle()) : std::string(); }}});
  kit::RowLabel(*item.processPerLbl, nullptr, item.refreshed, {{"0", [tier] {
                  auto* shown = tier();
                  if (!shown) return std::string();
                  const int value = shown->GetCurAchieveNumber(), target = shown->GetAchieveTargetNumber();
                  // Play time is told apart by its title constant. Dividing by 3600.0 keeps
                  // fractions of an hour until the formatting: 7200 of 36000 seconds gives the
                  // values 2 and 10. Other tiers show their plain integers.
                  if (shown->GetTitle() == chipmerge::AchieveUIItem::kPlayTimeTitle)
                    return engine::Format("{0:n0}/{1}", value / 3600.0, target / 3600.0);
                  return std::to_string(value) + "/" + std::to_string(target);
                }}});
  kit::RowLabel(*item.rewardCountLbl, nullptr, item.refreshed,
                {{"0", [tier] { return tier() ? std::to_string(tier()->rewardNum) : std::string(); }}});

  GameObject& collect = Child(plate, "Collect");
  At(collect, 462, 74, 150, 64);
  Picture(collect, "ui/button", kTeal, true);
  GameObject& ad = Child(collect, "AdIcon");
  At(ad, 8, 8, 48, 48);
  Picture(ad, "store/ad");
  Caption(collect, "Caption", PhraseKey("Common/Collect"), 100, 32, 92, 56, 24, kInk).outlineWidth = 0;
  item.rewardButton = &collect.AddComponent<engine::Button>();
  // The advertisement's mark shows only while one is ready.
  auto& rewarded = collect.AddComponent<chipmerge::RewardedAdBtn>();
  rewarded.activeOnHasAds = &ad;
  item.rewardBtn = &rewarded;
}};

}  // namespace

// Builds the page's card first, then puts the window component on its panel and gives it the row
// template and the scroll area. The rows themselves are not made here. The returned reference
// points at the component on the panel, so it is valid as long as that panel is.
chipmerge::AchievementManagerWindow& BuildAchievementWindow(GameObject& canvas, chipmerge::UIAssistant& ui) {
  Card card = BuildCard(canvas, "AchievementPanel", "icons/trophy", PhraseKey("Achievement/Title"));
  auto& window = card.panel->AddComponent<chipmerge::AchievementManagerWindow>();
  window.achieveUIPref = &kAchievementRow;

  // The list is centred across the card by halving the spare width, and its height leaves 16
  // points free at the card's bottom. The window gets both the scroll view and its content
  // transform, the latter as the parent for rows.
  auto& scroll = ScrollArea(*card.card, (kCardW - kListW) / 2, kListTop, kListW, kCardH - kListTop - 16, kRowW);
  window.srv = &scroll;
  window.parent = &scroll.content->transform();

  AddPageOverField(ui, canvas, chipmerge::AchievementManagerWindow::kPage, *card.cpanel);
  return window;
}

}  // namespace scenes::progress
