/*
 * Answers how long a logical sound name should vibrate, from a table built out of the public rows
 * in `clips`. The table is built on waking or by the first query, whichever comes first, and
 * rebuilt when the row count differs.
 */
#include "ui/ContentVibration.h"

#include "engine/core/Log.h"

namespace chipmerge {

void ContentVibration::Build() const {
  built_ = true;
  builtRows_ = clips.size();
  table_.clear();
  for (const auto& row : clips)
    if (!table_.emplace(row.name, row.duration).second)
      engine::Log::Error("ContentVibration on '" + gameObject().name() + "': the name '" + row.name +
                         "' is listed twice; the first one is kept");
}

// No value means the name has no row; a row whose duration is 0 still returns 0, so callers must
// test the optional and not the number.
std::optional<std::int64_t> ContentVibration::Duration(const std::string& name) const {
  if (!built_ || builtRows_ != clips.size()) Build();  // not woken yet, or rows added since
  auto it = table_.find(name);
  if (it == table_.end()) return std::nullopt;
  return it->second;
}

}  // namespace chipmerge
