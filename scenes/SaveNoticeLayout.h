#pragma once
// The notice that progress cannot be saved: a small banner under the top bar, above every page,
// that takes no touches.
//
// Named objects: SaveNoticeOverlay/SaveNotice/Text.
#include "engine/core/Engine.h"

namespace scenes {

void BuildSaveNotice(engine::Engine& engine);

}  // namespace scenes
