/*
 * Maps logical sound names to AudioAssistant effects and fires the matching vibration alongside.
 * The lookup table is derived from the public rows in `clips` and cached in mutable members, so
 * const queries can rebuild it. Play and SoundName go through HasSound, which refreshes that cache
 * before it is read.
 */
#include "ui/ContentSound.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "ui/AudioAssistant.h"
#include "ui/ContentVibration.h"
#include "ui/ISounded.h"
#include "ui/Vibration.h"

namespace chipmerge {

// The flag is needed besides the row count: with no rows the count already matches zero, and the
// sibling ContentVibration would never be looked up.
void ContentSound::Build() const {
  built_ = true;
  builtRows_ = clips.size();
  table_.clear();
  for (const auto& row : clips)
    if (!table_.emplace(row.name, row.clip).second)
      engine::Log::Error("ContentSound on '" + gameObject().name() + "': the sound name '" + row.name +
                         "' is listed twice; the first one is kept");
  vibration_ = gameObject().GetComponent<ContentVibration>();
}

bool ContentSound::HasSound(const std::string& name) const {
  if (!built_ || builtRows_ != clips.size()) Build();
  return table_.contains(name);
}

std::string ContentSound::SoundName(const std::string& name) const {
  if (!HasSound(name)) return {};
  return table_.at(name);
}

// HasSound must run first even for names without a sound, since it may build and thereby set
// vibration_. The two effects are independent: a name listed only in the ContentVibration still
// vibrates.
void ContentSound::Play(const std::string& name) {
  if (HasSound(name)) AudioAssistant::Shot(table_.at(name));
  if (!vibration_) return;
  if (auto duration = vibration_->Duration(name))
    if (Vibration* vibration = Vibration::main) vibration->Vibrate(*duration);
}

std::vector<std::string> ContentSound::GetClipNames() const {
  std::vector<std::string> names;
  for (auto* user : gameObject().GetComponents<ISounded>())
    for (auto& name : user->GetSoundNames()) names.push_back(std::move(name));
  // std::unique drops only adjacent duplicates, hence the sort: hit, event, hit becomes event,
  // hit, hit and then event, hit.
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

}  // namespace chipmerge
