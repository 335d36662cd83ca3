/*
 * Restores the saved position in the target list once at Start and derives isMax and targetSlot
 * from it. The subscription is made only while a target remains.
 */
#include "board/SlotActiveManager.h"

#include <charconv>

#include "board/ChipManager.h"
#include "core/CurrentUser.h"
#include "engine/core/Log.h"

namespace chipmerge {

void SlotActiveManager::Start() {
  if (CurrentUser::main) {
    const std::string& stored = CurrentUser::main->GetText(saveKey);
    if (stored.empty()) {
      activeIndex = 0;
      CurrentUser::main->SetText(saveKey, "0");
    } else {
      int value = 0;
      const auto [end, ec] = std::from_chars(stored.data(), stored.data() + stored.size(), value);
      // Requiring the whole text to be used rejects "3x", which from_chars alone would read as 3;
      // overflow and negative numbers are rejected too.
      if (ec != std::errc() || end != stored.data() + stored.size() || value < 0) {
        engine::Log::Error("SlotActiveManager: the profile entry \"" + saveKey + "\" is \"" + stored +
                           "\", not an index; it starts again at 0");
        value = 0;
        CurrentUser::main->SetText(saveKey, "0");
      }
      activeIndex = value;
    }
  }
  // The size is cast before subtracting, so an empty list gives -1 and counts as finished.
  isMax = activeIndex > static_cast<int>(lTargets.size()) - 1;
  targetSlot = nullptr;
  if (isMax) return;
  targetSlot = &lTargets[static_cast<size_t>(activeIndex)];
  levelChange_ = engine::Subscription(ChipManager::OnChangeLastChipLevel, [this](int level) { OnChangeLastChipLevel(level); });
}

// The covers open the slots; the manager only keeps its place in the list.
void SlotActiveManager::OnChangeLastChipLevel(int /*level*/) {}

}  // namespace chipmerge
