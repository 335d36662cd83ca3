#include "scenes/SettingsPage.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Notification.h"
#include "engine/platform/Application.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/Layout.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "scenes/PageKit.h"
#include "effects/SliderValueFromMemory.h"
#include "ui/AndroidBackButton.h"
#include "ui/AudioAssistant.h"
#include "ui/CPanel.h"
#include "ui/LanguageSelector.h"
#include "ui/LanguageValue.h"
#include "ui/LocalizationAssistant.h"
#include "ui/SetSoundBtn.h"
#include "core/StudioConfig.h"
#include "services/MyGoogleManager.h"
#include "shell/MyTermsOfUse.h"
#include "services/SetAnalyticsBtn.h"
#include "services/SetNotificationBtn.h"
#include "outreach/InhouseAdManager.h"
#include "outreach/InhouseWindowOpenBtn.h"
#include "outreach/OpenStoreButtons.h"
#include "ui/ShowPageBtn.h"
#include "ui/SwitchLook.h"

namespace scenes {

namespace {

using namespace palette;

using engine::layout::Child;
using engine::layout::At;

using namespace engine;
using chipmerge::Language;
using chipmerge::LocalizationAssistant;


constexpr float kCardWidth = 600;
constexpr float kCardHeight = 1056;
constexpr float kRowWidth = 536;
constexpr float kRowHeight = 88;


Image& Picture(GameObject& object, Color color, const char* sprite) {
  Image& image = object.AddComponent<Image>();
  image.sprite = sprite ? Sprites::Get(sprite) : nullptr;
  image.type = image.sprite && !image.sprite->border.empty() ? Image::Type::Sliced : Image::Type::Simple;
  image.color = color;
  return image;
}


Label& Caption(GameObject& parent, const std::string& name, const char* key, float x, float y, float w, float h,
               float size, TextAnchor alignment = TextAnchor::MiddleLeft) {
  Label& label = kit::TextAt(parent, name, x, y, w, h, size, alignment);
  label.gameObject().AddComponent<kit::PhraseCaption>(key);
  return label;
}

// One row of the card: a rounded strip with its caption on the left.
GameObject& Row(GameObject& card, const std::string& name, const char* key, int index) {
  GameObject& row = Child(card, name);
  At(row, (kCardWidth - kRowWidth) / 2, 120 + index * (kRowHeight + 10), kRowWidth, kRowHeight);
  Picture(row, kRow, "ui/panel").raycastTarget = false;
  // The caption reaches up to the row's controls: two icon buttons at most (the language's arrows
  // leave less room, and its captions are short).
  Caption(row, "Caption", key, 28, 0, kRowWidth - 28 - 68 - 84 - 40, kRowHeight, 32);
  return row;
}

// An on/off switch at the row's right end: a lit track with its knob, the whole switch one button.
template <class SwitchType>
SwitchType& Switch(GameObject& row) {
  GameObject& hit = Child(row, "Switch");
  At(hit, kRowWidth - 28 - 104, 16, 104, 56);
  Picture(hit, Color::Clear(), nullptr);  // the whole switch takes the tap
  hit.AddComponent<Button>();

  GameObject& trackObject = Child(hit, "Track");
  RectTransform::Of(trackObject).Stretch();
  Image& track = Picture(trackObject, kMuted, "ui/button");
  track.raycastTarget = false;

  GameObject& knobObject = Child(hit, "Knob");
  RectTransform& knob = RectTransform::Of(knobObject);
  knob.Place({0.5f, 0.5f}, {44, 44});
  Picture(knobObject, kText, "circle").raycastTarget = false;

  auto& setting = hit.AddComponent<SwitchType>();
  auto& look = hit.AddComponent<chipmerge::SwitchLook>([&setting] { return setting.IsOn(); }, track, knob);
  look.onColor = kSwitchOn;
  look.offColor = kMuted;
  return setting;
}

chipmerge::SetSoundBtn& SoundSwitch(GameObject& row, bool isMusic) {
  auto& sound = Switch<chipmerge::SetSoundBtn>(row);
  sound.isMusic = isMusic;
  return sound;
}

// The volume under a sound row's caption: a track filled to the stored volume with a round knob.
// Moving it sets the volume (and stores it); the row's switch, pressed, moves it too.
engine::Slider& VolumeSlider(GameObject& row, chipmerge::SetSoundBtn& sound, const char* key) {
  GameObject& caption = row.transform().Find("Caption")->gameObject();
  At(caption, 28, 2, 340, 48);
  // The whole strip takes the finger; the track drawn in it is thinner.
  GameObject& volume = Child(row, "Volume");
  At(volume, 28, 46, 340, 40);
  Picture(volume, Color::Clear(), nullptr);
  GameObject& track = Child(volume, "Track");
  RectTransform::Of(track).Place({0.5f, 0.5f}, {340, 18});
  Picture(track, kWell, "ui/button").raycastTarget = false;
  GameObject& fill = Child(track, "Fill");
  RectTransform::Of(fill).Stretch();
  Picture(fill, kSwitchOn, "ui/button").raycastTarget = false;
  GameObject& area = Child(volume, "HandleArea");
  RectTransform::Of(area).Stretch();
  GameObject& handle = Child(area, "Handle");
  RectTransform::Of(handle).SetSizeDelta({30, -10});
  Picture(handle, kText, "circle").raycastTarget = false;
  auto& slider = volume.AddComponent<Slider>();
  slider.fillRect = &RectTransform::Of(fill);
  slider.handleRect = &RectTransform::Of(handle);
  const bool isMusic = sound.isMusic;
  slider.onValueChanged.Subscribe([isMusic](float value) {
    chipmerge::AudioAssistant* audio = chipmerge::AudioAssistant::main;
    if (!audio) return;
    if (isMusic)
      audio->ChangeMusicVolume(value);
    else
      audio->ChangeSFXVolume(value);
  });
  auto& memory = volume.AddComponent<chipmerge::SliderValueFromMemory>();
  memory.key = key;
  memory.alsoChangedBy = sound.GetComponent<Button>();
  return slider;
}

// A round button with an icon, at `x` from the row's left.
Button& IconButton(GameObject& row, const std::string& name, const char* icon, float x) {
  GameObject& object = Child(row, name);
  At(object, x, 10, 68, 68);
  Picture(object, kWell, "ui/button");
  GameObject& iconObject = Child(object, "Icon");
  At(iconObject, 10, 10, 48, 48);
  Picture(iconObject, Color::White(), icon).raycastTarget = false;
  return object.AddComponent<Button>();
}

Button& SmallButton(GameObject& row, const std::string& name, const char* glyph, float x) {
  GameObject& object = Child(row, name);
  At(object, x, 14, 60, 60);
  Picture(object, kAmber, "ui/button");
  kit::TextAt(object, "Glyph", 0, 0, 60, 60, 34, TextAnchor::MiddleCenter, kInk).text = glyph;
  return object.AddComponent<Button>();
}

}  // namespace

SettingsPage BuildSettingsPage(GameObject& parent, chipmerge::UIAssistant& ui) {
  SettingsPage built;
  GameObject& panelObject = Child(parent, "SettingsPanel");
  // Nothing below wakes before the page first shows it, so every field set here is seen at wake.
  panelObject.SetActive(false);
  RectTransform::Of(panelObject).Stretch();
  built.panel = &chipmerge::CPanel::AddTo(panelObject);

  GameObject& dim = Child(panelObject, "Dim");
  RectTransform::Of(dim).Stretch();
  Picture(dim, kShade, nullptr);  // takes the touches meant for the board behind the card

  GameObject& card = Child(panelObject, "Card");
  RectTransform::Of(card).Place({0.5f, 0.5f}, {kCardWidth, kCardHeight});
  Picture(card, kCard, "ui/panel");
  Caption(card, "Title", chipmerge::PhraseKey("Settings/Title"), 0, 28, kCardWidth, 72, 48,
          TextAnchor::MiddleCenter).color = kGold;  // as every card's title

  GameObject& musicRow = Row(card, "MusicRow", chipmerge::PhraseKey("Settings/Music"), 0);
  built.music = &SoundSwitch(musicRow, true);
  built.musicVolume = &VolumeSlider(musicRow, *built.music, chipmerge::AudioAssistant::kMusicVolumeKey);
  GameObject& effectsRow = Row(card, "EffectsRow", chipmerge::PhraseKey("Settings/Effects"), 1);
  built.effects = &SoundSwitch(effectsRow, false);
  built.effectsVolume = &VolumeSlider(effectsRow, *built.effects, chipmerge::AudioAssistant::kSFXVolumeKey);

  GameObject& languageRow = Row(card, "LanguageRow", chipmerge::PhraseKey("Settings/Language"), 2);
  Button& previous = SmallButton(languageRow, "Previous", "<", kRowWidth - 28 - 256);
  kit::TextAt(languageRow, "Value", kRowWidth - 28 - 192, 0, 128, kRowHeight, 30, TextAnchor::MiddleCenter)
      .gameObject()
      .AddComponent<chipmerge::LanguageValue>();
  Button& next = SmallButton(languageRow, "Next", ">", kRowWidth - 28 - 60);
  built.language = &languageRow.AddComponent<chipmerge::LanguageSelector>();
  built.language->previous = &previous;
  built.language->next = &next;

  GameObject& notificationRow = Row(card, "NotificationRow", chipmerge::PhraseKey("Settings/Notifications"), 3);
  built.notifications = &Switch<chipmerge::SetNotificationBtn>(notificationRow);
  GameObject& analyticsRow = Row(card, "AnalyticsRow", chipmerge::PhraseKey("Settings/Analytics"), 4);
  built.analytics = &Switch<chipmerge::SetAnalyticsBtn>(analyticsRow);

  // The game services: the leaderboard (with the score submitted first) and the achievements.
  GameObject& servicesRow = Row(card, "ServicesRow", chipmerge::PhraseKey("Settings/GameServices"), 5);
  IconButton(servicesRow, "Leaderboard", "icons/trophy", kRowWidth - 28 - 68 - 84).onClick.Subscribe([] {
    if (chipmerge::MyGoogleManager* services = chipmerge::MyGoogleManager::main) {
      services->SubmitScore();
      services->ShowLeaderboard();
    }
  });
  IconButton(servicesRow, "Achievements", "icons/medal", kRowWidth - 28 - 68).onClick.Subscribe([] {
    if (chipmerge::MyGoogleManager* services = chipmerge::MyGoogleManager::main) services->ShowAchievement();
  });

  // The studio's other games and this game's store page.
  GameObject& moreRow = Row(card, "MoreGamesRow", chipmerge::PhraseKey("Settings/MoreGames"), 6);
  IconButton(moreRow, "Rate", "star", kRowWidth - 28 - 68 - 84).gameObject().AddComponent<chipmerge::OpenAppButton>();
  Button& more = IconButton(moreRow, "MoreGames", "inhouse/gem_tower", kRowWidth - 28 - 68);
  auto& opener = more.gameObject().AddComponent<chipmerge::InhouseWindowOpenBtn>();
  opener.openBtn = &more;
  opener.icon = more.transform().Find("Icon")->gameObject().GetComponent<Image>();
  for (const auto& game : chipmerge::InhouseAdManager::LoadGames()) opener.iconSprites.push_back(Sprites::Get(game.icon));

  // The privacy policy in the language shown, on the studio's policy site.
  GameObject& policyRow = Row(card, "PolicyRow", chipmerge::PhraseKey("Settings/Policy"), 7);
  IconButton(policyRow, "Open", "icons/policy", kRowWidth - 28 - 68).onClick.Subscribe([] {
    const Language language =
        LocalizationAssistant::main ? LocalizationAssistant::main->current_language : Language::English;
    const std::string url = chipmerge::PolicyPageUrl(chipmerge::StudioConfig::Current().policySiteUrl, language);
    if (url.empty())
      Log::Warning("no policy site address: no policy page to open");
    else
      Application::OpenURL(url);
  });

  GameObject& closeObject = kit::CloseButton(card, kCardWidth / 2, kCardHeight - 54 - 44).gameObject();
  built.close = &closeObject.AddComponent<chipmerge::ShowPageBtn>();
  built.close->isShowPreviousPage = true;
  // No page of its own: the back key presses the close button, which goes back.
  closeObject.AddComponent<chipmerge::AndroidBackButton>();
  kit::TextAt(card, "Version", 0, kCardHeight - 50, kCardWidth, 36, 22, TextAnchor::MiddleCenter, kSoftText).text =
      Application::productName() + " " + Application::version();

  chipmerge::UIAssistant::Page page;
  page.name = kSettingsPage;
  page.panels = {built.panel};
  built.page = &ui.AddPage(std::move(page));
  return built;
}

}  // namespace scenes
