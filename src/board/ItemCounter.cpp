#include "board/ItemCounter.h"

namespace chipmerge {

void ItemCounter::RefreshAll() { refresh.Invoke(); }

}  // namespace chipmerge
