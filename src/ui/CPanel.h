#pragma once
// One block of the interface that pages show and hide, with optional show and hide clips.
//
// The panel drives its own clip player by hand with the unscaled frame time, so its clips play
// to their end on a page that sets the time scale to 0. While any panel clip runs, the shared
// counter `uiAnimation` is above 0; page changes and automatic popups wait for it to return to 0.
//
//   CPanel& panel = CPanel::AddTo(object, "PanelShow", "PanelHide");  // group, player, clips
//   panel.SetVisible(true, false);   // activates, then plays "PanelShow"
//   panel.SetVisible(false, true);   // jumps to the end of "PanelHide" and deactivates at once
#include <cstdint>
#include <string>
#include <utility>

#include "engine/animation/Animation.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace chipmerge {

class CPanel : public engine::Component {
 public:
  // Panel clips running now, over every panel.
  static inline int uiAnimation = 0;

  // A frozen panel is left alone by page changes; it thaws whenever it becomes active.
  bool freez = false;
  std::string hide;  // clip names on the panel's player; empty for none
  std::string show;
  std::string currentClip;  // the clip being played, empty otherwise
  engine::Ref<engine::Animation> anim;  // the object's clip player, found at creation when not set

  CPanel() = default;
  CPanel(std::string showClip, std::string hideClip) : hide(std::move(hideClip)), show(std::move(showClip)) {}
  ~CPanel() override;

  // Adds what a panel with clips needs to the object: a canvas group (the clips fade it), a clip
  // player holding the two clips of the clip library, and the panel itself.
  static CPanel& AddTo(engine::GameObject& object, std::string showClip = "PanelShow",
                       std::string hideClip = "PanelHide");

  bool isPlaying() const { return _isPlaying; }
  // Moves `uiAnimation` by one when the value changes; setting the same value changes nothing.
  void SetIsPlaying(bool value);

  // Shows or hides the panel, with its clip unless `immediate` (then the clip's last frame is
  // applied at once). A panel already in the asked state is left as it is.
  void SetVisible(bool visible, bool immediate);
  // Runs the clip from its start; a clip this panel was running is dropped for it.
  void Play(const std::string& name);
  // Runs the clip unless the panel is playing one already.
  void PlayClip(const std::string& name);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::Animation* Player();
  engine::Routine ClipRoutine(std::string clip, std::uint64_t run);
  // Ends the clip as its last frame would: stops the player, lowers the counter and, for the hide
  // clip, deactivates the panel.
  void Finish(const std::string& clip);
  // Drops a running clip without finishing it.
  void Interrupt();

  bool _isPlaying = false;
  engine::RoutineHandle routine_;
  std::uint64_t run_ = 0;  // changes with every clip started or dropped
};

}  // namespace chipmerge
