#pragma once
// How many effect objects exist: the pool's instances (made once, reused; the pool only grows, so
// its count is also the most there ever were) and the template-made effects alive and at their
// peak. A long run prints it at its end to show that effects do not pile up.
#include <string>

namespace chipmerge {

// "effects: 21 pooled objects (2 in play), template-made effects: 0 alive, 1 at most\n"
std::string EffectCountLine();

}  // namespace chipmerge
