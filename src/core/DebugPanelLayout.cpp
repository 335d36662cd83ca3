// The console's own layout and its views: the bars, the category toggles, the lines and the action
// buttons, laid out again whenever they change.
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "core/DebugPanel.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/Layout.h"
#include "engine/render/RectTransform.h"
#include "engine/render/SdlContext.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"

namespace chipmerge {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Label;
using engine::RectTransform;
using engine::TextAnchor;

namespace {

// The console's look: dark glass, light text, one accent for what is switched on.
constexpr Color kGlass = Color::Hex(0x10131F, 0.9f);
constexpr Color kBar = Color::Hex(0x2A3150);
constexpr Color kButton = Color::Hex(0x3B4470);
constexpr Color kAction = Color::Hex(0x2F6D6A);
constexpr Color kText = Color::Hex(0xF1F3FA);
constexpr Color kOn = Color::Hex(0x39D98A);
constexpr Color kWell = Color::Hex(0x151A2C);

constexpr float kConsoleTop = 152;  // below the game's top bar
constexpr float kConsoleWidth = 696;
constexpr float kConsoleHeight = 560;
constexpr float kMargin = 8;
constexpr float kControlHeight = 52;
constexpr float kCategoryRow = 40;
constexpr float kLineFont = 20;
constexpr float kActionHeight = 48;
constexpr int kActionColumns = 3;

using engine::layout::Child;
// Sliced panels show seams at fractional edges.
using engine::layout::AtWholePixels;

// A null sprite gives a plain coloured rectangle. A sprite with a border is drawn Sliced, so its
// edges keep their size when the panel is stretched, and one without a border stays Simple.
Image& Panel(GameObject& object, Color color, const char* sprite) {
  Image& image = object.AddComponent<Image>();
  image.sprite = sprite ? engine::Sprites::Get(sprite) : nullptr;
  image.type = image.sprite && !image.sprite->border.empty() ? Image::Type::Sliced : Image::Type::Simple;
  image.color = color;
  return image;
}

// Labels never take the pointer, so a press on a caption reaches the button or toggle behind it.
Label& Text(GameObject& object, std::string text, float size, Color color, TextAnchor alignment) {
  Label& label = object.AddComponent<Label>();
  label.text = std::move(text);
  label.fontSize = size;
  label.color = color;
  label.alignment = alignment;
  label.raycastTarget = false;
  return label;
}

// The Button sits on the same object as the face's Image, with the caption on a child. Layout
// relies on this: it tells action buttons from lines by looking for a Button on the direct child
// of the list.
engine::Button& MakeFace(GameObject& parent, const std::string& name, const std::string& caption, Color color) {
  GameObject& object = Child(parent, name);
  RectTransform::Of(object);
  Panel(object, color, "ui/button");
  GameObject& text = Child(object, "Label");
  RectTransform::Of(text).Stretch();
  Label& label = Text(text, caption, 20, kText, TextAnchor::MiddleCenter);
  label.wrap = false;
  label.shrinkToFit = true;
  return object.AddComponent<engine::Button>();
}

}  // namespace

// Builds two siblings under the console's object: the group, holding the control bar, category bar
// and scrolling list, and the unlock panel. It only creates objects and fills in the member
// pointers. Most sizes given here are starting values that Layout replaces.
void DebugPanel::BuildLayout() {
  GameObject& root = gameObject();
  GameObject& group = Child(root, "Console");
  AtWholePixels(group, (720 - kConsoleWidth) / 2, kConsoleTop, kConsoleWidth, kConsoleHeight);
  Panel(group, kGlass, "ui/panel");
  consoleGroup = &group;

  GameObject& control = Child(group, "ControlPanel");
  AtWholePixels(control, kMargin, kMargin, kConsoleWidth - 2 * kMargin, kControlHeight);
  controlPanel = &control;
  struct Named {
    const char* name;
    const char* caption;
    engine::Button** slot;
  };
  // Each entry points at the member that receives its button, so the loop below both places the
  // bar and fills the fields.
  const Named bar[] = {{"Lock", "Lock", &lockButton},        {"Clear", "Clear", &clearButton},
                       {"EngineLog", "Engine log", &toggleLogButton}, {"ShowAll", "All", &showAllButton},
                       {"HideAll", "None", &hideAllButton},  {"Close", "Close", &closeButton}};
  const float gap = 6;
  // Six buttons share 680 units less five gaps of 6, so each is 650 / 6, about 108.3 wide.
  // AtWholePixels takes care of the fraction.
  const float width = (kConsoleWidth - 2 * kMargin - gap * (std::size(bar) - 1)) / std::size(bar);
  for (size_t i = 0; i < std::size(bar); ++i) {
    engine::Button& button = MakeFace(control, bar[i].name, bar[i].caption, kButton);
    AtWholePixels(button.gameObject(), i * (width + gap), 0, width, kControlHeight);
    *bar[i].slot = &button;
  }

  GameObject& list = Child(group, "Categories");
  AtWholePixels(list, kMargin, kMargin + kControlHeight + 6, kConsoleWidth - 2 * kMargin, kCategoryRow);
  categoryContainer = &list.transform();

  GameObject& viewport = Child(group, "Viewport");
  // The height of 100 is provisional. Layout moves the viewport below the category rows and sizes
  // it to the console.
  AtWholePixels(viewport, kMargin, kMargin + kControlHeight + 6 + kCategoryRow + 6, kConsoleWidth - 2 * kMargin, 100);
  Panel(viewport, kWell, "ui/panel");  // also what the finger drags the list by
  viewport.AddComponent<engine::RectMask2D>();
  GameObject& content = Child(viewport, "Lines");
  RectTransform& contentRect = RectTransform::Of(content);
  // Anchored along the viewport's top edge with the pivot at the top: the width follows the
  // viewport, sizeDelta.y is the plain height, and a growing list extends downwards.
  contentRect.SetAnchors({0, 1}, {1, 1});
  contentRect.SetPivot({0.5f, 1});
  contentRect.SetSizeDelta({0, 0});
  contentRect.SetAnchoredPosition({0, 0});
  auto& scroll = viewport.AddComponent<engine::ScrollRect>();
  scroll.content = &contentRect;
  scroll.movementType = engine::ScrollRect::MovementType::Clamped;
  lineContainer = &content.transform();

  // Outside the group, so it takes the finger while the locked console lets touches through.
  GameObject& unlock = Child(root, "UnlockPanel");
  // Right-aligned with the console, which ends at 708: x is 720 - 12 - 120 = 588. It spans 110 to
  // 146 vertically, leaving 6 units above the console's top at 152.
  AtWholePixels(unlock, 720 - (720 - kConsoleWidth) / 2 - 120, kConsoleTop - 42, 120, 36);
  engine::Button& unlockFace = MakeFace(unlock, "Unlock", "Console", kBar);
  RectTransform::Of(unlockFace.gameObject()).Stretch();
  unlockButton = &unlockFace;
  unlockPanel = &unlock;
  fitsContent_ = true;
}

void DebugPanel::PaintToggleLogButton() {
  if (!toggleLogButton) return;
  // Green while the engine's log is left out, the plain button colour otherwise.
  if (auto* image = toggleLogButton->GetComponent<Image>()) image->color = ignoreDefLog ? kOn : kButton;
}

// Does nothing when the category already has a toggle or there is no bar to put it in, so repeated
// calls add no duplicates.
void DebugPanel::MakeToggle(Category& category) {
  if (category.toggle || !categoryContainer) return;
  GameObject& root = Child(categoryContainer->gameObject(), category.name);
  AtWholePixels(root, 0, 0, 120, kCategoryRow - 6);
  Image& hit = Panel(root, kBar, "ui/button");
  GameObject& markObject = Child(root, "Mark");
  AtWholePixels(markObject, 8, 9, 16, 16);
  Image& mark = Panel(markObject, kOn, nullptr);
  mark.raycastTarget = false;
  GameObject& text = Child(root, "Label");
  AtWholePixels(text, 30, 0, 200, kCategoryRow - 6);
  Label& label = Text(text, category.name, 18, ColorOf(category.name), TextAnchor::MiddleLeft);
  label.wrap = false;
  auto& toggle = root.AddComponent<engine::Toggle>();
  toggle.SetTargetGraphic(&hit);
  toggle.graphic = &mark;
  // The initial state is set silently and before the handler is linked, so making a toggle never
  // calls SetCategoryState.
  toggle.SetIsOnWithoutNotify(category.state);
  // The handler keeps its own copy of the name and finds the category through it, rather than
  // holding a reference to the map entry.
  const std::string name = category.name;
  wiring_.emplace_back(toggle.onValueChanged, [this, name](bool on) { SetCategoryState(name, on); });
  category.toggle = &toggle;
  dirty_ = true;
}

void DebugPanel::MakeLine(Message& message) {
  if (message.line || !lineContainer) return;
  GameObject& object = Child(lineContainer->gameObject(), message.name);
  AtWholePixels(object, 0, 0, 10, 10);
  Label& label = Text(object, message.text, kLineFont, ColorOf(message.category), TextAnchor::UpperLeft);
  label.outlineColor = Color::Black();
  label.outlineWidth = 1;
  message.line = &label;
  // Measure never returns 0, so this marks the line as not laid out yet.
  message.height = 0;
  // A category that is not in the map counts as shown.
  auto category = categories.find(message.category);
  object.SetActive(category == categories.end() || category->second.state);
  dirty_ = true;
}

// Makes the label on first use, already carrying the current text, and afterwards only updates it.
// Unchanged text returns early, which keeps values logged every frame cheap.
void DebugPanel::ShowLine(Message& message) {
  if (!message.line) {
    MakeLine(message);
    return;
  }
  Label& label = *message.line;
  if (label.text == message.text) return;
  label.text = message.text;
  // Only a line that changes height moves the others.
  if (label.gameObject().activeSelf()) {
    RectTransform* rt = label.rectTransform();
    // Measured at the width the line has now, the one the last Layout gave it, so the result
    // compares with the stored height. A hidden line skips this, as it takes no room.
    if (rt && Measure(label, rt->size().x) != message.height) dirty_ = true;
  }
}

void DebugPanel::MakeButton(Action& action) {
  if (action.button || !lineContainer) return;
  engine::Button& button = MakeFace(lineContainer->gameObject(), action.name, action.name, kAction);
  AtWholePixels(button.gameObject(), 0, 0, 100, kActionHeight);
  const std::string name = action.name;
  // Captures only the name and goes through the static Run, so the click holds no pointer to the
  // console or to the Action.
  button.onClick.Subscribe([name] { Run(name); });
  action.button = &button;
  auto delegates = categories.find(kDelegates);
  // Locking hides the button whatever the state of its category.
  button.gameObject().SetActive(!locked && (delegates == categories.end() || delegates->second.state));
  dirty_ = true;
}

// Height of the label wrapped at this width, rounded up to whole units. A measured height of zero
// falls through to the estimate, which counts at least one line.
float DebugPanel::Measure(const Label& label, float width) const {
  if (engine::SdlContext::Active()) {
    const float h = label.PreferredSize(width).y;
    if (h > 0) return std::ceil(h);
  }
  // Without text rendering (tests), a fair guess: half an em per byte.
  const float perLine = std::max(1.f, std::floor(width / (label.fontSize * 0.5f)));
  // At width 668 and font size 20 a line holds 66 bytes, so 100 bytes make 2 lines and a height of
  // 50. Empty text still gives 25.
  const float lines = std::max(1.f, std::ceil(static_cast<float>(label.text.size()) / perLine));
  return std::ceil(lines * label.fontSize * 1.25f);
}

// Works from top to bottom, since each part starts where the one before ended: category rows,
// lines, action buttons, then the console's height and the viewport that fills what is left.
void DebugPanel::Layout() {
  dirty_ = false;
  if (!consoleGroup) return;
  RectTransform* groupRect = consoleGroup->GetComponent<RectTransform>();
  const float inner = (groupRect ? groupRect->size().x : kConsoleWidth) - 2 * kMargin;

  // The category bar wraps its toggles into rows.
  float top = kMargin;
  // Locked, both bars are skipped and the list starts at the margin, 8. Unlocked with one category
  // row it starts at 8 + 58 + 40 = 106.
  if (!locked) {
    top += kControlHeight + 6;
    if (categoryContainer) {
      float x = 0, y = 0;
      for (engine::Transform* child : categoryContainer->children()) {
        GameObject& toggle = child->gameObject();
        if (toggle.IsDestroyed()) continue;
        const Label* label = toggle.GetComponentInChildren<Label>(true);
        const float textWidth =
            label ? (engine::SdlContext::Active() ? label->PreferredSize().x : label->text.size() * 10.f) : 60.f;
        // 30 units before the text for the mark and 12 after it. Without text rendering "System"
        // counts 60 and gets 102. A very long name is capped at the bar's width.
        const float w = std::min(inner, 30 + textWidth + 12);
        // The x > 0 test keeps a toggle as wide as the bar from wrapping off an empty row and
        // leaving that row blank.
        if (x > 0 && x + w > inner) {
          x = 0;
          y += kCategoryRow;
        }
        AtWholePixels(toggle, x, y, w, kCategoryRow - 6);
        if (label) AtWholePixels(label->gameObject(), 30, 0, w - 34, kCategoryRow - 6);
        x += w + 6;
      }
      // y is the top of the last row, so y = 40 means two rows. An empty bar still keeps one.
      const float rows = y / kCategoryRow + 1;
      AtWholePixels(categoryContainer->gameObject(), kMargin, top, inner, rows * kCategoryRow);
      top += rows * kCategoryRow;
    }
  }

  if (lineContainer) {
    // Leads from a label back to its message, so the heights can be stored while walking the
    // children in their own order.
    std::unordered_map<const Label*, Message*> byLine;
    for (auto& [key, message] : messages)
      if (const Label* line = message.line.get()) byLine.emplace(line, &message);

    // Lines first, in the order they were made, then the action buttons in a grid.
    const float width = inner - 12;
    float y = 6;
    bool showsLines = false;
    for (engine::Transform* child : lineContainer->children()) {
      GameObject& object = child->gameObject();
      // Lines and buttons share this container, so each pass skips the other kind. Hidden children
      // take no space in either.
      if (object.IsDestroyed() || !object.activeSelf() || object.GetComponent<engine::Button>()) continue;
      Label* label = object.GetComponent<Label>();
      if (!label) continue;
      const float h = Measure(*label, width);
      AtWholePixels(object, 6, y, width, h);
      y += h + 2;
      showsLines = true;
      // Remember the height, so an update of the same size leaves the layout alone.
      if (auto found = byLine.find(label); found != byLine.end()) found->second->height = h;
    }
    const float gap = 8;
    // With a width of 668 this is (668 - 16) / 3, about 217.3 per button.
    const float bw = (width - gap * (kActionColumns - 1)) / kActionColumns;
    int column = 0;
    y += 6;
    for (engine::Transform* child : lineContainer->children()) {
      GameObject& object = child->gameObject();
      if (object.IsDestroyed() || !object.activeSelf() || !object.GetComponent<engine::Button>()) continue;
      AtWholePixels(object, 6 + column * (bw + gap), y, bw, kActionHeight);
      if (++column == kActionColumns) {
        column = 0;
        y += kActionHeight + gap;
      }
    }
    // A full row has already moved y on, so only a partly filled last row is added here. Four
    // buttons take two rows, 112 units.
    if (column > 0) y += kActionHeight + gap;
    const float contentHeight = y + 6;

    // The console we built grows with its lines, up to its full height, and scrolls beyond that.
    float consoleHeight = groupRect ? groupRect->size().y : kConsoleHeight;
    if (fitsContent_ && groupRect) {
      // Three one-line messages of height 25 and no buttons give a content height of 99, so under
      // one category row the console is 106 + 99 + 8 = 213 high. The lower bound of 56 leaves a
      // locked console 40 for its viewport.
      consoleHeight = std::clamp(top + contentHeight + kMargin, 2 * kMargin + 40, kConsoleHeight);
      groupRect->SetSizeDelta({groupRect->size().x, consoleHeight});
    }
    // A layout given by the scene keeps its own height, and only the viewport inside it is fitted.
    if (engine::Transform* viewport = lineContainer->parent())
      AtWholePixels(viewport->gameObject(), kMargin, top, inner, std::max(40.f, consoleHeight - top - kMargin));
    if (auto* content = lineContainer->gameObject().GetComponent<RectTransform>())
      content->SetSizeDelta({0, contentHeight});

    // Locked, the console is nothing but its lines: with none to show, its empty glass would lie over
    // the board and every page. The unlock button stays, outside the group.
    consoleGroup->SetActive(!locked || showsLines);
  }
}

}  // namespace chipmerge
