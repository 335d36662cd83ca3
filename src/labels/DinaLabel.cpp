/*
 * Fills the placeholders of a sentence with current game values and writes the result to the text
 * widgets. UpdateLabel is the common path: Build takes the phrase or plain text, replaces the
 * masks one after another, and Set writes the outcome. Counter refreshes, language changes, the
 * timed Update and RebuildOn links all lead there. The word table is shared by all labels and is
 * filled by the first one that needs it.
 */
#include "labels/DinaLabel.h"

#include <cctype>

#include "board/BoardScriptVerbs.h"
#include "board/ItemCounter.h"
#include "core/CurrentUser.h"
#include "engine/core/Engine.h"
#include "engine/render/Label.h"
#include "engine/render/TextRenderer.h"
#include "ui/LanguageAssetAssistant.h"
#include "ui/LocalizationAssistant.h"

namespace chipmerge {

namespace {

// The leading run of ASCII letters of `text` from `from` on.
std::string_view Letters(std::string_view text, size_t from) {
  // `from` must not exceed the text's length, or substr throws; GetItemWord checks for the colon
  // first, which guarantees this.
  size_t end = from;
  while (end < text.size() && std::isalpha(static_cast<unsigned char>(text[end]))) ++end;
  return text.substr(from, end - from);
}

// Every "{name}" of `text` replaced by `value`.
void ReplaceAll(std::string& text, const std::string& name, const std::string& value) {
  const std::string placeholder = "{" + name + "}";
  // The search resumes after the inserted value, so a value that contains its own placeholder is
  // not expanded again and cannot loop for ever.
  for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
    text.replace(at, placeholder.size(), value);
}

}  // namespace

void DinaLabel::Awake() {
  Initialize();
  GetTargets();
}

void DinaLabel::GetTargets() {
  if (!uiText) uiText = GetComponent<engine::Label>();
  if (!worldText) worldText = GetComponent<engine::TextRenderer>();
  if (!langAsset) langAsset = GetComponent<LanguageAssetAssistant>();
}

void DinaLabel::OnEnable() {
  Listen(ItemCounter::refresh, [this] { UpdateLabel(); });
  Listen(LocalizationAssistant::OnChangeLanaguge, [this](Language language) { OnChangeLanguage(language); });
  // Fonts are otherwise set only on a change event, so the current language is applied here;
  // curLang starts empty, which lets the first call through.
  if (LocalizationAssistant* localization = LocalizationAssistant::main) OnChangeLanguage(localization->current_language);
  UpdateLabel();
}

void DinaLabel::Update() {
  if (!update) return;
  // Unscaled time keeps countdown labels moving when the game's time scale is 0.
  const double now = gameObject().engine().time().unscaledTime;
  if (now - lastTime < delay) return;
  lastTime = now;
  UpdateLabel();
}

void DinaLabel::OnChangeLanguage(Language language) {
  // With _exceptChangeFontAsset this returns before the rebuild too, so such a label does not
  // redraw its phrase here on a language change.
  if (_exceptChangeFontAsset || curLang == language) return;
  const engine::Font* font = TextFontOf(langAsset, language);
  if (uiText) uiText->font = font;
  if (worldText) worldText->font = font;
  curLang = language;
  UpdateLabel();
}

void DinaLabel::Set(const std::string& value) {
  // Writing only on a difference spares the widget needless changes, as most timed rebuilds of a
  // countdown give the same text.
  if (uiText && uiText->text != value) uiText->text = value;
  if (worldText && worldText->text != value) worldText->text = value;
}

std::string DinaLabel::GetText() const { return localized ? Phrase(key) : text; }

std::string DinaLabel::GetItemWord(const std::string& maskKey) {
  // For "item:Diamond" the group is "item", the colon sits at index 4 and the name is read from
  // index 5. Reading stops at the first character that is not a letter, and whatever follows is
  // ignored.
  const std::string_view group = Letters(maskKey, 0);
  if (group.empty() || group.size() >= maskKey.size() || maskKey[group.size()] != ':') return "{N/A}";
  const std::string_view name = Letters(maskKey, group.size() + 1);
  if (name.empty() || group != "item") return "{N/A}";
  // Spelled exactly as the enumeration spells it.
  bool known = false;
  for (const std::string& itemName : ItemIDNames()) known = known || itemName == name;
  const std::optional<ItemID> item = known ? ItemIDFromName(name) : std::nullopt;
  if (!item) return "{WrongKey}";
  return CurrentUser::main ? std::to_string(CurrentUser::main->GetCount(*item)) : "0";
}

std::string DinaLabel::Build() const {
  Initialize();  // a label may be built before any label has woken
  std::string result = GetText();
  for (const Mask& mask : masks) {
    // A mask whose placeholder is absent is skipped before its word is called, so it costs no
    // lookup and logs no error.
    if (result.find("{" + mask.key + "}") == std::string::npos) continue;
    std::string value;
    if (mask.item) {
      value = GetItemWord(mask.key);
    } else if (mask.word) {
      // Order of precedence: an item mask first, then the mask's own word, then the shared table.
      value = mask.word();
    } else if (auto word = words.find(mask.value); word != words.end()) {
      value = word->second();
    } else {
      engine::Log::Error("DinaLabel: no word \"" + mask.value + "\" for {" + mask.key + "}");
      // The placeholder stays visible in the text, and the error is logged again at every rebuild.
      continue;
    }
    ReplaceAll(result, mask.key, value);
  }
  return result;
}

void DinaLabel::UpdateLabel() { Set(Build()); }

void DinaLabel::RebuildOn(engine::Notification<>& changed) {
  // The subscription is kept in owners_, so it lasts as long as the label; each call adds another
  // one.
  owners_.emplace_back(changed, [this] { UpdateLabel(); });
}

DinaLabel& AddDinaLabel(engine::Label& target, std::string key, std::vector<DinaLabel::Mask> masks, float period) {
  auto& label = target.gameObject().AddComponent<DinaLabel>();
  label.uiText = &target;
  label.localized = true;
  label.key = std::move(key);
  label.masks = std::move(masks);
  label.update = period > 0;
  // Without a period, delay keeps its default, so switching `update` on later still gives a
  // sensible interval.
  if (period > 0) label.delay = period;
  // The fields were filled in after the component was added, so the label is built here instead of
  // waiting for the next refresh.
  label.UpdateLabel();
  return label;
}

}  // namespace chipmerge
