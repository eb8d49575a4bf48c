/*
 * Rasterises a draw list on the CPU into an RGBA frame. Render clears the frame and runs the
 * commands in list order, so later ones cover earlier ones. Each drawing method limits its command
 * to the pixels inside the frame and the clip, then blends colours in, subject to the stack of
 * stencil masks that the list itself opens and closes. Drawing works with y going up, while the
 * frame is stored top row first. PixelAt and SavePng read the last frame rendered.
 */
#include "platform/render/software_renderer.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/log.h"
#include "platform/render/sdl_window.h"
#include "platform/render/software_pixels.h"
#include "platform/render/text_raster.h"
#include "platform/scene/label.h"

namespace {
// The weights add up to 256, so the shift divides exactly and white stays 255; pure red gives 255
// * 77 >> 8 = 76.
Color4B Gray(Color4B c) {
  auto l = static_cast<uint8_t>((c.r * 77 + c.g * 150 + c.b * 29) >> 8);
  return {l, l, l, c.a};
}
// Dividing by 255 lets a full tint leave the channel unchanged; a texel of 200 under a tint of 128
// gives 100.
Color4B Modulate(Color4B tex, Color4B tint) {
  return {static_cast<uint8_t>(tex.r * tint.r / 255), static_cast<uint8_t>(tex.g * tint.g / 255),
          static_cast<uint8_t>(tex.b * tint.b / 255), static_cast<uint8_t>(tex.a * tint.a / 255)};
}
}  // namespace

SoftwareRenderer::SoftwareRenderer() = default;
SoftwareRenderer::~SoftwareRenderer() = default;

// Finds out by rasterising one letter; the raster created here is kept for later text drawing.
bool SoftwareRenderer::TextAvailable() {
  if (!text_) text_ = std::make_unique<TextRaster>();
  TextImage img;
  return text_->Render("", 12, "A", 0, 0, img);
}

// Packs red into the top byte and alpha into the lowest, so opaque red is 0xFF0000FF. Outside the
// frame it returns 0. In a frame 720 high, y = 0 reads stored row 719.
uint32_t SoftwareRenderer::PixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return 0;
  size_t i = (static_cast<size_t>(h_ - 1 - y) * w_ + x) * 4;
  return (uint32_t(px_[i]) << 24) | (uint32_t(px_[i + 1]) << 16) | (uint32_t(px_[i + 2]) << 8) | px_[i + 3];
}

// While the top mask is being written, drawing marks its bits and leaves the frame alone.
// Otherwise a pixel must pass every mask on the stack, so nested masks intersect. There is no
// bounds check: callers must pass coordinates inside the frame.
void SoftwareRenderer::blend(int x, int y, Color4B c) {
  if (c.a == 0) return;
  if (!masks_.empty()) {
    const size_t at = static_cast<size_t>(y) * w_ + x;
    Mask& top = masks_.back();
    if (top.writing) {
      // The comparison is strict, so an alpha equal to the threshold leaves the bit clear.
      if (c.a > top.threshold) top.bits[at] = 1;
      return;
    }
    for (const Mask& m : masks_)
      if ((m.bits[at] != 0) == m.inverted) return;
  }
  BlendInto(pixelAt(x, y), c);
}

// Rounds outwards to whole pixels and returns a half-open box: bounds from 10.2 to 12.5 give x0 =
// 10 and x1 = 13, covering pixels 10, 11 and 12. False means nothing is left to draw.
bool SoftwareRenderer::clipBox(const DrawCommand& c, Rect b, int& x0, int& y0, int& x1, int& y1) const {
  if (c.clipped) b = b.intersection(c.clip);
  x0 = std::max(0, static_cast<int>(std::floor(b.minX())));
  y0 = std::max(0, static_cast<int>(std::floor(b.minY())));
  x1 = std::min(w_, static_cast<int>(std::ceil(b.maxX())));
  y1 = std::min(h_, static_cast<int>(std::ceil(b.maxY())));
  return x0 < x1 && y0 < y1;
}

