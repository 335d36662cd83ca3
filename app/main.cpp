// chipmerge: the game, in a window or headless.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameRun.h"
#include "app/Product.h"
#include "app/Simulation.h"
#include "engine/platform/Application.h"

int main(int argc, char** argv) {
  engine::Application::Describe(app::ProductDescription(app::InstalledAssetRoots()));
  std::vector<std::string> args(argv, argv + argc);
  app::ParseResult parsed = app::ParseCommandLine(args);
  // Without options there is nothing to run: the text goes to standard output when the exit code
  // is 0, else to standard error.
  if (!parsed.options) {
    (parsed.exitCode == 0 ? std::cout : std::cerr) << parsed.output;
    return parsed.exitCode;
  }
  // The program's own name goes along as the fallback for finding the binary that each session
  // starts.
  if (parsed.options->simulate) return app::RunSimulation(app::SimulationFor(*parsed.options, args.front()));
  return app::RunGame(*parsed.options);
}
