// The page "MissionWindow": the missions of the levels reached, one recycled row each.
#include <string>

#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/Layout.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Slider.h"
#include "rewards/MissionWindow.h"
#include "labels/DinaLabel.h"
#include "rewards/MissionManager.h"
#include "rewards/MissionWindowItem.h"
#include "scenes/PageKit.h"
#include "scenes/ProgressPageParts.h"
#include "scenes/ProgressPages.h"
#include "shell/HelpIndicator.h"
#include "ui/LocalizationAssistant.h"

namespace scenes::progress {

namespace {

using namespace kit;
using chipmerge::PhraseKey;
using engine::Color;
using engine::GameObject;
using engine::Label;
using engine::RectTransform;
using engine::TextAnchor;
using engine::layout::At;
using engine::layout::Child;

constexpr float kPlateH = 138;

// A mission: the chip of its level in a well, its title, the bar with the count on it, the
// diamonds it pays and the collect button.
const engine::Template kMissionRow{"MissionWindowItem", [](GameObject& root) {
  RectTransform::Of(root);
  auto& item = root.AddComponent<chipmerge::MissionWindowItem>();
  GameObject& plate = Child(root, "Plate");
  RectTransform& plateRect = RectTransform::Of(plate);
  plateRect.Stretch();
  // The plate sits 6 units in from the row's bottom and 6 from its top, so the plates of two
  // touching rows stand 12 apart. The gap is part of the row's own height.
  plateRect.SetOffsetMin({0, 6});
  plateRect.SetOffsetMax({0, -6});
  Picture(plate, "ui/panel", kRow);

  // The chip shown here is a starting picture. The item keeps pointers to this image and to the
  // parts below, all inside the same row, so a recycled row can be refilled without being rebuilt.
  item.chipIcon = &IconInWell(plate, "Chip", "chips/chip_01", 12, 9, 120, 8);

  item.missionLbl = &TextAt(plate, "Title", 148, 14, 300, 52, 28, TextAnchor::MiddleLeft, kText);
  // The title runs from x 148 to 448 and the reward pill starts at 466, so a long translation has
  // to shrink to stay clear of it.
  item.missionLbl->shrinkToFit = true;
  item.bar = &ProgressBar(plate, 148, 76, 300, 44);
  // The count is a child of the bar and has the bar's own 300 by 44 size, so it stays centred on
  // the bar wherever that is moved.
  item.missionCountLbl = &TextAt(item.bar->gameObject(), "Count", 0, 0, 300, 44, 24, TextAnchor::MiddleCenter, kCream);
  item.missionCountLbl->outlineWidth = 2;
  item.missionCountLbl->outlineColor = kOutline;

  item.rewardCountLbl = &DiamondPill(plate, 466, 12, 144);
  // The stage's title, progress and reward, as the row has them after each refresh.
  kit::RowLabel(*item.missionLbl, PhraseKey("Mission/CombineChip/title"), item.refreshed,
                {{"0", [&item] { return item.data ? std::to_string(item.data->chipIndex + 1) : std::string(); }},
                 {"1", [&item] { return std::to_string(item.require); }}});
  // A null data pointer takes the same branch as a complete mission, so data is not read before it
  // is set. With a count of 3 and a requirement of 10 the label reads 3/10.
  kit::RowLabel(*item.missionCountLbl, nullptr, item.refreshed, {{"0", [&item] {
                  if (item.complete || !item.data) return chipmerge::Phrase("Text/Complete");
                  return std::to_string(item.data->count) + "/" + std::to_string(item.require);
                }}});
  kit::RowLabel(*item.rewardCountLbl, nullptr, item.refreshed, {{"0", [&item] { return std::to_string(item.reward); }}});

  // Placed by its centre: 538 less half of 144 gives 466, the pill's left edge, so button and pill
  // form one column.
  engine::Button& collect = CaptionButton(plate, "Collect", 538, 100, 144, 56, kTeal, PhraseKey("Common/Collect"));
  item.rewardBtn = &collect;
  // The button starts hidden, so a new row offers nothing to collect until something turns it on
  // through rewardBtn.
  collect.gameObject().SetActive(false);
}};

}  // namespace

chipmerge::MissionWindow& BuildMissionWindow(GameObject& canvas, chipmerge::UIAssistant& ui) {
  Card card = BuildCard(canvas, "MissionPanel", "icons/mission", PhraseKey("Mission/Title"));
  auto& window = card.panel->AddComponent<chipmerge::MissionWindow>();
  // The window holds a pointer to the template, which is safe to keep because kMissionRow lives as
  // long as the program.
  window.ChipStoreItem = &kMissionRow;
  window.scroller = &RowList(*card.card, (kCardW - kListW) / 2, kListTop, kListW, kCardH - kListTop - 16, kRowW);

  // The first opening says how missions work, for a few seconds.
  GameObject& hint = Child(*card.card, "FirstHint");
  // The hint ends 40 units above the card's bottom while the list reaches to 16, so the hint
  // covers the list's lower part.
  At(hint, 40, kCardH - 150, kCardW - 80, 110);
  Picture(hint, "ui/panel", kBubble);
  GameObject& hintText = Child(hint, "Text");
  RectTransform::Of(hintText).Stretch();
  RectTransform::Of(hintText).SetOffsetMin({24, 8});
  RectTransform::Of(hintText).SetOffsetMax({-24, -8});
  Label& text = Text(hintText, 28, kCream);
  text.wrap = true;
  hintText.AddComponent<PhraseCaption>(PhraseKey("Mission/Hint"));
  hint.AddComponent<chipmerge::HelpIndicator>().saveKey = "HelpIndicatorMissionWindow";

  AddPageOverField(ui, canvas, chipmerge::MissionWindow::kPage, *card.cpanel);
  return window;
}

}  // namespace scenes::progress
