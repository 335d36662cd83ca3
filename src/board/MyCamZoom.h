#pragma once
// Marks the camera the scene zooms; it has no behaviour of its own.
#include "engine/core/Object.h"

namespace chipmerge {

class MyCamZoom : public engine::Component {};

}  // namespace chipmerge
