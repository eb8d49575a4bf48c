#pragma once
// The host resource loader: image atlases loaded at once or asynchronously, counted per path.
//   load(path)                 -> true when loaded (a missing file loads as a placeholder)
//   loadAsync(path, callback)  -> a handle; the callback (path, ok, texture) runs on a later
//                                 frame, never before loadAsync returns
//   abort(path, handle)        -> that callback never runs
//   release(path)              -> gives back one load
//   freeUnused(also_textures)  -> lets go of atlases with no load left (and, with the flag,
//                                 drops unused textures from the cache)
// Update() runs once a frame (PlatformHost wires it into the Director's step).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "platform/scene/texture.h"

class TextureCache;

class HostResourceLoader : public Singleton<HostResourceLoader> {
 public:
  using LoadCallback = std::function<void(const std::string& path, bool ok, TexturePtr texture)>;
  explicit HostResourceLoader(TextureCache& cache);
  ~HostResourceLoader();

  bool load(const std::string& path);
  int loadAsync(const std::string& path, LoadCallback cb);
  bool abort(const std::string& path, int handle);
  bool release(const std::string& path);
  void freeUnused(bool also_textures = false);
  void releaseUnused(bool also_textures = false) { freeUnused(also_textures); }
  int getRefCount(const std::string& path) const;
  size_t pendingCount() const { return pending_.size(); }
  void Update();

  // Test and tool controls: completions come this many frames after the request (at least 1),
  // and wait while held.
  void SetAsyncDelayFrames(int frames) { delay_ = frames < 1 ? 1 : frames; }
  void HoldAsync(bool on) { held_ = on; }

 private:
  bool loadNow(const std::string& path, TexturePtr* out);
  struct Pending {
    int handle;
    std::string path;
    LoadCallback cb;
    long long due;
  };
  TextureCache& cache_;
  std::map<std::string, int> counts_;
  std::map<std::string, TexturePtr> kept_;
  std::vector<Pending> pending_;
  int next_handle_ = 1;
  long long frame_ = 0;
  int delay_ = 1;
  bool held_ = false;
};
