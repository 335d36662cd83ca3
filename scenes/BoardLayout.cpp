/*
 * Builds the playing board: the managers it needs, the backplate, a grid of slots with a trash
 * cell, the covers over hidden slots, and the windows and tutorial steps that belong to it.
 * BuildBoard walks the grid once, and a cell's row and column give both its identity and its
 * position. Hidden slots are built like the others, then switched off beneath a cover that knows
 * which slot to open. Managers already in the scene are reused through their main pointers. The
 * interface has to exist beforehand, because windows and tutorial are attached to its canvas;
 * without it the board is still built and an error is logged.
 */
#include "scenes/BoardLayout.h"

#include <algorithm>
#include <string>

#include "board/AutoActiveSlot.h"
#include "board/Chip.h"
#include "board/ChipCatalogue.h"
#include "board/ChipManager.h"
#include "board/ControlAssistant.h"
#include "board/LastChipChange.h"
#include "board/Slot.h"
#include "board/SlotActiveBtn.h"
#include "board/SlotActiveManager.h"
#include "board/SlotPurchaseWindow.h"
#include "board/TrashSlot.h"
#include "boosters/TurboManager.h"
#include "core/MySpawnPool.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/Layout.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Button.h"
#include "shell/HelpManager.h"
#include "rewards/MissionManager.h"
#include "scenes/BoardParts.h"
#include "scenes/PageKit.h"
#include "scenes/Scenery.h"
#include "shell/MyGameAssistant.h"
#include "ui/AndroidBackButton.h"
#include "ui/CPanel.h"
#include "ui/ContentAnimator.h"
#include "ui/ContentSound.h"
#include "ui/LocalizationAssistant.h"
#include "ui/ShowPageBtn.h"
#include "ui/ShownWithPanel.h"
#include "ui/UIAssistant.h"

