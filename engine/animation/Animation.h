#pragma once
// The clip player: a set of named clips on an object, one of them playing at a time.
//
//   auto& anim = panel.AddComponent<Animation>();
//   anim.AddClip("PanelShow");               // from the clip library
//   anim.updateMode = AnimationUpdateMode::Manual;
//   anim.Play("PanelShow");                  // samples the first frame at once
//   anim.Step(unscaledDt);                   // advance by hand: runs while the time scale is 0
//   anim.Sample("PanelHide", anim.GetClip("PanelHide")->length);  // jump to the end
//
// Events of the clip are sent to the components of this object (GameObject::SendMessage) as the play
// head crosses them: once per pass, in the order it meets them, also when one step crosses several.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Object.h"

namespace engine {

// Who advances a player each frame.
enum class AnimationUpdateMode {
  Manual,        // only Step() does
  GameTime,      // the frame's game time (stops while the time scale is 0)
  UnscaledTime,  // the frame's real time, capped at Time::maximumDeltaTime like game time
};

// The frame time a player in this mode advances by (0 for Manual).
float FrameDelta(AnimationUpdateMode mode);

// Plays a clip's events to an object and keeps going only while nothing interrupted it.
void SendAnimationEvents(GameObject& object, const std::vector<const AnimationEvent*>& events,
                         const std::function<bool()>& stillCurrent, std::unordered_set<std::string>& unheard);

class Animation : public Component {
 public:
  AnimationUpdateMode updateMode = AnimationUpdateMode::GameTime;
  float speed = 1;  // multiplies every step; negative runs backwards
  // Played from the start each time the component is enabled, when playAutomatically is set.
  std::string defaultClip;
  bool playAutomatically = false;

  // --- clips ---
  // Adds a clip under `name` (empty: the clip's own name); replaces a clip of the same name.
  bool AddClip(std::shared_ptr<const AnimationClip> clip, std::string name = {});
  // Adds a clip of the library under its name; false (and a warning) when the library has none.
  bool AddClip(std::string_view libraryName);
  void RemoveClip(std::string_view name);
  std::shared_ptr<const AnimationClip> GetClip(std::string_view name) const;
  bool HasClip(std::string_view name) const { return GetClip(name) != nullptr; }
  std::vector<std::string> ClipNames() const;

  // --- playing ---
  // Starts the clip from its beginning and samples that frame; a clip already playing goes on where it
  // is. False for an unknown name (nothing changes).
  bool Play(std::string_view name);
  bool Play() { return Play(defaultClip); }
  // Back to the start of the current clip (its first frame is sampled; events at 0 fire again).
  void Rewind();
  // Stops where it is; the object keeps its pose.
  void Stop();
  bool IsPlaying(std::string_view name) const;
  bool isPlaying() const { return playing_; }
  const std::string& currentClip() const { return currentName_; }  // empty before the first Play

  // Seconds since the start of the current clip (unwrapped: a loop keeps counting). Setting it moves
  // the play head without events and without sampling (Sample() does that).
  double time() const { return head_; }
  void SetTime(double seconds);
  float length() const;          // of the current clip, 0 without one
  float normalizedTime() const;  // time() / length()

  // Applies the clip at that time at once (wrapped by its wrap mode); no events, the play state is
  // untouched. False for an unknown name.
  bool Sample(std::string_view name, double time);
  // Applies the current clip at the current time.
  void Sample();

  // Advances the playing clip by dt × speed, samples it and raises the events crossed. A clip that
  // plays once stops at its end (the last frame stays).
  void Step(float dt);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  struct Entry {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
  };
  const Entry* Find(std::string_view name) const;
  void StartCurrent();

  std::vector<Entry> clips_;
  std::shared_ptr<const AnimationClip> current_;
  std::string currentName_;
  double head_ = 0;
  bool fresh_ = false;  // events exactly at the head fire on the next step
  bool playing_ = false;
  uint64_t generation_ = 0;  // changes whenever the play state is changed from outside a step
  std::unordered_set<std::string> unheard_;  // event names nobody received (warned once each)
};

}  // namespace engine