void SoftwareRenderer::Render(const DrawList& list, int sw, int sh) {
  // At least one pixel each way, so a zero or negative size still gives a valid frame.
  w_ = std::max(1, sw);
  h_ = std::max(1, sh);
  // An opaque black background.
  size_t n = static_cast<size_t>(w_) * h_;
  px_.resize(n * 4);
  auto* words = reinterpret_cast<uint32_t*>(px_.data());
  const uint8_t black[4] = {0, 0, 0, 255};
  uint32_t v;
  // Copying the bytes into a word keeps them in R, G, B, A order on either endianness while the
  // fill writes whole pixels.
  std::memcpy(&v, black, 4);
  std::fill(words, words + n, v);
  masks_.clear();
  if (text_) text_->Trim();
  trimStandIns();
  for (const DrawCommand& c : list.commands) {
    switch (c.kind) {
      case DrawCommand::Kind::StencilBegin:
        // A mask starts clear and in writing mode. Commands before StencilContent mark it, and
        // those from there to StencilEnd are filtered by it. The emptiness checks below make an
        // unmatched content or end command do nothing.
        masks_.push_back(Mask{std::vector<uint8_t>(n, 0), c.stencil_inverted, c.stencil_alpha, true});
        break;
      case DrawCommand::Kind::StencilContent:
        if (!masks_.empty()) masks_.back().writing = false;
        break;
      case DrawCommand::Kind::StencilEnd:
        if (!masks_.empty()) masks_.pop_back();
        break;
      case DrawCommand::Kind::Rect: fillRect(c, c.gray ? Gray(c.color) : c.color); break;
      case DrawCommand::Kind::Image: drawImage(c); break;
      case DrawCommand::Kind::Text: drawText(c); break;
      case DrawCommand::Kind::Line: drawLine(c); break;
    }
  }
}

void SoftwareRenderer::fillRect(const DrawCommand& c, Color4B color) {
  Rect bounds = c.xf.boundsOf(c.local.size);
  // Folding the local origin into the transform makes the inverse give points measured from the
  // rectangle's own corner, so the test below runs from 0 to width and height.
  AffineTransform at = c.xf.concat(AffineTransform{1, 0, 0, 1, c.local.origin.x, c.local.origin.y});
  bounds = at.boundsOf(c.local.size);
  int x0, y0, x1, y1;
  if (!clipBox(c, bounds, x0, y0, x1, y1) || !at.invertible()) return;
  if (at.b == 0 && at.c == 0) {
    // Not rotated: the clipped bounds are the rectangle.
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) blend(x, y, color);
    return;
  }
  AffineTransform inv = at.inverse();
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      // Tested at the pixel's centre, with the lower edges included and the upper ones left out.
      Vec2 l = inv.apply({x + 0.5f, y + 0.5f});
      if (l.x >= 0 && l.y >= 0 && l.x < c.local.size.width && l.y < c.local.size.height) blend(x, y, color);
    }
}

void SoftwareRenderer::drawImage(const DrawCommand& c) {
  const Texture* t = c.texture;
  if (!t || t->placeholder || t->rgba.empty()) {
    drawStandIn(c);
    return;
  }
  const Rect src =
      c.source.empty() ? Rect(0, 0, static_cast<float>(t->width), static_cast<float>(t->height)) : c.source;
  const float w = c.local.size.width, h = c.local.size.height;
  // Source texels per node unit: a source 64 wide drawn 128 wide gives 0.5, so lx = 100.5 reads
  // texel 50. The 1e-6 keeps a zero size from dividing by zero.
  const float kx = src.size.width / std::max(1e-6f, w);
  const float ky = src.size.height / std::max(1e-6f, h);
  // A white, opaque tint leaves every texel as it is.
  const bool tinted = !(c.color == Color4B{255, 255, 255, 255});
  const uint8_t* texels = t->rgba.data();
  eachPixel(c, [&](float lx, float ly) {
    const float u = c.flip_x ? w - lx : lx;
    // The clamp keeps the index inside the texture; a flipped lx of 0, for one, gives u = w, just
    // past the source's last texel.
    const int tx = std::clamp(static_cast<int>(src.origin.x + u * kx), 0, t->width - 1);
    // Node space is y-up, image rows go down.
    const int ty = std::clamp(static_cast<int>(src.origin.y + (h - ly) * ky), 0, t->height - 1);
    const uint8_t* p = &texels[(static_cast<size_t>(ty) * t->width + tx) * 4];
    Color4B col{p[0], p[1], p[2], p[3]};
    if (tinted) col = Modulate(col, c.color);
    return c.gray ? Gray(col) : col;
  });
}

