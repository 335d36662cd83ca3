/*
 * Builds the start-up screen entirely in code: a camera that only clears, one canvas with the
 * artwork, the status line and the loading bar, and a controller object carrying MyTitleScene.
 * BuildTitleScene makes the parts first and then hands the controller pointers to them together
 * with the settings; from there on the controller runs the screen. The terms page and the update
 * question are not part of the scene at the start. They are templates whose functions fill a given
 * root object, and the controller receives their addresses and the layer to put them under.
 */
#include "scenes/TitleScene.h"

#include "scenes/PageKit.h"
#include <string>
#include <vector>

#include "core/Project.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/Layout.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "shell/MyTermsOfUse.h"
#include "shell/MyTitleScene.h"
#include "shell/UpdateQestion.h"
#include "ui/AndroidBackButton.h"
#include "ui/LocalizationAssistant.h"

namespace scenes {

namespace {

using namespace palette;

using engine::layout::Child;
using engine::layout::At;

using namespace chipmerge;
using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Label;
using engine::RectTransform;
using engine::TextAnchor;


// Adds a label to an object that the caller has already placed. Raycasts are off so that a tap on
// a caption reaches the button under it.
Label& Text(GameObject& object, float size, Color color, TextAnchor alignment = TextAnchor::MiddleCenter) {
  Label& label = object.AddComponent<Label>();
  label.fontSize = size;
  label.color = color;
  label.alignment = alignment;
  label.raycastTarget = false;
  return label;
}

// A pill button with a caption; returns the caption.
Label& PillButton(GameObject& parent, const std::string& name, float x, float y, float w, float h, Color fill,
                  Color ink, float textSize, engine::Button** button) {
  // Two results come out: the caption as the return value and the button through `button`, which
  // is written unchecked and so must point to a variable.
  GameObject& object = Child(parent, name);
  At(object, x, y, w, h);
  kit::Picture(object, "ui/button", fill, true);
  *button = &object.AddComponent<engine::Button>();
  GameObject& caption = Child(object, "Caption");
  RectTransform& rt = RectTransform::Of(caption);
  rt.Stretch();
  rt.SetOffsetMin({16, 4});   // the pill's lower lip is below the face
  rt.SetOffsetMax({-16, 0});
  Label& label = Text(caption, textSize, ink);
  // A caption too long for the pill becomes smaller instead of breaking into a second line, which
  // matters because each caption comes in two languages.
  label.wrap = false;
  label.shrinkToFit = true;
  return label;
}

// A full-screen layer that swallows taps (a dimmer, or a picture of its own), with a card `drop`
// points below the middle.
GameObject& Card(GameObject& root, float w, float h, float drop = 0, const char* background = nullptr) {
  RectTransform::Of(root).Stretch();
  // The layer takes the taps meant for what lies under it.
  Image& layer = kit::Picture(root, background, background ? Color::White() : kTitleDim, true);
  // The layer must cover the whole screen whatever its proportions; keeping the picture's own
  // would leave strips uncovered.
  layer.preserveAspect = false;
  GameObject& card = Child(root, "Card");
  // Offsets count upwards, hence the minus sign. The terms card has a height of 960 and a drop of
  // 130: on a screen of 1280 points its middle is at 640 + 130 = 770 from the top, so it reaches
  // from 290 to 1250.
  RectTransform::Of(card).Place({0.5f, 0.5f}, {w, h}, {0, -drop});
  kit::Picture(card, "ui/panel", kCard, true);
  return card;
}

// English comes first, Korean second. Both are plain strings, so swapped arguments would compile
// and show the wrong language.
std::vector<LocalizationInfo> Texts(const char* english, const char* korean) {
  return {{Language::English, english}, {Language::Korean, korean}};
}

// ------------------------------------------------------------------ the terms of use

constexpr const char* kTermsEnglish =
    "Welcome to Chip Merge! Before you play, please read and accept our Terms of Use and Privacy Policy.\n\n"
    "\u2022 Your progress is saved on this device.\n"
    "\u2022 The game shows ads, and some rewards are earned by watching them. Our ad partners may use your "
    "device's advertising ID to choose the ads you see.\n"
    "\u2022 We collect anonymous play statistics to balance and improve the game.\n"
    "\u2022 Purchases are optional and are handled by your app store.\n\n"
    "By tapping \"Agree and Start\" you accept these terms. The button below opens the full Privacy Policy.";

// Makes the same points in the same order as the English text. Both quote the caption of the agree
// button and speak of the policy button as lying below, so a change to that caption or to the
// layout has to be carried into both texts.
constexpr const char* kTermsKorean =
    "칩 머지에 오신 것을 환영합니다! 게임을 시작하기 전에 이용약관과 개인정보 처리방침을 읽고 동의해 주세요.\n\n"
    "\u2022 게임 진행 상황은 이 기기에 저장됩니다.\n"
    "\u2022 게임에는 광고가 표시되며, 일부 보상은 광고를 시청하면 받을 수 있습니다. 광고 파트너는 맞춤 광고를 "
    "위해 기기의 광고 식별자를 사용할 수 있습니다.\n"
    "\u2022 게임의 밸런스와 품질을 개선하기 위해 익명의 플레이 통계를 수집합니다.\n"
    "\u2022 인앱 구매는 선택 사항이며 앱 마켓을 통해 처리됩니다.\n\n"
    "'동의하고 시작하기'를 누르면 위 약관에 동의하게 됩니다. 아래 버튼을 누르면 개인정보 처리방침 전문을 볼 수 "
    "있습니다.";

// The function captures nothing and takes everything from `root`, so each page made from the
// template gets its own objects. The template itself lives as long as the program, which lets the
// controller keep its address.
const engine::Template kTermsOfUse{"TermsOfUse", [](GameObject& root) {
  // A page of its own over the title, the logo above the card: the player knows what they agree to.
  GameObject& card = Card(root, 640, 960, 130, "title/backdrop");
  GameObject& logo = Child(root, "Logo");
  // Hangs 24 points under the top edge and ends at 24 + 250 = 274, just above the card's top at
  // 290 on a 1280-point screen.
  RectTransform::Of(logo).Place({0.5f, 1.f}, {380, 250}, {0, -24});
  kit::Picture(logo, "title/logo", Color::White());
  auto& terms = root.AddComponent<MyTermsOfUse>();

  GameObject& title = Child(card, "Title");
  At(title, 40, 26, 560, 68);
  Label& titleLbl = Text(title, 46, kCream);
  titleLbl.wrap = false;
  titleLbl.shrinkToFit = true;
  GameObject& accent = Child(card, "Accent");
  At(accent, 280, 98, 80, 8);
  kit::Picture(accent, "ui/button", kTeal);

  GameObject& well = Child(card, "Content");
  // The rows of the card follow from here: the well ends at 124 + 564 = 688, the policy button
  // takes 712 to 784 and the agree button 810 to 910, inside the card's 960. A taller well needs
  // both buttons moved.
  At(well, 32, 124, 576, 564);
  kit::Picture(well, "ui/panel", kTitleWell);
  GameObject& body = Child(well, "Text");
  RectTransform& bodyRect = RectTransform::Of(body);
  bodyRect.Stretch();
  // The minimum offset moves the lower left corner in and the negative maximum the upper right
  // one, which leaves 520 x 508 points for the text.
  bodyRect.SetOffsetMin({28, 28});
  bodyRect.SetOffsetMax({-28, -28});
  Label& contentLbl = Text(body, 27, kSoftText, TextAnchor::UpperLeft);
  // The terms do not scroll, so they have to fit the well: the size may fall from 27 to 18, but no
  // further.
  contentLbl.shrinkToFit = true;
  contentLbl.minFontSize = 18;
  contentLbl.lineSpacing = 1.12f;

  engine::Button* policy = nullptr;
  Label& detailViewLbl = PillButton(card, "PolicyButton", 70, 712, 500, 72, kRow, kBlue, 28, &policy);
  engine::Button* agree = nullptr;
  Label& agreeLbl = PillButton(card, "AgreeButton", 70, 810, 500, 100, kTeal, kInk, 38, &agree);

  // The labels were made without words. The component gets the labels and, separately, the texts
  // in both languages.
  terms.confirmBtn = agree;
  terms.detailViewBtn = policy;
  terms.titleLbl = &titleLbl;
  terms.contentLbl = &contentLbl;
  terms.detailViewLbl = &detailViewLbl;
  terms.agreeLbl = &agreeLbl;
  terms.title = Texts("Terms of Use", "이용약관");
  terms.content = Texts(kTermsEnglish, kTermsKorean);
  terms.detailView = Texts("Read the Privacy Policy", "개인정보 처리방침 보기");
  terms.agree = Texts("Agree and Start", "동의하고 시작하기");
}};

// ------------------------------------------------------------------ the update question

const engine::Template kUpdateQuestion{"UpdateQuestion", [](GameObject& root) {
  // Without a background picture the layer is a dimmer, so the title screen stays visible behind
  // the question.
  GameObject& card = Card(root, 600, 560);
  auto& question = root.AddComponent<UpdateQestion>();

  // A chip with a rising arrow: something newer is out.
  GameObject& badge = Child(card, "Badge");
  At(badge, 236, 34, 128, 128);
  kit::Picture(badge, "chips/chip_12", Color::White());
  GameObject& arrow = Child(badge, "Arrow");
  // Sits on the badge's upper right corner: it sticks out 84 + 56 - 128 = 12 points to the right
  // and 6 above.
  At(arrow, 84, -6, 56, 56);
  kit::Picture(arrow, "ui/button", kAmber);
  GameObject& arrowGlyph = Child(arrow, "Glyph");
  RectTransform::Of(arrowGlyph).Stretch();
  Text(arrowGlyph, 38, kInk).text = "\u2191";

  GameObject& title = Child(card, "Title");
  At(title, 40, 178, 520, 64);
  Label& titlelbl = Text(title, 42, kCream);
  titlelbl.wrap = false;
  titlelbl.shrinkToFit = true;
  GameObject& message = Child(card, "Message");
  At(message, 48, 250, 504, 160);
  Label& msglbl = Text(message, 28, kSoftText);
  msglbl.shrinkToFit = true;
  msglbl.minFontSize = 18;
  msglbl.lineSpacing = 1.1f;

  engine::Button* later = nullptr;
  // The two buttons share the row evenly: 40 + 250 = 290, a gap of 20, then 310 + 250 = 560, which
  // leaves 40 on the right as on the left.
  Label& cancelLbl = PillButton(card, "LaterButton", 40, 436, 250, 92, kMuted, kCream, 32, &later);
  later->gameObject().AddComponent<AndroidBackButton>();  // the back key answers "later"
  engine::Button* update = nullptr;
  Label& okLbl = PillButton(card, "UpdateButton", 310, 436, 250, 92, kTeal, kInk, 32, &update);

  question.cancelBtn = later;
  question.okBtn = update;
  question.titlelbl = &titlelbl;
  question.msglbl = &msglbl;
  question.cancelLbl = &cancelLbl;
  question.okLbl = &okLbl;
  question.title = Texts("Update Available", "업데이트 안내");
  question.msg = Texts("A new version of Chip Merge is out, with fixes and new content. Update now to play the latest version.",
                       "칩 머지의 새 버전이 나왔습니다. 개선된 기능과 새로운 콘텐츠를 즐기려면 지금 업데이트해 주세요.");
  question.ok = Texts("Update", "업데이트");
  question.cancel = Texts("Later", "나중에");
}};

// ------------------------------------------------------------------ the title screen

// Two chips of a level merging into one of the next: what the game is about, at a glance.
void BuildMergeHint(GameObject& canvas) {
  GameObject& hint = Child(canvas, "MergeHint");
  At(hint, 110, 640, 500, 150);
  const char* sprites[] = {"chips/chip_03", "chips/chip_03", "chips/chip_04"};
  // The chips are 128 wide, so they cover 0 to 128, 170 to 298 and 372 to 500, the full width of
  // the hint. The plus, 64 wide at 118, has its middle at 150, in the first gap.
  const float xs[] = {0, 170, 372};
  for (int i = 0; i < 3; ++i) {
    GameObject& chip = Child(hint, "Chip" + std::to_string(i + 1));
    At(chip, xs[i], 11, 128, 128);
    kit::Picture(chip, sprites[i], Color::White());
  }
  const char* marks[] = {"+", "\u2192"};
  const float markX[] = {118, 296};
  for (int i = 0; i < 2; ++i) {
    GameObject& mark = Child(hint, i == 0 ? "Plus" : "Arrow");
    At(mark, markX[i], 35, 64, 80);
    Label& label = Text(mark, 56, kCream);
    label.text = marks[i];
    label.outlineWidth = 3;
    label.outlineColor = kInk;
  }
}

// Needs the controller to exist already, since its last step stores the slider and the status
// label there. The status line stays empty until it is given a text.
void BuildLoadingBar(GameObject& canvas, MyTitleScene& title) {
  GameObject& status = Child(canvas, "Status");
  At(status, 60, 1000, 600, 56);
  Label& statusLbl = Text(status, 32, kCream);
  statusLbl.wrap = false;
  statusLbl.outlineWidth = 2;
  statusLbl.outlineColor = kInk;

  GameObject& bar = Child(canvas, "LoadingBar");
  At(bar, 100, 1064, 520, 44);
  kit::Picture(bar, "title/progress_track", Color::White());
  GameObject& fill = Child(bar, "Fill");
  RectTransform& fillRect = RectTransform::Of(fill);
  fillRect.SetPivot({0, 0.5f});
  // The size is relative to the span of the anchors: over the whole groove of 520 x 44 the fill
  // measures 508 x 32. The pivot on the left edge keeps its start in place while the length
  // changes.
  fillRect.SetSizeDelta({-12, -12});      // 6 points inside the groove all round
  fillRect.SetAnchoredPosition({6, 0});
  kit::Picture(fill, "title/progress_fill", Color::White());
  auto& slider = bar.AddComponent<engine::Slider>();
  slider.fillRect = &fillRect;
  slider.interactable = false;  // it shows progress; a finger does not move it
  // A slider that is not interactable is drawn in its disabled colour; white leaves the artwork
  // untinted.
  slider.colors.disabledColor = Color::White();
  slider.SetValueWithoutNotify(0);
  bar.SetActive(false);  // shown when the loading starts

  title.processBar = &slider;
  title.processLbl = &statusLbl;
}

}  // namespace

void BuildTitleScene(engine::Engine& engine, const TitleSceneSettings& settings) {
  // The store link of the update question comes from the project's settings.
  engine.CreateObject("Project").AddComponent<Project>();
  // The status line's texts are phrases in the player's language.
  engine.CreateObject("LocalizationAssistant").AddComponent<chipmerge::LocalizationAssistant>();

  GameObject& cameraObject = engine.CreateObject("TitleCamera");
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.backgroundColor = kTitleNight;
  camera.cullingMask = 0;  // only clears the frame: the canvas draws everything

  GameObject& canvas = engine.CreateObject("TitleUI");
  canvas.AddComponent<engine::Canvas>();
  // Called for its effect alone: the canvas object has its RectTransform before children are laid
  // out in it.
  RectTransform::Of(canvas);

  GameObject& backdrop = Child(canvas, "Backdrop");
  RectTransform::Of(backdrop).Stretch();
  kit::Picture(backdrop, "title/backdrop").preserveAspect = false;

  GameObject& logo = Child(canvas, "Logo");
  At(logo, 40, 170, 640, 420);
  kit::Picture(logo, "title/logo", Color::White());

  BuildMergeHint(canvas);

  GameObject& version = Child(canvas, "Version");
  // The box ends at 700, 20 points from the right edge of the 720-point layout, and a longer
  // version text grows to the left.
  At(version, 420, 1220, 280, 40);
  Label& versionLbl = Text(version, 22, kVersionText, TextAnchor::MiddleRight);
  versionLbl.text = "v" + engine::Application::version();
  versionLbl.wrap = false;

  GameObject& controller = engine.CreateObject("MyTitleScene");
  auto& title = controller.AddComponent<MyTitleScene>();
  BuildLoadingBar(canvas, title);

  // The terms page and the update question open over everything else.
  GameObject& overlays = Child(canvas, "Overlays");
  RectTransform::Of(overlays).Stretch();

  GameObject& musicObject = engine.CreateObject("TitleMusic");
  auto& music = musicObject.AddComponent<TitleMusic>();
  music.SetEnabled(false);  // the title scene turns it on when the music setting allows

  title.loadSceneName = settings.loadSceneName;
  // The templates are passed by address and are filled in only when a page is made from them.
  title.termPrefab = &kTermsOfUse;
  title.questionPref = &kUpdateQuestion;
  title.termParent = &overlays.transform();
  title.music = &music;
  title._gameVersionUrl = settings.versionUrl;
  title.versionAnswerSeconds = settings.versionAnswerSeconds;
  title.policySiteUrl = settings.policySiteUrl;
}

// The settings are moved into the registered function, so the caller's copy may go away. Each
// build only reads them, so the scene can be built more than once.
void RegisterTitleScene(engine::Engine& engine, TitleSceneSettings settings) {
  engine.RegisterScene(kTitleScene,
                       {[settings = std::move(settings)](engine::Engine& e) { BuildTitleScene(e, settings); }, {}});
}

}  // namespace scenes
