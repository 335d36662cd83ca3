#pragma once
// The flying reward icon: a pooled interface element with an icon and an optional amount that
// scatters a little around its start, flies to its target and, on arrival, calls its arrival
// callback once and goes back to the pool.
//
//   effect.SetInfo(sprite, "+10");
//   effect.SetTarget(from, to, 0.8f, engine::Ease::Unset);  // Unset: a curve from RandomEase::kFlightCurves
//   effect.onReach = [] { ItemCounter::RefreshAll(); };
//   effect.Play();
#include <string>

#include "effects/MyNodeEffect.h"

namespace engine {
class Image;
class Label;
struct Sprite;
}  // namespace engine

namespace chipmerge {

class MyCollectionEffect : public MyNodeEffect {
 public:
  // Found on the object and its children at creation when not set.
  engine::Image* icon = nullptr;
  engine::Label* countLbl = nullptr;

  // The icon (none: an empty icon) and the amount text (empty: no amount shown).
  void SetInfo(const engine::Sprite* sprite, const std::string& lbl);

 protected:
  void Awake() override;
};

}  // namespace chipmerge
