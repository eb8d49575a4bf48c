#include "platform/render/text_raster.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "base/log.h"
#include "base/settings.h"

TextRaster::TextRaster() {
  ready_ = TTF_WasInit() || TTF_Init() == 0;
  if (!ready_) ErrorLog("[TextRaster] cannot start SDL_ttf: ", TTF_GetError());
}

TextRaster::~TextRaster() {
  for (auto& [k, f] : fonts_) TTF_CloseFont(static_cast<TTF_Font*>(f));
  fonts_.clear();
}

std::string TextRaster::DefaultFontPath() {
  return Settings::GetString("font_path", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
}

void* TextRaster::font(const std::string& path_in, int size, int outline) {
  if (!ready_) return nullptr;
  std::string path = path_in.empty() ? DefaultFontPath() : path_in;
  std::string key = path + "#" + std::to_string(size) + "#" + std::to_string(outline);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  if (failed_.count(path)) return nullptr;
  TTF_Font* f = TTF_OpenFont(path.c_str(), size);
  if (!f) {
    ErrorLog("[TextRaster] cannot open font ", path, ": ", TTF_GetError());
    failed_[path] = true;
    return nullptr;
  }
  if (outline > 0) TTF_SetFontOutline(f, outline);
  fonts_[key] = f;
  return f;
}

bool TextRaster::Render(const std::string& font_path, int size, const std::string& text, int wrap_width, int outline,
                        TextImage& out) {
  if (text.empty() || size <= 0) return false;
  auto* f = static_cast<TTF_Font*>(font(font_path, size, outline));
  if (!f) return false;
  SDL_Color white{255, 255, 255, 255};
  SDL_Surface* s = wrap_width > 0 ? TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), white, static_cast<Uint32>(wrap_width))
                                  : TTF_RenderUTF8_Blended(f, text.c_str(), white);
  if (!s) return false;
  SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  if (!conv) return false;
  out.width = conv->w;
  out.height = conv->h;
  out.alpha.assign(static_cast<size_t>(conv->w) * conv->h, 0);
  SDL_LockSurface(conv);
  for (int y = 0; y < conv->h; ++y) {
    const uint8_t* row = static_cast<const uint8_t*>(conv->pixels) + static_cast<size_t>(y) * conv->pitch;
    for (int x = 0; x < conv->w; ++x) out.alpha[static_cast<size_t>(y) * conv->w + x] = row[x * 4 + 3];
  }
  SDL_UnlockSurface(conv);
  SDL_FreeSurface(conv);
  return true;
}
