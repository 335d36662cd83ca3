#include "core/Project.h"

#include "core/StudioConfig.h"
#include "engine/platform/Application.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace chipmerge {

std::string Project::internalAppLink() const {
  const StudioConfig& studio = StudioConfig::Current();
#if defined(__ANDROID__)
  const std::string& prefix = studio.androidStoreLink;
  const std::string id = engine::Application::identifier();
#elif defined(__APPLE__) && TARGET_OS_IPHONE
  const std::string& prefix = studio.iosStoreLink;
  const std::string& id = iosAppID;
#else
  const std::string& prefix = studio.otherStoreLink;
  const std::string id = engine::Application::identifier();
#endif
  return prefix.empty() ? std::string() : prefix + id;
}

}  // namespace chipmerge
