#pragma once
// A component that plays clips through its object's ContentAnimator says which logical clip names it
// uses, so the authoring tools can list (and check) the names the object's clip table must have.
#include <string>
#include <vector>

namespace chipmerge {

class IAnimated {
 public:
  virtual ~IAnimated() = default;
  virtual std::vector<std::string> GetAnimationNames() const = 0;
};

}  // namespace chipmerge
