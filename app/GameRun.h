#pragma once
#include "app/CommandLine.h"

namespace app {

// Sets the platform up as the options say, runs the game and returns the process exit code.
int RunGame(const Options& options);

}  // namespace app
