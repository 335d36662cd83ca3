/*
 * Builds the pieces that progress pages are put together from, each as a new child of the object
 * passed in, and returns what the caller has to fill in or update later. BuildCard makes a whole
 * hidden panel but does not register it as a page; the other three draw parts of a row and return
 * its slider, label or image. No state is kept between calls.
 */
#include "scenes/ProgressPageParts.h"

#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/Layout.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "ui/AndroidBackButton.h"
#include "ui/CPanel.h"
#include "ui/ShowPageBtn.h"

namespace scenes::progress {

using namespace kit;
using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::layout::At;
using engine::layout::Child;

Card BuildCard(GameObject& canvas, const std::string& name, const char* icon, const char* key) {
  Card out;
  GameObject& panel = Child(canvas, name);
  panel.SetActive(false);  // nothing below wakes before its page first shows it, with every field set
  RectTransform::Of(panel).Stretch();
  out.cpanel = &chipmerge::CPanel::AddTo(panel);
  out.panel = &panel;
  GameObject& dim = Child(panel, "Dim");
  // The dimming starts at y 112 and is 1168 high, so it ends at 1280 and leaves the strip above
  // the card uncovered.
  At(dim, 0, kCardTop - 8, 720, 1280 - kCardTop + 8);
  Picture(dim, nullptr, kDeepShade, true);

  GameObject& card = Child(panel, "Card");
  At(card, (720 - kCardW) / 2, kCardTop, kCardW, kCardH);
  Picture(card, "ui/panel", kCard, true);
  out.card = &card;
  GameObject& iconObject = Child(card, "Icon");
  At(iconObject, 22, 12, 84, 84);
  Picture(iconObject, icon);
  GameObject& title = Child(card, "Title");
  // 120 points stay free on both sides (448 of 688 are used), so the centred text clears the icon,
  // which ends at 106, and still sits in the middle of the card.
  At(title, 120, 18, kCardW - 240, 72);
  Text(title, 46, kGold, engine::TextAnchor::MiddleCenter, 0);
  title.AddComponent<PhraseCaption>(key);

  GameObject& close = CornerClose(card, kCardW).gameObject();
  close.AddComponent<chipmerge::ShowPageBtn>().isShowPreviousPage = true;
  close.AddComponent<chipmerge::AndroidBackButton>();
  return out;
}

engine::Slider& ProgressBar(GameObject& parent, float x, float y, float w, float h) {
  GameObject& bar = Child(parent, "Bar");
  At(bar, x, y, w, h);
  Picture(bar, "title/progress_track");
  GameObject& fill = Child(bar, "Fill");
  RectTransform& fillRect = RectTransform::Of(fill);
  // With the pivot on the left edge, the 4 below is the left gap; taking 8 off the width leaves 4
  // on the right too.
  fillRect.SetPivot({0, 0.5f});
  fillRect.SetSizeDelta({-8, -8});  // 4 points inside the groove all round
  fillRect.SetAnchoredPosition({4, 0});
  Picture(fill, "title/progress_fill");
  auto& slider = bar.AddComponent<engine::Slider>();
  slider.fillRect = &fillRect;
  slider.interactable = false;  // it shows progress; a finger does not move it
  slider.colors.disabledColor = Color::White();
  slider.SetValueWithoutNotify(0);
  return slider;
}

engine::Label& DiamondPill(GameObject& plate, float x, float y, float w) {
  GameObject& reward = Child(plate, "Reward");
  At(reward, x, y, w, 50);
  Picture(reward, "ui/button", kWell);
  GameObject& diamond = Child(reward, "Diamond");
  At(diamond, 12, 5, 40, 40);
  Picture(diamond, "icons/diamond");
  // The label runs from 56 to 8 points before the pill's end, so `w` must be above 64; a pill of
  // 150 gives it 86.
  return TextAt(reward, "Count", 56, 0, w - 64, 50, 30, engine::TextAnchor::MiddleLeft, kDiamondText);
}

engine::Image& IconInWell(GameObject& plate, const char* name, const char* icon, float x, float y, float size, float inset) {
  GameObject& well = Child(plate, "IconWell");
  At(well, x, y, size, size);
  Picture(well, "ui/panel", kWell);
  GameObject& picture = Child(plate, name);
  // The icon is a sibling of the well, not its child, so x and y are added again; size 84 with
  // inset 8 gives a picture of 68.
  At(picture, x + inset, y + inset, size - 2 * inset, size - 2 * inset);
  return Picture(picture, icon);
}

}  // namespace scenes::progress
