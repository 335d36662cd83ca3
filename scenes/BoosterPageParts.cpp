/*
 * Assembles the common skeleton of a booster page out of plain scene objects. A page builder makes
 * its hidden panel first, puts one card in it, adds its own pictures and buttons in the card's
 * points, then moves the panel below the effect layer. Only the burst template is shared between
 * callers; everything else is found again by its object name.
 */
#include "scenes/BoosterPageParts.h"

#include "scenes/EffectTemplates.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/Layout.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/Button.h"
#include "ui/AndroidBackButton.h"
#include "ui/CPanel.h"
#include "ui/ShowPageBtn.h"

namespace scenes::boosterkit {

using engine::GameObject;
using engine::layout::At;
using engine::layout::Child;

GameObject& Panel(GameObject& canvas, const std::string& name, chipmerge::CPanel*& panel) {
  GameObject& object = Child(canvas, name);
  object.SetActive(false);  // nothing below wakes before its page first shows it
  engine::RectTransform::Of(object).Stretch();
  panel = &chipmerge::CPanel::AddTo(object, "PanelShow", "PanelHide");
  return object;
}

engine::Image& PictureAt(GameObject& parent, const std::string& name, const char* sprite, float x, float y, float w,
                         float h, engine::Color color) {
  GameObject& object = Child(parent, name);
  At(object, x, y, w, h);
  return kit::Picture(object, sprite, color);
}

engine::Button& PillButton(GameObject& parent, const std::string& name, float x, float y, float w, float h,
                           engine::Color face) {
  GameObject& object = Child(parent, name);
  At(object, x, y, w, h);
  kit::Picture(object, "ui/button", face, true);
  return object.AddComponent<engine::Button>();
}

GameObject& Card(GameObject& panel, float x, float y, float w, float h, const char* icon, const char* title) {
  GameObject& card = Child(panel, "Card");
  At(card, x, y, w, h);
  kit::Picture(card, "ui/panel", kCard, true);
  PictureAt(card, "Icon", icon, 22, 12, 84, 84);
  // The caption leaves 120 points free on both sides, so it is centred on the card and clear of
  // the icon, which ends at 106. A card 688 wide gets a caption from 120 to 568, with its middle
  // at 344.
  engine::Label& caption = kit::TextAt(card, "Title", 120, 18, w - 240, 72, 46, engine::TextAnchor::MiddleCenter, kGold);
  caption.gameObject().AddComponent<kit::PhraseCaption>(title);

  GameObject& close = kit::CornerClose(card, w).gameObject();
  close.AddComponent<chipmerge::ShowPageBtn>().isShowPreviousPage = true;
  close.AddComponent<chipmerge::AndroidBackButton>();
  return card;
}

const engine::Template& UpgradeBurst() {
  // Made on the first call and kept until the program ends, so windows may store its address, and
  // several fields may point at the same template.
  static const engine::Template burst{"UpgradeBurst", [](GameObject& root) {
    fx::Burst(root, {.sparks = 10,
                     .sparkSize = 36,
                     .sparkSprite = "star",
                     .colors = {kDiamondText, kGold},
                     .distance = 150,
                     .pieces = {1, 0.3f, engine::Ease::OutQuad},
                     .duration = 0.6f});
  }};
  return burst;
}

GameObject& BandHud(GameObject& field) {
  // Looking it up first lets builders ask for it in any order and still share one object.
  if (engine::Transform* found = field.transform().Find("BandHud")) return found->gameObject();
  GameObject& hud = Child(field, "BandHud");
  engine::RectTransform::Of(hud).Stretch();
  return hud;
}

void UnderEffects(GameObject& canvas, GameObject& panel) {
  // Expects a panel that still comes after Effects among the canvas's children. With Effects at 5
  // and the panel at 9, the panel takes 5 and Effects moves to 6, so it is drawn later. Without an
  // Effects child the order stays as it is.
  if (engine::Transform* effects = canvas.transform().Find("Effects"))
    panel.transform().SetSiblingIndex(effects->GetSiblingIndex());
}

}  // namespace scenes::boosterkit
