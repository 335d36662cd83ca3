/*
 * Counter labels redraw themselves from the profile: while enabled, each listens to the shared
 * `refresh` signal, which RefreshAll raises.
 */
#include "board/ItemCounter.h"

#include "core/CurrentUser.h"
#include "engine/core/Format.h"
#include "engine/render/Label.h"
#include "engine/render/TextRenderer.h"

namespace chipmerge {

void ItemCounter::RefreshAll() { refresh.Invoke(); }

void ItemCounter::Awake() {
  if (!label) label = GetComponent<engine::Label>();
  if (!lbl) lbl = GetComponent<engine::TextRenderer>();
}

void ItemCounter::OnEnable() {
  // Signals raised while the label was disabled are missed, so enabling also refreshes once.
  subscription_ = engine::Subscription(refresh, [this] { Refresh(); });
  Refresh();
}

void ItemCounter::OnDisable() { subscription_.Reset(); }

void ItemCounter::Refresh() {
  const std::string text = CurrentUser::main ? engine::Format("{0:n0}", CurrentUser::main->GetCount(itemID)) : "0";
  if (label) label->text = text;
  if (lbl) lbl->text = text;
}

}  // namespace chipmerge
