// The console's state and what it does: categories, lines and actions by name, the controls, the
// engine's log and the values it samples. DebugPanelLayout.cpp builds and lays out its views.
#include "core/DebugPanel.h"

#include <algorithm>
#include <cmath>

#include "core/TrueTime.h"
#include "engine/platform/Application.h"
#include "engine/render/Canvas.h"
#include "engine/render/Label.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace chipmerge {

using engine::Color;
using engine::GameObject;
using engine::Label;

DebugPanel* DebugPanel::main = nullptr;
// The registries are static, so entries do not go with a panel by themselves; Forget empties them
// when the current one leaves. std::less<> lets Run look up a string_view without building a
// string.
std::map<std::string, DebugPanel::Category, std::less<>> DebugPanel::categories;
std::map<std::string, DebugPanel::Message, std::less<>> DebugPanel::messages;
std::map<std::string, DebugPanel::Action, std::less<>> DebugPanel::buttons;
Color DebugPanel::systemColor = Color::Hex(0x7FC8FF);
Color DebugPanel::warningColor = Color::Hex(0xFFC857);
Color DebugPanel::errorColor = Color::Hex(0xFF6B7A);

namespace {
constexpr size_t kMaxPendingLines = 1000;  // lines from other threads while nobody drains them
}  // namespace

// Taking main here, before Awake, lets AddDelegate and Log accept entries early; without a main
// they return at once.
DebugPanel::DebugPanel() { main = this; }

DebugPanel::~DebugPanel() {
  // A newer panel may have taken main; the entries are then its own and must outlive this one.
  if (main == this) {
    main = nullptr;
    Forget();
  }
}

void DebugPanel::Forget() {
  categories.clear();
  messages.clear();
  buttons.clear();
}

// ---------------------------------------------------------------- creation

void DebugPanel::Awake() {
  main = this;
  // Outside a debug build the panel withdraws before it makes a view or subscribes to the log, and
  // with main null AddDelegate, Log and Run do nothing.
  if (onlyInDebugMode && !kDebugBuild) {
    main = nullptr;
    Forget();
    gameObject().engine().Destroy(gameObject());
    return;
  }
  mainThread_ = std::this_thread::get_id();
  lastSample_ = gameObject().engine().time().unscaledTime;

  engine::Engine& engine = gameObject().engine();
  engine.BeginBuild();
  if (!GetComponent<engine::Canvas>()) gameObject().AddComponent<engine::Canvas>();
  GetComponent<engine::Canvas>()->sortingOrder = kSortingOrder;
  engine::RectTransform::Of(gameObject());
  if (!consoleGroup) BuildLayout();
  group_ = consoleGroup->GetComponent<engine::CanvasGroup>();
  if (!group_) group_ = &consoleGroup->AddComponent<engine::CanvasGroup>();
  engine.EndBuild();

  // Set only once the group exists: from here on EnsureCategory, AddDelegate and Log make views at
  // once instead of leaving them to the loops below.
  awake_ = true;
  consoleGroup->SetActive(true);
  WireButtons();
  PaintToggleLogButton();
  // Whatever was registered between construction and now gets its view.
  for (auto& [name, category] : categories) MakeToggle(category);
  for (auto& [key, message] : messages) MakeLine(message);
  for (auto& [name, action] : buttons) MakeButton(action);
  if (lockOnStart)
    Lock();
  else
    Unlock();
  if (ignoreDefLogOnStart && kDebugBuild) ToggleEngineLog();  // a debug build is our editor

  logSubscription_ = engine::Subscription(
      engine::Log::messages(), [this](engine::LogLevel level, const std::string& text) { OnEngineLog(level, text); });
}

void DebugPanel::WireButtons() {
  const auto wire = [this](engine::Button* button, std::function<void()> what) {
    if (button) wiring_.emplace_back(button->onClick, std::move(what));
  };
  wire(lockButton, [this] { Lock(); });
  wire(unlockButton, [this] { Unlock(); });
  wire(clearButton, [] { Clear(); });
  wire(toggleLogButton, [this] { ToggleEngineLog(); });
  wire(showAllButton, [this] { ShowAllCategories(true); });
  wire(hideAllButton, [this] { ShowAllCategories(false); });
  wire(closeButton, [this] { Close(); });
}

