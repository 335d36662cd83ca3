#pragma once
// The small notice that tells the player their progress cannot reach the disk right now (a full
// disk, a folder that cannot be written, no data folder at all so the game keeps everything in
// memory). It shows while saves fail and goes away at the first save that works; it takes no
// touches, so the game plays on beneath it. The saving itself is retried by ProfileAssistant.
#include "core/ComponentAssistant.h"

namespace engine {
class GameObject;
}

namespace chipmerge {

class SaveNotice : public ComponentAssistant<SaveNotice> {
 public:
  static constexpr const char* kMessageKey = "SaveNotice/Failed";
  engine::GameObject* body = nullptr;  // the notice itself, shown while saving fails

  bool Showing() const;

 protected:
  void OnEnable() override;
  void Start() override;

 private:
  void Show(bool show);
};

}  // namespace chipmerge
