/*
 * Turns strings into coverage images through SDL_ttf and keeps two caches, one of open fonts and
 * one of finished images. Both ways of asking for an image end in make, which takes its font from
 * the font cache; only Rendered stores the result. Unless the backend was found and started, no
 * request yields an image. Kept images pile up across frames until Trim finds them over the limit.
 */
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
  // Failure is remembered by path alone, so one failed open rules out further sizes of that file,
  // while sizes already in fonts_ are still served.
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

bool TextRaster::make(const std::string& font_path, int size, const char* text, int wrap_width, int outline,
                      TextImage& out) {
  // The text must not be null. On a false return out is left as it was.
  if (!*text || size <= 0) return false;
  void* f = font(font_path, size, outline);
  if (!f) return false;
  int w = 0, h = 0;
  uint8_t* alpha = nullptr;
  if (!api_->text_render(f, text, wrap_width, &w, &h, &alpha)) return false;
  out.width = w;
  out.height = h;
  out.alpha.assign(alpha, alpha + static_cast<size_t>(w) * static_cast<size_t>(h));
  api_->free_image(alpha);
  return true;
}

bool TextRaster::Render(const std::string& font_path, int size, const std::string& text, int wrap_width, int outline,
                        TextImage& out) {
  return make(font_path, size, text.c_str(), wrap_width, outline, out);
}

const TextImage* TextRaster::Rendered(const std::string& font_path, int size, std::string_view text, int wrap_width,
                                      int outline) {
  if (text.empty() || size <= 0 || !ready_) return nullptr;
  // The text last: the numbers before it end at their separators, so no two keys run together.
  key_.clear();
  key_.append(font_path).push_back('\n');
  key_.append(std::to_string(size)).push_back(' ');
  key_.append(std::to_string(wrap_width)).push_back(' ');
  key_.append(std::to_string(outline)).push_back('\n');
  // make needs a NUL-terminated string, which a string_view does not promise; the text at the end
  // of key_ serves as one without another copy.
  const size_t text_at = key_.size();
  key_.append(text);
  if (const auto it = kept_.find(key_); it != kept_.end()) return &it->second;
  TextImage img;
  if (!make(font_path, size, key_.c_str() + text_at, wrap_width, outline, img)) return nullptr;
  kept_bytes_ += img.alpha.size();
  // An unordered_map leaves its elements in place when it grows, so pointers handed out earlier
  // survive later inserts.
  return &kept_.emplace(key_, std::move(img)).first->second;
}

void TextRaster::Trim() {
  if (kept_bytes_ <= kKeptBytes) return;
  kept_.clear();
  kept_bytes_ = 0;
}
