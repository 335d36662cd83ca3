/*
 * Runs one help at a time as a routine. HelpRoutine builds a step's overlay, waits for its timer
 * or for isNextStep, closes it and goes on to the next; once a help runs, MakeHelp and
 * CurHelpClick merely raise that flag. curHelp and the routine point into lHelps, so the list must
 * not change meanwhile.
 */
#include "shell/HelpManager.h"

#include "core/RectTransformUtils.h"
#include "engine/core/Log.h"
#include "shell/MyGameAssistant.h"
#include "ui/CPanel.h"

namespace chipmerge {

HelpManager::~HelpManager() {
  // IsHelping is static and outlives the manager. Only the current `main` clears it, so an older
  // manager going away does not disturb its successor.
  if (main.get() == this) IsHelping = false;
}

void HelpManager::SetCurrent(Help* help) {
  curHelp = help;
  IsHelping = help != nullptr;
}

void HelpManager::MakeHelp(const std::string& key, int stepIndex) {
  if (!curHelp) {
    if (stepIndex != 0) {
      engine::Log::Error("처음 시작하는 Help는 인덱스가 0이어야 한다" + key);
      return;
    }
    for (Help& help : lHelps) {
      if (help.key != key) continue;
      // Set before the routine starts, so IsHelping already holds when MakeHelp returns.
      SetCurrent(&help);
      StartRoutine(HelpRoutine(&help));
      return;
    }
    engine::Log::Error("Help를 찾을수 없다 " + key);
    return;
  }
  if (curHelp->key != key) {
    engine::Log::Error("진행중인 help와 다른 키가 들어 왔다" + key + "  stepIndex" + std::to_string(stepIndex));
    return;
  }
  // While step 0 shows, only a request for step 1 passes; 0 or 2 ends in the error below.
  if (stepIndex == curHelp->curIndex + 1) {
    isNextStep = true;
    return;
  }
  engine::Log::Error("진행중인 help의 바로 다음 스탭을 호출해야 한다, 즉 순서대로 도움말 요청이 되어야 한다" + key +
                     "  stepIndex " + std::to_string(stepIndex));
}

void HelpManager::CurHelpClick() {
  if (CPanel::uiAnimation > 0 || !curHelp) return;
  isNextStep = true;
}

engine::Routine HelpManager::HelpRoutine(Help* help) {
  auto panelBusy = [] { return CPanel::uiAnimation > 0; };
  co_await engine::WaitWhile(panelBusy);
  for (int step = 0;; ++step) {
    // The request that closed the previous step must not close this one too.
    isNextStep = false;
    co_await engine::WaitWhile(panelBusy);
    help->MakeHelp(*this, step);
    // The size check covers a help without steps: it shows nothing and ends as soon as isNextStep
    // is set.
    const bool autoHide = step < static_cast<int>(help->helpGos.size()) && help->helpGos[static_cast<size_t>(step)].isAutoHide;
    if (autoHide) {
      co_await engine::WaitForSeconds(help->helpGos[static_cast<size_t>(step)].autoHideDelayTime);
    } else {
      auto next = [this] { return isNextStep; };
      co_await engine::WaitUntil(next);
    }
    help->Ok(step);
    if (step + 1 >= static_cast<int>(help->helpGos.size())) {
      SetCurrent(nullptr);
      co_await engine::WaitForSeconds(0.1);
      co_return;
    }
  }
}

void HelpManager::Help::MakeHelp(HelpManager& manager, int index) {
  if (curHelpGo) {
    curHelpGo->engine().Destroy(*curHelpGo);
    curHelpGo = nullptr;
  }
  if (index < 0 || index >= static_cast<int>(helpGos.size())) return;
  curHelpDetail = &helpGos[static_cast<size_t>(index)];
  curIndex = index;
  // A step without an overlay is still the current one and lasts until its timer or the next
  // request.
  if (!curHelpDetail->helpGo) return;
  engine::Engine& engine = manager.gameObject().engine();
  engine::Transform* parent = manager.helpRoot ? manager.helpRoot : &manager.transform();
  engine::GameObject& overlay = engine.Instantiate(*curHelpDetail->helpGo, parent);
  overlay.transform().SetLocalPosition(engine::Vec3::Zero());
  overlay.transform().SetLocalRotation(0);
  overlay.transform().SetLocalScale(engine::Vec3::One());
  RectTransformUtils::RectTransFillEntireScreen(&overlay);
  curHelpGo = &overlay;
  if (HelpItem* item = overlay.GetComponentInChildren<HelpItem>(true); item && item->focusTrans && curHelpDetail->uiPos) {
    engine::Vec3 at = curHelpDetail->uiPos->position();
    // A board point goes through both cameras; an interface point is used as it is. The position
    // is read once, so the focus does not follow a target that moves later.
    if (curHelpDetail->isField && MyGameAssistant::main) at = MyGameAssistant::main->ConvertPosFieldToUI(at);
    item->focusTrans->SetPosition(at);
  }
}

void HelpManager::Help::Ok(int index) {
  if (index != curIndex) return;
  if (curHelpGo) {
    curHelpGo->engine().Destroy(*curHelpGo);
    curHelpGo = nullptr;
  }
  // With three steps, closing index 2 finishes the help.
  if (index == static_cast<int>(helpGos.size()) - 1) isFinish = true;
}

}  // namespace chipmerge
