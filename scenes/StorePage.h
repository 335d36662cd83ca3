#pragma once
// The chip store's pages and the board's purchase buttons:
//
//   "ChipStore"              a card over the board with the catalogue's list (rows of 150 points:
//                            the chip, its power per second, and its price in power, in diamonds,
//                            for an advertisement, or the lock with the level that opens it)
//   "SuggestionChipBigSale"  the two-for-one offer: the chip, "X 2", an advertisement button and a
//                            button that takes just the one chip
//   "CheckItemCount"         "not enough": the item's picture and an OK button
//
// Build the pages under the UIAssistant's object (or one of its UImodules roots) before it starts,
// after the field page exists (they leave the field in view under them), and the buttons into the
// field page's button row:
//
//   scenes::BuildStorePages(canvasObject, ui);
//   scenes::BuildStoreButtons(bottomBar);
//
// Named objects (scripts can tap them): ChipStorePanel/Card/Close, ChipStorePanel/Card/List/Content/
// Cell N/Plate/{MoneyBtn,DiamondBtn,AdsBtn}, SuggestionChipBigSalePanel/Card/{AdsBtn,Close},
// CheckItemCountPanel/Card/OK, and in the button row StoreButton and QuickBuy.
#include "engine/core/Object.h"
#include "ui/UIAssistant.h"

namespace engine {
class Button;
class ListView;
}  // namespace engine

namespace chipmerge {
class CheckItemCount;
class ChipStore;
class CurChipBuyBtn;
class SuggestionChipBigSale;
}  // namespace chipmerge

namespace scenes {

struct StorePages {
  chipmerge::UIAssistant::Page* store = nullptr;  // "ChipStore"
  chipmerge::UIAssistant::Page* offer = nullptr;  // "SuggestionChipBigSale"
  chipmerge::UIAssistant::Page* notEnough = nullptr;  // "CheckItemCount"
  chipmerge::ChipStore* chipStore = nullptr;
  engine::ListView* list = nullptr;
  chipmerge::SuggestionChipBigSale* suggestion = nullptr;
  chipmerge::CheckItemCount* checkItemCount = nullptr;
};

struct StoreButtons {
  chipmerge::CurChipBuyBtn* quickBuy = nullptr;
  engine::Button* store = nullptr;  // opens "ChipStore"
};

// Builds the three panels under `canvas` and adds their pages to `ui`.
StorePages BuildStorePages(engine::GameObject& canvas, chipmerge::UIAssistant& ui);

// Puts the store button (left end) and the quick-buy button (middle) into the field's button row
// (696 x 118 points); the rest of the row is left to the other pages' buttons.
StoreButtons BuildStoreButtons(engine::GameObject& bottomBar);

}  // namespace scenes
