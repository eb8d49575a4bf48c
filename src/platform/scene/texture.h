#pragma once
// Images as the scene graph sees them. The texture cache of the host makes them; the scene
// graph asks for one through AcquireTexture, which falls back to a placeholder when no cache is
// installed (pure scene-graph tests).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct Texture {
  std::string path;
  int width = 0;
  int height = 0;
  // True when no image file could be read: the backends draw a stand-in of this size (see
  // platform/scene/stand_in.h).
  bool placeholder = true;
  // RGBA, 4 bytes a pixel, row 0 at the top; empty for a placeholder.
  std::vector<uint8_t> rgba;
  // A placeholder's words: what its art would say (a title banner's name), from the stand-in
  // captions (platform/scene/stand_in.h); empty for most.
  std::string caption;
  // A placeholder whose size somebody declared (else it is the default marker).
  bool sized = false;
  size_t bytes() const { return static_cast<size_t>(width) * static_cast<size_t>(height) * 4; }
};
using TexturePtr = std::shared_ptr<const Texture>;

// The size of a missing image that nobody declared a size for: a small marker, so that images
// whose size only their art would tell do not crowd the screen as big boxes.
inline constexpr int kDefaultPlaceholderSize = 12;

// Whether a node that shows this texture keeps the size it has rather than take the texture's:
// a placeholder of no known size (the default marker) stands in at the size of what it replaces.
inline bool KeepsSizeFor(const Texture& t) { return t.placeholder && !t.sized; }

using TextureProvider = std::function<TexturePtr(std::string_view path)>;
// Installs (or, with an empty function, removes) the provider the scene graph asks for images.
void SetTextureProvider(TextureProvider provider);
// Never null: an empty path or a missing provider gives a placeholder of the default size.
TexturePtr AcquireTexture(std::string_view path);
