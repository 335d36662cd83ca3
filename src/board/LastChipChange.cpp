/*
 * Shows the two merged chips and the chip of the next level, then on closing flies the new chip
 * away before the caller's callback runs. OpenWindow stores the callback, sets the shared page
 * lock and shows the page; OnEnable notes that lock, resets the chip and fills in the pictures
 * from ChipManager. AnimationFinish releases the lock, called by the clip's message or by Update.
 * CloseBtn starts the flight, and its completion invokes and clears OnClose.
 */
#include "board/LastChipChange.h"

#include <string>
#include <utility>

#include "board/ChipManager.h"
#include "board/ObjectTag.h"
#include "core/BInterger.h"
#include "effects/AnimationEffect.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Tween.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "shell/MyGameAssistant.h"
#include "ui/CPanel.h"
#include "ui/ContentSound.h"
#include "ui/LocalizationAssistant.h"
#include "ui/UIAssistant.h"

namespace chipmerge {

void LastChipChange::OpenWindow(std::function<void()> onClose) {
  // Drops a callback left over from an earlier opening, so that closing runs only the latest one.
  OnClose.Clear();
  UIAssistant* ui = UIAssistant::main;
  if (!ui || !ui->FindPage(kPage)) {
    engine::Log::Warning("LastChipChange: the scene has no page \"LastChipChange\"; the new chip is not shown");
    if (onClose) onClose();
    return;
  }
  if (onClose) OnClose.Subscribe(std::move(onClose));
  UIAssistant::ProtectPreviousPage = true;  // no going back until the window has opened
  ui->ShowPage(kPage);
}

void LastChipChange::Awake() {
  if (!sound) sound = GetComponent<ContentSound>();
  DefineMessage("AnimationFinish", [this](const engine::MessageArg&) { AnimationFinish(); });
  DefineMessage("Sound", [this](const engine::MessageArg& arg) {
    if (const int* step = std::get_if<int>(&arg)) Sound(*step);
  });
  // The resting place is recorded once, at creation, because closing can reparent the chip and
  // moves it; OnEnable puts it back from these values.
  if (nextChiptrans) {
    restParent_ = nextChiptrans->parent();
    restPosition_ = nextChiptrans->localPosition();
    restKnown_ = true;
  }
}

void LastChipChange::OnEnable() {
  if (closeBtn) Listen(closeBtn->onClick, [this] { CloseBtn(); });
  isClosed = false;
  framesShown_ = 0;
  // Taken from the shared flag: a window enabled without the lock set leaves it alone, since
  // AnimationFinish then returns early.
  protecting_ = UIAssistant::ProtectPreviousPage;
  if (nextChiptrans) {
    // A flight or shrink from an earlier closing could still be running and would fight the reset
    // below.
    engine::Tweens::Kill(nextChiptrans->gameObject());
    if (restKnown_) {
      if (nextChiptrans->parent() != restParent_) nextChiptrans->SetParent(restParent_, false);
      nextChiptrans->SetLocalPosition(restPosition_);
    }
    nextChiptrans->SetLocalScale(engine::Vec3::One());
  }
  for (engine::CanvasGroup* group : fadeOnClose) {
    engine::Tweens::Kill(group->gameObject());
    group->alpha = 1;
  }
  const ChipManager* manager = ChipManager::main;
  if (!manager) return;
  const int level = manager->lastLevel;
  // Levels count from 1 and the list from 0, so level 5 reads chipUISprite[4]; a level outside the
  // list gives no picture.
  auto picture = [manager](int chipLevel) -> const engine::Sprite* {
    if (chipLevel < 1 || chipLevel > static_cast<int>(manager->chipUISprite.size())) return nullptr;
    return manager->chipUISprite[static_cast<size_t>(chipLevel - 1)];
  };
  if (curChip1) curChip1->sprite = picture(level);
  if (curChip2) curChip2->sprite = picture(level);
  if (nextChip) nextChip->sprite = picture(level + 1);
  if (levelLbl) levelLbl->text = Phrase("LastChipChange/Level", level + 1);
  // The new chip is one level up, so its entry sits at index `level`: with lastLevel 5, level 6 is
  // read at index 5. Past the end of the list the text is cleared.
  if (powerLbl) {
    if (level >= 0 && level < static_cast<int>(manager->lChipInfos.size()))
      powerLbl->text = Phrase("Text/PerSec", BInterger::FormattedValue(manager->lChipInfos[static_cast<size_t>(level)].power, 3));
    else
      powerLbl->text.clear();
  }
}

void LastChipChange::Update() {
  // The opening clip ends the lock with its last event; a window shown without its clip (or whose
  // clip lost the event) must not keep the player locked in.
  if (!protecting_) return;
  const CPanel* panel = GetComponent<CPanel>();
  // The first two updates leave a clip time to start; from the third on, a panel that is not
  // playing releases the lock.
  if (++framesShown_ > 2 && !(panel && panel->isPlaying())) AnimationFinish();
}

void LastChipChange::AnimationFinish() {
  if (!protecting_) return;
  protecting_ = false;
  UIAssistant::ProtectPreviousPage = false;
}

void LastChipChange::Sound(int step) {
  if (sound) sound->Play(std::to_string(step));
  if (step == kLandedStep) Stamp();
}

void LastChipChange::Stamp() {
  if (!newStamp || !newStampPoint) return;
  engine::GameObject& made = gameObject().engine().Instantiate(*newStamp, newStampPoint);
  if (auto* effect = made.GetComponent<AnimationEffect>()) effect->Play();
}

void LastChipChange::CloseBtn() {
  if (isClosed) return;
  // Set before anything else, so a second press during the flight cannot restart it or run the
  // callback twice.
  isClosed = true;
  if (sound) sound->Play("close");
  auto finish = [] {
    OnClose.Invoke();
    OnClose.Clear();
  };
  if (!nextChiptrans) {
    finish();
    return;
  }
  // The chip leaves the card, which fades, so its flight to the balance shows over the board.
  if (!fadeOnClose.empty()) nextChiptrans->SetParent(&transform(), true);
  for (engine::CanvasGroup* group : fadeOnClose)
    engine::Tweens::Float(1, 0, 0.35f, [group](float a) { group->alpha = a; }).SetTarget(group->gameObject());
  // Falls back from the tagged icon to the assistant's power label, then to the chip's own
  // position, where the move still runs its time and completes.
  engine::Vec3 target = nextChiptrans->position();
  if (engine::GameObject* icon = ObjectTag::GetFirst(kPowerIconTag))
    target = icon->transform().position();
  else if (const MyGameAssistant* assistant = MyGameAssistant::main; assistant && assistant->powerLbl)
    target = assistant->powerLbl->position();
  // The callback hangs on the 1.5 second move, so it runs before the 2 second shrink has ended.
  engine::Tweens::Move(*nextChiptrans, target, kFlightSeconds).SetEase(engine::Ease::InOutSine).OnComplete(finish);
  engine::Tweens::Scale(*nextChiptrans, kShrinkScale, kShrinkSeconds).SetEase(engine::Ease::OutQuad);
}

}  // namespace chipmerge
