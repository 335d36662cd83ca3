/*
 * Gives a list a row view ready to be filled. A reused view keeps its place in the hierarchy; only
 * a new one is given a parent.
 */
#include "ui/RecycledRow.h"

#include "engine/core/Log.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace chipmerge {

engine::GameObject& RecycledRow(engine::ListView& list, int row, engine::GameObject* reused,
                                const engine::Template* rowTemplate, const std::string& who) {
  engine::GameObject* view = reused;
  if (!view) {
    engine::ScrollRect* scroll = list.scrollRect();
    // A list without a scroll rect, or whose scroll rect has no content, holds its rows itself.
    engine::Transform* parent = scroll && scroll->content ? &scroll->content->transform() : &list.transform();
    engine::Engine& engine = list.gameObject().engine();
    if (rowTemplate) {
      view = &engine.Instantiate(*rowTemplate, parent);
    } else {
      engine::Log::Error(who + ": the page has no row template; the row stays empty");
      view = &engine.CreateObject("Cell", parent);
      engine::RectTransform::Of(*view);
    }
  }
  // Reused views are renamed too: one that showed row 3 goes from "Cell 3" to "Cell 12".
  view->SetName("Cell " + std::to_string(row));
  return *view;
}

}  // namespace chipmerge
