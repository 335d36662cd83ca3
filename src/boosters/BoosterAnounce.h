#pragma once
// The banner that announces every booster that starts ("Earnings Boost +50%"). It slides in, stays
// three seconds and slides out; a further announcement while it is up only replaces its text.
//
//   BoosterAnounce::Announce("boostanounce/money", 50);
#include <string>
#include <string_view>

#include "core/ComponentAssistant.h"
#include "engine/core/Routine.h"

namespace engine {
class Animation;
class GameObject;
class Label;
}  // namespace engine

namespace chipmerge {

class BoosterAnounce : public ComponentAssistant<BoosterAnounce> {
 public:
  static constexpr const char* kPattern = "{0} +{1}%";

  engine::Animation* anim = nullptr;
  std::string boosterAnounceShow;
  std::string boosterAnounceHide;
  engine::Label* boosterAnounceText = nullptr;
  engine::GameObject* root = nullptr;
  float showSeconds = 3;
  float hideSeconds = 1;

  void Show(const std::string& msg);
  // Shows "{0} +{1}%" with the phrase of `phraseKey` and the percentage, when the scene has a banner.
  static void Announce(std::string_view phraseKey, int percent);
  // The text shown last.
  const std::string& Text() const { return text_; }

 protected:
  void Awake() override;

 private:
  engine::Routine Present();
  std::string text_;
  bool presenting_ = false;
};

}  // namespace chipmerge
