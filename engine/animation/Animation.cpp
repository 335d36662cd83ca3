/*
 * Plays one named clip at a time on a game object by moving a play head, posing the object from
 * the clip and then sending the events the head crossed. Update feeds frame time to Step, or the
 * owner calls Step itself in manual mode. Play and Rewind go through StartCurrent, which places
 * the head and samples at once. A generation number ties these together: calls that restart, stop
 * or move the player change it, and event delivery gives up when it differs.
 */
#include "engine/animation/Animation.h"

#include <algorithm>

#include "engine/animation/AnimationClips.h"
#include "engine/core/Engine.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"

namespace engine {

float FrameDelta(AnimationUpdateMode mode) {
  if (mode == AnimationUpdateMode::Manual || !Engine::HasCurrent()) return 0;
  const Time& t = Engine::Current().time();
  if (mode == AnimationUpdateMode::GameTime) return t.deltaTime;
  return std::min(t.unscaledDeltaTime, t.maximumDeltaTime);
}

// The flag starts as true so that a call which ends without a result is not taken for a missing
// receiver. The event pointers are not owned, so the caller must keep their clip alive throughout.
void SendAnimationEvents(GameObject& object, const std::vector<const AnimationEvent*>& events,
                         const std::function<bool()>& stillCurrent, std::unordered_set<std::string>& unheard) {
  for (const AnimationEvent* e : events) {
    bool heard = true;
    Guard([&] { return "the animation event '" + e->functionName + "' on '" + object.name() + "'"; },
          [&] { heard = object.SendMessage(e->functionName, e->argument); });
    // The insert succeeds only for a name not yet in the set, which limits the warning to once per
    // name.
    if (!heard && unheard.insert(e->functionName).second)
      Log::Warning("animation event '" + e->functionName + "' on '" + object.name() + "' has no receiver");
    if (!stillCurrent()) return;  // a receiver played, stopped or moved the player
  }
}

// ---------------------------------------------------------------- clips

bool Animation::AddClip(std::shared_ptr<const AnimationClip> clip, std::string name) {
  if (!clip) return false;
  if (name.empty()) name = clip->name;
  for (auto& e : clips_)
    if (e.name == name) {
      // Only the list entry changes. A replaced clip that is playing goes on through current_
      // until the next Play, which sees a different clip and starts it afresh.
      e.clip = std::move(clip);
      return true;
    }
  clips_.push_back({std::move(name), std::move(clip)});
  return true;
}

bool Animation::AddClip(std::string_view libraryName) {
  auto clip = AnimationClips::Get(libraryName);
  if (!clip) {
    Log::Warning("clip '" + std::string(libraryName) + "' for '" + gameObject().name() + "' is not in the library");
    return false;
  }
  return AddClip(std::move(clip));
}

// Removing the playing clip does not stop it, as current_ shares its ownership.
void Animation::RemoveClip(std::string_view name) {
  std::erase_if(clips_, [&](const Entry& e) { return e.name == name; });
}

// The pointer leads into clips_, so adding or removing a clip can invalidate it.
const Animation::Entry* Animation::Find(std::string_view name) const {
  for (auto& e : clips_)
    if (e.name == name) return &e;
  return nullptr;
}

std::shared_ptr<const AnimationClip> Animation::GetClip(std::string_view name) const {
  const Entry* e = Find(name);
  return e ? e->clip : nullptr;
}

std::vector<std::string> Animation::ClipNames() const {
  std::vector<std::string> out;
  for (auto& e : clips_) out.push_back(e.name);
  return out;
}

// ---------------------------------------------------------------- playing

bool Animation::Play(std::string_view name) {
  const Entry* e = Find(name);
  if (!e) return false;
  if (playing_ && currentName_ == name && current_ == e->clip) return true;
  current_ = e->clip;
  currentName_ = e->name;
  playing_ = true;
  StartCurrent();
  return true;
}

// Needs current_ to be set. Backward play starts at the end unless the clip loops or ping-pongs:
// at speed -1 a 2 s clip played once starts at 2, a looping one at 0 and runs into negative time.
void Animation::StartCurrent() {
  ++generation_;
  head_ = speed < 0 && current_->wrapMode != WrapMode::Loop && current_->wrapMode != WrapMode::PingPong
              ? current_->length
              : 0;
  fresh_ = true;
  current_->Sample(gameObject(), current_->LocalTime(head_));
}

// The playing flag is left alone, so a stopped player takes the first pose but stays stopped.
void Animation::Rewind() {
  if (current_) StartCurrent();
}

void Animation::Stop() {
  ++generation_;
  playing_ = false;
}

bool Animation::IsPlaying(std::string_view name) const { return playing_ && currentName_ == name; }

void Animation::SetTime(double seconds) {
  ++generation_;
  head_ = seconds;
  // Lets an event lying exactly at the new time fire on the next step.
  fresh_ = true;
}

float Animation::length() const { return current_ ? current_->length : 0; }

float Animation::normalizedTime() const {
  const float len = length();
  // Loops can exceed 1: 3 s into a 2 s clip gives 1.5. Without a length the result is 0 while
  // playing and 1 otherwise, which avoids dividing by zero.
  return len > 0 ? static_cast<float>(head_ / len) : (playing_ ? 0.f : 1.f);
}

bool Animation::Sample(std::string_view name, double time) {
  const Entry* e = Find(name);
  if (!e) return false;
  e->clip->Sample(gameObject(), e->clip->LocalTime(time));
  return true;
}

void Animation::Sample() {
  if (current_) current_->Sample(gameObject(), current_->LocalTime(head_));
}

void Animation::Step(float dt) {
  if (!playing_ || !current_) return;
  std::shared_ptr<const AnimationClip> clip = current_;  // a receiver may replace the clips
  const WrapMode mode = clip->wrapMode;
  const double from = head_;
  double to = from + static_cast<double>(dt) * speed;
  // Time is held at 0 or above here, but only Once stops at the end: with length 1, head 0.95 and
  // a step of 0.1, the head lands on 1 and play ends. Other modes in this branch keep counting
  // past the length.
  if (!clip->loops(mode)) {
    to = std::max(to, 0.0);
    if (mode == WrapMode::Once) {
      if (speed >= 0 && to >= clip->length) {
        to = clip->length;
        playing_ = false;
      } else if (speed < 0 && to <= 0) {
        playing_ = false;
      }
    }
  }
  const bool includeFrom = fresh_;
  // The new state is stored before any event goes out, so a receiver that calls Play or SetTime is
  // not overwritten afterwards.
  head_ = to;
  fresh_ = false;
  clip->Sample(gameObject(), clip->LocalTime(to));

  std::vector<const AnimationEvent*> crossed;
  clip->CollectEvents(from, to, includeFrom, mode, crossed);
  if (crossed.empty()) return;
  // Reaching the end does not change the generation, so the events of a clip's last step are still
  // delivered.
  const uint64_t generation = generation_;
  SendAnimationEvents(gameObject(), crossed, [&] { return generation_ == generation; }, unheard_);
}

void Animation::OnEnable() {
  if (playAutomatically && Find(defaultClip)) {
    Play(defaultClip);
    // Play returns early for a clip that is still playing, so the rewind is what guarantees a
    // start from the beginning.
    Rewind();
  }
}

void Animation::Update() {
  // Manual mode must skip Step altogether: even a step of 0 would sample the clip and use up the
  // pending events at the head.
  if (updateMode != AnimationUpdateMode::Manual) Step(FrameDelta(updateMode));
}

}  // namespace engine
