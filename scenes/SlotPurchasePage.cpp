// The page "SlotPurchaseWindow": a locked cell bought with diamonds.
#include "scenes/BoardParts.h"

#include <string>
#include <utility>

#include "board/SlotActiveBtn.h"
#include "board/SlotPurchaseWindow.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/Layout.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/Button.h"
#include "scenes/PageKit.h"
#include "ui/AndroidBackButton.h"
#include "ui/CPanel.h"
#include "ui/LocalizationAssistant.h"
#include "ui/ShowPageBtn.h"
#include "ui/UIAssistant.h"

namespace scenes::boardkit {

// A card over the dimmed board: the locked cell, what buying it does, the buy button with the
// price in diamonds, and a way back (the back key presses it too).
SlotPurchaseWindow& BuildSlotPurchaseWindow(GameObject& canvas, UIAssistant& ui) {
  GameObject& panelObject = Child(canvas, "SlotPurchasePanel");
  panelObject.SetActive(false);  // nothing wakes before the page first shows, with every field set
  RectTransform::Of(panelObject).Stretch();
  CPanel& panel = CPanel::AddTo(panelObject);
  auto& window = panelObject.AddComponent<SlotPurchaseWindow>();

  GameObject& dim = Child(panelObject, "Dim");
  RectTransform::Of(dim).Stretch();
  Picture(dim, nullptr, kDim).raycastTarget = true;  // the board under the card takes no touches

  GameObject& card = Child(panelObject, "Card");
  Centered(card, 360, 640, 600, 660);
  Picture(card, "ui/panel", kCard).raycastTarget = true;

  GameObject& title = Child(card, "Title");
  Centered(title, 300, 70, 540, 70);
  Text(title, 46, kGold).outlineWidth = 3;
  title.AddComponent<PhraseCaption>(PhraseKey("SlotPurchase/Title"));

  // The locked cell in a soft halo.
  for (const auto& [size, alpha] : {std::pair{250.f, 0.12f}, std::pair{190.f, 0.2f}}) {
    GameObject& halo = Child(card, "Halo");
    Centered(halo, 300, 232, size, size);
    Picture(halo, "circle", Color(kDiamondText.r, kDiamondText.g, kDiamondText.b, alpha));
  }
  GameObject& cell = Child(card, "Cell");
  Centered(cell, 300, 232, 170, 170);
  Picture(cell, "board/locked_slot");

  GameObject& message = Child(card, "Message");
  Centered(message, 300, 392, 520, 90);
  Label& text = Text(message, 30, kCream);
  text.wrap = true;
  message.AddComponent<PhraseCaption>(PhraseKey("SlotPurchase/Msg"));

  GameObject& buy = Child(card, "Buy");
  Centered(buy, 300, 502, 320, 96);
  Picture(buy, "ui/button", kTeal).raycastTarget = true;
  window.buyBtn = &buy.AddComponent<engine::Button>();
  GameObject& diamond = Child(buy, "Diamond");
  Centered(diamond, 124, 48, 58, 58);
  Picture(diamond, "icons/diamond");
  GameObject& cost = Child(buy, "Cost");
  Centered(cost, 225, 48, 120, 70);  // from just right of the diamond
  window.costLbl = &Text(cost, 44, Color::White(), TextAnchor::MiddleLeft);
  window.costLbl->outlineWidth = 3;

  GameObject& back = Child(card, "Back");
  Centered(back, 300, 602, 220, 64);
  Picture(back, "ui/button", kMuted).raycastTarget = true;
  back.AddComponent<engine::Button>();
  back.AddComponent<ShowPageBtn>().isShowPreviousPage = true;
  back.AddComponent<AndroidBackButton>();
  GameObject& caption = Child(back, "Text");
  RectTransform::Of(caption).Stretch();
  Text(caption, 30, kCream);
  caption.AddComponent<PhraseCaption>(PhraseKey("Common/Cancel"));

  kit::AddPageOverField(ui, canvas, SlotActiveBtn::kPage, panel);
  return window;
}

}  // namespace scenes::boardkit
