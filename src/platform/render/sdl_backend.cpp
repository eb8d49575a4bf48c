/*
 * Loads the SDL module on the first Get() and hands the same table, or the same null, to later
 * callers.
 */
#include "platform/render/sdl_backend.h"


#include <cstdlib>
#include <string>
#include <vector>

#include "base/log.h"
#include "base/run_time_module.h"

namespace sdl_backend {
namespace {

const SdlBackendApi* Open() {
#ifdef CLIENT_SDL_MODULE_PATH
  const char* build_path = CLIENT_SDL_MODULE_PATH;
#else
  const char* build_path = nullptr;
#endif
  std::string why;
  using Entry = const SdlBackendApi* (*)();
  if (auto entry = reinterpret_cast<Entry>(
          FindModuleEntry("CLIENT_SDL_MODULE", build_path, "libclient_sdl.so", "client_sdl_backend", why)))
    return entry();  // the module stays loaded for the rest of the run
  ErrorLog("[SdlBackend] cannot open the SDL2 module (windows and text images are off): ", why);
  return nullptr;
}

}  // namespace

const SdlBackendApi* Get() {
  // The static runs Open once, even when first calls race, so a failed load is remembered: neither
  // retried nor logged again.
  static const SdlBackendApi* api = Open();
  return api;
}

}  // namespace sdl_backend
