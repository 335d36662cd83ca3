#pragma once
// The row view a list's data source hands back (engine::ListViewDataSource::RowView): the spare
// view the list offers, or a new one from the row template in the list's content, named
// "Cell " + the row. Without a template the row stays an empty view, and `owner` says so in the log.
//
//   engine::GameObject& view = ListRowView(list, row, reused, rowTemplate, "ChipStore");
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/ListView.h"

namespace chipmerge {

engine::GameObject& ListRowView(engine::ListView& list, int row, engine::GameObject* reused,
                                const engine::Template* rowTemplate, const std::string& owner);

}  // namespace chipmerge
