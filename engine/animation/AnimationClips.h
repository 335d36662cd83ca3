#pragma once
// The clip library: every clip and animator controller of the content folder, by name.
//
// Data files are JSON under content/animations; one file may hold several clips and controllers:
//
//   {
//     "clips": [{
//       "name": "PanelShow", "length": 0.25, "wrap": "once",
//       "curves": [
//         {"path": "", "property": "scale", "keys": [[0, 0.8, "OutBack"], [0.25, 1]]},
//         {"path": "Title", "property": "alpha", "keys": [{"time": 0, "value": 0}, {"time": 0.2, "value": 1}]}
//       ],
//       "events": [{"time": 0.25, "function": "OnShown", "arg": 1}]
//     }],
//     "controllers": [{
//       "name": "Worker",
//       "parameters": [{"name": "Ani", "type": "int"}, {"name": "hit", "type": "trigger"}],
//       "states": [{"name": "Idle", "clip": "WorkerIdle"}, {"name": "Hit", "clip": "WorkerHit",
//                   "loop": false, "returnToDefault": true}],
//       "default": "Idle",
//       "select": {"parameter": "Ani", "states": {"0": "Idle"}},
//       "transitions": [{"from": "any", "to": "Hit", "conditions": [{"parameter": "hit"}]}]
//     }]
//   }
//
// Bad data is reported with the file, the clip or controller and the place in it; a bad clip or
// controller is left out, the rest of the file still loads. A missing file is logged, never fatal.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"

namespace engine {

// What one data file holds, and what was wrong with it ("<source>: clip 'X': ...").
struct AnimationData {
  std::vector<AnimationClip> clips;
  std::vector<AnimatorController> controllers;
  std::vector<std::string> errors;
};

// Reads the JSON text of a data file; `source` names it in the error messages.
AnimationData ParseAnimationData(std::string_view json, const std::string& source);

class AnimationClips {
 public:
  // The first use loads every *.json of AnimationFolder(). Unknown names give null.
  static std::shared_ptr<const AnimationClip> Get(std::string_view name);
  static std::shared_ptr<const AnimatorController> GetController(std::string_view name);
  static std::vector<std::string> ClipNames();
  static std::vector<std::string> ControllerNames();

  // Adds to the library; a name already taken is an error (logged, the first one stays).
  static bool Add(AnimationClip clip, const std::string& source = "code");
  static bool Add(AnimatorController controller, const std::string& source = "code");

  // Loads one file; false when it is missing or held errors (each is logged).
  static bool LoadFile(const std::filesystem::path& file);
  // Loads every *.json of the folder in name order; false when any of them failed.
  static bool LoadFolder(const std::filesystem::path& folder);
  // Forgets everything and loads the content folder again.
  static bool Reload();
  // Forgets everything; nothing is loaded by itself afterwards (tests build their own library).
  static void Clear();

  // The application's content folder (engine::ContentFolder).
  static std::filesystem::path ContentFolder();
  static std::filesystem::path AnimationFolder();  // ContentFolder()/animations
};

}  // namespace engine
