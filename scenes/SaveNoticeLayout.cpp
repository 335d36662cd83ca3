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
  engine::layout::At(body, 40, 114, 640, 60);
  kit::Picture(body, "ui/panel", palette::kBubble);
  engine::GameObject& edge = engine::layout::Child(body, "Edge");
  engine::layout::At(edge, 0, 0, 8, 60);
  kit::Picture(edge, "ui/button", palette::kAmber);
  kit::Caption(body, "Text", chipmerge::SaveNotice::kMessageKey, 328, 30, 600, 44, 24, palette::kCream);
  body.SetActive(false);  // until a save fails
  notice.body = &body;
}

}  // namespace scenes
