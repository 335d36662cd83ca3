/*
 * Shows the hints through HelpManager, which owns the overlay and its display. Start checks the
 * saved marks and launches Watch, an endless routine that polls for a free screen and takes the
 * first hint not yet shown. Show fills in the help's first step and starts it, then Follow waits
 * until that help ends, ending it through CurHelpClick when it is time.
 */
#include "shell/GuideHints.h"

#include "core/CurrentUser.h"
#include "effects/MyCollectionEffect.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "shell/HelpManager.h"
#include "shell/MyGameAssistant.h"
#include "ui/CPanel.h"
#include "ui/UIAssistant.h"

namespace chipmerge {

namespace {

std::string SaveKey(const std::string& key) { return GuideHints::kSavePrefix + key; }

HelpManager::Help* FindHelp(const std::string& key) {
  if (!HelpManager::main) return nullptr;
  for (HelpManager::Help& help : HelpManager::main->lHelps)
    if (help.key == key) return &help;
  return nullptr;
}

// The key is compared as well, so that Follow never pushes on a help other than its own.
bool Running(const std::string& key) {
  HelpManager* manager = HelpManager::main;
  return HelpManager::IsHelping && manager && manager->curHelp && manager->curHelp->key == key;
}

}  // namespace

bool GuideHints::ScreenIsFree() {
  UIAssistant* ui = UIAssistant::main;
  if (!ui || !ui->IsFieldPage() || !MyGameAssistant::CanPopup) return false;
  return CPanel::uiAnimation <= 0 && !HelpManager::IsHelping && !RewardLanding();
}

bool GuideHints::RewardLanding() {
  if (UIAssistant::ProtectPreviousPage) return true;
  UIAssistant* ui = UIAssistant::main;
  return ui && ui->gameObject().engine().FindObjectOfType<MyCollectionEffect>();
}

bool GuideHints::WasShown(const std::string& key) {
  return CurrentUser::main && CurrentUser::main->GetText(SaveKey(key)) == "1";
}

void GuideHints::Start() {
  if (CurrentUser* user = CurrentUser::main.get()) {
    for (const GuideHint& hint : hints) {
      const std::string key = SaveKey(hint.key);
      const std::string& text = user->GetText(key);
      if (!text.empty() && text != "1") user->SetAsideDamaged("GuideHints", key, "is neither empty nor \"1\"", "");
    }
  }
  StartRoutine(Watch());
}

engine::Routine GuideHints::Watch() {
  double quiet = 0;  // seconds the screen has been free
  for (;;) {
    co_await engine::WaitForSeconds(kLookSeconds);
    // One busy look starts the count again: 10.5 s in looks of 0.5 s takes 21 free looks in a row.
    quiet = ScreenIsFree() ? quiet + kLookSeconds : 0;
    if (quiet < kQuietSeconds) continue;
    // The first hint not shown yet, when its feature can be used: the later ones wait for it.
    for (const GuideHint& hint : hints) {
      if (WasShown(hint.key)) continue;
      if (hint.ready && hint.ready()) {
        // `hint` and `current_` point into `hints` across the wait, so the list must not change
        // while a hint shows.
        if (Show(hint)) co_await Follow(hint);
        // After an attempt the next hint needs a full quiet time again. A hint that is not ready
        // leaves the count alone and is asked again at the next look.
        quiet = 0;
      }
      break;
    }
  }
}

bool GuideHints::Show(const GuideHint& hint) {
  if (!CurrentUser::main) return false;
  HelpManager::Help* help = FindHelp(hint.key);
  if (!help || help->helpGos.empty()) {
    engine::Log::Error("GuideHints: the scene has no help \"" + hint.key + "\"");
    // Left unmarked, the missing help would stay first in line and hold back every hint after it.
    CurrentUser::main->SetText(SaveKey(hint.key), "1");  // never asked for again
    return false;
  }
  HelpManager::Help::HelpDetail& step = help->helpGos.front();
  step.uiPos = hint.target ? hint.target() : nullptr;
  step.isField = hint.isField;
  target_ = step.uiPos ? &step.uiPos->gameObject() : nullptr;
  // Remembered as soon as it shows (and kept by the next save): a hint seen once never comes back.
  CurrentUser::main->SetText(SaveKey(hint.key), "1");
  engine::Log::Info("GuideHints: the hint \"" + hint.key + "\" shows");
  HelpManager::main->MakeHelpFirst(hint.key);
  // MakeHelp only logs a refusal, so whether the help now runs is the sign of success.
  return Running(hint.key);
}

engine::Routine GuideHints::Follow(const GuideHint& hint) {
  current_ = &hint;
  const engine::Engine& engine = gameObject().engine();
  const double since = engine.time().time;
  // Skips the frame in which the hint starts, so the press of that frame does not close it.
  co_await engine::NextFrame();
  while (Running(hint.key)) {
    UIAssistant* ui = UIAssistant::main;
    const bool leave = engine::Input::GetMouseButtonDown(0) || (hint.done && hint.done()) ||
                       !ui || !ui->IsFieldPage() || engine.time().time - since >= kShowSeconds;
    if (leave) HelpManager::main->CurHelpClick();  // refused while a panel clip runs: asked again
    co_await engine::NextFrame();
  }
  current_ = nullptr;
}

}  // namespace chipmerge
