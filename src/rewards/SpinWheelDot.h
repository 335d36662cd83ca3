#pragma once
// The ring of lights around the wheel. The scene places one dot; it makes the others (`count` in
// all, evenly round the wheel's centre) and, while enabled, runs the light program over them:
// all blinking together, one turning arc, alternating dots, two arcs turning opposite ways, and
// the ring filling up once a second; 2 s each, again and again.
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
struct Sprite;
}  // namespace engine

namespace chipmerge {

class SpinWheelDot : public engine::Component {
 public:
  // Whether the dot at `angle` (a fraction of a turn) with that index is lit at time t.
  using Pattern = std::function<bool(const SpinWheelDot& dot, double t)>;

  static inline SpinWheelDot* controller = nullptr;
  static inline std::vector<SpinWheelDot*> all;
  static inline Pattern func;

  int count = 2;
  float angle = 0;  // 0..1
  int index = 0;
  const engine::Sprite* unlitSprite = nullptr;
  const engine::Sprite* litSprite = nullptr;
  engine::Image* image = nullptr;
  bool state = false;

  // The program's patterns, for t in unscaled seconds.
  static bool AllBlink(const SpinWheelDot& dot, double t);
  static bool TurningArc(const SpinWheelDot& dot, double t);
  static bool Alternate(const SpinWheelDot& dot, double t);
  static bool OpposedArcs(const SpinWheelDot& dot, double t);
  static bool Fill(const SpinWheelDot& dot, double t);

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Routine LightProgram();
  void Show(bool lit);
};

}  // namespace chipmerge
