#pragma once
// Text through SDL2_ttf into RGBA coverage images. Fonts are opened once per size; a font that
// cannot be opened logs its path and the reason once and yields no images.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct TextImage {
  int width = 0, height = 0;
  std::vector<uint8_t> alpha;  // coverage, one byte a pixel, row 0 at the top
};

class TextRaster {
 public:
  TextRaster();
  ~TextRaster();
  // wrap_width > 0 wraps lines at that many pixels. outline > 0 renders the outline ring only.
  bool Render(const std::string& font_path, int size, const std::string& text, int wrap_width, int outline,
              TextImage& out);
  static std::string DefaultFontPath();

 private:
  void* font(const std::string& path, int size, int outline);
  std::map<std::string, void*> fonts_;
  std::map<std::string, bool> failed_;
  bool ready_ = false;
};
