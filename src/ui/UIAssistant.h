#pragma once
// The page manager. A page is a list of panels to show; showing it shows those panels and hides
// every other panel, except the ones it leaves alone and the frozen ones. Pages carry tags other
// systems react to ("POPUP", "SAVE", "ADS", "BGON", "BGOFF"), a soundtrack and a time scale. The
// shown pages form a history for going back.
//
// The scene fills `pages` (and `UImodules`, extra roots whose panels belong here) before the
// assistant wakes; the panels are collected at start and the default page is shown at once.
//
//   UIAssistant::main->ShowPage("Settings");   // animated; dropped while a panel clip runs
//   UIAssistant::main->ShowPreviousPage();
//   if (page.HasTag("popup")) ...               // tags compare in upper case
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "core/ComponentAssistant.h"
#include "engine/core/Math.h"
#include "engine/core/Notification.h"
#include "engine/core/Ref.h"
#include "ui/CPanel.h"

namespace chipmerge {

class UIAssistant : public ComponentAssistant<UIAssistant> {
 public:
  static constexpr size_t kMaxHistory = 100;
  static constexpr const char* kFieldPage = "Field";
  static constexpr const char* kPageSound = "Open";  // page and back buttons
  static constexpr float kSoundtrackFade = 0.1f;     // seconds

  struct Page {
    std::string name{};
    std::vector<engine::Ref<CPanel>> panels{};           // shown with the page
    std::vector<engine::Ref<CPanel>> ignoring_panels{};  // left as they are
    std::string soundtrack = "-";                      // "-" keeps the current music
    std::vector<std::string> tags{};                   // trimmed and upper case once initialized
    bool default_page = false;
    bool setTimeScale = true;
    float timeScale = 1.0f;

    // Trims every tag and turns it to upper case (the assistant does it at creation).
    void Init();
    bool HasTag(std::string_view tag) const;
  };

  // Navigation lock: while set, page buttons, back buttons, the back key and automatic popups do
  // nothing. Raised and lowered by the reward sequences that must not be interrupted.
  static inline bool ProtectPreviousPage = false;
  // Raised after each page change, with the page now shown.
  static inline engine::Notification<const Page&> onShowPage;
  // Raised right after onShowPage has reached all its listeners, before the page's music and time
  // scale: the analytics (above the interface) report the page here.
  static inline engine::Notification<const Page&> onReportPage;

  std::vector<engine::Ref<engine::Transform>> UImodules;
  engine::Vec2 screenSize;
  std::vector<engine::Ref<CPanel>> panels;  // collected at start
  std::deque<Page> pages;                   // a deque, so pages never move once added
  std::vector<Page*> history;               // oldest first

  // Adds a page (initialized at once when the assistant is already awake) and returns it where
  // it stays.
  Page& AddPage(Page page);

  // The first page of that name, shown with its clips (or without them when `immediate`); an
  // unknown name does nothing.
  void ShowPage(const std::string& name, bool immediate = false);
  // Nothing happens while a panel clip runs or when the page is the last one shown.
  void ShowPage(Page& page, bool immediate = false);
  // Back one page: the page left is taken out of the history.
  void ShowPreviousPage();

  Page* FindPage(std::string_view name);
  Page* GetDefaultPage();
  // The last page of the history, or the default page while the history is empty.
  Page* GetCurrentPage();
  bool IsCurPageName(std::string_view name);
  bool IsFieldPage() { return IsCurPageName(kFieldPage); }

  // The first panel whose object has that name, or null.
  CPanel* FindPanel(std::string_view name) const;
  void FreezPanel(std::string_view name, bool value);
  void SetPanelVisible(std::string_view name, bool visible, bool immediate);
  void HideAll(bool immediate);

  // Gathers the panels below the assistant's object and below each of `UImodules`, in that order,
  // inactive ones included. Start does it; a scene that adds panels later may call it again.
  void CollectPanels();

 protected:
  void Awake() override;
  void Start() override;

 private:
  bool awake_ = false;
};

}  // namespace chipmerge
