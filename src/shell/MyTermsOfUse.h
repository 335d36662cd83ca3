#pragma once
// The terms-of-use page of the first launch. It carries its own texts per language, apart from the
// phrase tables: the page shows before anything else of the game is loaded.
//
// The title scene binds the two buttons; the page fills its labels when it starts, in the device's
// language mapped onto the languages the title screens support.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "ui/LocalizationInfo.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace chipmerge {

// The title screens (terms page, update question, policy page) support French, German, Italian,
// Japanese, Korean, Portuguese, Russian, Spanish and Turkish; every other language uses English.
Language TitleLanguage(Language language);
// The policy page of a language below the policy site's base address ("policy/privacy-korea.html";
// English and every language without a page of its own: "policy/index.html").
const char* PolicyPagePath(Language language);
// The address of that page below `siteUrl`; empty when there is no site.
std::string PolicyPageUrl(const std::string& siteUrl, Language language);

// The text of a language in a list of inline texts. A list that lacks the language gives its English
// text, else its first entry, so a label never goes blank; nothing when the list is empty.
const std::string* InlineText(const std::vector<LocalizationInfo>& texts, Language language);
// Puts that text into the label; a missing label or an empty list leaves things as they are.
void ShowInlineText(engine::Label* label, const std::vector<LocalizationInfo>& texts, Language language);

class MyTermsOfUse : public engine::Component {
 public:
  engine::Ref<engine::Button> confirmBtn;
  engine::Ref<engine::Button> detailViewBtn;
  engine::Ref<engine::Label> contentLbl;
  engine::Ref<engine::Label> detailViewLbl;
  engine::Ref<engine::Label> titleLbl;
  engine::Ref<engine::Label> agreeLbl;
  // One entry per supported language; filled by the scene.
  std::vector<LocalizationInfo> title;
  std::vector<LocalizationInfo> detailView;
  std::vector<LocalizationInfo> content;
  std::vector<LocalizationInfo> agree;
  Language testLang = Language::English;

  // Puts the texts of that language into the labels (title -> titleLbl, detailView -> detailViewLbl,
  // content -> contentLbl, agree -> agreeLbl).
  void SetLang(Language language);
  // Shows the page in testLang (a developer's look at another language).
  void TestSet() { SetLang(testLang); }

 protected:
  void Start() override;
};

}  // namespace chipmerge
