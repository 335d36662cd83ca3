#pragma once
// A simple particle system for bursts (a merge, a reward) and trails: particles leave the object's
// position in a cone, move, fall, turn, shrink and fade, and die after their lifetime. They live in
// world space, so a moving emitter leaves a trail. Random draws come from the engine's one source, so
// a seeded run repeats exactly.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

class ParticleBurst : public WorldRenderer {
 public:
  const Sprite* sprite = nullptr;  // null: a white disc
  int burstCount = 20;             // particles emitted at once when playing starts
  float emissionRate = 0;          // further particles per second while playing (trails)
  float duration = 1;              // seconds a play emits for
  bool loop = false;               // start again (with a new burst) when the duration ends
  bool playOnEnable = true;        // plays at the first frame after it is enabled
  bool unscaledTime = false;

  Vec2 lifetime{0.6f, 1.0f};       // seconds, drawn uniformly between the two
  Vec2 speed{1.5f, 3.0f};          // world units per second
  float direction = 90;            // degrees, 0 = right, 90 = up
  float spread = 360;              // degrees of the cone around the direction
  Vec2 startSize{0.15f, 0.3f};     // world units
  float endSize = 0;               // size at death, as a multiple of the start size
  Vec2 angularSpeed{0, 0};         // degrees per second
  float gravity = 0;               // world units per second squared, downwards
  float drag = 0;                  // share of the speed lost per second
  Color startColor = Color::White();
  Color endColor{1, 1, 1, 0};

  void Play();
  void Stop();   // no more emission; living particles finish
  void Clear();  // every particle gone
  void Emit(int count);
  // Draws its particles from a generator of its own with this seed from now on, rather than from
  // the global source (a visual effect then leaves the game's random draws alone).
  void SetRandomSeed(uint64_t seed);
  bool isPlaying() const { return playing_; }
  int aliveCount() const { return static_cast<int>(particles_.size()); }
  // How long one play lasts until its last particle dies.
  float totalTime() const { return duration + std::max(lifetime.x, lifetime.y); }

  void Draw(DrawContext& context, const Camera& camera) override;
  Rect WorldBounds() const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct Particle {
    Vec2 position, velocity;
    float rotation, spin, size, age, life;
  };
  std::vector<Particle> particles_;
  bool playing_ = false;
  bool playPending_ = false;
  float elapsed_ = 0;
  float pending_ = 0;  // fractional particles owed by the emission rate
  std::optional<RandomGenerator> random_;
};

}  // namespace engine
