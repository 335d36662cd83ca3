#include "ui/CPanel.h"

#include <memory>

#include "engine/animation/AnimationClips.h"
#include "engine/core/Log.h"
#include "engine/render/Canvas.h"

namespace chipmerge {

CPanel::~CPanel() {
  // The counter must never keep a clip that can no longer end.
  if (_isPlaying) {
    _isPlaying = false;
    --uiAnimation;
  }
}

CPanel& CPanel::AddTo(engine::GameObject& object, std::string showClip, std::string hideClip) {
  if (!object.GetComponent<engine::CanvasGroup>()) object.AddComponent<engine::CanvasGroup>();
  auto* player = object.GetComponent<engine::Animation>();
  if (!player) player = &object.AddComponent<engine::Animation>();
  player->updateMode = engine::AnimationUpdateMode::Manual;
  if (!showClip.empty() && !player->HasClip(showClip)) player->AddClip(showClip);
  if (!hideClip.empty() && !player->HasClip(hideClip)) player->AddClip(hideClip);
  CPanel& panel = object.AddComponent<CPanel>(std::move(showClip), std::move(hideClip));
  panel.anim = player;
  return panel;
}

void CPanel::SetIsPlaying(bool value) {
  if (_isPlaying == value) return;
  _isPlaying = value;
  uiAnimation += value ? 1 : -1;
}

engine::Animation* CPanel::Player() {
  if (!anim) anim = GetComponent<engine::Animation>();
  engine::Animation* player = anim.get();
  // The panel steps its player itself, in unscaled time; the player must not step it again.
  if (player) player->updateMode = engine::AnimationUpdateMode::Manual;
  return player;
}

void CPanel::Awake() { Player(); }

void CPanel::OnEnable() { freez = false; }

void CPanel::OnDisable() {
  // Deactivated from outside in the middle of a clip: the clip is over for the counter too.
  if (_isPlaying) currentClip.clear();
  Interrupt();
}

void CPanel::OnDestroy() { Interrupt(); }

void CPanel::SetVisible(bool visible, bool immediate) {
  engine::GameObject& object = gameObject();
  if (object.activeSelf() == visible) return;
  currentClip.clear();
  const std::string clip = visible ? show : hide;
  if (visible) {
    object.SetActive(true);
    if (clip.empty()) return;
  } else if (clip.empty()) {
    object.SetActive(false);
    return;
  }
  if (!immediate) {
    Play(clip);
    return;
  }
  Interrupt();
  if (engine::Animation* player = Player())
    if (auto data = player->GetClip(clip)) player->Sample(clip, data->length);
  object.SetActive(visible);
}

void CPanel::Play(const std::string& name) {
  const std::string clip = name;  // `name` may be one of this panel's own fields
  Interrupt();
  currentClip = clip;
  SetIsPlaying(true);
  engine::Animation* player = Player();
  if (player && !player->HasClip(clip))
    if (auto fromLibrary = engine::AnimationClips::Get(clip)) player->AddClip(fromLibrary);
  if (!player || !player->HasClip(clip)) {
    engine::Log::Warning("panel '" + gameObject().name() + "' has no clip '" + clip + "'");
    Finish(clip);
    return;
  }
  player->Stop();  // so Play starts from the beginning even when this clip was running
  player->Play(clip);
  if (!isActiveAndEnabled()) {
    // Nothing steps a panel that is not in the active tree: show the clip's end at once.
    player->Sample(clip, player->length());
    Finish(clip);
    return;
  }
  routine_ = StartHeldRoutine(ClipRoutine(clip, run_));
}

void CPanel::PlayClip(const std::string& name) {
  if (!_isPlaying) Play(name);
}

engine::Routine CPanel::ClipRoutine(std::string clip, std::uint64_t run) {
  while (true) {
    engine::Animation* player = Player();
    // A player stopped or switched by someone else ends the clip as well; it must never hang.
    if (!player || !player->IsPlaying(clip) || player->time() >= player->length()) break;
    co_await engine::NextFrame{};
    if (run != run_) co_return;
    player = Player();
    if (!player) break;
    player->Step(engine::FrameDelta(engine::AnimationUpdateMode::UnscaledTime));
    if (run != run_) co_return;  // an event of the clip started or dropped a clip of this panel
  }
  Finish(clip);
}

void CPanel::Finish(const std::string& clip) {
  ++run_;
  if (engine::Animation* player = Player()) player->Stop();
  currentClip.clear();
  SetIsPlaying(false);
  if (clip == hide) gameObject().SetActive(false);
}

void CPanel::Interrupt() {
  ++run_;
  routine_.Stop();
  if (_isPlaying)
    if (engine::Animation* player = Player()) player->Stop();
  SetIsPlaying(false);
}

}  // namespace chipmerge
