#pragma once
// The developer console: an overlay that shows named values in categories (frame rate, device id,
// the engine's own log) and offers named action buttons the subsystems register for testing.
//
//   DebugPanel::AddDelegate("Add Diamond", [] { ... });   // one button per name, every action on it
//   DebugPanel::Log("True Time", "System", now);           // one line per name and category
//
// Every static call does nothing while there is no console, so release scenes simply leave it out.
// The console's object must carry (or gets) a Canvas; with no layout given by the scene it builds
// its own: a control bar, a category bar and a scrolling list of lines and action buttons.
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Notification.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class CanvasGroup;
class Label;
class RectTransform;
class Toggle;
}  // namespace engine

namespace chipmerge {

class DebugPanel : public engine::Component {
 public:
  static constexpr const char* kDelegates = "Delegates";  // the category of the action buttons
  static constexpr const char* kNoCategory = "N/A";
  static constexpr int kSortingOrder = 30000;  // above every page and popup
#ifdef NDEBUG
  static constexpr bool kDebugBuild = false;
#else
  static constexpr bool kDebugBuild = true;
#endif

  struct Category {
    std::string name;
    bool state = true;  // its lines are shown
    engine::Ref<engine::Toggle> toggle;
  };
  struct Message {
    std::string name;
    std::string category;
    std::string text;  // what the line shows
    engine::Ref<engine::Label> line;
    float height = 0;  // of the line as last laid out
  };
  struct Action {
    std::string name;
    engine::Notification<> actions;  // everything registered under the name
    engine::Ref<engine::Button> button;
  };

  // The console, set when it is created; null while there is none.
  static DebugPanel* main;
  // Categories by name, lines by name + "_" + category, action buttons by name.
  static std::map<std::string, Category, std::less<>> categories;
  static std::map<std::string, Message, std::less<>> messages;
  static std::map<std::string, Action, std::less<>> buttons;
  static engine::Color systemColor, warningColor, errorColor;  // lines of those categories; others white

  // --- settings ---
  bool lockOnStart = false;
  bool ignoreDefLogOnStart = false;
  bool hideNewCategories = false;
  bool onlyInDebugMode = false;  // a release build drops the console at creation
  float fpsUpdateDelay = 0.5f;   // unscaled seconds between frame-rate samples

  // --- state ---
  bool ignoreDefLog = false;  // the engine's log is not shown
  bool locked = false;

  // --- layout (built at creation when the scene leaves it empty) ---
  engine::GameObject* consoleGroup = nullptr;     // carries the CanvasGroup that locking fades
  engine::GameObject* unlockPanel = nullptr;      // shown while locked
  engine::GameObject* controlPanel = nullptr;
  engine::Transform* categoryContainer = nullptr;
  engine::Transform* lineContainer = nullptr;     // lines, then the action buttons
  engine::Button* lockButton = nullptr;
  engine::Button* unlockButton = nullptr;
  engine::Button* clearButton = nullptr;
  engine::Button* toggleLogButton = nullptr;
  engine::Button* showAllButton = nullptr;
  engine::Button* hideAllButton = nullptr;
  engine::Button* closeButton = nullptr;

  DebugPanel();
  ~DebugPanel() override;

  // Adds the action to the button named `name`, making the button on first use.
  static void AddDelegate(const std::string& name, std::function<void()> action);
  // Shows or updates the line "name: value" of that name and category (just "name" for an empty
  // value, as the engine's log lines are).
  static void Log(const std::string& name, const std::string& category, const std::string& value);
  static void Log(const std::string& name, const std::string& value) { Log(name, kNoCategory, value); }
  // Removes every line (the categories and buttons stay).
  static void Clear();
  // Runs every action of the button as a click would, locked or not; false when the console or the
  // action does not exist.
  static bool Run(std::string_view name);
  // The action names in order.
  static std::vector<std::string> ActionNames();

  void Lock();
  void Unlock();
  void ToggleEngineLog();
  void SetCategoryState(const std::string& name, bool state);
  void ShowAllCategories(bool state);
  void Close();

 protected:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  struct PendingLine {
    engine::LogLevel level;
    std::string text;
  };

  // The views (DebugPanelLayout.cpp).
  void BuildLayout();
  void PaintToggleLogButton();
  void MakeToggle(Category& category);
  void MakeLine(Message& message);
  void MakeButton(Action& action);
  void ShowLine(Message& message);
  void Layout();
  float Measure(const engine::Label& label, float width) const;

  void WireButtons();
  Category& EnsureCategory(const std::string& name);
  void OnEngineLog(engine::LogLevel level, const std::string& text);
  void DrainLog();
  static engine::Color ColorOf(std::string_view category);
  static void Forget();

  bool awake_ = false;
  bool fitsContent_ = false;  // the console's own layout: its height follows its lines
  bool dirty_ = true;  // the layout must be redone
  bool inLogLine_ = false;
  int frames_ = 0;
  double lastSample_ = 0;
  engine::CanvasGroup* group_ = nullptr;
  engine::Subscription logSubscription_;
  // Its own buttons and toggles: linked for the console's whole life, as it keeps working after a
  // Close and makes rows while hidden.
  std::vector<engine::Subscription> wiring_;
  std::thread::id mainThread_;
  std::mutex pendingMutex_;
  std::vector<PendingLine> pending_;
};

}  // namespace chipmerge
