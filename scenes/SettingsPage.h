#pragma once
// The settings page: a card over a dimmed screen with the music and effect switches and volumes, the language
// selector, the notification and analytics switches, the game services' leaderboard and
// achievements, this game's store page and the studio's other games, and a close button that the
// device back key presses too. Every caption is a phrase and follows the language.
//
// Build it before the UIAssistant starts, under the assistant's own object or one of its
// UImodules roots, so the assistant collects the panel:
//
//   auto settings = scenes::BuildSettingsPage(canvasObject, *ui);
//   settings.page->ignoring_panels.push_back(hud);   // panels that stay under the card
//
// Named objects (scripts can tap them): SettingsPanel, SettingsPanel/Card/MusicRow/Switch,
// .../MusicRow/Volume, .../EffectsRow/Switch, .../EffectsRow/Volume, .../LanguageRow/Previous, .../LanguageRow/Next, .../LanguageRow/Value,
// .../NotificationRow/Switch, .../AnalyticsRow/Switch, .../ServicesRow/{Leaderboard,Achievements},
// .../MoreGamesRow/{Rate,MoreGames}, .../Close.
#include "engine/core/Object.h"
#include "ui/UIAssistant.h"

namespace engine {
class Slider;
}

namespace chipmerge {
class CPanel;
class LanguageSelector;
class SetSoundBtn;
class SetNotificationBtn;
class SetAnalyticsBtn;
class ShowPageBtn;
}  // namespace chipmerge

namespace scenes {

inline constexpr const char* kSettingsPage = "Settings";

struct SettingsPage {
  chipmerge::UIAssistant::Page* page = nullptr;  // "Settings", held by the assistant
  chipmerge::CPanel* panel = nullptr;
  chipmerge::SetSoundBtn* music = nullptr;
  chipmerge::SetSoundBtn* effects = nullptr;
  engine::Slider* musicVolume = nullptr;    // "Music Volume"
  engine::Slider* effectsVolume = nullptr;  // "SFX Volume"
  chipmerge::LanguageSelector* language = nullptr;
  chipmerge::SetNotificationBtn* notifications = nullptr;
  chipmerge::SetAnalyticsBtn* analytics = nullptr;
  chipmerge::ShowPageBtn* close = nullptr;  // back to the page before
};

// Builds the panel under `parent` (an object of an overlay canvas) and adds the page to `ui`.
SettingsPage BuildSettingsPage(engine::GameObject& parent, chipmerge::UIAssistant& ui);

}  // namespace scenes
