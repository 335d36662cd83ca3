#include "core/Project.h"

#include "engine/platform/Application.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace chipmerge {

std::string Project::internalAppLink() const {
#if defined(__ANDROID__)
  return "market://details?id=" + engine::Application::identifier();
#elif defined(__APPLE__) && TARGET_OS_IPHONE
  return "itms-apps://itunes.apple.com/app/id" + iosAppID;
#else
  return "https://play.google.com/store/apps/details?id=" + engine::Application::identifier();
#endif
}

}  // namespace chipmerge
