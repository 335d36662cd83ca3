#include "board/LevelRoot.h"

#include <algorithm>

#include "board/ChipManager.h"
#include "core/DebugPanel.h"

namespace chipmerge {

void LevelRoot::Awake() {
  if (!playerRoot) playerRoot = &transform();
  levelChanged_ = engine::Subscription(ChipManager::OnChangeLastChipLevel, [this](int level) { SetLevel(level); });
  const auto step = [](int delta) {
    LevelRoot* root = LevelRoot::main;
    if (!root || root->lPlayers.empty()) return;
    root->curLevel = std::clamp(root->curLevel + delta, 1, static_cast<int>(root->lPlayers.size()));
    root->Rebuild();
  };
  DebugPanel::AddDelegate("Next Level", [step] { step(+1); });
  DebugPanel::AddDelegate("Before Level", [step] { step(-1); });
}

void LevelRoot::OnDestroy() { levelChanged_.Reset(); }

void LevelRoot::SetLevel(int lastLevel) {
  if (lastLevel < 1 || static_cast<int>(lPlayers.size()) < lastLevel) return;  // the current scenery stays
  curLevel = lastLevel;
  Rebuild();
}

void LevelRoot::DestroyCurrent() {
  if (engine::GameObject* old = curPlayer.get()) {
    // Out of the way at once (its camera and characters stop this frame); freed at the frame's end.
    old->SetActive(false);
    gameObject().engine().Destroy(*old);
  }
  curPlayer = {};
}

// The old scenery's objects are freed at the end of this frame; the engine keeps no other garbage
// to collect.
void LevelRoot::Rebuild() {
  DestroyCurrent();
  if (curLevel < 1 || curLevel > static_cast<int>(lPlayers.size())) return;
  const engine::Template* tmpl = lPlayers[static_cast<size_t>(curLevel - 1)];
  if (!tmpl) return;
  engine::GameObject& scenery = gameObject().engine().Instantiate(*tmpl, playerRoot);
  engine::Transform& t = scenery.transform();
  t.SetLocalPosition({0, 0, 0});
  t.SetLocalRotation(0);
  t.SetLocalScale({1, 1, 1});
  curPlayer = &scenery;
}

void LevelRoot::SetMinigame(engine::Transform* minigame) {
  DestroyCurrent();
  if (!minigame) return;
  minigame->SetParent(playerRoot);
  minigame->SetLocalPosition({0, 0, 0});
  minigame->SetLocalRotation(0);
  minigame->SetLocalScale({1, 1, 1});
}

void LevelRoot::ReturnLevel() { Rebuild(); }

}  // namespace chipmerge
