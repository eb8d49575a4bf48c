#include "platform/scene/texture.h"

#include "platform/scene/stand_in.h"

namespace {
TextureProvider& Provider() {
  static TextureProvider p;
  return p;
}
}  // namespace

void SetTextureProvider(TextureProvider provider) { Provider() = std::move(provider); }

TexturePtr AcquireTexture(std::string_view path) {
  if (!path.empty() && Provider()) {
    if (TexturePtr t = Provider()(path)) return t;
  }
  auto t = std::make_shared<Texture>();
  t->path = std::string(path);
  t->width = t->height = kDefaultPlaceholderSize;
  t->caption = std::string(StandInCaptionOf(t->path));
  return t;
}
