#pragma once
// Text through SDL2_ttf (in the run-time SDL2 module, see sdl_backend.h) into coverage images.
// Fonts are opened once per size; a font that cannot be opened logs its path and the reason once
// and yields no images. Without the module no text images are made (logged once).
#include <cstdint>
#include <map>
#include <string>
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
  static std::string DefaultFontPath();

 private:
  void* font(const std::string& path, int size, int outline);
  const SdlBackendApi* api_ = nullptr;
  std::map<std::string, void*> fonts_;
  std::map<std::string, bool> failed_;
  bool ready_ = false;
};
