/*
 * Hands out one shared Texture per path, reading it through the ImageSource on the first request
 * and keeping it in textures_. When the read gives no usable image, the texture is a placeholder
 * whose size comes from declared_ or the default. The constructor hooks addImage and DeclareSize
 * into the scene's setters with lambdas that hold this, so the destructor has to clear them. The
 * marks in failed_ outlive removeTexture and change only when addImage reads that path again.
 */
#include "platform/host/texture_cache.h"

#include "base/log.h"
#include "base/text.h"
#include "platform/scene/stand_in.h"

TextureCache::TextureCache(std::unique_ptr<ImageSource> source)
    : Singleton(this, "[TextureCache] Attemp to create a singleton twice !"), source_(std::move(source)) {
  SetTextureProvider([this](std::string_view path) { return addImage(path); });
  SetStandInSizeDeclarer([this](std::string_view path, int w, int h) { DeclareSize(path, w, h); });
}

TextureCache::~TextureCache() {
  SetTextureProvider({});
  SetStandInSizeDeclarer({});
}

TexturePtr TextureCache::addImage(std::string_view path) {
  auto it = textures_.find(path);
  if (it != textures_.end()) return it->second;
  auto t = std::make_shared<Texture>();
  t->path = std::string(path);
  ImageData data;
  std::string reason;
  ImageRead r = source_ ? source_->Read(t->path, data, reason) : ImageRead::Missing;
  if (r == ImageRead::Failed) failed_.insert(t->path);
  else failed_.erase(t->path);
  if (r == ImageRead::Ok && data.width > 0 && data.height > 0) {
    t->width = data.width;
    t->height = data.height;
    t->rgba = std::move(data.rgba);
    // A source may know only the size; such a texture keeps that size but is not added to
    // placeholders_.
    t->placeholder = t->rgba.empty();
  } else {
    if (r == ImageRead::Unreadable) ErrorLog("[TextureCache] cannot read image ", t->path, ": ", reason);
    auto d = declared_.find(path);
    t->width = d != declared_.end() ? d->second.first : kDefaultPlaceholderSize;
    t->height = d != declared_.end() ? d->second.second : kDefaultPlaceholderSize;
    t->sized = d != declared_.end();
    t->placeholder = true;
    t->caption = std::string(StandInCaptionOf(t->path));
    // Counts placeholders made, so a path removed and read again can count twice.
    ++placeholders_;
  }
  textures_.emplace(t->path, t);
  return t;
}

TexturePtr TextureCache::find(std::string_view path) const {
  auto it = textures_.find(path);
  return it == textures_.end() ? nullptr : it->second;
}

// Bodies and widgets declare their sizes each time they are shown: a path declared before is
// looked up as it is, and only a new one is copied.
void TextureCache::DeclareSize(std::string_view path, int w, int h) {
  if (w <= 0 || h <= 0) return;
  if (auto d = declared_.find(path); d != declared_.end()) d->second = {w, h};
  else declared_.emplace(std::string(path), std::pair{w, h});
  // A placeholder made before the size was known (a preload) takes it for whoever asks next.
  auto it = textures_.find(path);
  if (it != textures_.end() && it->second->placeholder) {
    // The Texture is shared, so whoever already holds it sees the new size as well.
    it->second->width = w;
    it->second->height = h;
    it->second->sized = true;
  }
}

bool TextureCache::IsFailed(std::string_view path) const { return failed_.count(path) > 0; }

size_t TextureCache::GetTotalBytes() const {
  size_t n = 0;
  for (auto& [p, t] : textures_) n += t->bytes();
  return n;
}

size_t TextureCache::removeUnused() {
  size_t n = 0;
  for (auto it = textures_.begin(); it != textures_.end();) {
    // A count of 1 is the map's own reference; a node or the loader holding the texture raises it.
    if (it->second.use_count() == 1) {
      it = textures_.erase(it);
      ++n;
    } else {
      ++it;
    }
  }
  return n;
}

// Holders keep their texture alive; the next addImage asks the source again and makes a separate
// one.
void TextureCache::removeTexture(std::string_view path) {
  auto it = textures_.find(path);
  if (it != textures_.end()) textures_.erase(it);
}

std::string TextureCache::getCachedTextureInfo() const {
  std::string out;
  size_t total = 0;
  for (auto& [p, t] : textures_) {
    // Rounded down per line, while total sums bytes: two textures of 1536 bytes show 1 KB each and
    // 3 KB in the summary.
    size_t kb = t->bytes() / 1024;
    total += t->bytes();
    out += Str("\"", p, "\" rc=", t.use_count() - 1, " ", t->width, " x ", t->height, " => ", kb, " KB",
               t->placeholder ? " (placeholder)" : "", "\n");
  }
  out += Str("TextureCache: ", textures_.size(), " textures, ", total / 1024, " KB (", total / (1024.0 * 1024.0), " MB)\n");
  return out;
}
