#pragma once
// One line of the level-up reward popup: an icon and a text, scaled in when the line is paid.
#include <string>

#include "engine/core/Object.h"

namespace engine {
class Image;
class Label;
struct Sprite;
}  // namespace engine

namespace chipmerge {

class LevelUpRewardWindowItem : public engine::Component {
 public:
  engine::Image* icon = nullptr;
  engine::Label* lbl = nullptr;
  engine::Transform* mTrans = nullptr;     // where the flying counters start
  engine::Transform* childRoot = nullptr;  // what scales in

  void SetInfo(const engine::Sprite* s, const std::string& msg);
};

}  // namespace chipmerge
