/*
 * Resolves the current engine's physics world anew on each call.
 */
#include "engine/physics/Physics2D.h"

namespace engine {

PhysicsWorld2D& Physics2D::world() { return PhysicsWorld2D::Of(Engine::Current()); }

}  // namespace engine
