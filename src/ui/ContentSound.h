#pragma once
// An object's sound table: the logical sound names its components play ("hit", "event", ...) mapped
// to effect names of the AudioAssistant. A ContentVibration on the same object adds a vibration to
// the sounds it names.
//
//   GetComponent<ContentSound>()->Play("hit");
//
// Unknown logical names play nothing.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace chipmerge {

class ContentVibration;

class ContentSound : public engine::Component {
 public:
  struct Sound {
    std::string name;  // logical name
    std::string clip;  // full name of an AudioAssistant effect
  };

  std::vector<Sound> clips;

  // The effect, then the vibration, of that logical name.
  void Play(const std::string& name);

  bool HasSound(const std::string& name) const;
  // The effect name for that logical name; empty when unknown.
  std::string SoundName(const std::string& name) const;
  // The logical names the object's ISounded components use, sorted, each once.
  std::vector<std::string> GetClipNames() const;

 protected:
  void Awake() override { Build(); }

 private:
  // Builds the table at creation, and again when rows were added since. A name listed twice is an
  // authoring error: it is logged and the first row is kept.
  void Build() const;

  mutable std::unordered_map<std::string, std::string> table_;
  mutable engine::Ref<ContentVibration> vibration_;
  mutable size_t builtRows_ = 0;
  mutable bool built_ = false;
};

}  // namespace chipmerge
