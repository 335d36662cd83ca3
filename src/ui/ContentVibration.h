#pragma once
// An object's vibration lengths by logical sound name: ContentSound asks for a vibration together
// with the sound of the same name.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"

namespace chipmerge {

class ContentVibration : public engine::Component {
 public:
  struct VibroClip {
    std::string name;            // logical name
    std::int64_t duration = 0;   // milliseconds
  };

  std::vector<VibroClip> clips;

  // The length for that logical name, or none.
  std::optional<std::int64_t> Duration(const std::string& name) const;

 protected:
  void Awake() override { Build(); }

 private:
  void Build() const;

  mutable std::unordered_map<std::string, std::int64_t> table_;
  mutable size_t builtRows_ = 0;
  mutable bool built_ = false;
};

}  // namespace chipmerge
