#include "core/Reference.h"

namespace chipmerge {

namespace {

// A hook read at call time, so an owner may set it after the registry was built.
Reference::Fact Through(Reference::Fact& hook) {
  return [&hook] { return hook ? hook() : 0; };
}

}  // namespace

const std::map<std::string, Reference::Fact, std::less<>>& Reference::Registry() {
  static const std::map<std::string, Fact, std::less<>> registry{
      {"AdsPowerBoostActive", Through(Hooks::adsPowerBoostActive)},
      {"Building Boost", Through(Hooks::buildingBoost)},
      {"CurLevel", Through(Hooks::curLevel)},
      {"Ready Rewarded Ad", Through(Hooks::readyRewardedAds)},
      {"TempMoneyBooster", Through(Hooks::tempMoneyBooster)},
  };
  return registry;
}

int Reference::Get(std::string_view key) {
  const auto& registry = Registry();
  auto it = registry.find(key);
  return it == registry.end() ? 0 : it->second();
}

std::vector<std::string> Reference::Keys() {
  std::vector<std::string> keys;
  for (const auto& [key, fact] : Registry()) keys.push_back(key);
  return keys;
}

}  // namespace chipmerge
