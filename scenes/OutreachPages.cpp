/*
 * Builds two popups that lie over the board, one asking for a rating and one offering other games,
 * together with the manager objects behind them. Both popups get their panel, dim, card and page
 * registration from one shared helper, which hands back the card to be filled. The list of games
 * is loaded into its manager first, because the second popup takes its height and its rows from
 * that list. The popups start hidden and are reached by the page names that the managers' classes
 * define.
 */
#include "scenes/OutreachPages.h"

#include <string>
#include <utility>

#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/Layout.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/Button.h"
#include "outreach/InhouseAdManager.h"
#include "outreach/InhouseAppBtn.h"
#include "outreach/ReviewWindow.h"
#include "outreach/ServiceAssistant.h"
#include "scenes/PageKit.h"
#include "ui/AndroidBackButton.h"
#include "ui/CPanel.h"
#include "ui/LocalizationAssistant.h"
#include "ui/ShowPageBtn.h"

namespace scenes {

namespace {

using namespace kit;
using engine::GameObject;
using engine::Label;
using engine::RectTransform;
using engine::TextAnchor;
using engine::layout::Child;
using chipmerge::PhraseKey;

// A popup's panel with its dim and card, added as a page over the board.
GameObject& Popup(GameObject& canvas, chipmerge::UIAssistant& ui, chipmerge::CPanel& field, const char* pageName,
                  const std::string& panelName, float cardHeight) {
  // The panel is switched off at once, so the popup stays unseen until its page is shown. The
  // returned card is 620 wide and centred at x 310 by its children.
  GameObject& panelObject = Child(canvas, panelName);
  panelObject.SetActive(false);
  RectTransform::Of(panelObject).Stretch();
  chipmerge::CPanel& panel = chipmerge::CPanel::AddTo(panelObject);
  Dim(panelObject);
  GameObject& card = Child(panelObject, "Card");
  Centered(card, 360, 640, 620, cardHeight);
  Picture(card, "ui/panel", kCard, true);
  chipmerge::UIAssistant::Page page;
  page.name = pageName;
  page.panels.emplace_back(&panel);
  // The board's panel is listed as ignored, not as one of the page's own panels; this is what
  // makes the popup lie over the board instead of taking its place.
  page.ignoring_panels.emplace_back(&field);
  ui.AddPage(std::move(page));
  return card;
}

void BuildReviewPage(GameObject& canvas, chipmerge::UIAssistant& ui, chipmerge::CPanel& field) {
  GameObject& card = Popup(canvas, ui, field, chipmerge::ServiceAssistant::kReviewPage, "ReviewPanel", 560);
  Caption(card, "Title", PhraseKey("rateit/title"), 310, 70, 560, 64, 42, kGold);
  GameObject& stars = Child(card, "Stars");
  Centered(stars, 310, 170, 400, 80);
  for (int i = 0; i < 5; ++i) {
    GameObject& star = Child(stars, "Star" + std::to_string(i));
    // Five stars 80 apart fill the 400 wide strip evenly: their centres fall at 40, 120, 200, 280
    // and 360, with 12 units between neighbours.
    Centered(star, 40 + i * 80, 40, 68, 68);
    Picture(star, "star", kGold);
  }
  Label& message = Caption(card, "Message", PhraseKey("rateit/description"), 310, 300, 540, 130, 30, kTagline);
  message.wrap = true;
  auto& review = card.AddComponent<chipmerge::ReviewWindow>();
  review.okbtn = &CaptionButton(card, "Yes", 450, 460, 280, 92, kTeal, PhraseKey("rateit/yes"));
  review.laterbtn = &CaptionButton(card, "Later", 160, 460, 220, 92, kMuted, PhraseKey("rateit/later"));
  // The back key answers "later".
  GameObject& back = Child(card, "BackKey");
  RectTransform::Of(back).Place({0, 0}, {0, 0});
  // This reads laterbtn, so it has to come after the button is created above. The object has no
  // size of its own and merely carries the key handler.
  back.AddComponent<chipmerge::AndroidBackButton>().button = review.laterbtn;
}

void BuildInhousePage(GameObject& canvas, chipmerge::UIAssistant& ui, chipmerge::CPanel& field,
                      const std::vector<chipmerge::InhouseAdManager::Game>& games) {
  constexpr float kRowHeight = 150, kTop = 120;
  // The card grows with the list: 120 for the title, 164 for a row with its gap, and 240 for the
  // two buttons below. Two games give 120 + 328 + 240 = 688; an empty list gives 360, with just
  // the title and the buttons.
  const float height = kTop + games.size() * (kRowHeight + 14) + 240;
  GameObject& card = Popup(canvas, ui, field, chipmerge::InhouseAdManager::kPage, "InhousePanel", height);
  Caption(card, "Title", PhraseKey("Inhouse/Title"), 310, 64, 560, 64, 42, kGold);
  float y = kTop;
  for (size_t i = 0; i < games.size(); ++i) {
    const auto& game = games[i];
    GameObject& row = Child(card, "Game" + std::to_string(i));
    // y is the row's top edge while Centered takes a middle, hence the half height: the first row
    // is centred at 195 and the second at 359.
    Centered(row, 310, y + kRowHeight / 2, 570, kRowHeight);
    Picture(row, "ui/panel", kRow);
    GameObject& icon = Child(row, "Icon");
    Centered(icon, 80, kRowHeight / 2, 112, 112);
    Picture(icon, game.icon.c_str());
    // Name and tagline fill the room between the icon and the button.
    Caption(row, "Name", game.nameKey.c_str(), 274, 48, 260, 48, 32, kText).alignment = TextAnchor::MiddleLeft;
    Label& tagline = Caption(row, "Tagline", game.taglineKey.c_str(), 274, 102, 260, 64, 22, kTagline);
    tagline.alignment = TextAnchor::MiddleLeft;
    tagline.wrap = true;
    engine::Button& get = CaptionButton(row, "Get", 484, kRowHeight / 2, 136, 72, kTeal, PhraseKey("Inhouse/Get"));
    // The button carries its own game's package, so the buttons need no index back into the list.
    get.gameObject().AddComponent<chipmerge::InhouseAppBtn>().pakage = game.package;
    y += kRowHeight + 14;
  }
  // Both lower buttons are measured from the card's bottom, so they follow the last row. With two
  // games the rows end at 434 and this button spans 476 to 560.
  engine::Button& all = CaptionButton(card, "AllGames", 310, height - 170, 420, 84, kBlue, PhraseKey("Inhouse/AllGames"));
  all.gameObject().AddComponent<chipmerge::InhouseAppBtn>().isAllGamePage = true;
  engine::Button& close = CloseButton(card, 310, height - 72);
  // Closing goes back to the page shown before, so the popup need not know where it was opened
  // from.
  close.gameObject().AddComponent<chipmerge::ShowPageBtn>().isShowPreviousPage = true;
  close.gameObject().AddComponent<chipmerge::AndroidBackButton>();
}

}  // namespace

void BuildOutreachPages(engine::Engine& engine, GameObject& canvas, chipmerge::UIAssistant& ui,
                        chipmerge::CPanel& field) {
  engine.CreateObject("ServiceAssistant").AddComponent<chipmerge::ServiceAssistant>();
  auto& inhouse = engine.CreateObject("InhouseAdManager").AddComponent<chipmerge::InhouseAdManager>();
  // The list must be stored before the pages are built: rows are made once, from what it holds
  // then, and a later change to it adds no rows here.
  inhouse.games = chipmerge::InhouseAdManager::LoadGames();
  BuildReviewPage(canvas, ui, field);
  BuildInhousePage(canvas, ui, field, inhouse.games);
}

}  // namespace scenes
