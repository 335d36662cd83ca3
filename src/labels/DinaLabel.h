#pragma once
// A text that shows live game values inside a sentence: the text (or the phrase of `key`) holds
// placeholders, each mask's key in curly braces, and each mask names the word that fills it — a
// value of the game (power, timers, booster rates, counts, language) or, for an item mask
// ("item:Diamond"), an item count. The label rebuilds on every counter refresh, on a change of
// language and, with `update`, every `delay` seconds of unscaled time.
//
//   auto& label = go.AddComponent<DinaLabel>();
//   label.localized = true;
//   label.key = "Free Booster/TimeLeft";           // "Time left: {0}"
//   label.masks = {{"0", "MoneyBusterTime"}};
//   label.update = true;
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/BigInteger.h"
#include "engine/core/Notification.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "ui/LocalizationInfo.h"

namespace engine {
class Label;
class TextRenderer;
}  // namespace engine

namespace chipmerge {

class LanguageAssetAssistant;

class DinaLabel : public engine::Component {
 public:
  // A word of the table: its current value as text.
  using Word = std::function<std::string()>;

  struct Mask {
    Mask() = default;
    explicit Mask(std::string name) : key(std::move(name)) {}
    Mask(std::string name, std::string word, bool isItem = false)
        : key(std::move(name)), value(std::move(word)), item(isItem) {}
    // A mask with a word of its own: a value of one row or page (a chip's price), not of the game.
    Mask(std::string name, Word own) : key(std::move(name)), word(std::move(own)) {}
    std::string key;    // the placeholder's name
    std::string value;  // the word that fills it (unused by an item mask)
    bool item = false;  // the key itself names the item: "item:" followed by an ItemID name
    Word word;          // when set, fills the placeholder instead of the table's word `value`
  };

  // The word table, by word name; filled once by Initialize.
  static inline std::map<std::string, Word> words;
  static inline bool initialized = false;
  // How an item mask's key reads: "item" (the group key), a colon, an ItemID name (the group value).
  static constexpr const char* itemWordFormat = "^(?<key>[A-Za-z]+):(?<value>[A-Za-z]+)";

  // The text widgets written to (found on the object at creation when not set). The engine has one
  // kind of interface text and one of world text; rich text is drawn by the same widgets.
  engine::Label* uiText = nullptr;
  engine::TextRenderer* worldText = nullptr;

  bool localized = false;
  bool richText = false;
  std::string key;   // the phrase key when localized
  std::string text;  // the text otherwise
  bool update = false;
  float delay = 0.2f;
  double lastTime = 0;
  std::vector<Mask> masks;
  bool _exceptChangeFontAsset = false;
  std::optional<Language> curLang;
  LanguageAssetAssistant* langAsset = nullptr;  // fonts of this label; none: the game's

  static void Initialize();
  void GetTargets();
  void Set(const std::string& value);
  std::string GetText() const;
  static std::string GetItemWord(const std::string& maskKey);
  void UpdateLabel();
  // Rebuilds also whenever `changed` is raised, shown or not: the owner of the label's own words
  // says when they changed (a list row bound to another entry). The link goes with either end.
  void RebuildOn(engine::Notification<>& changed);
  // The text with every mask applied, in list order.
  std::string Build() const;

  // How the words read, for values of a row or a page of their own: an amount in its short form
  // ("1.234 M"), a rate of 0.255 as "25.5%" (one decimal) or "26%" (none), and a run length as a
  // player says it ("30 minutes", "5분 30초").
  static std::string ShortWord(const BigInteger& value);
  static std::string PercentWord(double rate, int decimals = 1);
  static std::string SpanWord(int seconds);

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void OnChangeLanguage(Language language);
  std::vector<engine::Subscription> owners_;
};

// How often a label showing a countdown rebuilds: well within its second.
inline constexpr float kTimerPeriod = 0.1f;

// Puts a label showing the phrase of `key` with its masks on the object of `target`; with a
// period > 0 it also rebuilds every `period` seconds (the timers).
DinaLabel& AddDinaLabel(engine::Label& target, std::string key, std::vector<DinaLabel::Mask> masks, float period = 0);

}  // namespace chipmerge
