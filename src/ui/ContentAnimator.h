#pragma once
// An object's clip table: the logical clip names its components play ("show", "hit", ...) mapped to
// the animation clips of this object, so the same component works with different art. The clips play
// on the object's clip player (engine::Animation), which must be on the same object.
//
//   auto* animator = GetComponent<ContentAnimator>();
//   animator->Play("show");
//   co_await engine::WaitWhile(animator->PlayAndWait("hide"));
//
// Unknown logical names are ignored. With ignoreTimeScale the clips keep running while the game's time
// scale is 0 (a paused page still animates).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace chipmerge {

class ContentAnimator : public engine::Component {
 public:
  struct Clip {
    std::string name;                                 // logical name
    std::shared_ptr<const engine::AnimationClip> clip;  // none: the row is skipped
  };

  std::vector<Clip> clips;
  bool ignoreTimeScale = false;
  std::string current_clip;  // logical name played last; Stop clears it

  // A row whose clip comes from the clip library (a missing one is logged; the row then has no clip).
  Clip& AddClip(std::string name, std::string_view libraryClipName);
  Clip& AddClip(std::string name, std::shared_ptr<const engine::AnimationClip> clip);

  void Play(const std::string& name);
  // Plays from the beginning even when the clip is playing already.
  void RewindAndPlay(const std::string& name);
  // Plays and returns a condition that holds while the clip plays, for engine::WaitWhile. For an
  // unknown name the condition never holds, so the wait ends at once.
  std::function<bool()> PlayAndWait(const std::string& name);
  void Stop(const std::string& name);
  bool IsPlaying(const std::string& name) const;
  bool IsPlaying() const;  // any clip

  bool HasClip(const std::string& name) const;
  std::shared_ptr<const engine::AnimationClip> GetClip(const std::string& name) const;
  // The logical names the object's IAnimated components use, sorted, each once.
  std::vector<std::string> GetClipNames() const;
  engine::Animation* player() const { return player_.get(); }

 protected:
  void Awake() override;
  void Update() override;

 private:
  // Builds the table at creation, and again when rows were added since.
  void Build() const;
  const engine::AnimationClip* Find(const std::string& name) const;

  mutable engine::Ref<engine::Animation> player_;
  mutable std::unordered_map<std::string, std::shared_ptr<const engine::AnimationClip>> table_;
  mutable size_t builtRows_ = 0;
  mutable bool built_ = false;
};

}  // namespace chipmerge
