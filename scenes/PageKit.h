#pragma once
// Building blocks for the interface pages: placing by centre, pictures, labels, phrase captions
// that follow the language, and the standard buttons. Sizes are in points of the 720 x 1280 screen.
#include <optional>
#include <string>

#include "engine/core/Notification.h"
#include "engine/core/Object.h"
#include "engine/core/Math.h"
#include "engine/render/Label.h"

namespace engine {
class Button;
class Image;
class RectTransform;
}  // namespace engine

namespace chipmerge {
class AndroidBackButton;
}

namespace scenes::kit {

// The shell's palette: night-blue cards and wells, warm power, cool diamonds, teal and rose accents.
inline constexpr engine::Color kCard = engine::Color::Hex(0x222941);
inline constexpr engine::Color kRow = engine::Color::Hex(0x2B3350);
inline constexpr engine::Color kWell = engine::Color::Hex(0x151A2E);
inline constexpr engine::Color kText = engine::Color::Hex(0xF3F5FA);
inline constexpr engine::Color kCream = engine::Color::Hex(0xF4F1E8);
inline constexpr engine::Color kSoftText = engine::Color::Hex(0xB9C1DC);
inline constexpr engine::Color kMuted = engine::Color::Hex(0x4A5373);
inline constexpr engine::Color kInk = engine::Color::Hex(0x161B2F);
inline constexpr engine::Color kOutline = engine::Color::Hex(0x10131F);
inline constexpr engine::Color kGold = engine::Color::Hex(0xFFC24D);
inline constexpr engine::Color kAmber = engine::Color::Hex(0xFFB547);
inline constexpr engine::Color kTeal = engine::Color::Hex(0x3DDBA4);
inline constexpr engine::Color kRose = engine::Color::Hex(0xFF6F91);
inline constexpr engine::Color kBlue = engine::Color::Hex(0x5AA9FF);
inline constexpr engine::Color kPowerText = engine::Color::Hex(0xFFC24B);
inline constexpr engine::Color kDiamondText = engine::Color::Hex(0x7CC8FF);
inline constexpr engine::Color kDim = engine::Color::Hex(0x070914, 0.78f);

// Places an element by its centre, in points from the top left of its parent.
engine::RectTransform& Centered(engine::GameObject& object, float x, float y, float w, float h);
// A picture (a sliced one when the sprite has borders); it takes no touches unless asked to.
engine::Image& Picture(engine::GameObject& object, const char* sprite, engine::Color color = engine::Color::White(),
                       bool takesTouches = false);
// A single-line label that shrinks to fit, with a dark outline `outline` points wide (0: none).
engine::Label& Text(engine::GameObject& object, float size, engine::Color color,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter, float outline = 2);
// The same without an outline on a new child placed by its top-left corner (engine::layout::At).
engine::Label& TextAt(engine::GameObject& parent, const std::string& name, float x, float y, float w, float h,
                      float size, engine::TextAnchor alignment, engine::Color color = kText);

// A caption that shows its phrase (with {0} filled in by `arg` when given) in the object's label or
// world text, again after every change of language.
class PhraseCaption : public engine::Component {
 public:
  explicit PhraseCaption(const char* key) : key_(key) {}
  PhraseCaption(const char* key, int arg) : key_(key), arg_(arg) {}

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Show();
  const char* key_;
  std::optional<int> arg_;
  engine::Subscription changed_;
};

// A child label at the centre (x, y) showing the phrase `key`.
engine::Label& Caption(engine::GameObject& parent, const std::string& name, const char* key, float x, float y,
                       float w, float h, float size, engine::Color color = kCream);
// A full-screen dim that takes the touches meant for what lies under a popup.
engine::GameObject& Dim(engine::GameObject& panel);
// An invisible button under `parent` that only the back key presses; the caller says where it leads
// (isShowPreviousPage or pageName).
chipmerge::AndroidBackButton& BackKeyOnly(engine::GameObject& parent, const std::string& name);
// A rounded button with a centred caption label (returned through `caption` when asked).
engine::Button& CaptionButton(engine::GameObject& parent, const std::string& name, float x, float y, float w,
                              float h, engine::Color face, const char* key, engine::Label** caption = nullptr);

}  // namespace scenes::kit
