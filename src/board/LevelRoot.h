#pragma once
// The scenery behind the board: one template per chip level (level 1 first), rebuilt whenever the
// highest level rises. With fewer templates than levels the last scenery reached stays. The minigame
// and the building window take the place over for a while (SetMinigame), ReturnLevel gives it back.
#include <vector>

#include "core/ComponentAssistant.h"
#include "engine/core/Engine.h"
#include "engine/core/Notification.h"
#include "engine/core/Ref.h"

namespace chipmerge {

class LevelRoot : public ComponentAssistant<LevelRoot> {
 public:
  engine::Transform* playerRoot = nullptr;      // where the scenery is placed; this object when not set
  std::vector<const engine::Template*> lPlayers;  // scenery per level, level 1 first
  int curLevel = 0;
  engine::Ref<engine::GameObject> curPlayer;    // the scenery shown, or none

  void SetLevel(int lastLevel);
  // Replaces the scenery by `minigame` (re-parented here), or just removes it for none.
  void SetMinigame(engine::Transform* minigame);
  void ReturnLevel();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Rebuild();
  void DestroyCurrent();
  engine::Subscription levelChanged_;
};

}  // namespace chipmerge
