/*
 * Moves the interface between pages. Awake normalizes the tags, Start collects the panels and
 * shows the default page, and later changes go through ShowPage. That call records the page in the
 * history, shows or hides each collected panel, tells the listeners, and then sets music and time
 * scale. The history holds pointers into the page deque, so pages may be added at its end but must
 * not be removed while they are in it.
 */
#include "ui/UIAssistant.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "ui/AudioAssistant.h"
#include "ui/LanguageSelectBtn.h"

namespace chipmerge {

namespace {

std::string Upper(std::string_view text) {
  std::string out(text);
  // The cast to unsigned char is needed because toupper is undefined for negative char values.
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

std::string Trimmed(const std::string& text) {
  const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  auto begin = std::find_if_not(text.begin(), text.end(), blank);
  // The backward search stops at begin, so a text of blanks alone gives an empty string rather
  // than a reversed range.
  auto end = std::find_if_not(text.rbegin(), std::string::const_reverse_iterator(begin), blank).base();
  return std::string(begin, end);
}

bool Holds(const std::vector<engine::Ref<CPanel>>& list, const CPanel* panel) {
  return std::any_of(list.begin(), list.end(), [panel](const engine::Ref<CPanel>& p) { return p.get() == panel; });
}

}  // namespace

// ---------------------------------------------------------------- pages

void UIAssistant::Page::Init() {
  for (std::string& tag : tags) tag = Upper(Trimmed(tag));
}

bool UIAssistant::Page::HasTag(std::string_view tag) const {
  // Only the question is converted here; the stored tags must already have been through Init.
  const std::string wanted = Upper(tag);
  return std::find(tags.begin(), tags.end(), wanted) != tags.end();
}

UIAssistant::Page& UIAssistant::AddPage(Page page) {
  Page& added = pages.emplace_back(std::move(page));
  // Pages added earlier are initialized by the loop in Awake.
  if (awake_) added.Init();
  return added;
}

UIAssistant::Page* UIAssistant::FindPage(std::string_view name) {
  for (Page& page : pages)
    if (page.name == name) return &page;
  return nullptr;
}

UIAssistant::Page* UIAssistant::GetDefaultPage() {
  for (Page& page : pages)
    if (page.default_page) return &page;
  return nullptr;
}

UIAssistant::Page* UIAssistant::GetCurrentPage() { return history.empty() ? GetDefaultPage() : history.back(); }

bool UIAssistant::IsCurPageName(std::string_view name) {
  const Page* page = GetCurrentPage();
  return page && page->name == name;
}

// ---------------------------------------------------------------- lifecycle

void UIAssistant::Awake() {
  for (Page& page : pages) page.Init();
  awake_ = true;
  screenSize = engine::Renderer::ScreenSize();
  // A language switch in the middle of a page transition would redraw labels that slide away.
  if (!LanguageSelectBtn::panelClipRunning) LanguageSelectBtn::panelClipRunning = [] { return CPanel::uiAnimation > 0; };
}

void UIAssistant::Start() {
  CollectPanels();
  // Must follow CollectPanels, since ShowPage only touches panels in that list.
  if (Page* page = GetDefaultPage()) ShowPage(*page, true);
}

void UIAssistant::CollectPanels() {
  panels.clear();
  const auto gather = [this](const engine::GameObject& root) {
    for (CPanel* panel : root.GetComponentsInChildren<CPanel>(true))
      if (!Holds(panels, panel)) panels.emplace_back(panel);  // a module below our own object counts once
  };
  gather(gameObject());
  for (const auto& module : UImodules)
    if (module) gather(module->gameObject());
}

// ---------------------------------------------------------------- showing

void UIAssistant::ShowPage(const std::string& name, bool immediate) {
  if (Page* page = FindPage(name)) ShowPage(*page, immediate);
}

void UIAssistant::ShowPage(Page& page, bool immediate) {
  // Dropped, not queued: callers that must open a page wait for the clips to end.
  if (CPanel::uiAnimation > 0) return;
  // Looks at the history itself, not at GetCurrentPage: with an empty history that returns the
  // default page, and the call from Start would be refused.
  if (!history.empty() && history.back() == &page) return;

  history.push_back(&page);
  // The 101st entry pushes out the oldest.
  if (history.size() > kMaxHistory) history.erase(history.begin());

  // A copy: a panel's enable callback may collect panels again.
  const std::vector<engine::Ref<CPanel>> all = panels;
  for (const auto& ref : all) {
    CPanel* panel = ref.get();
    if (!panel) continue;
    // Being listed in the page wins: such a panel is shown even when it is frozen or also in
    // ignoring_panels. Those two only protect a panel from being hidden.
    if (Holds(page.panels, panel))
      panel->SetVisible(true, immediate);
    else if (!Holds(page.ignoring_panels, panel) && !panel->freez)
      panel->SetVisible(false, immediate);
  }

  // The history and the panel calls are done by now, so a listener that asks for the current page
  // gets the new one.
  onShowPage.Invoke(page);
  onReportPage.Invoke(page);

  if (page.soundtrack != "-") {
    if (AudioAssistant* audio = AudioAssistant::main)
      audio->PlayMusic(page.soundtrack, kSoundtrackFade);
    else
      engine::Log::Warning("page '" + page.name + "' asks for music but there is no AudioAssistant");
  }
  // A page without setTimeScale inherits the scale left by the page before it.
  if (page.setTimeScale) gameObject().engine().time().timeScale = page.timeScale;
}

void UIAssistant::ShowPreviousPage() {
  // The clip check is repeated here because ShowPage would return without adding an entry, and the
  // erase below would still remove two. With a single entry there is nothing to go back to.
  if (CPanel::uiAnimation > 0 || history.size() < 2) return;
  // From [A, B] this shows A and makes the history [A, B, A]; the erase leaves [A]. Listeners
  // called inside ShowPage still see the longer list.
  ShowPage(*history[history.size() - 2], false);
  // The history ended with [..., previous, left, previous]: keep [..., previous].
  if (history.size() >= 2) history.erase(history.end() - 2, history.end());
}

// ---------------------------------------------------------------- panels

CPanel* UIAssistant::FindPanel(std::string_view name) const {
  for (const auto& ref : panels)
    if (CPanel* panel = ref.get(); panel && panel->gameObject().name() == name) return panel;
  return nullptr;
}

void UIAssistant::FreezPanel(std::string_view name, bool value) {
  if (CPanel* panel = FindPanel(name)) panel->freez = value;
}

void UIAssistant::SetPanelVisible(std::string_view name, bool visible, bool immediate) {
  if (CPanel* panel = FindPanel(name)) panel->SetVisible(visible, immediate);
}

// Neither freez nor the history is consulted. The current page stays current, so calling ShowPage
// for it afterwards returns early and does not bring its panels back.
void UIAssistant::HideAll(bool immediate) {
  // Copied for the same reason as in ShowPage: a panel callback may rebuild the list during the
  // loop.
  const std::vector<engine::Ref<CPanel>> all = panels;
  for (const auto& ref : all)
    if (CPanel* panel = ref.get()) panel->SetVisible(false, immediate);
}

}  // namespace chipmerge
