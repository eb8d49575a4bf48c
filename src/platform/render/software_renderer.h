#pragma once
// Render backends behind the scene graph's Renderer interface:
//   HeadlessRenderer  draws nothing, counts frames and commands (tests, servers, CI)
//   SoftwareRenderer  rasterises into an RGBA buffer that can be saved as PNG (snapshots)
//   SdlWindowRenderer (sdl_window.h) shows the software frame in a desktop window
// Images come from their PNG pixels when loaded, else as stand-ins drawn by what they stand for
// (software_stand_in.cpp; their names only while ShowImageNames is on). Text is
// drawn with SDL2_ttf and the font of the "font_path" setting (a CJK font by default).
#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/draw_list.h"
#include "platform/scene/stand_in_kind.h"

enum class RenderKind { Headless, Png, Window };

class HeadlessRenderer : public Renderer {
 public:
  const char* Name() const override { return "headless"; }
  void Render(const DrawList& list, int, int) override {
    ++frames_;
    last_commands_ = list.size();
  }
  long long frames() const { return frames_; }
  size_t last_commands() const { return last_commands_; }

 private:
  long long frames_ = 0;
  size_t last_commands_ = 0;
};

class TextRaster;

class SoftwareRenderer : public Renderer {
 public:
  SoftwareRenderer();
  ~SoftwareRenderer() override;
  const char* Name() const override { return "png"; }
  void Render(const DrawList& list, int screen_w, int screen_h) override;
  int width() const { return w_; }
  int height() const { return h_; }
  // RGBA, row 0 at the top of the screen.
  const std::vector<uint8_t>& pixels() const { return px_; }
  // The pixel at screen point (x, y) (y up, like the scene graph), as 0xRRGGBBAA.
  uint32_t PixelAt(int x, int y) const;
  bool SavePng(const std::string& file) const;
  // Draws text (false when the font cannot be opened; then nothing is drawn).
  bool TextAvailable();

 private:
  void fillRect(const DrawCommand& c, Color4B color);
  void drawImage(const DrawCommand& c);
  void drawStandIn(const DrawCommand& c);
  void drawFigure(const DrawCommand& c, StandIn kind);
  // A stand-in's words, centred on its area and fitted to it (a title's larger and golden).
  void drawWords(const DrawCommand& c, std::string_view words, bool title);
  // Colours every pixel of the command's area that `fn(x, y)` (node space from the area's lower
  // left corner) gives a visible colour, with the command's opacity, grey state and clip. The
  // shape is drawn once into a picture kept by what it depends on: the stand-in's kind, hue and
  // size (stand_in_key_) and `state`, the values the stand-in's shape reads from its node (a
  // button's pressed look, a bar's fill); later draws blit the picture as an image is blitted.
  struct ShapeState {
    float v[6] = {};
  };
  template <class Shade>
  void shade(const DrawCommand& c, ShapeState state, Shade&& fn);
  template <class Shade>
  void shade(const DrawCommand& c, Shade&& fn) {
    shade(c, ShapeState{}, fn);
  }
  // Drops the kept stand-in pictures once they pass their budget (between frames).
  void trimStandIns();
  struct StandInPictures;
  struct StandInKey;
  struct StandInPicture;
  // The kept picture of `key` (`made`: new, to be drawn), or one drawn for this once at a
  // smaller scale, which `key` then says; nullptr for a shape that covers nothing.
  StandInPicture* pictureFor(StandInKey& key, bool& made);
  // Draws a picture over the command's area, with its opacity, grey state, clip and masks.
  void blitPicture(const DrawCommand& c, const StandInKey& key, const StandInPicture& pic);
  // Blends `n` picture pixels into the frame's pixels from `dst` on, each as BlendInto does.
  static void blendRow(uint32_t* dst, const uint32_t* src, int n);
  // Blends `fn(x, y)` into every pixel of the command's area (software_pixels.h).
  template <class Pixel>
  void eachPixel(const DrawCommand& c, Pixel&& fn);
  // Blends one colour into the RGBA pixel at `p` (nothing for a clear colour): each colour
  // channel (c * a + d * (255 - a)) / 255, the alpha a + d * (255 - a) / 255 up to 255. The pixel
  // is read and written as one word (a byte store may alias anything, so the pixel loops would
  // read every value they use again after each pixel), red and blue blended at once in its two
  // 16-bit halves: neither sum (at most 255 * 255) reaches the other, and v / 255 is
  // (v + 1 + (v >> 8)) >> 8 for every v below 65535.
  [[gnu::always_inline]] static void BlendInto(uint32_t* p, Color4B c) {
    static_assert(std::endian::native == std::endian::little, "pixels are RGBA bytes in a little-endian word");
    if (c.a == 0) return;
    if (c.a == 255) {
      *p = c.r | uint32_t{c.g} << 8 | uint32_t{c.b} << 16 | 0xFF00'0000u;
      return;
    }
    const uint32_t d = *p, a = c.a, ia = 255 - a;
    const uint32_t rb = (c.r | uint32_t{c.b} << 16) * a + (d & 0x00FF'00FFu) * ia;
    const uint32_t rb_out = ((rb + 0x0001'0001u + ((rb >> 8) & 0x00FF'00FFu)) >> 8) & 0x00FF'00FFu;
    const uint32_t g_out = (c.g * a + ((d >> 8) & 0xFFu) * ia) / 255;
    const uint32_t alpha = a + (d >> 24) * ia / 255;
    *p = rb_out | g_out << 8 | (alpha < 255u ? alpha : 255u) << 24;
  }
  uint32_t* pixelAt(int x, int y) {
    return reinterpret_cast<uint32_t*>(px_.data()) + (static_cast<size_t>(h_ - 1 - y) * w_ + x);
  }
  void drawText(const DrawCommand& c);
  void drawLine(const DrawCommand& c);
  void blend(int x, int y, Color4B c);
  bool clipBox(const DrawCommand& c, Rect screen_bounds, int& x0, int& y0, int& x1, int& y1) const;
  int w_ = 0, h_ = 0;
  std::vector<uint8_t> px_;
  // The stencil masks in force, innermost last; the innermost is being drawn while `writing`.
  struct Mask {
    std::vector<uint8_t> bits;  // one per pixel, rows from the bottom
    bool inverted = false;
    uint8_t threshold = 0;
    bool writing = false;
  };
  std::vector<Mask> masks_;
  std::unique_ptr<TextRaster> text_;
  // The kept stand-in pictures (software_pixels.h), and the key of the stand-in being drawn
  // without the state its shape passes to shade.
  struct StandInKey {
    StandIn kind = StandIn::Auto;
    uint8_t call = 0;  // the stand-in's shade calls, in order
    Color4B hue;
    float w = 0, h = 0, sx = 1, sy = 1;
    ShapeState state;
  };
  std::unique_ptr<StandInPictures> stand_ins_;
  StandInKey stand_in_key_;
};

std::unique_ptr<Renderer> CreateRenderer(RenderKind kind);