void SoftwareRenderer::drawText(const DrawCommand& c) {
  if (!c.style || c.text.empty()) return;
  if (!text_) text_ = std::make_unique<TextRaster>();
  // Text follows the node's position and scale; rotation is not applied to glyphs.
  float scale = std::sqrt(std::fabs(c.xf.a * c.xf.d - c.xf.b * c.xf.c));
  // The scale is the square root of the transform's area factor: doubling both axes gives 2, so a
  // 12 point font is rasterised at 24 instead of being stretched. Stretching by 4 and 1 also gives
  // 2.
  int size = std::max(1, static_cast<int>(std::lround(c.style->font_size * scale)));
  Rect box = c.xf.boundsOf(c.local.size);
  if (c.local.origin.x != 0 || c.local.origin.y != 0) {
    AffineTransform at = c.xf.concat(AffineTransform{1, 0, 0, 1, c.local.origin.x, c.local.origin.y});
    box = at.boundsOf(c.local.size);
  }
  // Texts come broken into their lines (a label wraps its own text): nothing wraps here, so a
  // text drawn is the text measured.
  const int wrap = 0;
  // Aligns one image to the box, with top as its upper edge. Centred in a box from 100 to 300, an
  // image 80 wide starts at 100 + (200 - 80) / 2 = 160.
  auto place = [&](const TextImage& img, Vec2 offset, Color4B color) {
    float left = c.style->h_align == TextHAlign::Left    ? box.minX()
                 : c.style->h_align == TextHAlign::Right ? box.maxX() - img.width
                                                          : box.minX() + (box.size.width - img.width) / 2;
    float top = c.style->v_align == TextVAlign::Top      ? box.maxY()
                : c.style->v_align == TextVAlign::Bottom ? box.minY() + img.height
                                                         : box.maxY() - (box.size.height - img.height) / 2;
    // Snapped to whole pixels, so each coverage byte lands on one screen pixel without resampling.
    int ox = static_cast<int>(std::lround(left + offset.x)), oy = static_cast<int>(std::lround(top + offset.y));
    Rect b(static_cast<float>(ox), static_cast<float>(oy - img.height), static_cast<float>(img.width),
           static_cast<float>(img.height));
    int x0, y0, x1, y1;
    if (!clipBox(c, b, x0, y0, x1, y1)) return;
    for (int y = y0; y < y1; ++y) {
      // Image rows go down, so row 0 is drawn at y = oy - 1, just under the top edge.
      int row = oy - 1 - y;
      for (int x = x0; x < x1; ++x) {
        uint8_t a = img.alpha[static_cast<size_t>(row) * img.width + (x - ox)];
        if (a) blend(x, y, Color4B{color.r, color.g, color.b, static_cast<uint8_t>(a * color.a / 255)});
      }
    }
  };
  // This pointer is used again after the outline has been fetched, so a second Rendered call must
  // leave the first result in place.
  const TextImage* body = text_->Rendered(c.style->font_path, size, c.text, wrap, 0);
  if (!body) return;
  Color4B color = c.gray ? Gray(c.color) : c.color;
  // Drawn back to front: shadow, outline, then the text itself. Shadow and outline alphas are
  // scaled by the text's, so they fade with it: 200 at a text alpha of 128 becomes 100.
  if (c.style->shadow) {
    Color4B sc = c.style->shadow_color;
    sc.a = static_cast<uint8_t>(sc.a * color.a / 255);
    place(*body, c.style->shadow_offset * scale, sc);
  }
  if (c.style->outline) {
    const int o = c.style->outline_size;
    if (const TextImage* ring = text_->Rendered(c.style->font_path, size, c.text, wrap, o)) {
      Color4B oc = c.style->outline_color;
      oc.a = static_cast<uint8_t>(oc.a * color.a / 255);
      place(*ring, Vec2(static_cast<float>(-o), static_cast<float>(o)), oc);
    }
  }
  place(*body, {0, 0}, color);
}

