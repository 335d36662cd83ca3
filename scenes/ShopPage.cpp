/*
 * Builds the shop page from the loaded offers, together with the sandbox store that handles its
 * purchases. BuildShopPage creates the purchase manager and the purchase sheet, and gives the
 * manager a function that opens a billing provider on that sheet when called. It then loads the
 * offers into the manager, lays out one row for each and adds the page to the interface. Each row
 * leaves its offer, buy button and price label with a MyIAPItem, and the sheet lives on a separate
 * canvas.
 */
#include <exception>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/Layout.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "rewards/MyIAPItem.h"
#include "rewards/MyPurchaseManager.h"
#include "scenes/PageKit.h"
#include "scenes/PrizePages.h"
#include "services/BillingJournal.h"
#include "services/RewardedAdBtn.h"
#include "services/SandboxBillingProvider.h"
#include "shell/MyGameAssistant.h"
#include "ui/AndroidBackButton.h"
#include "ui/CPanel.h"
#include "ui/LocalizationAssistant.h"

namespace scenes {

namespace {

using chipmerge::MyPurchaseManager;
using chipmerge::PhraseKey;
using engine::Color;
using engine::GameObject;
using engine::Label;
using engine::RectTransform;
using engine::layout::Child;
using namespace kit;

constexpr float kCardW = 660;
constexpr float kCardH = 1040;
constexpr float kMid = kCardW / 2;
constexpr float kRowW = 620;
constexpr float kRowH = 116;
// Rows are 116 high, so this step leaves a gap of 10. Row n is centred at 176 + 126 n: row 6 lies
// at 932 and ends at 990, inside the card's 1040, while row 7 would be centred at 1058, beyond its
// edge. Seven rows are the limit of this layout.
constexpr float kRowStep = 126;
constexpr float kFirstRowY = 176;

const char* ItemSprite(chipmerge::ItemID item) {
  using chipmerge::ItemID;
  switch (item) {
    case ItemID::Diamond: return "icons/diamond";
    case ItemID::randomChipBox: return "bonus2/giftbox";
    case ItemID::PowerBooster_5_Min:
    case ItemID::PowerBooster_1_Hour:
    case ItemID::PowerBooster_12_Hour: return "rewards/booster";
    case ItemID::Chip: return "icons/chip";
    // Any item without a case of its own gets the power icon, so the result is never null.
    default: return "icons/power";
  }
}

// What a content line says under its icon: the count, or for booster time its length (a phrase
// that follows the language).
void LineText(GameObject& count, const MyPurchaseManager::ItemPack& pack) {
  using chipmerge::ItemID;
  // The label is made first, so the phrase captions below have one on the same object to write to.
  // The hour boosters share one phrase and differ only in the number passed with it.
  Label& label = Text(count, 22, kCream);
  switch (pack.itemID) {
    case ItemID::PowerBooster_5_Min: count.AddComponent<PhraseCaption>(PhraseKey("Time/Minutes"), 5); break;
    case ItemID::PowerBooster_1_Hour: count.AddComponent<PhraseCaption>(PhraseKey("Time/Hours"), 1); break;
    case ItemID::PowerBooster_12_Hour: count.AddComponent<PhraseCaption>(PhraseKey("Time/Hours"), 12); break;
    default: label.text = "x" + std::to_string(pack.itemCount);
  }
}

// The row's object is named after the offer's id, which is how it can be found in the tree. `row`
// counts from 0 and only sets the height.
void OfferRow(GameObject& list, const MyPurchaseManager::Offer& offer, int row) {
  GameObject& object = Child(list, offer.id);
  Centered(object, kMid, kFirstRowY + static_cast<float>(row) * kRowStep, kRowW, kRowH);
  Picture(object, "ui/panel", kRow, true);
  auto& item = object.AddComponent<chipmerge::MyIAPItem>();
  item.SetOffer(offer);
  // Read once, while the row is built: the game assistant must exist by then, or the item is left
  // without a collection effect.
  item.collectionEffect = chipmerge::MyGameAssistant::main ? chipmerge::MyGameAssistant::main->collectionEffect : nullptr;

  // The contents: an icon per line with its count under it.
  for (size_t i = 0; i < offer.itemPack.size() && i < 2; ++i) {
    // A row has room for two contents. Their wells, 80 wide, are centred at 58 and 146, so the
    // second ends at 186, just before the title's box begins at 196.
    const float x = 58 + static_cast<float>(i) * 88;
    GameObject& well = Child(object, "Line" + std::to_string(i));
    Centered(well, x, kRowH / 2, 80, 100);
    Picture(well, "ui/panel", kOfferWell);
    GameObject& icon = Child(well, "Icon");
    Centered(icon, 40, 38, 58, 58);
    Picture(icon, ItemSprite(offer.itemPack[i].itemID));
    GameObject& count = Child(well, "Count");
    Centered(count, 40, 82, 78, 30);
    LineText(count, offer.itemPack[i]);
  }
  GameObject& title = Child(object, "Title");
  Centered(title, 316, kRowH / 2, 240, 80);
  Label& titleLbl = Text(title, 28, kText, engine::TextAnchor::MiddleLeft, 0);
  titleLbl.wrap = true;
  // The pointer leads into the offer's own string, so it is good only while that offer stays in
  // place; here the manager's list holds it.
  title.AddComponent<PhraseCaption>(offer.title.c_str());

  // The buy button: its price with what it is paid in.
  GameObject& buy = Child(object, "Buy");
  Centered(buy, 520, kRowH / 2, 170, 84);
  using Type = MyPurchaseManager::PurchaseType;
  // The colour tells the way of paying: teal for a store purchase, gold for a video, blue for the
  // rest.
  Picture(buy, "ui/button", offer.pType == Type::IAP ? kTeal : offer.pType == Type::RewardedVideo ? kGold : kBlue, true);
  item.buyBtn = &buy.AddComponent<engine::Button>();
  // A store purchase has no cost icon, and this null is what gives its price the wide box in the
  // middle of the button below.
  const char* costIcon = offer.pType == Type::RewardedVideo ? "store/ad"
                         : offer.pType == Type::SoftCurrency ? ItemSprite(offer.costType)
                                                             : nullptr;
  GameObject& price = Child(buy, "Price");
  if (costIcon) {
    GameObject& icon = Child(buy, "CostIcon");
    Centered(icon, 40, 42, 48, 48);
    Picture(icon, costIcon);
    Centered(price, 110, 42, 104, 60);
  } else {
    Centered(price, 85, 42, 156, 60);
  }
  // The price text is not written here, except for a video offer, whose label gets the "free"
  // phrase instead.
  item.priceLbl = &Text(price, 30, kInk, engine::TextAnchor::MiddleCenter, 0);
  if (offer.pType == Type::RewardedVideo) {
    price.AddComponent<PhraseCaption>(PhraseKey("Common/Free"));
    buy.AddComponent<chipmerge::RewardedAdBtn>().btn = item.buyBtn;
    buy.GetComponent<chipmerge::RewardedAdBtn>()->isDeactiveOnBtn = true;
  } else if (offer.pType == Type::SoftCurrency && offer.costType == chipmerge::ItemID::Chip) {
    // For a price in chips the chip's level is written on the cost icon: the same place and size,
    // added later and so drawn on top. A subIndex of 7 shows a chip marked 7.
    GameObject& level = Child(buy, "Level");
    Centered(level, 40, 42, 48, 48);
    Text(level, 22, kCream).text = std::to_string(offer.subIndex);
  }
}

// The sandbox store's purchase sheet, on a canvas of its own over every page.
chipmerge::SandboxBillingSheet& BuildSheet(engine::Engine& engine) {
  GameObject& overlay = engine.CreateObject("BillingOverlay");
  overlay.AddComponent<engine::Canvas>().sortingOrder = chipmerge::SandboxBillingSheet::kSortingOrder;
  RectTransform::Of(overlay);
  // The component sits on the overlay, not on the panel it shows, so it stays active while the
  // panel is hidden.
  auto& store = overlay.AddComponent<chipmerge::SandboxBillingSheet>();

  GameObject& panel = Child(overlay, "PurchaseSheetPanel");
  panel.SetActive(false);
  RectTransform::Of(panel).Stretch();
  Dim(panel);
  store.sheet = &panel;

  GameObject& sheet = Child(panel, "Sheet");
  // From the panel's top left the sheet covers 0 to 720 across and 800 to 1280 down.
  Centered(sheet, 360, 1040, 720, 480);
  Picture(sheet, "ui/panel", Color::Hex(0xF4F1E8), true);
  GameObject& grip = Child(sheet, "Grip");
  Centered(grip, 360, 22, 90, 10);
  Picture(grip, "ui/button", Color::Hex(0xB9C1DC));
  Label& heading = Caption(sheet, "Heading", PhraseKey("Billing/Title"), 360, 70, 640, 50, 34, kInk);
  // Dark ink on a pale sheet is readable without an outline, so the captions here have theirs
  // removed.
  heading.outlineWidth = 0;
  GameObject& storeIcon = Child(sheet, "StoreIcon");
  Centered(storeIcon, 92, 170, 96, 96);
  Picture(storeIcon, "store/shop");
  GameObject& title = Child(sheet, "Product");
  Centered(title, 380, 150, 460, 48);
  store.title = &Text(title, 32, kInk, engine::TextAnchor::MiddleLeft, 0);
  GameObject& price = Child(sheet, "Price");
  Centered(price, 380, 198, 460, 44);
  store.price = &Text(price, 34, Color::Hex(0x1E8C69), engine::TextAnchor::MiddleLeft, 0);
  Label& note = Caption(sheet, "Note", PhraseKey("Billing/Sandbox"), 360, 268, 640, 36, 24, kMuted);
  note.outlineWidth = 0;
  // Each CaptionButton call points this at its own label, so the Cancel label must be styled
  // before the Confirm button is made.
  Label* caption = nullptr;
  store.cancel = &CaptionButton(sheet, "Cancel", 200, 380, 280, 90, Color::Hex(0xB9C1DC), PhraseKey("Common/Cancel"),
                                &caption);
  caption->color = kInk;
  caption->outlineWidth = 0;
  store.confirm = &CaptionButton(sheet, "Confirm", 520, 380, 280, 90, kTeal, PhraseKey("Billing/Confirm"), &caption);
  caption->color = kInk;
  caption->outlineWidth = 0;

  // A button without size, there only for the device's back key. As a child of the panel it is
  // active only while the sheet is shown, and the store receives it apart from Cancel.
  GameObject& back = Child(panel, "SheetBackKey");
  RectTransform::Of(back).Place({0, 0}, {0, 0});
  auto& backButton = back.AddComponent<engine::Button>();
  back.AddComponent<chipmerge::AndroidBackButton>().button = &backButton;
  store.backKey = &backButton;
  return store;
}

}  // namespace

void BuildShopPage(engine::Engine& engine, GameObject& canvas, chipmerge::UIAssistant& ui) {
  auto& manager = engine.CreateObject("MyPurchaseManager").AddComponent<MyPurchaseManager>();
  chipmerge::SandboxBillingSheet& sheet = BuildSheet(engine);
  // The function below outlives this call, so it holds a Ref, which can be tested once the sheet
  // is gone; a plain reference could not.
  engine::Ref<chipmerge::SandboxBillingSheet> store = &sheet;
  // Nothing is opened yet: the journal and the catalogue are read when the manager calls this.
  // Null means there is no store, either because the sheet is gone or because opening it failed.
  manager.obtainClient = [store]() -> std::unique_ptr<chipmerge::BillingProvider> {
    if (!store) return nullptr;
    try {
      return std::make_unique<chipmerge::SandboxBillingProvider>(*store, chipmerge::BillingJournal::InDataFolder(),
                                                                  chipmerge::SandboxCatalogue::Load(
                                                                      chipmerge::SandboxCatalogue::DefaultFile()));
    } catch (const std::exception& e) {
      // A missing or broken catalogue ends here as a log entry and a null client, so the exception
      // does not reach the manager.
      engine::Log::Error(std::string("the sandbox store cannot open: ") + e.what());
      return nullptr;
    }
  };

  PrizeCard built = BuildPrizeCard(canvas, MyPurchaseManager::kPage, PhraseKey("Store/Title"), kCardW, kCardH, 660, true);
  chipmerge::CPanel& panel = *built.panel;
  GameObject& card = *built.card;

  GameObject& list = Child(card, "Offers");
  // The list fills the card, so the rows' positions are the card's own coordinates.
  RectTransform::Of(list).Stretch();
  // The offers go into the manager before the rows are made, because the loop below reads them
  // from there.
  manager.offers = MyPurchaseManager::LoadOffers();
  int row = 0;
  // Rows follow the order of the loaded list: the first offer is centred at 176, the second at
  // 302.
  for (const MyPurchaseManager::Offer& offer : manager.offers) OfferRow(list, offer, row++);


  AddPageOverField(ui, canvas, MyPurchaseManager::kPage, panel);
}

}  // namespace scenes
