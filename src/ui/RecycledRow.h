#pragma once
// The row view a list's data source hands back: the recycled one, or a new one made from the
// row template under the list's content, named "Cell <row>". Without a template the row is an
// empty cell and the fault is logged under `who`.
//
//   engine::GameObject& view = RecycledRow(list, row, reused, rowTemplate, "ChipStore");
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/ListView.h"

namespace chipmerge {

engine::GameObject& RecycledRow(engine::ListView& list, int row, engine::GameObject* reused,
                                const engine::Template* rowTemplate, const std::string& who);

}  // namespace chipmerge
