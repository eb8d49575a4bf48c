#pragma once
// The texture cache: one texture per image path, shared by every node that shows it. A missing
// image becomes a placeholder of its declared size (or the default size) and is counted; an
// unreadable file also logs its path and the reason. Installing the cache makes it the scene
// graph's texture provider.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "base/singleton.h"
#include "platform/host/image_source.h"
#include "platform/scene/texture.h"

class TextureCache : public Singleton<TextureCache> {
 public:
  explicit TextureCache(std::unique_ptr<ImageSource> source);
  ~TextureCache();

  // Never null.
  TexturePtr addImage(std::string_view path);
  TexturePtr find(std::string_view path) const;
  // The size a placeholder of this path gets (layouts know the sizes of their images, scene
  // objects the sizes their bodies stand in at); a placeholder already made takes it too.
  void DeclareSize(std::string_view path, int w, int h);
  // True when the last read of this path failed (the loader reports the load as failed).
  bool IsFailed(std::string_view path) const;

  size_t GetTotalBytes() const;
  size_t GetTextureCount() const { return textures_.size(); }
  // Placeholders made so far (missing or unreadable images).
  int GetPlaceholderCount() const { return placeholders_; }
  // Drops the textures that nothing uses any more; returns how many went.
  size_t removeUnused();
  void removeTexture(std::string_view path);
  // One line per texture, then the summary line "TextureCache: N textures, X KB (Y MB)".
  std::string getCachedTextureInfo() const;
  ImageSource& source() { return *source_; }

 private:
  std::unique_ptr<ImageSource> source_;
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
  std::map<std::string, std::pair<int, int>, std::less<>> declared_;
  std::set<std::string, std::less<>> failed_;
  int placeholders_ = 0;
};
