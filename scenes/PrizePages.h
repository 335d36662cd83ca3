#pragma once
// The pages of the daily reward, the lucky wheel and the shop, their managers, and the board's
// buttons that open the wheel and the shop (a row over the right-hand corner of the board).
//
//   scenes::BuildPrizePages(engine, canvasObject, *ui);   // before the UIAssistant starts
//
// Named objects (scripts can tap them):
//   DailyRewardPanel/Card/{Collect,AdsBtn}, DailyRewardPanel/Card/Days/Day1 … Day7
//   SpinWheelPanel/Card/{AdsSpin,DiamondSpin,Close}, SpinWheelPanel/Card/Wheel/Item#0 … Item#7
//   ShopPanel/Card/{Close}, ShopPanel/Card/Offers/<offer id>/Buy
//   PurchaseSheetPanel/Sheet/{Confirm,Cancel}
//   FieldPanel/PrizeButtons/{WheelButton,ShopButton}
#include <string>

#include "engine/core/Engine.h"
#include "ui/UIAssistant.h"

namespace chipmerge {
class CPanel;
class DailyRewardManager;
class DailyRewardWindow;
}  // namespace chipmerge

namespace scenes {

struct PrizePages {
  chipmerge::DailyRewardManager* daily = nullptr;
  chipmerge::DailyRewardWindow* dailyWindow = nullptr;
};

PrizePages BuildPrizePages(engine::Engine& engine, engine::GameObject& canvas, chipmerge::UIAssistant& ui);

// What the three pages share: a dimmed panel "<name>Panel" under the canvas (inactive until its
// page shows it) holding a titled card w x h centred at (360, y); with a close button at its top
// right when `closable` (the back key presses it: back to the page before).
struct PrizeCard {
  chipmerge::CPanel* panel = nullptr;
  engine::GameObject* card = nullptr;
};
PrizeCard BuildPrizeCard(engine::GameObject& canvas, const std::string& name, const char* titleKey, float w, float h,
                         float y, bool closable);

// The daily reward's page and manager (BuildPrizePages builds it with the rest).
PrizePages BuildDailyRewardPage(engine::Engine& engine, engine::GameObject& canvas, chipmerge::UIAssistant& ui);

// The lucky wheel's page and assistant.
void BuildSpinWheelPage(engine::Engine& engine, engine::GameObject& canvas, chipmerge::UIAssistant& ui);

// The shop's page and manager, with the sandbox store's purchase sheet.
void BuildShopPage(engine::Engine& engine, engine::GameObject& canvas, chipmerge::UIAssistant& ui);

}  // namespace scenes
