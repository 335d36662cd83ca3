/*
 * Shows one message at a time: Show sets the text and starts the Present routine, which activates
 * the root, plays both animations and hides the root again.
 */
#include "boosters/BoosterAnounce.h"

#include "engine/animation/Animation.h"
#include "engine/core/Format.h"
#include "engine/render/Label.h"
#include "ui/LocalizationAssistant.h"

namespace chipmerge {

void BoosterAnounce::Awake() {
  if (root) root->SetActive(false);
}

void BoosterAnounce::Show(const std::string& msg) {
  text_ = msg;
  if (boosterAnounceText) boosterAnounceText->text = msg;
  // The text is already replaced here, and the running presentation keeps its original timing. The
  // flag covers the frame before Present activates the root, when activeSelf alone would let a
  // second routine start.
  if (presenting_ || (root && root->activeSelf())) return;
  presenting_ = true;
  StartRoutine(Present());
}

void BoosterAnounce::Announce(std::string_view phraseKey, int percent) {
  if (BoosterAnounce::main) BoosterAnounce::main->Show(engine::Format(kPattern, Phrase(phraseKey), percent));
}

engine::Routine BoosterAnounce::Present() {
  co_await engine::NextFrame();
  if (root) root->SetActive(true);
  if (anim && !boosterAnounceShow.empty()) anim->Play(boosterAnounceShow);
  co_await engine::WaitForSeconds(showSeconds);
  if (anim && !boosterAnounceHide.empty()) anim->Play(boosterAnounceHide);
  co_await engine::WaitForSeconds(hideSeconds);
  if (root) root->SetActive(false);
  presenting_ = false;
}

}  // namespace chipmerge
