#include "platform/render/text_raster.h"

#include <cstdlib>

#include "base/log.h"
#include "base/settings.h"
#include "platform/render/sdl_backend.h"

TextRaster::TextRaster() {
  api_ = sdl_backend::Get();
  ready_ = api_ && api_->ttf_init();
  if (api_ && !ready_) ErrorLog("[TextRaster] cannot start SDL_ttf: ", api_->error());
}

TextRaster::~TextRaster() {
  for (auto& [k, f] : fonts_) api_->font_close(f);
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
  void* f = api_->font_open(path.c_str(), size, outline);
  if (!f) {
    ErrorLog("[TextRaster] cannot open font ", path, ": ", api_->error());
    failed_[path] = true;
    return nullptr;
  }
  fonts_[key] = f;
  return f;
}

bool TextRaster::Render(const std::string& font_path, int size, const std::string& text, int wrap_width, int outline,
                        TextImage& out) {
  if (text.empty() || size <= 0) return false;
  void* f = font(font_path, size, outline);
  if (!f) return false;
  int w = 0, h = 0;
  uint8_t* alpha = nullptr;
  if (!api_->text_render(f, text.c_str(), wrap_width, &w, &h, &alpha)) return false;
  out.width = w;
  out.height = h;
  out.alpha.assign(alpha, alpha + static_cast<size_t>(w) * static_cast<size_t>(h));
  api_->free_image(alpha);
  return true;
}