namespace scenes {

namespace {

using namespace boardkit;  // the board builders' shared names

// The hidden cells of the bottom row: bought with diamonds (requireLevel 0) or opened by level.
struct HiddenCell {
  int identity;
  int requireLevel;
  int price;
};
constexpr int kLockPrice = 50;
// Identities are row * 5 + column, so 25 to 28 are columns 0 to 3 of the last row. The trash takes
// the remaining cell, which would be 29, so that number must not appear here. Level cells carry
// price 0 because nothing is bought there.
constexpr HiddenCell kHiddenCells[] = {{25, 0, kLockPrice}, {26, 0, kLockPrice}, {27, 6, 0}, {28, 8, 0}};
constexpr int kTrashRow = kBoardRows - 1;
constexpr int kTrashColumn = kBoardColumns - 1;

// A tag on a cover plate's lower edge, under the padlock: a pill (with its icon drawn in) and a text
// right of the icon.
// The tag under a cover; returns the object of its text.
GameObject& CoverTag(GameObject& cover, const char* sprite, const std::string& caption, Color color) {
  // The pill is drawn one order above the marks and its text one above the pill, so the amount
  // stays readable on it. The text's object is returned so that the caller can attach a phrase
  // caption to it, as the level covers do.
  GameObject& tag = Child(cover, "Tag");
  tag.transform().SetLocalPosition({0, -0.53f, -0.01f});
  Sprite(tag, sprite, kMarkOrder + 1);
  GameObject& amount = Child(tag, "Text");
  amount.transform().SetLocalPosition({0.1f, 0.0f, -0.01f});
  auto& text = amount.AddComponent<engine::TextRenderer>();
  text.text = caption;
  text.fontSize = 0.2f;
  text.color = color;
  text.outlineColor = kOutline;
  text.outlineWidth = 2;
  text.sortingOrder = kMarkOrder + 2;
  return amount;
}

// Only the pictures are scaled to the art size, each on its own child. The slot object keeps scale
// 1, so its collider is measured in plain world units and chips placed under it are not resized.
Slot& BuildSlot(GameObject& parent, int identity, Vec3 position) {
  GameObject& object = Child(parent, "Slot_" + std::to_string(identity));
  object.transform().SetLocalPosition(position);
  auto& collider = object.AddComponent<engine::BoxCollider2D>();
  collider.isTrigger = true;
  // A full pitch on both sides: neighbouring triggers meet without a gap, so a finger between two
  // sockets is still over a cell.
  collider.size = {kSlotPitch, kSlotPitch};
  Clips(object, {{"Drop", "SlotDrop"}, {"Merge", "SlotMerge"}});
  Sounds(object, {{"Drop", "slot drop"}, {"Merge", "merge"}, {"NotMatch", "slot nomatch"}});
  auto& slot = object.AddComponent<Slot>();
  slot.slotIndex = identity;
  slot.mergeEffect = &kMergeBurst;

  GameObject& socket = Child(object, "Socket");
  Scale(socket, kSlotArtScale);
  Sprite(socket, "board/slot", kSocketOrder);

  // An empty socket carries a faint ring; the one under the finger lights up fully.
  GameObject& outline = Child(object, "Outline");
  Scale(outline, kSlotArtScale);
  Sprite(outline, "board/slot_outline", kMarkOrder, Color(1, 1, 1, 0.16f));
  slot.slotOutline = &outline;

  GameObject& hover = Child(object, "Hover");
  Scale(hover, kSlotArtScale);
  Sprite(hover, "board/slot_hover", kMarkOrder);
  // Not scaled itself, since it inherits the art scale from the hover object.
  GameObject& ring = Child(hover, "Ring");
  Sprite(ring, "board/slot_outline", kMarkOrder + 1);
  // The slot keeps the pointer while the object is switched off, so it can turn the highlight on
  // later.
  slot.horverGo = &hover;
  hover.SetActive(false);

  GameObject& fx = Child(object, "Fx");
  Sprite(fx, "board/slot_hover", kFxOrder, kGold);
  fx.SetActive(false);

  GameObject& chips = Child(object, "Chips");
  slot.chipParent = &chips.transform();
  return slot;
}

// Has the same cell-wide trigger as a slot but no slot index, and it is returned apart from the
// slots, so code that runs over the slots does not meet it.
TrashSlot& BuildTrash(GameObject& parent, Vec3 position) {
  GameObject& object = Child(parent, "Trash");
  object.transform().SetLocalPosition(position);
  auto& collider = object.AddComponent<engine::BoxCollider2D>();
  collider.isTrigger = true;
  collider.size = {kSlotPitch, kSlotPitch};
  Clips(object, {{"Trash", "TrashAni"}});
  auto& trash = object.AddComponent<TrashSlot>();
  trash.effect = &kTrashBurst;

  GameObject& bin = Child(object, "Bin");
  Scale(bin, kSlotArtScale);
  Sprite(bin, "board/trash", kSocketOrder);
  GameObject& hover = Child(object, "Hover");
  Scale(hover, kSlotArtScale);
  Sprite(hover, "board/slot_hover", kMarkOrder, kRose);
  trash.horverGo = &hover;
  hover.SetActive(false);
  return trash;
}

}  // namespace

// Gives 0 to 28, which is 29 identities: the 30 cells less the trash corner. The numbering has to
// match the one used in BuildBoard.
std::vector<int> BoardSlotIndexes() {
  std::vector<int> out;
  for (int row = 0; row < kBoardRows; ++row)
    for (int column = 0; column < kBoardColumns; ++column)
      if (!(row == kTrashRow && column == kTrashColumn)) out.push_back(row * kBoardColumns + column);
  return out;
}

// Follows the order of the table, which at present is increasing: 25, 26, 27, 28.
std::vector<int> HiddenSlotIndexes() {
  std::vector<int> out;
  for (const HiddenCell& cell : kHiddenCells) out.push_back(cell.identity);
  return out;
}

Vec3 CellPosition(int row, int column) {
  // Centres the columns on x = 0: with five of them, column 0 is at -2 * 1.26 = -2.52 and column 4
  // at 2.52.
  const float x = (static_cast<float>(column) - (kBoardColumns - 1) / 2.f) * kSlotPitch;
  // Rows count downwards while world y grows upwards, hence the subtraction. Row 0 is at -1 + 2.5
  // * 1.26 = 2.15 and row 5 at -4.15. Dividing by 2.f keeps the half row; integer division would
  // shift the whole board.
  const float y = kBoardCentreY + ((kBoardRows - 1) / 2.f - static_cast<float>(row)) * kSlotPitch;
  return {x, y, 0};
}

BoardLayout BuildBoard(engine::Engine& engine) {
  BoardLayout layout;
  ChipManager* manager = ChipManager::main;
  if (!manager) manager = &engine.CreateObject("ChipManager").AddComponent<ChipManager>();
  layout.manager = manager;
  // A catalogue that cannot be loaded or applied is logged, not passed on, so the scene still gets
  // its board. The packing sprites and the label effect are set after the try block and are
  // therefore in place either way.
  try {
    ChipCatalogue::Load(ChipCatalogue::DefaultFile()).ApplyTo(*manager);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("the board has no chip catalogue: ") + e.what());
  }
  manager->spawnPackingSprite = engine::Sprites::Get("board/box");
  manager->purchasedPackingSprite = engine::Sprites::Get("board/box_purchased");
  manager->noEmptySlotLblEffect = &kNoEmptySlotEffect;

