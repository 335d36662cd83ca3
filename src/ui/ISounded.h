#pragma once
// A component that plays sounds through its object's ContentSound says which logical sound names it
// uses, so the authoring tools can list (and check) the names the object's sound table must have.
#include <string>
#include <vector>

namespace chipmerge {

class ISounded {
 public:
  virtual ~ISounded() = default;
  virtual std::vector<std::string> GetSoundNames() const = 0;
};

}  // namespace chipmerge
