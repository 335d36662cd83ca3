/*
 * Compares the device language with each entry once, at start, and falls back to the default
 * objects when none matches.
 */
#include "ui/SystemLanguageMask.h"

namespace chipmerge {

namespace {

void SetActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
  for (const auto& object : objects)
    if (object) object->SetActive(active);
}

}  // namespace

void SystemLanguageMask::Start() { Apply(DeviceLanguage()); }

void SystemLanguageMask::Apply(Language deviceLanguage) {
  bool matched = false;
  for (const Info& info : lInfos) {
    const bool match = info.targetLanaguage == deviceLanguage;
    // Entries are applied in order, so an object listed in two of them ends in the state of the
    // later one.
    SetActive(info.targetGos, match);
    matched = matched || match;
  }
  SetActive(defaultGo, !matched);
}

}  // namespace chipmerge
