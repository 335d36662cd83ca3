// The page "LevelUpRewardWindow": the level reached, one row per reward line, and the close button.
#include <string>
#include <utility>

#include "effects/MyInstanciatePrefab.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClips.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/Layout.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/Button.h"
#include "rewards/LevelUpRewardWindow.h"
#include "rewards/LevelUpRewardWindowItem.h"
#include "scenes/EffectTemplates.h"
#include "scenes/PageKit.h"
#include "scenes/ProgressPages.h"
#include "ui/AndroidBackButton.h"
#include "ui/CPanel.h"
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

constexpr float kCardW = 600;
constexpr float kCardH = 800;
constexpr float kRowW = 520;
constexpr float kRowH = 108;

// A reward line: a plate with the icon in a well and its text; the plate scales in from its middle.
const engine::Template kRewardRow{"LevelUpRewardWindowItem", [](GameObject& root) {
  RectTransform::Of(root).Place({0.5f, 1.f}, {kRowW, kRowH});
  auto& item = root.AddComponent<chipmerge::LevelUpRewardWindowItem>();
  item.mTrans = &root.transform();
  GameObject& grow = Child(root, "Root");
  RectTransform::Of(grow).Stretch();
  item.childRoot = &grow.transform();
  Picture(grow, "ui/panel", kRow);
  GameObject& well = Child(grow, "Well");
  At(well, 12, 10, 88, 88);
  Picture(well, "ui/panel", kWell);
  GameObject& icon = Child(grow, "Icon");
  At(icon, 18, 16, 76, 76);
  item.icon = &Picture(icon, "icons/diamond");
  item.icon->preserveAspect = true;
  item.lbl = &TextAt(grow, "Text", 116, 8, kRowW - 132, kRowH - 16, 34, TextAnchor::MiddleLeft, kCream);
  item.lbl->wrap = true;
}};

}  // namespace

chipmerge::LevelUpRewardWindow& BuildLevelUpRewardWindow(GameObject& canvas, chipmerge::UIAssistant& ui) {
  GameObject& panelObject = Child(canvas, "LevelUpRewardPanel");
  panelObject.SetActive(false);  // every field is set before the page first wakes it
  RectTransform::Of(panelObject).Stretch();
  chipmerge::CPanel& panel = chipmerge::CPanel::AddTo(panelObject);
  Dim(panelObject);
  auto& window = panelObject.AddComponent<chipmerge::LevelUpRewardWindow>();

  GameObject& card = Child(panelObject, "Card");
  Centered(card, 360, 640, kCardW, kCardH);
  Picture(card, "ui/panel", kCard, true);
  // The card pops once more when the rewards are about to come.
  card.AddComponent<engine::CanvasGroup>();
  window.ani = &card.AddComponent<engine::Animation>();
  if (auto clip = engine::AnimationClips::Get("PanelShow")) window.ani->AddClip(clip, "RewardPop");

  // A burst round the star each time the popup opens, behind the star and the title.
  GameObject& celebration = Child(card, "Celebration");
  Centered(celebration, kCardW / 2, 120, 0, 0);
  auto& burst = celebration.AddComponent<chipmerge::MyInstanciatePrefab>();
  burst.prefab = &fx::kLevelUp;
  burst.destroyOnDisable = true;
  for (const auto& [size, alpha] : {std::pair{200.f, 0.12f}, std::pair{150.f, 0.2f}}) {
    GameObject& halo = Child(card, "Halo");
    Centered(halo, kCardW / 2, 120, size, size);
    Picture(halo, "circle", Color(1.f, 0.8f, 0.32f, alpha));
  }
  GameObject& star = Child(card, "Star");
  Centered(star, kCardW / 2, 120, 120, 120);
  Picture(star, "icons/level_up");
  GameObject& titleObject = Child(card, "Title");
  Centered(titleObject, kCardW / 2, 236, 520, 64);
  Label& title = Text(titleObject, 44, kGold);  // "Level {0} reached!", filled in at each opening
  title.outlineWidth = 3;
  window.titleLbl = &title;

  GameObject& rows = Child(card, "Rows");
  RectTransform::Of(rows).Place({0.5f, 1.f}, {kRowW, 0}, {0, -290});
  window.itemParent = &rows.transform();
  window.rItemPrefab = &kRewardRow;

  engine::Button& close = CaptionButton(card, "Close", kCardW / 2, kCardH - 64, 300, 88, kTeal, PhraseKey("Common/OK"));
  close.gameObject().AddComponent<chipmerge::AndroidBackButton>();  // the back key presses it
  window.closeBtn = &close;

  AddPageOverField(ui, canvas, chipmerge::LevelUpRewardWindow::kPage, panel);
  return window;
}

}  // namespace scenes::progress
