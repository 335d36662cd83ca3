#pragma once
// The tutorial: named helps, each a sequence of overlay steps. A step stays until the game asks for
// the next one (or the player taps through it), or until its own display time runs out. Steps must
// be asked for strictly in order; a wrong request is refused with an error log. While a help runs,
// popups and some input hold back (IsHelping).
//
//   HelpManager::main->MakeHelp("ChipSwap", 0);   // starts the help
//   HelpManager::main->MakeHelp("ChipSwap", 1);   // moves it on to its second step
#include <string>
#include <vector>

#include "core/ComponentAssistant.h"
#include "engine/core/Engine.h"
#include "engine/core/Routine.h"

namespace chipmerge {

// The focus point inside a step's overlay: placed over the step's target.
class HelpItem : public engine::Component {
 public:
  engine::Transform* focusTrans = nullptr;
};

class HelpManager : public ComponentAssistant<HelpManager> {
 public:
  class Help {
   public:
    struct HelpDetail {
      bool isAutoHide = false;          // the step closes by itself
      float autoHideDelayTime = 0;      // seconds
      engine::Transform* uiPos = nullptr;  // the point to focus
      bool isField = false;             // uiPos is on the board, seen through the board camera
      const engine::Template* helpGo = nullptr;  // the overlay
    };
    std::string key;
    std::vector<HelpDetail> helpGos;
    engine::GameObject* curHelpGo = nullptr;
    int curIndex = -1;
    bool isFinish = false;
    HelpDetail* curHelpDetail = nullptr;

    // Shows step `index` under the manager's helpRoot (the previous overlay goes).
    void MakeHelp(HelpManager& manager, int index);
    // Closes step `index` if it is the one shown.
    void Ok(int index);
  };

  // A help runs (a step is shown or about to be).
  static inline bool IsHelping = false;

  engine::Transform* helpRoot = nullptr;  // overlays go here
  std::vector<Help> lHelps;
  Help* curHelp = nullptr;
  bool isNextStep = false;

  ~HelpManager() override;

  // Starts help `key` (only with step 0) or moves the running help to `stepIndex`.
  void MakeHelp(const std::string& key, int stepIndex);
  void MakeHelpFirst(const std::string& key) { MakeHelp(key, 0); }
  // Moves the running help on, unless a panel clip runs.
  void CurHelpClick();

 private:
  engine::Routine HelpRoutine(Help* help);
  void SetCurrent(Help* help);
};

}  // namespace chipmerge
