/*
 * Turns the command line into options and exits with whatever ClientApp::Run() returns.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/client_app.h"
#include "app/options.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = ParseClientOptions(args, error);
  if (!options) {
    // Usage goes to stderr with exit code 2 here, but to stdout with 0 when asked for.
    std::fprintf(stderr, "client: %s\n%s", error.c_str(), ClientUsage().c_str());
    return 2;
  }
  if (options->help) {
    std::fputs(ClientUsage().c_str(), stdout);
    return 0;
  }
  ClientApp app(*options);
  return app.Run();
}
