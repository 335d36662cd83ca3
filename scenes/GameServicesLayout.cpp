/*
 * Creates the services manager and an overlay canvas with three hidden screens, then links the two
 * through the manager's obtainClient callback. Each builder gets a dimmed card from Screen, fills
 * it, and records the parts that matter later in the one GameServicesScreens component they share.
 * The ids are set on the manager first, because the leaderboard and achievement builders read them
 * while they run. LocalGameServices later receives that same component, so it works on the objects
 * built here.
 */
#include "scenes/GameServicesLayout.h"

#include <memory>
#include <string>

#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/Layout.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/Button.h"
#include "scenes/PageKit.h"
#include "services/LocalGameServices.h"
#include "services/MyGoogleManager.h"
#include "ui/AndroidBackButton.h"
#include "ui/LocalizationAssistant.h"

namespace scenes {

namespace {

using namespace kit;
using engine::GameObject;
using engine::Label;
using engine::RectTransform;
using engine::TextAnchor;
using engine::layout::Child;
using chipmerge::PhraseKey;
using chipmerge::MyGoogleManager;

using AchieveType = MyGoogleManager::AchieveType;

// Ties an achievement to the phrase for its name; the service id is not kept here but asked from
// the manager when the row is built.
struct AchievementShown {
  AchieveType type;
  const char* nameKey;
};
// The order here is the order of the rows from top to bottom. The card's height is computed from
// the number of entries, so a new one makes the card 108 taller and needs no other change to the
// layout.
constexpr AchievementShown kAchievements[] = {
    {AchieveType::Beggineer, PhraseKey("GameServices/Achievement/Beggineer")},
    {AchieveType::Expert, PhraseKey("GameServices/Achievement/Expert")},
    {AchieveType::CollectCharacter, PhraseKey("GameServices/Achievement/CollectCharacter")},
    {AchieveType::CollectionExpert, PhraseKey("GameServices/Achievement/CollectionExpert")},
    {AchieveType::Invinciblity, PhraseKey("GameServices/Achievement/Invinciblity")},
};

// A screen: a dim over everything and a card; returns the card. The back key presses `back`.
GameObject& Screen(GameObject& overlay, const std::string& name, float cardHeight, const char* titleKey,
                   GameObject*& screen) {
  // Passed out by reference because the builders need it besides the card: to hang the back key on
  // and to store in the shared component.
  screen = &Child(overlay, name);
  screen->SetActive(false);  // nothing below wakes before the services first show it
  RectTransform::Of(*screen).Stretch();
  Dim(*screen);
  GameObject& card = Child(*screen, "Card");
  // The card is 620 wide, so children placed at x = 310 sit on its middle line.
  Centered(card, 360, 640, 620, cardHeight);
  Picture(card, "ui/panel", kCard, true);
  Caption(card, "Title", titleKey, 310, 64, 540, 64, 42, kGold);
  return card;
}

// The back key presses this button while its screen shows.
void BackKey(GameObject& screen, engine::Button& button) {
  // An object of its own under the screen, so it is inactive whenever the screen is; it has no
  // size and no picture.
  GameObject& back = Child(screen, "BackKey");
  RectTransform::Of(back).Place({0, 0}, {0, 0});
  back.AddComponent<chipmerge::AndroidBackButton>().button = &button;
}

void BuildSignInSheet(GameObject& overlay, chipmerge::GameServicesScreens& screens) {
  GameObject* screen = nullptr;
  GameObject& card = Screen(overlay, "SignInSheet", 520, PhraseKey("GameServices/SignIn/Title"), screen);
  Label& message = Caption(card, "Message", PhraseKey("GameServices/SignIn/Msg"), 310, 150, 540, 100, 30, kTagline);
  message.wrap = true;

  // Nested positions count from the direct parent: the avatar's 48 is half of this 96 high row,
  // and the medal's 32 is half of the 64 wide avatar.
  GameObject& account = Child(card, "Account");
  Centered(account, 310, 270, 540, 96);
  Picture(account, "ui/panel", kRow);
  GameObject& avatar = Child(account, "Avatar");
  Centered(avatar, 56, 48, 64, 64);
  Picture(avatar, "circle", kTeal);
  GameObject& medal = Child(avatar, "Icon");
  Centered(medal, 32, 32, 44, 44);
  Picture(medal, "icons/medal");
  Caption(account, "Name", PhraseKey("GameServices/SignIn/Account"), 300, 48, 400, 60, 32, kText).alignment =
      TextAnchor::MiddleLeft;

  // This button spans x 330 to 590 and Cancel 50 to 270, which leaves a gap of 60 between them.
  screens.signInButton =
      &CaptionButton(card, "SignIn", 460, 420, 260, 92, kTeal, PhraseKey("GameServices/SignIn/Button"));
  screens.cancelButton = &CaptionButton(card, "Cancel", 160, 420, 220, 92, kMuted, PhraseKey("Common/Cancel"));
  // Leaving the sheet with the back key is therefore the same as pressing Cancel.
  BackKey(*screen, *screens.cancelButton);
  screens.signInSheet = screen;
}

void BuildLeaderboard(GameObject& overlay, chipmerge::GameServicesScreens& screens, const std::string& leaderboard) {
  GameObject* screen = nullptr;
  GameObject& card = Screen(overlay, "LeaderboardScreen", 560, PhraseKey("GameServices/Leaderboard/Title"), screen);
  GameObject& trophy = Child(card, "Trophy");
  Centered(trophy, 310, 190, 120, 120);
  Picture(trophy, "icons/trophy");
  Caption(card, "BestCaption", PhraseKey("GameServices/Leaderboard/Best"), 310, 290, 540, 56, 30, kTagline);
  GameObject& best = Child(card, "Best");
  Centered(best, 310, 350, 540, 72);
  // No phrase is given, unlike the caption above it; the label is recorded so that the score can
  // be written into it later.
  screens.bestScore = &Text(best, 54, kText);
  screens.leaderboardId = leaderboard;
  engine::Button& close = CloseButton(card, 310, 470);
  screens.closeButtons.emplace_back(&close);
  BackKey(*screen, close);
  screens.leaderboardScreen = screen;
}

void BuildAchievements(GameObject& overlay, chipmerge::GameServicesScreens& screens, const MyGoogleManager& ids) {
  GameObject* screen = nullptr;
  constexpr float kRowHeight = 96, kTop = 116;
  // Header, rows with their 12 gaps, then 140 for the close button: 116 + 5 * 108 + 140 = 796.
  const float height = kTop + std::size(kAchievements) * (kRowHeight + 12) + 140;
  GameObject& card = Screen(overlay, "AchievementsScreen", height, PhraseKey("GameServices/Achievements/Title"), screen);
  float y = kTop;
  for (const AchievementShown& shown : kAchievements) {
    // The name carries the enum's number, not the row's position, so renumbering AchieveType
    // renames these objects while reordering the table does not.
    GameObject& row = Child(card, std::string("Achievement") + std::to_string(static_cast<int>(shown.type)));
    // y is the row's top edge and Centered takes the middle: the first row is centred at 164, the
    // fifth at 596.
    Centered(row, 310, y + kRowHeight / 2, 560, kRowHeight);
    Picture(row, "ui/panel", kRow);
    GameObject& icon = Child(row, "Icon");
    Centered(icon, 56, kRowHeight / 2, 64, 64);
    Picture(icon, "icons/medal");
    Caption(row, "Name", shown.nameKey, 250, 30, 300, 44, 30, kText).alignment = TextAnchor::MiddleLeft;
    GameObject& state = Child(row, "State");
    Centered(state, 250, 68, 300, 36);
    Label& stateLabel = Text(state, 24, kTagline, TextAnchor::MiddleLeft, 0);
    // The id is looked up now, so the manager must already have its ids. The label is stored
    // beside it, which lets each state find its row.
    screens.achievementRows.push_back({ids.AchievementId(shown.type), &stateLabel});
    y += kRowHeight + 12;
  }
  // Measured from the bottom so it follows the row count: 796 - 76 = 720, below the last row's end
  // at 644.
  engine::Button& close = CloseButton(card, 310, height - 76);
  screens.closeButtons.emplace_back(&close);
  BackKey(*screen, close);
  screens.achievementsScreen = screen;
}

}  // namespace

MyGoogleManager& BuildGameServicesLayout(engine::Engine& engine) {
  auto& manager = engine.CreateObject("MyGoogleManager").AddComponent<MyGoogleManager>();
  // These ids have to be in place before the screens are built below.
  manager.leaderboardsId = "chipmerge.leaderboard.score";
  manager.InvinciblityID = "chipmerge.achievement.invincibility";
  manager.CollectCharacterID = "chipmerge.achievement.collect_character";
  manager.BeggineerID = "chipmerge.achievement.beginner";
  manager.ExpertID = "chipmerge.achievement.expert";
  manager.CollectionExpertID = "chipmerge.achievement.collection_expert";

  GameObject& overlay = engine.CreateObject("ServicesOverlay");
  overlay.AddComponent<engine::Canvas>().sortingOrder = chipmerge::GameServicesScreens::kSortingOrder;
  RectTransform::Of(overlay);
  // Added before the screens exist; the three builders fill in its fields.
  auto& screens = overlay.AddComponent<chipmerge::GameServicesScreens>();
  BuildSignInSheet(overlay, screens);
  BuildLeaderboard(overlay, screens, manager.leaderboardsId);
  BuildAchievements(overlay, screens, manager);

  // The callback stays with the manager and may run after the overlay is gone, so it holds a Ref
  // it can test and not a plain reference.
  engine::Ref<chipmerge::GameServicesScreens> shown = &screens;
  manager.obtainClient = [shown]() -> std::unique_ptr<chipmerge::GameServicesProvider> {
    if (!shown) return nullptr;
    // Each call makes a new provider that the caller owns, while the screens behind it stay the
    // same.
    return std::make_unique<chipmerge::LocalGameServices>(*shown);
  };
  return manager;
}

}  // namespace scenes
