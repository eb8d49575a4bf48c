#pragma once
// Boot and teardown of the client around the main loop.
#include <memory>

#include "app/options.h"

class RuntimeCore;
class PlatformHost;

class ClientApp {
 public:
  explicit ClientApp(const ClientOptions& options);
  ~ClientApp();
  // Runs the loop until quit or the frame limit; returns the process exit code.
  int Run();

 private:
  ClientOptions options_;
  void SetUpPlatform();
  std::unique_ptr<RuntimeCore> core_;
  std::unique_ptr<PlatformHost> platform_;
};
