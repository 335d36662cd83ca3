/*
 * Narrows the device's language to one the title screens have, then uses it to choose the policy
 * page and the label texts. TitleLanguage decides this in one place: PolicyPagePath passes its
 * argument through it, and Start does so before calling SetLang. The update question fills its own
 * labels through the same ShowInlineText.
 */
#include "shell/MyTermsOfUse.h"

#include "engine/render/Label.h"

namespace chipmerge {

Language TitleLanguage(Language language) {
  switch (language) {
    case Language::French:
    case Language::German:
    case Language::Italian:
    case Language::Japanese:
    case Language::Korean:
    case Language::Portuguese:
    case Language::Russian:
    case Language::Spanish:
    case Language::Turkish: return language;
    default: return Language::English;
  }
}

// The site address may end in a slash or not: "site" and "site/" both give
// "site/policy/index.html" for English. The empty check must stay first, since back() on an empty
// string is undefined.
std::string PolicyPageUrl(const std::string& siteUrl, Language language) {
  if (siteUrl.empty()) return "";
  std::string url = siteUrl;
  if (url.back() != '/') url += '/';
  return url + PolicyPagePath(language);
}

const char* PolicyPagePath(Language language) {
  switch (TitleLanguage(language)) {
    case Language::French: return "policy/privacy-france.html";
    case Language::German: return "policy/privacy-deutsch.html";
    case Language::Italian: return "policy/privacy-italiano.html";
    case Language::Japanese: return "policy/privacy-japan.html";
    case Language::Korean: return "policy/privacy-korea.html";
    case Language::Portuguese: return "policy/privacy-portugues.html";
    case Language::Russian: return "policy/privacy-pyccknn.html";
    case Language::Spanish: return "policy/privacy-spanish.html";
    case Language::Turkish: return "policy/privacy-turkce.html";
    default: return "policy/index.html";
  }
}

const std::string* InlineText(const std::vector<LocalizationInfo>& texts, Language language) {
  for (const auto& text : texts)
    if (text.lang == language) return &text.content;
  // English gets a second pass so that an exact match wins wherever it stands: in a list of
  // English then French, a request for French still finds French.
  for (const auto& text : texts)
    if (text.lang == Language::English) return &text.content;
  return texts.empty() ? nullptr : &texts.front().content;
}

void ShowInlineText(engine::Label* label, const std::vector<LocalizationInfo>& texts, Language language) {
  if (!label) return;
  if (const std::string* text = InlineText(texts, language)) label->text = *text;
}

void MyTermsOfUse::SetLang(Language language) {
  ShowInlineText(titleLbl.get(), title, language);
  ShowInlineText(detailViewLbl.get(), detailView, language);
  ShowInlineText(contentLbl.get(), content, language);
  ShowInlineText(agreeLbl.get(), agree, language);
}

void MyTermsOfUse::Start() { SetLang(TitleLanguage(DeviceLanguage())); }

}  // namespace chipmerge
