#include "platform/render/sdl_backend.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "base/log.h"

namespace sdl_backend {
namespace {

// Where the module may be: named by the environment, where this build put it, or beside the
// program.
std::vector<std::string> Candidates() {
  std::vector<std::string> out;
  if (const char* env = std::getenv("CLIENT_SDL_MODULE"); env && *env) out.emplace_back(env);
#ifdef CLIENT_SDL_MODULE_PATH
  out.emplace_back(CLIENT_SDL_MODULE_PATH);
#endif
  char exe[4096];
  ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (n > 0) {
    std::string dir(exe, static_cast<size_t>(n));
    dir.erase(dir.find_last_of('/') + 1);
    out.push_back(dir + "libclient_sdl.so");
  }
  return out;
}

const SdlBackendApi* Open() {
  std::string why;
  for (const std::string& path : Candidates()) {
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
      const char* e = dlerror();
      why = e ? e : path;
      continue;
    }
    using Entry = const SdlBackendApi* (*)();
    auto entry = reinterpret_cast<Entry>(dlsym(handle, "client_sdl_backend"));
    if (!entry) {
      why = path + ": no client_sdl_backend";
      dlclose(handle);
      continue;
    }
    return entry();  // the module stays loaded for the rest of the run
  }
  ErrorLog("[SdlBackend] cannot open the SDL2 module (windows and text images are off): ", why);
  return nullptr;
}

}  // namespace

const SdlBackendApi* Get() {
  static const SdlBackendApi* api = Open();
  return api;
}

}  // namespace sdl_backend
