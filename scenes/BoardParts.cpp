// The board builders' small helpers.
#include "scenes/BoardParts.h"

#include <string>
#include <utility>

#include "engine/animation/Animation.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/Layout.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "scenes/PageKit.h"
#include "ui/ContentAnimator.h"
#include "ui/ContentSound.h"

namespace scenes::boardkit {

// Returns the new renderer so that callers can go on with it; the backplate, for one, reads the
// loaded sprite's size to work out its scale.
SpriteRenderer& Sprite(GameObject& object, const char* sprite, int order, Color color) {
  auto& renderer = object.AddComponent<SpriteRenderer>();
  renderer.sprite = engine::Sprites::Get(sprite);
  renderer.sortingOrder = order;
  renderer.color = color;
  return renderer;
}

// Replaces the object's scale instead of multiplying it, and leaves depth at 1. Children inherit
// the result.
void Scale(GameObject& object, float s) { object.transform().SetLocalScale({s, s, 1}); }

// In each pair the first string is the name used on this object and the second the library's name,
// as in Trash and TrashAni.
ContentAnimator& Clips(GameObject& object, std::initializer_list<std::pair<const char*, const char*>> clips) {
  object.AddComponent<engine::Animation>();
  auto& animator = object.AddComponent<ContentAnimator>();
  for (const auto& [name, library] : clips) animator.AddClip(name, library);
  return animator;
}

// Pairs work as in Clips: the object's own name first, then the effect's. Entries are appended
// unchecked, so a repeated name is kept twice.
ContentSound& Sounds(GameObject& object, std::initializer_list<std::pair<const char*, const char*>> sounds) {
  auto& player = object.AddComponent<ContentSound>();
  for (const auto& [name, effect] : sounds) player.clips.push_back({name, effect});
  return player;
}

engine::ParticleBurst& Sparks(GameObject& object, const SparkLook& look) {
  auto& burst = object.AddComponent<engine::ParticleBurst>();
  burst.sprite = look.sprite ? engine::Sprites::Get(look.sprite) : nullptr;
  burst.sortingOrder = look.order;
  burst.burstCount = look.count;
  // Fixed for every look, so the particles leave almost together; how long they stay visible is
  // set by the look's lifetime.
  burst.duration = 0.1f;
  burst.lifetime = look.lifetime;
  burst.speed = look.speed;
  burst.startSize = look.size;
  burst.drag = look.drag;
  burst.gravity = look.gravity;
  burst.angularSpeed = look.spin;
  burst.startColor = look.color;
  // Same red, green and blue with zero alpha, so particles fade out without changing hue.
  burst.endColor = engine::Color(look.color.r, look.color.g, look.color.b, 0);
  return burst;
}

}  // namespace scenes::boardkit
