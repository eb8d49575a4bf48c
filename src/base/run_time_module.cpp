#include "base/run_time_module.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

void* FindModuleEntry(const char* env_name, const char* build_path, const std::string& file_name,
                      const char* entry_name, std::string& why) {
  std::vector<std::string> candidates;
  if (const char* env = std::getenv(env_name); env && *env) candidates.emplace_back(env);
  if (build_path && *build_path) candidates.emplace_back(build_path);
  char exe[4096];
  const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (n > 0) {
    std::string dir(exe, static_cast<size_t>(n));
    dir.erase(dir.find_last_of('/') + 1);
    candidates.push_back(dir + file_name);
  }
  for (const std::string& path : candidates) {
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
      const char* e = dlerror();
      why = e ? e : path;
      continue;
    }
    if (void* entry = dlsym(handle, entry_name)) return entry;
    why = path + ": no " + entry_name;
    dlclose(handle);
  }
  return nullptr;
}