// The log handler captures this, so it is dropped before anything else. Clearing main makes the
// destructor's own test fail, so the entries of a panel created in between are not wiped.
void DebugPanel::OnDestroy() {
  logSubscription_.Reset();
  if (main == this) {
    main = nullptr;
    Forget();
  }
}

// ---------------------------------------------------------------- the static calls

void DebugPanel::AddDelegate(const std::string& name, std::function<void()> action) {
  if (!main || !action) return;
  // A name registered twice keeps one entry with both actions subscribed, so Run invokes both.
  Action& entry = buttons[name];
  entry.name = name;
  entry.actions.Subscribe(std::move(action));
  main->EnsureCategory(kDelegates);
  if (main->awake_) main->MakeButton(entry);
}

void DebugPanel::Log(const std::string& name, const std::string& category, const std::string& value) {
  if (!main) return;
  // Name and category together pick the line: "FPS" in "System" has the key "FPS_System", so each
  // new sample replaces the text rather than adding a line.
  auto [it, added] = messages.try_emplace(name + "_" + category);
  Message& message = it->second;
  if (added) {
    message.name = name;
    message.category = category;
  }
  message.text = value.empty() ? name : name + ": " + value;
  main->EnsureCategory(category);
  if (main->awake_) main->ShowLine(message);
}

void DebugPanel::Clear() {
  for (auto& [key, message] : messages)
    if (Label* line = message.line.get()) line->gameObject().engine().Destroy(line->gameObject());
  messages.clear();
  if (main) main->dirty_ = true;
}

bool DebugPanel::Run(std::string_view name) {
  if (!main) return false;
  auto it = buttons.find(name);
  if (it == buttons.end()) return false;
  it->second.actions.Invoke();
  return true;
}

std::vector<std::string> DebugPanel::ActionNames() {
  std::vector<std::string> names;
  for (const auto& [name, action] : buttons) names.push_back(name);
  return names;
}

// ---------------------------------------------------------------- categories

engine::Color DebugPanel::ColorOf(std::string_view category) {
  if (category == "System") return systemColor;
  if (category == "Warning") return warningColor;
  if (category == "Error") return errorColor;
  return Color::White();
}

DebugPanel::Category& DebugPanel::EnsureCategory(const std::string& name) {
  auto [it, added] = categories.try_emplace(name);
  Category& category = it->second;
  if (added) {
    category.name = name;
    // Only a new category takes the default, so one that was hidden by hand stays hidden when more
    // lines arrive.
    category.state = !hideNewCategories;
  }
  // Reached for known categories too, on each Log, so MakeToggle has to accept one that already
  // has its toggle.
  if (awake_) MakeToggle(category);
  return category;
}

// ---------------------------------------------------------------- controls

void DebugPanel::Lock() {
  locked = true;
  if (controlPanel) controlPanel->SetActive(false);
  if (categoryContainer) categoryContainer->gameObject().SetActive(false);
  for (auto& [name, action] : buttons)
    if (engine::Button* button = action.button.get()) button->gameObject().SetActive(false);
  if (unlockPanel) unlockPanel->SetActive(true);
  // The lines are not hidden: the group fades to half and stops blocking raycasts, while
  // unlockPanel offers the way back.
  if (group_) {
    group_->alpha = 0.5f;
    group_->blocksRaycasts = false;
  }
  dirty_ = true;
}

