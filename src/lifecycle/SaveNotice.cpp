#include "lifecycle/SaveNotice.h"

#include "engine/core/Object.h"
#include "engine/platform/Preferences.h"

namespace chipmerge {

bool SaveNotice::Showing() const { return body && body->activeSelf(); }

void SaveNotice::OnEnable() {
  Listen(engine::Preferences::saved(), [this](bool written) { Show(!written); });
}

void SaveNotice::Start() {
  // Without a data folder nothing will ever be written: say so from the start.
  Show(engine::Preferences::Instance().folder().empty());
}

void SaveNotice::Show(bool show) {
  if (body && body->activeSelf() != show) body->SetActive(show);
}

}  // namespace chipmerge
