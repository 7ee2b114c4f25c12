#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameApp.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  CommandLineResult parsed = ParseCommandLine(args);
  if (!parsed.error.empty()) {
    std::cerr << "nailsalon: " << parsed.error << '\n';
    return 2;
  }
  if (parsed.options.version) {
    std::cout << VersionLine() << '\n';
    return 0;
  }
  if (parsed.options.help) {
    std::cout << CommandLineUsage();
    return 0;
  }
  return GameApp().Run(parsed.options);
}
