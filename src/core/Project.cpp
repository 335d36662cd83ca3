/*
 * Builds store page addresses by joining the studio's link prefix, chosen per platform at compile
 * time, with an app id.
 */
#include "core/Project.h"

#include "core/StudioConfig.h"
#include "engine/platform/Application.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace chipmerge {

namespace {

// The studio's store link for this platform.
const std::string& StorePrefix() {
  const StudioConfig& studio = StudioConfig::Current();
#if defined(__ANDROID__)
  return studio.androidStoreLink;
#elif defined(__APPLE__) && TARGET_OS_IPHONE
  return studio.iosStoreLink;
#else
  return studio.otherStoreLink;
#endif
}

}  // namespace

std::string Project::internalAppLink() const {
#if defined(__APPLE__) && TARGET_OS_IPHONE
  return StorePageOf(iosAppID);
#else
  return StorePageOf(engine::Application::identifier());
#endif
}

// The two parts are joined with nothing between them, so the prefix must end exactly where the id
// begins. If either is empty the result is empty, never half a link.
std::string Project::StorePageOf(const std::string& appId) const {
  const std::string& prefix = StorePrefix();
  return prefix.empty() || appId.empty() ? std::string() : prefix + appId;
}

}  // namespace chipmerge
