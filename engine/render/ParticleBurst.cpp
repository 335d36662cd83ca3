/*
 * Moves particles in world space and draws each as one turned quad. OnEnable only marks a play as
 * pending; the next Update starts it, then ages and moves the particles, removes the dead and
 * emits more while playing. Emit draws its random values in a fixed order, so reordering those
 * lines changes what a given seed produces. Disabling the component ends the play and drops its
 * particles.
 */
#include "engine/render/ParticleBurst.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Sprite.h"

namespace engine {

namespace {
// A white disc, so a burst without a sprite of its own needs no art of the application's.
const Sprite* DefaultParticle() {
  // Built at the first use and then shared by the bursts that have no sprite.
  static const Sprite disc = [] {
    Sprite s;
    s.name = "particle";
    s.texture = Texture::Disc(64, Color::White());
    s.rect = {0, 0, 64, 64};
    s.pixelsPerUnit = 100;
    s.pixelScale = 1;
    return s;
  }();
  return &disc;
}
}  // namespace

void ParticleBurst::OnEnable() {
  WorldRenderer::OnEnable();
  // Played at the next frame, so settings made right after adding the component count.
  playPending_ = playOnEnable;
}

void ParticleBurst::OnDisable() {
  WorldRenderer::OnDisable();
  playing_ = false;
  Clear();
}

void ParticleBurst::Play() {
  // An explicit Play before the first Update takes the place of the pending one, so the burst is
  // not emitted twice. Particles of an earlier play stay alive.
  playPending_ = false;
  playing_ = true;
  elapsed_ = 0;
  pending_ = 0;
  Emit(burstCount);
}

void ParticleBurst::Stop() {
  playPending_ = false;
  playing_ = false;
}
void ParticleBurst::Clear() { particles_.clear(); }

void ParticleBurst::SetRandomSeed(uint64_t seed) { random_.emplace(seed); }

void ParticleBurst::Emit(int count) {
  const Vec2 origin = transform().position().xy();
  RandomGenerator& random = random_ ? *random_ : Random::Global();
  for (int i = 0; i < count; ++i) {
    // A direction of 90 with a spread of 60 gives angles from 60 to 120 degrees.
    const float angle = (direction + random.Range(-spread / 2, spread / 2)) * kDeg2Rad;
    const float v = random.Range(speed.x, speed.y);
    Particle p;
    p.position = origin;
    p.velocity = {std::cos(angle) * v, std::sin(angle) * v};
    p.rotation = random.Range(0.f, 360.f);
    p.spin = random.Range(angularSpeed.x, angularSpeed.y);
    p.size = random.Range(startSize.x, startSize.y);
    p.age = 0;
    // Draw divides the age by the life, so the life must stay above zero.
    p.life = std::max(1e-3f, random.Range(lifetime.x, lifetime.y));
    particles_.push_back(p);
  }
}

void ParticleBurst::Update() {
  const Time& time = gameObject().engine().time();
  const float dt = unscaledTime ? time.unscaledDeltaTime : time.deltaTime;
  // Comes before the test of dt, so a burst appears even while time stands still.
  if (playPending_) Play();
  if (dt <= 0) return;
  // A drag of 2 over 0.1 seconds keeps 0.8 of the speed. Without the floor at 0, a long frame
  // would turn the particles round.
  const float keep = std::max(0.f, 1 - drag * dt);
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity.y -= gravity * dt;
    p.velocity = p.velocity * keep;
    p.position += p.velocity * dt;
    p.rotation += p.spin * dt;
  }
  // Removal comes before the emission below, so particles emitted by the rate start unaged on
  // their first draw.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
  if (!playing_) return;
  elapsed_ += dt;
  if (emissionRate > 0) {
    // The fraction is carried over: with 1.5 particles due each frame, one is emitted, then two.
    pending_ += emissionRate * dt;
    const int n = static_cast<int>(pending_);
    pending_ -= static_cast<float>(n);
    Emit(n);
  }
  if (elapsed_ >= duration) {
    if (loop)
      Play();
    else
      playing_ = false;
  }
}

void ParticleBurst::Draw(DrawContext& context, const Camera& camera) {
  if (particles_.empty()) return;
  const Sprite* s = sprite ? sprite : DefaultParticle();
  if (!s || !s->texture) return;
  // A particle's size is its height; the width follows the shape of the sprite's region.
  const float aspect = s->rect.h > 0 ? s->rect.w / s->rect.h : 1;
  for (const Particle& p : particles_) {
    const float t = p.age / p.life;
    // With an endSize of 0, a particle of size 0.3 measures 0.15 halfway through its life.
    const float size = p.size * Lerp(1, endSize, t);
    if (size <= 0) continue;
    const float hw = size * aspect / 2, hh = size / 2;
    const float r = p.rotation * kDeg2Rad, c = std::cos(r), sn = std::sin(r);
    auto corner = [&](float x, float y) {
      // The corner is turned about the particle in world space before the camera projects it, so
      // camera changes apply to the finished quad.
      Vec2 w{p.position.x + x * c - y * sn, p.position.y + x * sn + y * c};
      return camera.WorldToScreenPoint({w.x, w.y, 0}).xy();
    };
    Vec2 corners[4] = {corner(-hw, -hh), corner(hw, -hh), corner(hw, hh), corner(-hw, hh)};
    context.Quad(s->texture.get(), corners, s->rect, Color::Lerp(startColor, endColor, t));
  }
}

Rect ParticleBurst::WorldBounds() const {
  // Without particles the start values below would remain and give a huge negative size.
  if (particles_.empty()) return {};
  float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
  for (const Particle& p : particles_) {
    const float r = p.size;
    minX = std::min(minX, p.position.x - r);
    maxX = std::max(maxX, p.position.x + r);
    minY = std::min(minY, p.position.y - r);
    maxY = std::max(maxY, p.position.y + r);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace engine
