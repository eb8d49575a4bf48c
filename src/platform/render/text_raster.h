#pragma once
// Text through SDL2_ttf (in the run-time SDL2 module, see sdl_backend.h) into coverage images.
// Fonts are opened once per size; a font that cannot be opened logs its path and the reason once
// and yields no images. Without the module no text images are made (logged once).
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct TextImage {
  int width = 0, height = 0;
  std::vector<uint8_t> alpha;  // coverage, one byte a pixel, row 0 at the top
};

struct SdlBackendApi;

class TextRaster {
 public:
  TextRaster();
  ~TextRaster();
  // wrap_width > 0 wraps lines at that many pixels. outline > 0 renders the outline ring only.
  bool Render(const std::string& font_path, int size, const std::string& text, int wrap_width, int outline,
              TextImage& out);
  // The same image, kept: a frame draws mostly the texts the frame before drew, and making the
  // image is most of what drawing a text costs. Valid until the next Trim; nullptr when no image
  // can be made (no font, an empty text).
  const TextImage* Rendered(const std::string& font_path, int size, std::string_view text, int wrap_width,
                            int outline);
  // Drops the kept images once they pass kKeptBytes (a gallery's run of windows, say): the texts
  // drawn next are made again. Called between frames.
  void Trim();
  static std::string DefaultFontPath();

 private:
  void* font(const std::string& path, int size, int outline);
  bool make(const std::string& font_path, int size, const char* text, int wrap_width, int outline, TextImage& out);
  const SdlBackendApi* api_ = nullptr;
  std::map<std::string, void*> fonts_;
  std::map<std::string, bool> failed_;
  bool ready_ = false;
  // Kept images by font, size, wrap width, outline and text (see Trim).
  static constexpr size_t kKeptBytes = 16u << 20;
  std::unordered_map<std::string, TextImage> kept_;
  size_t kept_bytes_ = 0;
  std::string key_;  // scratch of Rendered
};
