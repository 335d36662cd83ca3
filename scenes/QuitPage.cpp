/*
 * Builds the quit question as a hidden panel, registers it with the UIAssistant as a page, and
 * gives the field a back-key button that leads to it. The back key thus has two holders: the
 * field's button opens the page, and Cancel on the page goes back to the previous one. Both ends
 * use kQuitPage, so the page name and the button's target cannot drift apart.
 */
#include "scenes/QuitPage.h"

#include <utility>

#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/Layout.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/Button.h"
#include "scenes/PageKit.h"
#include "ui/AndroidBackButton.h"
#include "ui/ApplicationQuitBtn.h"
#include "ui/CPanel.h"
#include "ui/LocalizationAssistant.h"
#include "ui/ShowPageBtn.h"

namespace scenes {

using engine::GameObject;
using engine::layout::Child;
using namespace kit;
using chipmerge::PhraseKey;

void BuildQuitPage(GameObject& canvas, chipmerge::UIAssistant& ui, GameObject& field) {
  GameObject& panelObject = Child(canvas, "QuitPanel");
  // Switched off before components are added, so they do not wake until the page is shown.
  panelObject.SetActive(false);
  engine::RectTransform::Of(panelObject).Stretch();
  chipmerge::CPanel& panel = chipmerge::CPanel::AddTo(panelObject);
  Dim(panelObject);

  GameObject& card = Child(panelObject, "Card");
  Centered(card, 360, 640, 560, 360);
  Picture(card, "ui/panel", kCard, true);
  engine::Label& message = Caption(card, "Message", PhraseKey("Quit/Msg"), 280, 110, 480, 110, 36);
  message.wrap = true;

  // Both buttons are placed by their centres: 220 wide at 150 and 410 they cover 40 to 260 and 300
  // to 520, with 40 points at the sides and between them.
  engine::Button& quit = CaptionButton(card, "Quit", 150, 270, 220, 84, kRose, PhraseKey("Quit/Quit"));
  quit.gameObject().AddComponent<chipmerge::ApplicationQuitBtn>();
  engine::Button& cancel = CaptionButton(card, "Cancel", 410, 270, 220, 84, kTeal, PhraseKey("Common/Cancel"));
  cancel.gameObject().AddComponent<chipmerge::ShowPageBtn>().isShowPreviousPage = true;
  // The back key is tied to Cancel and not to Quit, so pressing it twice on the board does not end
  // the game.
  cancel.gameObject().AddComponent<chipmerge::AndroidBackButton>();

  chipmerge::UIAssistant::Page page;
  page.name = kQuitPage;
  page.panels.emplace_back(&panel);
  // A field without a CPanel is left out of the list; the page is still added.
  if (auto* fieldPanel = field.GetComponent<chipmerge::CPanel>()) page.ignoring_panels.emplace_back(fieldPanel);
  ui.AddPage(std::move(page));

  // The board's own back button: invisible, pressed only by the back key.
  BackKeyOnly(field, "BackToQuit").pageName = kQuitPage;
}

}  // namespace scenes