  // The managers the board reports to, when the scene does not bring them itself.
  if (!ControlAssistant::main) engine.CreateObject("ControlAssistant").AddComponent<ControlAssistant>();
  // Touches find the board's slots and the scenery's bonus cells, nothing of other layers.
  ControlAssistant::main->boardLayers = engine::LayerBit(0) | engine::LayerBit(kSceneryLayer);
  if (!MissionManager::main) engine.CreateObject("MissionManager").AddComponent<MissionManager>();
  if (!TurboManager::main) engine.CreateObject("TurboManager").AddComponent<TurboManager>();

  GameObject& root = engine.CreateObject("Board");
  layout.root = &root;
  GameObject& backplate = Child(root, "Backplate");
  backplate.transform().SetLocalPosition({0, kBoardCentreY, 0});
  SpriteRenderer& plate = Sprite(backplate, "board/board_bg", kBackplateOrder);
  if (plate.sprite) {
    const Vec2 size = plate.sprite->worldSize();
    // The plate reaches 0.17 beyond the cells on every side: 5 * 1.26 + 0.34 = 6.64 wide and 6 *
    // 1.26 + 0.34 = 7.9 high. Dividing by the sprite's own world size makes the result independent
    // of the picture's resolution.
    const float w = kBoardColumns * kSlotPitch + 0.34f, h = kBoardRows * kSlotPitch + 0.34f;
    backplate.transform().SetLocalScale({w / size.x, h / size.y, 1});
  }

  GameObject& spawnHeight = Child(root, "ChipSpawnHeight");
  spawnHeight.transform().SetLocalPosition({0, kSpawnHeight, 0});
  if (MyGameAssistant* assistant = MyGameAssistant::main) {
    assistant->chipPrefab = &kChipTemplate;
    assistant->chipSpawnHeight = &spawnHeight.transform();
    // A camera already chosen for the input is left alone.
    if (ControlAssistant* input = ControlAssistant::main; input && !input->controlCamera)
      input->controlCamera = assistant->mainCamera;
  }

  for (int row = 0; row < kBoardRows; ++row) {
    for (int column = 0; column < kBoardColumns; ++column) {
      const Vec3 at = CellPosition(row, column);
      // The trash corner gets no slot. As it is the last cell visited, the identities of the slots
      // run without a hole and equal their indexes in layout.slots.
      if (row == kTrashRow && column == kTrashColumn) {
        layout.trash = &BuildTrash(root, at);
        continue;
      }
      const int identity = row * kBoardColumns + column;
      Slot& slot = BuildSlot(root, identity, at);
      layout.slots.push_back(&slot);
      // Most cells are not in the table and are finished here, active and without a cover.
      const auto* hidden = std::find_if(std::begin(kHiddenCells), std::end(kHiddenCells),
                                        [identity](const HiddenCell& cell) { return cell.identity == identity; });
      if (hidden == std::end(kHiddenCells)) continue;
      // The cover is filled in just below, and then one of byLevel and lock, depending on the
      // level. The other stays null, which is how later code tells the two kinds apart.
      BoardLayout::HiddenSlot cell{&slot.gameObject(), nullptr, identity, hidden->requireLevel, hidden->price};
      // The cover hangs under the board root, not under its slot: the slot is switched off at the
      // end of this step and would take a child cover with it.
      GameObject& cover = Child(root, (hidden->requireLevel > 0 ? "LevelCover_" : "Lock_") + std::to_string(identity));
      cover.transform().SetLocalPosition(at);
      Scale(cover, kSlotArtScale);
      Sprite(cover, "board/locked_slot", kSocketOrder);
      cell.cover = &cover;
      if (hidden->requireLevel > 0) {
        auto& byLevel = cover.AddComponent<AutoActiveSlot>();
        byLevel.targetSlot = &slot.gameObject();
        byLevel.effectGo = &kSlotUnlockBurst;
        byLevel.requireLevel = hidden->requireLevel;
        CoverTag(cover, "board/level_tag", "", kGold)
            .AddComponent<kit::PhraseCaption>(chipmerge::PhraseKey("Board/LevelTag"), hidden->requireLevel);
        cell.byLevel = &byLevel;
      } else {
        // A tap on the lock reaches it through the board's input, as a tap on a slot does.
        auto& hit = cover.AddComponent<engine::BoxCollider2D>();
        hit.isTrigger = true;
        // The cover itself is scaled, and its collider with it. Dividing by the art scale cancels
        // that, so the tap area is one full pitch wide in the world.
        hit.size = {kSlotPitch / kSlotArtScale, kSlotPitch / kSlotArtScale};  // the whole cell
        auto& lock = cover.AddComponent<SlotActiveBtn>();
        lock.targetSlot = &slot.gameObject();
        lock.effectGo = &kSlotUnlockBurst;
        // The same number as the slot's identity, so a lock can be matched to the cell it covers.
        lock.identifier = identity;
        lock.diamondCount = hidden->price;
        CoverTag(cover, "bonus/price_tag", std::to_string(lock.diamondCount), kDiamondText);
        cell.lock = &lock;
      }
      // Switched off last, after its cover has the pointer to it. The slot is in layout.slots as
      // well, so that list holds inactive slots too.
      slot.gameObject().SetActive(false);
      layout.hiddenSlots.push_back(cell);
    }
  }

