/*
 * Keeps a load count and a texture reference for each loaded path, so TextureCache::removeUnused
 * passes over those textures. Both load and the queue behind loadAsync end in loadNow; release
 * only lowers the count, and freeUnused later lets go of the paths at zero. Update drives the
 * queue by counting frames.
 */
#include "platform/host/resource_loader.h"

#include <algorithm>

#include "base/log.h"
#include "platform/host/texture_cache.h"

HostResourceLoader::HostResourceLoader(TextureCache& cache)
    : Singleton(this, "[HostResourceLoader] Attemp to create a singleton twice !"), cache_(cache) {}

HostResourceLoader::~HostResourceLoader() = default;

bool HostResourceLoader::loadNow(const std::string& path, TexturePtr* out) {
  if (path.empty()) return false;
  TexturePtr t = cache_.find(path);
  // A failed read is retried on the next request rather than remembered.
  if (t && cache_.IsFailed(path)) {
    cache_.removeTexture(path);
    t.reset();
  }
  // addImage reads again and sets or clears the failed mark, so the check below sees this read's
  // result. A missing file is not marked, so its placeholder counts as a load.
  if (!t) t = cache_.addImage(path);
  if (cache_.IsFailed(path)) {
    cache_.removeTexture(path);
    return false;
  }
  ++counts_[path];
  kept_[path] = t;
  if (out) *out = t;
  return true;
}

bool HostResourceLoader::load(const std::string& path) {
  bool ok = loadNow(path, nullptr);
  if (!ok) Log("[HostResourceLoader] load failed: ", path);
  return ok;
}

int HostResourceLoader::loadAsync(const std::string& path, LoadCallback cb) {
  int h = next_handle_++;
  pending_.push_back({h, path, std::move(cb), frame_ + delay_});
  return h;
}

bool HostResourceLoader::abort(const std::string& path, int handle) {
  for (auto it = pending_.begin(); it != pending_.end(); ++it) {
    if (it->handle == handle && it->path == path) {
      pending_.erase(it);
      return true;
    }
  }
  return false;
}

bool HostResourceLoader::release(const std::string& path) {
  auto it = counts_.find(path);
  if (it == counts_.end() || it->second <= 0) {
    Log("[HostResourceLoader] release without a load: ", path);
    return false;
  }
  --it->second;
  return true;
}

void HostResourceLoader::freeUnused(bool also_textures) {
  for (auto it = counts_.begin(); it != counts_.end();) {
    if (it->second <= 0) {
      // Dropped before removeUnused below, which passes over a texture still referenced from here.
      kept_.erase(it->first);
      it = counts_.erase(it);
    } else {
      ++it;
    }
  }
  if (also_textures) cache_.removeUnused();
}

int HostResourceLoader::getRefCount(const std::string& path) const {
  auto it = counts_.find(path);
  return it == counts_.end() ? 0 : it->second;
}

void HostResourceLoader::Update() {
  ++frame_;
  // Frames count while held too, so the overdue loads run together in the first Update after the
  // hold ends.
  if (held_ || pending_.empty()) return;
  // Callbacks may start or abort loads: take the due ones out first, and check each is still
  // pending (not aborted by an earlier callback) right before it runs.
  std::vector<int> due;
  // Handles rather than iterators, since a callback may grow or shrink pending_. A load started in
  // a callback is due next frame at the earliest and is not in this list.
  for (auto& p : pending_)
    if (p.due <= frame_) due.push_back(p.handle);
  for (int h : due) {
    auto it = std::find_if(pending_.begin(), pending_.end(), [&](const Pending& p) { return p.handle == h; });
    if (it == pending_.end()) continue;
    Pending p = std::move(*it);
    pending_.erase(it);
    TexturePtr tex;
    bool ok = loadNow(p.path, &tex);
    if (!ok) Log("[HostResourceLoader] async load failed: ", p.path);
    if (p.cb) p.cb(p.path, ok, tex);
  }
}
