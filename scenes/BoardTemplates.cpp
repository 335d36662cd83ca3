// The board's templates: a chip, the no-free-slot message, the trash's sparks, an opening cell's flash.
#include "scenes/BoardParts.h"

#include <string>
#include <tuple>

#include "board/Chip.h"
#include "scenes/EffectTemplates.h"
#include "effects/MyParticleEffect.h"
#include "effects/ParticleAutoDestroy.h"
#include "effects/RisingTextEffect.h"
#include "engine/render/FlashOut.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/Layout.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Sprite.h"
#include "scenes/PageKit.h"
#include "ui/LocalizationAssistant.h"

namespace scenes::boardkit {

// A chip: its picture and box under Root (the shake moves both), the opening glow beside them.
const engine::Template kChipTemplate{"Chip", [](GameObject& root) {
  auto& chip = root.AddComponent<Chip>();
  chip.cAni = &Clips(root, {{"Merge", "ChipMerge"}, {"Shake", "ChipShake"}, {"open", "ChipOpen"}});
  chip.sound = &Sounds(root, {{"open", "pop"}});

  GameObject& picture = Child(root, "Root");
  chip.root = &picture.transform();
  GameObject& image = Child(picture, "Image");
  Scale(image, kChipArtScale);
  chip.chipImage = &Sprite(image, "chips/chip_01", kChipOrder);

  GameObject& box = Child(picture, "Packing");
  box.transform().SetLocalPosition({0, 0, -0.01f});  // over its own chip, under a dragged one
  Scale(box, kChipArtScale);
  chip.packingImage = &Sprite(box, "board/box", kChipOrder);
  chip.packingGo = &box;
  box.SetActive(false);

  GameObject& glow = Child(root, "OpenEffect");
  Sprite(glow, "board/slot_hover", kOpenFxOrder, kGold);
  chip.openEffectGo = &glow;
  glow.SetActive(false);
}};

// The no-free-slot message, shown at the centre of the screen.
const engine::Template kNoEmptySlotEffect{"NoEmptySlotEffect", [](GameObject& root) {
  RectTransform::Of(root).Place({0.5f, 0.5f}, {520, 80});
  auto& effect = root.AddComponent<RisingTextEffect>();
  GameObject& text = Child(root, "Text");
  RectTransform::Of(text).Stretch();
  Label& label = Text(text, 40, kRose);
  label.outlineWidth = 3;
  text.AddComponent<PhraseCaption>(PhraseKey("Board/NoEmptySlot"));
  effect.text = &label;
  effect.seconds = 1.1f;
}};

// Sparks where a chip went into the trash.
const engine::Template kTrashBurst{"TrashBurst", [](GameObject& root) {
  fx::Burst(root, {.sparks = 7,
                   .sparkSize = 34,
                   .sparkSprite = "star",
                   .colors = {kGold, kRose},
                   .startAngle = 0.3f,
                   .turn = 0,
                   .pieces = {1, 0.2f, engine::Ease::InQuad},
                   .duration = 0.55f});
}};

// Where a hidden cell opens: a flash of light and gold and teal sparks flying out of the cell.
const engine::Template kSlotUnlockBurst{"SlotUnlockBurst", [](GameObject& root) {
  GameObject& flash = Child(root, "Flash");
  Scale(flash, kSlotArtScale);
  flash.AddComponent<engine::FlashOut>().renderer = &Sprite(flash, "board/slot_hover", kOpenFxOrder, kGold);
  for (const auto& [name, color, count] : {std::tuple{"Gold", kGold, 18}, std::tuple{"Teal", kTeal, 12}})
    Sparks(Child(root, name), {"star", kOpenFxOrder + 1, count, {0.45f, 0.8f}, {1.6f, 3.4f}, {0.14f, 0.3f}, 2.5f, 0,
                               {-240, 240}, color});
  root.AddComponent<ParticleAutoDestroy>();  // gone once its sparks are
}};

// Where two chips became one: a ring of gold stars thrown out of the slot and a soft white puff,
// both falling a little as they fade. Pooled; each play is one burst.
const engine::Template kMergeBurst{"MergeBurst", [](GameObject& root) {
  Sparks(Child(root, "Stars"), {"star", kOpenFxOrder + 1, 16, {0.35f, 0.6f}, {5, 8}, {0.35f, 0.6f}, 3, 3, {-200, 200}, kGold});
  Sparks(Child(root, "Puff"), {nullptr, kOpenFxOrder + 1, 8, {0.35f, 0.6f}, {1.2f, 2.4f}, {0.7f, 1.1f}, 3, 3, {0, 0},
                               Color(1, 1, 1, 0.3f)});
  root.AddComponent<MyParticleEffect>();
}};

}  // namespace scenes::boardkit