  // The slots meant to open by level, in order; the covers open them.
  auto& slotManager = engine.CreateObject("SlotActiveManager").AddComponent<SlotActiveManager>();
  // Takes only the covers with a level: slot 27 at level 6, then 28 at level 8. The order comes
  // from the grid walk, so it rises only while the table's levels rise with the identities.
  for (const BoardLayout::HiddenSlot& cell : layout.hiddenSlots)
    if (cell.byLevel) slotManager.lTargets.push_back({cell.requireLevel, cell.slot, cell.cover});
  layout.slotActiveManager = &slotManager;

  UIAssistant* ui = UIAssistant::main;
  // With no interface the canvas is null, and both window pointers in the layout stay null.
  GameObject* canvas = ui ? &ui->gameObject() : nullptr;
  if (canvas) {
    LastChipChange& window = BuildNewChipWindow(*canvas, *ui);
    layout.newChipWindow = &window;
    SlotPurchaseWindow& purchase = BuildSlotPurchaseWindow(*canvas, *ui);
    layout.purchaseWindow = &purchase;
    // Above the pages, under the effect layers and the flying icons.
    if (engine::Transform* effects = canvas->transform().Find("Effects")) {
      window.transform().SetSiblingIndex(effects->GetSiblingIndex());
      // The index is read again because moving the first window in has pushed the effects up by
      // one. If they were at 4, the new-chip window takes 4, the effects go to 5, and this window
      // then takes 5, above the other and below the effects.
      purchase.transform().SetSiblingIndex(effects->GetSiblingIndex());
    }

    GameObject& helpRoot = Child(*canvas, "HelpRoot");
    RectTransform::Of(helpRoot).Stretch();
    // Just above the board, under the pages over it, and gone with the board under a full-screen
    // page (the minigame), so no step shows over it.
    if (engine::Transform* field = canvas->transform().Find("FieldPanel")) {
      helpRoot.transform().SetSiblingIndex(field->GetSiblingIndex() + 1);
      field->gameObject().AddComponent<chipmerge::ShownWithPanel>().companion = &helpRoot;
      // Copies the field's present state, so the steps do not start out visible over a field that
      // is already hidden.
      helpRoot.SetActive(field->gameObject().activeSelf());
    }
    HelpManager* help = HelpManager::main;
    if (!help) help = &engine.CreateObject("HelpManager").AddComponent<HelpManager>();
    // A help manager that already has a root keeps it.
    if (!help->helpRoot) help->helpRoot = &helpRoot.transform();
    // Has to come after the grid loop: the guided merge looks up slots 5 and 6 in this list and
    // uses their positions for the drag.
    AddBoardHelps(*help, layout.slots);
  } else {
    engine::Log::Error("the board's window and tutorial need the interface; build the board after it");
  }

  // Without a pool this step is skipped and the board is returned as usual. The pool is given the
  // templates' addresses, with the trash burst and the label effect in the interface list and the
  // merge burst in the other.
  if (MySpawnPool* pool = engine.FindObjectOfType<MySpawnPool>(true)) {
    pool->myUI2ItemPrefab.emplace_back(&kTrashBurst, 2);
    pool->myUI2ItemPrefab.emplace_back(&kNoEmptySlotEffect, 1);
    pool->itemPrefab.emplace_back(&kMergeBurst, 3);
  }
  return layout;
}

}  // namespace scenes
