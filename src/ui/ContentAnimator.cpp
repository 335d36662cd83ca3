/*
 * Translates logical clip names into clips and plays them on the object's clip player. The rows in
 * `clips` are the source; Build turns them into a lookup table and hands their clips to the
 * player. Every lookup by name goes through Find, which builds the table on demand, so playing
 * works even before Awake. Update only steps the player by hand while game time stands still.
 */
#include "ui/ContentAnimator.h"

#include <algorithm>

#include "engine/animation/AnimationClips.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "ui/IAnimated.h"

namespace chipmerge {

ContentAnimator::Clip& ContentAnimator::AddClip(std::string name, std::string_view libraryClipName) {
  auto clip = engine::AnimationClips::Get(libraryClipName);
  if (!clip)
    engine::Log::Warning("ContentAnimator: clip '" + std::string(libraryClipName) + "' for '" + name +
                         "' is not in the clip library");
  return AddClip(std::move(name), std::move(clip));
}

ContentAnimator::Clip& ContentAnimator::AddClip(std::string name, std::shared_ptr<const engine::AnimationClip> clip) {
  clips.push_back({std::move(name), std::move(clip)});
  return clips.back();
}

void ContentAnimator::Awake() { Build(); }

void ContentAnimator::Build() const {
  built_ = true;
  builtRows_ = clips.size();
  table_.clear();
  player_ = GetComponent<engine::Animation>();
  if (!player_)
    engine::Log::Warning("ContentAnimator on '" + gameObject().name() + "' has no clip player on its object");
  for (const auto& row : clips) {
    if (!row.clip) continue;
    // The first row of a name wins; a later one is logged and its clip is not given to the player.
    if (!table_.emplace(row.name, row.clip).second) {
      engine::Log::Error("ContentAnimator on '" + gameObject().name() + "': the clip name '" + row.name +
                         "' is listed twice; the first one is kept");
      continue;
    }
    if (player_) player_->AddClip(row.clip);
  }
}

const engine::AnimationClip* ContentAnimator::Find(const std::string& name) const {
  // The row count alone decides on a rebuild: adding a row triggers one, changing an existing row
  // in place does not.
  if (!built_ || builtRows_ != clips.size()) Build();
  auto it = table_.find(name);
  return it == table_.end() ? nullptr : it->second.get();
}

bool ContentAnimator::HasClip(const std::string& name) const { return Find(name) != nullptr; }

std::shared_ptr<const engine::AnimationClip> ContentAnimator::GetClip(const std::string& name) const {
  // Find also brings the table up to date, so `at` cannot miss after it.
  if (!Find(name)) return nullptr;
  return table_.at(name);
}

void ContentAnimator::Play(const std::string& name) {
  const engine::AnimationClip* clip = Find(name);
  if (!clip) return;
  current_clip = name;
  // The player knows a clip by its own name, not by the logical one, hence `clip->name`.
  if (player_) player_->Play(clip->name);
}

void ContentAnimator::RewindAndPlay(const std::string& name) {
  const engine::AnimationClip* clip = Find(name);
  if (!clip) return;
  current_clip = name;
  if (!player_) return;
  player_->Play(clip->name);
  player_->Rewind();  // Play alone goes on where a playing clip is
}

std::function<bool()> ContentAnimator::PlayAndWait(const std::string& name) {
  const engine::AnimationClip* clip = Find(name);
  if (!clip) return [] { return false; };
  Play(name);
  engine::Ref<engine::Animation> player = player_;
  // Captures the player reference and a copy of the clip name instead of `this`, so the condition
  // does not depend on this component; it turns false once the player is gone.
  return [player, clipName = clip->name] { return player && player->IsPlaying(clipName); };
}

void ContentAnimator::Stop(const std::string& name) {
  const engine::AnimationClip* clip = Find(name);
  if (!clip) return;
  current_clip.clear();
  // Another clip running on the player is left alone.
  if (player_ && player_->IsPlaying(clip->name)) player_->Stop();
}

bool ContentAnimator::IsPlaying(const std::string& name) const {
  const engine::AnimationClip* clip = Find(name);
  return clip && player_ && player_->IsPlaying(clip->name);
}

bool ContentAnimator::IsPlaying() const { return player_ && player_->isPlaying(); }

std::vector<std::string> ContentAnimator::GetClipNames() const {
  std::vector<std::string> names;
  for (auto* user : gameObject().GetComponents<IAnimated>())
    for (auto& name : user->GetAnimationNames()) names.push_back(std::move(name));
  // Sorting comes first because `unique` removes only neighbouring duplicates, and several
  // components may use the same name.
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

void ContentAnimator::Update() {
  if (!ignoreTimeScale || !player_ || !player_->isPlaying()) return;
  // Only a player that follows game time stands still at time scale 0; the others already run on
  // real time or are stepped by their owner.
  if (player_->updateMode != engine::AnimationUpdateMode::GameTime) return;
  const engine::Time& time = engine::Engine::Current().time();
  // At any other time scale the player advances by itself, and a step here would move it twice in
  // a frame.
  if (time.timeScale == 0) player_->Step(time.unscaledDeltaTime);
}

}  // namespace chipmerge
