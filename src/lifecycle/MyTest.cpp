/*
 * Test calls that act straight on game time and on the shared CurrentUser::main.
 */
#include "lifecycle/MyTest.h"

#include "board/ItemCounter.h"
#include "core/CurrentUser.h"
#include "core/UserUtils.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"

namespace chipmerge {

void MyTest::Update() {
  if (engine::Input::GetKeyDown(engine::Key::Space)) {
    engine::Time& time = gameObject().engine().time();
    // Any scale but 0 counts as running, so a slowed game stops first and comes back at full
    // speed.
    time.timeScale = time.timeScale == 0 ? 1.f : 0.f;
  }
}

void MyTest::TestSave() {
  if (CurrentUser::main) CurrentUser::main->Save();
}

void MyTest::TestLoad() { CurrentUser::main = UserUtils::ReadProfileFromDevice(); }

// The count is added, not set: 5 held and 3 passed give 8, and a negative count takes away.
void MyTest::SetItemCount(ItemID item, int count) {
  if (!CurrentUser::main) return;
  (*CurrentUser::main)[item] += count;
  ItemCounter::RefreshAll();
}

void MyTest::TestGetVersion() { engine::Log::Error("Application.version   " + engine::Application::version()); }

}  // namespace chipmerge