void DebugPanel::Unlock() {
  locked = false;
  if (controlPanel) controlPanel->SetActive(true);
  if (categoryContainer) categoryContainer->gameObject().SetActive(true);
  auto delegates = categories.find(kDelegates);
  // Unlocking does not reveal actions whose category was switched off; with no such category yet
  // they count as shown.
  const bool showActions = delegates == categories.end() || delegates->second.state;
  for (auto& [name, action] : buttons)
    if (engine::Button* button = action.button.get()) button->gameObject().SetActive(showActions);
  if (unlockPanel) unlockPanel->SetActive(false);
  if (group_) {
    group_->alpha = 1;
    group_->blocksRaycasts = true;
  }
  dirty_ = true;
}

void DebugPanel::ToggleEngineLog() {
  ignoreDefLog = !ignoreDefLog;
  PaintToggleLogButton();
}

void DebugPanel::SetCategoryState(const std::string& name, bool state) {
  auto it = categories.find(name);
  if (it == categories.end()) return;
  Category& category = it->second;
  category.state = state;
  if (engine::Toggle* toggle = category.toggle.get()) toggle->SetIsOnWithoutNotify(state);
  for (auto& [key, message] : messages)
    if (message.category == name)
      if (Label* line = message.line.get()) line->gameObject().SetActive(state);
  // While locked only the state is recorded; Unlock reads it and shows the buttons then.
  if (name == kDelegates)
    for (auto& [actionName, action] : buttons)
      if (engine::Button* button = action.button.get()) button->gameObject().SetActive(state && !locked);
  dirty_ = true;
}

void DebugPanel::ShowAllCategories(bool state) {
  // SetCategoryState never adds or removes a category, so the loop's iterators stay valid.
  for (auto& [name, category] : categories) SetCategoryState(name, state);
}

void DebugPanel::Close() { gameObject().SetActive(false); }

// ---------------------------------------------------------------- the engine's log

void DebugPanel::OnEngineLog(engine::LogLevel level, const std::string& text) {
  // Lines from other threads, and lines logged while a line is being made, wait for the next frame.
  if (std::this_thread::get_id() != mainThread_ || inLogLine_) {
    std::lock_guard lock(pendingMutex_);
    // At 1000 waiting lines the oldest makes room, so the latest ones are kept.
    if (pending_.size() >= kMaxPendingLines) pending_.erase(pending_.begin());
    pending_.push_back({level, text});
    return;
  }
  // Tested after the queue, so a waiting line is judged by the setting at the time it is drained.
  if (ignoreDefLog) return;
  // Making a label may log in turn; the flag sends such a line to the queue instead of recursing.
  inLogLine_ = true;
  const char* category = level == engine::LogLevel::Error     ? "Error"
                         : level == engine::LogLevel::Warning ? "Warning"
                                                              : "Log";
  // There is no stack trace to append, so the line is the message itself.
  Log(text, category, "");
  inLogLine_ = false;
}

void DebugPanel::DrainLog() {
  std::vector<PendingLine> lines;
  {
    // The lock covers just the swap: OnEngineLog may take the same mutex while a line is shown.
    // Lines queued meanwhile land in the emptied pending_ and wait for the next frame, so the loop
    // below ends.
    std::lock_guard lock(pendingMutex_);
    lines.swap(pending_);
  }
  for (const PendingLine& line : lines) OnEngineLog(line.level, line.text);
}

// ---------------------------------------------------------------- every frame

void DebugPanel::Update() {
  DrainLog();
  ++frames_;
  const double now = gameObject().engine().time().unscaledTime;
  const double elapsed = now - lastSample_;
  // unscaledTime keeps the rate independent of the game's time scale, and frames are averaged over
  // the time really passed: 31 frames in 0.5 s give 62.
  if (elapsed > fpsUpdateDelay) {
    Log("FPS", "System", std::to_string(std::lround(frames_ / elapsed)));
    frames_ = 0;
    lastSample_ = now;
    Log("DeviceID", "System", engine::Application::deviceUniqueIdentifier());
    for (const auto& [name, value] : TrueTime::DebugValues()) Log(name, "System", value);
  }
}

void DebugPanel::LateUpdate() {
  // Changes only set dirty_, so many of them in one frame cost a single Layout.
  if (dirty_) Layout();
}

}  // namespace chipmerge
