#pragma once
// Building blocks for the interface pages: placing by centre, pictures, labels, phrase captions
// that follow the language, and the standard buttons. Sizes are in points of the 720 x 1280 screen.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Notification.h"
#include "engine/core/Object.h"
#include "engine/core/Math.h"
#include "engine/render/Label.h"
#include "labels/DinaLabel.h"
#include "scenes/Palette.h"
#include "ui/UIAssistant.h"

namespace engine {
class Button;
class Image;
class ListView;
class ScrollRect;
class RectTransform;
}  // namespace engine

namespace chipmerge {
class AndroidBackButton;
}

namespace scenes::kit {

using namespace palette;  // the pages draw with the shared palette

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
// The close button at the foot of a card: amber, "Close" in ink, `w` x 84 centred at (x, y). The
// caller says where it leads. Every card that closes from its foot has this one look.
engine::Button& CloseButton(engine::GameObject& card, float x, float y, float w = 260);
// The close cross in the top-right corner of a card `cardWidth` wide: a rose 76-point square. The
// caller says where it leads. Every card that closes from its corner has this one look. A title
// centred on such a card keeps kCornerCloseRoom clear at both ends.
engine::Button& CornerClose(engine::GameObject& card, float cardWidth);
inline constexpr float kCornerCloseRoom = 22 + 76 + 8;
// A round button over the scenery band that opens `page`: an 80-point disc centred at (x, y) with its
// icon and its caption under it. Every such button of the main screen has this one look.
engine::GameObject& SideButton(engine::GameObject& parent, const std::string& name, float x, float y,
                               const char* icon, const char* key, const char* page);
// A round badge of `size` with its glyph at (x, y) from the top left of `parent`, hidden until its
// owner shows it: the mark that says something waits behind a button.
engine::GameObject& Badge(engine::GameObject& parent, const std::string& name, float x, float y, float size = 40,
                          engine::Color face = kRose, const char* glyph = "!");
// The same mark as a picture (`sprite`, `size` square) instead of a disc with a glyph.
engine::GameObject& PictureBadge(engine::GameObject& parent, const std::string& name, float x, float y, float size,
                                 const char* sprite);
// A tutorial's speech bubble at (x, y) from the top left of `parent`, w x h, saying the phrase `key`
// in wrapped lines of `size` points.
engine::Label& HelpBubble(engine::GameObject& parent, float x, float y, float w, float h, const char* key,
                          float size = 32);
// A scrolling list: a clipped well "List" of w x h at (x, y) under `parent`, its rows (rowWidth
// wide, in its middle) laid out in "List/Content". Only the rows in sight exist; each is a recycled view.
engine::ListView& ScrollList(engine::GameObject& parent, float x, float y, float w, float h, float rowWidth);
// A scrolling well at (x, y) from the top left of `parent`, `w` x `h`: the viewport "List", masked,
// with its "Content" `rowWidth` wide (as tall as its caller makes it), anchored to the top.
engine::ScrollRect& ScrollArea(engine::GameObject& parent, float x, float y, float w, float h, float rowWidth);
// The same holding a list of recycled rows, 6 points from its ends.
engine::ListView& RowList(engine::GameObject& parent, float x, float y, float w, float h, float rowWidth);
// A row of a shop list (the chip store, the buildings, the turbo shop): a plate under `root` (with
// `gap` points above and below it), the picture in a well at its left, the name over the rate, and
// the buttons at its right. Picture, name and rate are one block ("Info", centred on its own
// middle) that a row may move. Each page states what differs in its look and adds its buttons.
struct ShopRowLook {
  float width = 624, height = 138;  // the plate
  float gap = 6;
  engine::Color plate = kRow;
  const char* picture = nullptr;  // shown until the row sets its own
  float pictureWidth = 112, pictureHeight = 112;
  bool named = true;              // a name over the rate; else the rate alone, in the middle
  const char* rateIcon = nullptr;  // a small picture before the rate
  engine::Color rateColor = kGold;
  float buttonWidth = 212;
};
struct ShopRow {
  engine::GameObject* plate = nullptr;
  engine::Image* plateImage = nullptr;
  engine::GameObject* info = nullptr;
  engine::Image* picture = nullptr;
  engine::Label* name = nullptr;  // none when the look has no name
  engine::Label* rate = nullptr;
  ShopRowLook look;
};
ShopRow BuildShopRow(engine::GameObject& root, const ShopRowLook& look);
// A button in the row's button place, tinted `face`; its caption goes on top.
engine::Button& ShopRowButton(ShopRow& row, const std::string& name, engine::Color face);
// The same showing a price: the currency's picture and the amount, returned through `amount`, in
// one size for every amount a row shows ("800" as "252.000 K").
inline constexpr float kShopPriceSize = 28;
engine::Button& ShopPriceButton(ShopRow& row, const std::string& name, engine::Color face, const char* currency,
                                engine::Label*& amount);

// A live label on `target`: the phrase `key` (without a key, `text` itself) with its masks filled,
// rebuilt whenever `changed` is raised (the values of its owner changed, shown or not) and, while
// shown, on every counter refresh and on a change of language.
chipmerge::DinaLabel& RowLabel(engine::Label& target, const char* key, engine::Notification<>& changed,
                               std::vector<chipmerge::DinaLabel::Mask> masks, std::string text = "{0}");

// Adds the page `name` that shows `panel` over the field, whose panel ("FieldPanel" under the canvas)
// stays in view beneath it.
chipmerge::UIAssistant::Page& AddPageOverField(chipmerge::UIAssistant& ui, engine::GameObject& canvas,
                                               const std::string& name, chipmerge::CPanel& panel,
                                               std::vector<std::string> tags = {});

}  // namespace scenes::kit
