#include "scenes/SaveNoticeLayout.h"

#include "engine/render/Canvas.h"
#include "engine/render/Layout.h"
#include "engine/render/RectTransform.h"
#include "lifecycle/SaveNotice.h"
#include "scenes/PageKit.h"
#include "services/SandboxAdProvider.h"

namespace scenes {

void BuildSaveNotice(engine::Engine& engine) {
  engine::GameObject& overlay = engine.CreateObject("SaveNoticeOverlay");
  // Over the pages and even an advertisement: the player should know before leaving the game.
  overlay.AddComponent<engine::Canvas>().sortingOrder = chipmerge::SandboxAdPage::kSortingOrder + 1;
  engine::RectTransform::Of(overlay);
  auto& notice = overlay.AddComponent<chipmerge::SaveNotice>();

  engine::GameObject& body = engine::layout::Child(overlay, "SaveNotice");
  // Under the top bar, left of where the developer console puts its button.
  engine::layout::At(body, 16, 112, 560, 52);
  kit::Picture(body, "ui/panel", palette::kBubble);
  kit::Caption(body, "Text", chipmerge::SaveNotice::kMessageKey, 280, 26, 528, 36, 20, palette::kAmber);
  body.SetActive(false);  // until a save fails
  notice.body = &body;
}

}  // namespace scenes