void SoftwareRenderer::drawLine(const DrawCommand& c) {
  Vec2 a = c.xf.apply(c.from), b = c.xf.apply(c.to);
  float len = a.distance(b);
  // One step per pixel of length, rounded up, keeps neighbouring samples at most a pixel apart.
  // The minimum of 1 avoids dividing by zero for a line of no length.
  int steps = std::max(1, static_cast<int>(std::ceil(len)));
  // Each sample paints a square 2 * half + 1 pixels wide: a width of 1 gives half = 0 and one
  // pixel, a width of 3 gives half = 1 and three.
  int half = std::max(0, static_cast<int>(c.line_width / 2 - 0.5f));
  Color4B col = c.gray ? Gray(c.color) : c.color;
  for (int i = 0; i <= steps; ++i) {
    // Multiplied before dividing: i / steps rounded first can land a hair below a whole pixel and
    // skip it, which leaves holes in a straight line.
    const double dx = (static_cast<double>(b.x) - a.x) * i / steps, dy = (static_cast<double>(b.y) - a.y) * i / steps;
    int x = static_cast<int>(std::floor(a.x + dx)), y = static_cast<int>(std::floor(a.y + dy));
    for (int dy = -half; dy <= half; ++dy)
      for (int dx = -half; dx <= half; ++dx) {
        int px = x + dx, py = y + dy;
        // Lines do not go through clipBox, so the frame and the clip are tested for each pixel.
        if (px < 0 || py < 0 || px >= w_ || py >= h_) continue;
        if (c.clipped && !c.clip.containsPoint({px + 0.5f, py + 0.5f})) continue;
        blend(px, py, col);
      }
  }
}

bool SoftwareRenderer::SavePng(const std::string& file) const {
  if (px_.empty()) {
    ErrorLog("[SoftwareRenderer] nothing rendered yet: ", file);
    return false;
  }
  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  img.width = static_cast<png_uint_32>(w_);
  img.height = static_cast<png_uint_32>(h_);
  img.format = PNG_FORMAT_RGBA;
  // The quick compression: a gallery writes hundreds of pictures, each some five times faster
  // for a file a few times larger (the same pixels).
  img.flags |= PNG_IMAGE_FLAG_FAST;
  // A row stride of 0 tells libpng that the rows are packed, as they are in px_.
  if (!png_image_write_to_file(&img, file.c_str(), 0, px_.data(), 0, nullptr)) {
    ErrorLog("[SoftwareRenderer] cannot write ", file, ": ", img.message);
    png_image_free(&img);
    return false;
  }
  return true;
}

// The window renderer comes back without a window; the caller has to Open it. A value outside the
// enum gives null.
std::unique_ptr<Renderer> CreateRenderer(RenderKind kind) {
  switch (kind) {
    case RenderKind::Headless: return std::make_unique<HeadlessRenderer>();
    case RenderKind::Png: return std::make_unique<SoftwareRenderer>();
    case RenderKind::Window: return std::make_unique<SdlWindowRenderer>();
  }
  return nullptr;
}
