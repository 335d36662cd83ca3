#pragma once
// How many effect objects exist: the pool's instances (made once, reused; the pool only grows, so
// its count is also the most there ever were) and every effect component alive, pooled or made
// from a template, with the most there were at once. A long run prints it at its end to show that
// effects do not pile up.
#include <algorithm>
#include <string>

namespace chipmerge {

// Both effect bases count themselves here.
struct LiveEffects {
  static inline int alive = 0;
  static inline int peak = 0;
  static void Add() { peak = std::max(peak, ++alive); }
  static void Remove() { --alive; }
};

// "effects: 21 pooled objects (2 in play); effect components: 23 alive, 25 at most\n"
std::string EffectCountLine();

}  // namespace chipmerge
