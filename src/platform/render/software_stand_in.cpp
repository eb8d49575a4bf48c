// The software renderer's stand-ins for missing images: each drawn as a simple shape of what it
// stands for (platform/scene/stand_in.h), over the pixels the image would cover and no more. A
// shape is worked out once per kind, hue, size and state and kept as a picture (shade), so a
// stand-in costs a blit of its picture, no more than a real image of its size.
#include <algorithm>
#include <cmath>
#include <bit>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <string_view>

#include "platform/render/software_pixels.h"
#include "platform/render/software_renderer.h"
#include "platform/scene/label.h"
#include "platform/scene/stand_in.h"
#include "platform/scene/sprite.h"
#include "platform/scene/widgets.h"

namespace {

Color4B Gray(Color4B c) {
  auto l = static_cast<uint8_t>((c.r * 77 + c.g * 150 + c.b * 29) >> 8);
  return {l, l, l, c.a};
}
uint8_t Clamp8(float v) { return static_cast<uint8_t>(std::clamp(v, 0.f, 255.f)); }
// Lighter (k > 1) or darker (k < 1), alpha kept.
Color4B Scale(Color4B c, float k) { return {Clamp8(c.r * k), Clamp8(c.g * k), Clamp8(c.b * k), c.a}; }
Color4B Lift(Color4B c, int d) { return {Clamp8(c.r + d), Clamp8(c.g + d), Clamp8(c.b + d), c.a}; }
Color4B WithAlpha(Color4B c, uint8_t a) { return {c.r, c.g, c.b, a}; }
constexpr Color4B kNone{0, 0, 0, 0};

// An arrow sign turned with its node: glyphs are drawn upright, so a turned arrow (a sort or
// drop-down arrow turned 180 to point down) swaps its sign for the direction it now points.
std::string_view TurnedSign(std::string_view words, const AffineTransform& xf) {
  static constexpr std::string_view kClockwise[] = {"↑", "→", "↓", "←"};
  int at = -1;
  for (int i = 0; i < 4; ++i)
    if (words == kClockwise[i]) at = i;
  if (at < 0) return words;
  // The node's x axis on the screen (y up): its angle in quarter turns, counter-clockwise.
  const int quarters = static_cast<int>(std::lround(std::atan2(xf.b, xf.a) / (M_PI / 2)));
  return kClockwise[static_cast<size_t>(((at - quarters) % 4 + 4) % 4)];
}
constexpr Color4B kOutline{16, 16, 18, 255};

// Inside a rounded rectangle (0,0)-(w,h) with radius r at the corners that `top_only` allows.
bool InRounded(float x, float y, float w, float h, float r, bool top_only = false) {
  if (x < 0 || y < 0 || x >= w || y >= h) return false;
  const float dx = std::max(std::max(r - x, 0.f), x - (w - r));
  // Between the corners across (or down, below): inside, as the test below would also say.
  if (dx == 0) return true;
  const float lo = top_only ? 0.f : r - y;
  const float dy = std::max(std::max(lo, 0.f), y - (h - r));
  return dx * dx + dy * dy <= r * r;
}
bool InEllipse(float x, float y, float cx, float cy, float rx, float ry) {
  if (rx <= 0 || ry <= 0) return false;
  const float u = (x - cx) / rx, v = (y - cy) / ry;
  return u * u + v * v <= 1;
}
// The picture of a toggle's selected state ("..._select.png").
// Distance to the nearest edge of (0,0)-(w,h), for borders drawn inside the shape.
float EdgeDist(float x, float y, float w, float h) { return std::min(std::min(x, y), std::min(w - x, h - y)); }

}  // namespace

template <class Shade>
void SoftwareRenderer::shade(const DrawCommand& c, ShapeState state, Shade&& fn) {
  StandInKey key = stand_in_key_;
  key.state = state;
  ++stand_in_key_.call;
  bool made = false;
  StandInPicture* pic = pictureFor(key, made);
  if (!pic) return;
  if (made) {
    // The last column and row can reach past the area where its size times the scale is not
    // whole: they take the colour just inside it.
    const float w = key.w, h = key.h, last_x = std::nextafter(w, 0.f), last_y = std::nextafter(h, 0.f);
    uint32_t* out = pic->px.data();
    for (int j = 0; j < pic->h; ++j) {
      const float y = std::min((static_cast<float>(j) + 0.5f) / key.sy, last_y);
      for (int i = 0; i < pic->w; ++i)
        *out++ = std::bit_cast<uint32_t>(fn(std::min((static_cast<float>(i) + 0.5f) / key.sx, last_x), y));
    }
  }
  blitPicture(c, key, *pic);
}

SoftwareRenderer::StandInPicture* SoftwareRenderer::pictureFor(StandInKey& key, bool& made) {
  float pw = std::ceil(key.w * key.sx), ph = std::ceil(key.h * key.sy);
  if (!(pw > 0 && ph > 0)) return nullptr;  // nothing covered (a NaN size too)
  if (!stand_ins_) stand_ins_ = std::make_unique<StandInPictures>();
  StandInPicture* pic = nullptr;
  if (pw * ph <= StandInPictures::kLargest) {
    const auto [at, fresh] = stand_ins_->kept.try_emplace(key);
    pic = &at->second;
    made = fresh;
    if (fresh) stand_ins_->pixels += static_cast<size_t>(pw) * static_cast<size_t>(ph);
  } else {
    // Larger than any kept one (a panel scaled far past the screen): drawn for this once, at
    // the largest kept size.
    const float k = std::sqrt(StandInPictures::kLargest / (pw * ph));
    key.sx *= k, key.sy *= k;
    pw = std::max(1.f, std::floor(key.w * key.sx)), ph = std::max(1.f, std::floor(key.h * key.sy));
    pic = &stand_ins_->once;
    made = true;
  }
  if (made) {
    pic->w = static_cast<int>(pw), pic->h = static_cast<int>(ph);
    pic->px.resize(static_cast<size_t>(pic->w) * static_cast<size_t>(pic->h));
  }
  return pic;
}

void SoftwareRenderer::blitPicture(const DrawCommand& c, const StandInKey& key, const StandInPicture& pic) {
  const uint8_t alpha = c.color.a;
  const int last_i = pic.w - 1, last_j = pic.h - 1;
  const float w = c.local.size.width, h = c.local.size.height, sx = key.sx, sy = key.sy;
  const uint32_t* px = pic.px.data();
  const AffineTransform at = c.xf.concat(AffineTransform{1, 0, 0, 1, c.local.origin.x, c.local.origin.y});
  if (alpha == 255 && !c.gray && masks_.empty() && at.a == 1 && at.d == 1 && at.b == 0 && at.c == 0 && sx == 1 &&
      sy == 1) {
    // Unscaled and upright, nearly every stand-in: a row of the picture goes onto a row of the
    // screen pixel for pixel. The node-space points are those the pixel loop works out.
    int x0, y0, x1, y1;
    if (!clipBox(c, at.boundsOf(c.local.size), x0, y0, x1, y1)) return;
    const AffineTransform inv = at.inverse();
    auto lx_of = [&](int x) { return inv.a * (static_cast<float>(x) + 0.5f) + inv.tx; };
    while (x0 < x1 && lx_of(x0) < 0) ++x0;
    while (x1 > x0 && lx_of(x1 - 1) >= w) --x1;
    if (x0 >= x1) return;
    const int i0 = std::min(static_cast<int>(lx_of(x0)), last_i);
    const int n = std::min(x1 - x0, pic.w - i0);
    for (int y = y0; y < y1; ++y) {
      const float ly = inv.d * (static_cast<float>(y) + 0.5f) + inv.ty;
      if (ly < 0 || ly >= h) continue;
      const uint32_t* row = px + static_cast<size_t>(std::min(static_cast<int>(ly), last_j)) * static_cast<size_t>(pic.w);
      uint32_t* out = pixelAt(x0, y);
      blendRow(out, row + i0, n);
      // Past the picture's last column (a float's rounding at most): its last pixel.
      for (int k = n; k < x1 - x0; ++k) BlendInto(out + k, std::bit_cast<Color4B>(row[last_i]));
    }
    return;
  }
  eachPixel(c, [&](float lx, float ly) {
    const int i = std::min(static_cast<int>(lx * sx), last_i), j = std::min(static_cast<int>(ly * sy), last_j);
    Color4B col = std::bit_cast<Color4B>(px[static_cast<size_t>(j) * static_cast<size_t>(pic.w) + static_cast<size_t>(i)]);
    if (col.a == 0) return col;
    if (alpha != 255) col.a = static_cast<uint8_t>(col.a * alpha / 255);
    return c.gray ? Gray(col) : col;
  });
}

void SoftwareRenderer::blendRow(uint32_t* dst, const uint32_t* src, int n) {
  int k = 0;
#if defined(__SSE2__)
  // Four pixels at a time, each channel in a 16-bit lane: s * a + d * (255 - a), divided by 255
  // rounding down as BlendInto divides; the alpha lane takes 255 for the picture's alpha, which
  // makes it a + d * (255 - a) / 255, BlendInto's alpha. Clear and opaque runs (most of a
  // shape) are passed over or copied.
  const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255), one = _mm_set1_epi16(1);
  const __m128i alpha_lanes = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
  const __m128i alpha_bytes = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  for (; k + 4 <= n; k += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + k));
    const __m128i sa = _mm_and_si128(s, alpha_bytes);
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(sa, zero)) == 0xFFFF) continue;
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(sa, alpha_bytes)) == 0xFFFF) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + k), s);
      continue;
    }
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + k));
    auto half = [&](__m128i s16, __m128i d16) {
      const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s16, 0xFF), 0xFF);
      s16 = _mm_or_si128(s16, alpha_lanes);
      const __m128i v = _mm_add_epi16(_mm_mullo_epi16(s16, a), _mm_mullo_epi16(d16, _mm_sub_epi16(full, a)));
      return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(v, one), _mm_srli_epi16(v, 8)), 8);
    };
    const __m128i lo = half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
    const __m128i hi = half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + k), _mm_packus_epi16(lo, hi));
  }
#endif
  for (; k < n; ++k) BlendInto(dst + k, std::bit_cast<Color4B>(src[k]));
}

void SoftwareRenderer::trimStandIns() {
  if (!stand_ins_ || stand_ins_->pixels <= StandInPictures::kKeptPixels) return;
  stand_ins_->kept.clear();
  stand_ins_->pixels = 0;
}

void SoftwareRenderer::drawStandIn(const DrawCommand& cmd) {
  const Texture* t = cmd.texture;
  const std::string_view path = t ? std::string_view(t->path) : std::string_view();
  StandIn kind = ChooseStandIn(cmd.node, path);
  if (kind == StandIn::Veil) return;
  // A panel laid over content is a frame or a veil in its art: its outline, never a fill.
  if ((kind == StandIn::Panel || kind == StandIn::Unknown || kind == StandIn::Cell) && StandsOverContent(cmd.node))
    kind = StandIn::Frame;
  const Color4B hue = StandInHue(cmd.text.empty() ? path : cmd.text);
  // A marker nobody gave a size stands in at the size of the face or cell it sits on.
  DrawCommand c = cmd;
  c.local = StandInArea(cmd.node, t, cmd.local);
  const float w = c.local.size.width, h = c.local.size.height;
  if (w <= 0 || h <= 0) return;
  const float small = std::min(w, h);
  // The shape's picture is kept at the size it covers on the screen.
  stand_in_key_ = StandInKey{kind, 0, hue, w, h, std::hypot(c.xf.a, c.xf.b), std::hypot(c.xf.c, c.xf.d), {}};
  switch (kind) {
    case StandIn::Button: {
      const auto* b = dynamic_cast<const Button*>(c.node);
      const bool disabled = b && !b->isEnabled();
      const bool pressed = b && !disabled && b->isHighlighted();
      const Color4B fill = disabled ? Color4B{72, 72, 76, 255} : pressed ? Scale(hue, 0.72f) : hue;
      const Color4B light = Lift(fill, disabled ? 14 : 42), dark = Scale(fill, 0.5f);
      const Color4B pressed_top = Scale(fill, 0.8f), raised_bottom = Scale(fill, 0.78f);
      const float r = std::clamp(small / 4, 1.f, 8.f);
      shade(c, {{float(disabled), float(pressed)}}, [&](float x, float y) {
        if (!InRounded(x, y, w, h, r)) return kNone;
        if (!InRounded(x - 1, y - 1, w - 2, h - 2, std::max(0.5f, r - 1))) return dark;
        // Raised: lit along the top, shaded along the bottom; pressed the other way round.
        const bool top = y >= h - 3, bottom = y < 3;
        if (top) return pressed ? pressed_top : light;
        if (bottom) return pressed ? light : raised_bottom;
        return fill;
      });
      break;
    }
    case StandIn::Close: {
      // A round face with a close mark: two strokes corner to corner.
      const float side = small, bx = (w - side) / 2, by = (h - side) / 2, rad = side / 2;
      const float stroke = std::max(1.5f, side / 12), inset = side * 0.3f;
      const Color4B face{120, 44, 40, 255}, rim{220, 180, 150, 255}, mark{244, 236, 224, 255};
      shade(c, [&](float x, float y) {
        const float u = x - bx, v = y - by, dx = u - rad, dy = v - rad, d2 = dx * dx + dy * dy;
        if (d2 > rad * rad) return kNone;
        if (d2 > (rad - 1.5f) * (rad - 1.5f)) return rim;
        if (u >= inset && u <= side - inset && v >= inset && v <= side - inset &&
            (std::fabs(u - v) < stroke * 1.41f || std::fabs(u + v - side) < stroke * 1.41f))
          return mark;
        return face;
      });
      break;
    }
    case StandIn::Title: {
      // A ribbon the title's words stand on.
      const Color4B fill = WithAlpha(Scale(hue, 0.55f), 200), edge = Lift(hue, 60);
      shade(c, [&](float x, float y) {
        if (!InRounded(x, y, w, h, std::min(h / 2, 10.f))) return kNone;
        return y < 1.5f || y >= h - 1.5f ? edge : fill;
      });
      break;
    }
    case StandIn::Veil:
      break;
    case StandIn::Dot: {
      const float cx = w / 2, cy = h / 2, rad = small / 2;
      shade(c, [&](float x, float y) {
        const float dx = x - cx, dy = y - cy, d2 = dx * dx + dy * dy;
        if (d2 > rad * rad) return kNone;
        return d2 > (rad - 1.5f) * (rad - 1.5f) ? Color4B{250, 220, 200, 255} : Color4B{214, 40, 32, 255};
      });
      break;
    }
    case StandIn::Symbol:
      break;
    case StandIn::Face:
      // The words alone (below): the button or tab under it is the shape. A selected face is
      // framed, so the selection shows without its art.
      if (IsSelectedImage(path)) {
        const Color4B edge{255, 214, 120, 230};
        shade(c, [&](float x, float y) { return EdgeDist(x, y, w, h) < 1.5f ? edge : kNone; });
      }
      break;
    case StandIn::Tab: {
      // The selected tab stands out: lighter, with a golden rim.
      const bool sel = IsSelectedImage(path);
      const Color4B fill = sel ? Lift(hue, 30) : Scale(hue, 0.8f);
      const Color4B light = Lift(fill, 36), rim = sel ? Color4B{236, 196, 110, 255} : Scale(hue, 0.5f);
      const float r = std::clamp(small / 3, 1.f, 10.f);
      shade(c, {{float(sel)}}, [&](float x, float y) {
        if (!InRounded(x, y, w, h, r, true)) return kNone;
        if (!InRounded(x - 1, y, w - 2, h - 1, std::max(0.5f, r - 1), true)) return rim;
        return y >= h - 3 ? light : fill;
      });
      break;
    }
    case StandIn::CheckBox: {
      const float side = small, bx = (w - side) / 2, by = (h - side) / 2;
      const float bw = std::max(1.f, side / 8);
      shade(c, [&](float x, float y) {
        const float u = x - bx, v = y - by;
        if (u < 0 || v < 0 || u >= side || v >= side) return kNone;
        return EdgeDist(u, v, side, side) < bw ? Color4B{206, 206, 214, 255} : Color4B{30, 30, 36, 235};
      });
      break;
    }
    case StandIn::Icon: {
      const float cx = w / 2, cy = h / 2, rad = small / 2;
      const Color4B rim = Scale(hue, 0.55f), shine = Lift(hue, 30);
      shade(c, [&](float x, float y) {
        const float dx = x - cx, dy = y - cy, d2 = dx * dx + dy * dy;
        if (d2 > rad * rad) return kNone;
        if (d2 > (rad - 1.5f) * (rad - 1.5f)) return rim;
        return InEllipse(x, y, cx - rad * 0.3f, cy + rad * 0.35f, rad * 0.3f, rad * 0.2f) ? shine : hue;
      });
      break;
    }
    case StandIn::Cell: {
      const Color4B frame = Lift(hue, 40);
      const float bw = std::max(1.f, small / 20);
      shade(c, [&](float x, float y) {
        const float e = EdgeDist(x, y, w, h);
        if (e < bw) return frame;
        if (e < bw + 1) return kOutline;
        return Color4B{32, 34, 40, 235};
      });
      break;
    }
    case StandIn::Frame: {
      const Color4B frame = Lift(hue, 60);
      const float bw = std::clamp(small / 24, 1.f, 3.f);
      shade(c, [&](float x, float y) { return EdgeDist(x, y, w, h) < bw ? frame : kNone; });
      break;
    }
    case StandIn::Bar: {
      const auto* bar = dynamic_cast<const LoadingBar*>(c.node);
      const float fill_w = bar ? w * bar->getPercent() / 100.f : 0;
      const bool from_right = bar && bar->getDirection() == LoadingBar::Direction::RIGHT;
      const Color4B fill = Scale(hue, 1.15f), top = Lift(fill, 24), edge = Scale(hue, 0.8f);
      shade(c, {{fill_w, float(from_right)}}, [&](float x, float y) {
        if (EdgeDist(x, y, w, h) < 1) return edge;
        const bool filled = from_right ? x >= w - fill_w : x < fill_w;
        if (filled) return y >= h - std::max(1.f, h / 5) ? top : fill;
        return Color4B{24, 24, 28, 230};
      });
      break;
    }
    case StandIn::Panel: {
      // The cap insets of a 9-slice image, in its pixels: a faint line marks where the corners
      // end, so the stretched middle and the fixed corners show as the art would lay them out.
      Rect ins;
      bool scale9 = false;
      if (const auto* s9 = dynamic_cast<const Scale9Sprite*>(c.node)) ins = s9->getCapInsets(), scale9 = true;
      else if (const auto* v = dynamic_cast<const ImageView*>(c.node); v && v->isScale9Enabled())
        ins = v->getCapInsets(), scale9 = true;
      float il = 0, ir = 0, it = 0, ib = 0;
      if (scale9 && t) {
        const float tw = static_cast<float>(t->width), th = static_cast<float>(t->height);
        if (ins.empty()) ins = Rect(tw / 3, th / 3, tw / 3, th / 3);
        il = ins.origin.x, it = ins.origin.y, ir = tw - ins.maxX(), ib = th - ins.maxY();
        // Corners shrink together on a panel smaller than they are, as the 9-slice draw does.
        const float kx = il + ir > w && il + ir > 0 ? w / (il + ir) : 1, ky = it + ib > h && it + ib > 0 ? h / (it + ib) : 1;
        il *= kx, ir *= kx, it *= ky, ib *= ky;
      }
      // Opaque, as a page's background is where its art is: what lies under the page stays hidden.
      const Color4B fill = Scale(hue, 0.6f), border = Lift(hue, 30), guide = WithAlpha(Lift(hue, 50), 60);
      shade(c, {{float(scale9), il, ir, it, ib}}, [&](float x, float y) {
        if (EdgeDist(x, y, w, h) < 1) return border;
        if (scale9 && ((il >= 3 && std::fabs(x - il) < 0.5f) || (ir >= 3 && std::fabs(x - (w - ir)) < 0.5f) ||
                       (ib >= 3 && std::fabs(y - ib) < 0.5f) || (it >= 3 && std::fabs(y - (h - it)) < 0.5f)))
          return guide;
        return fill;
      });
      break;
    }
    case StandIn::EditBox:
      shade(c, [&](float x, float y) {
        const float e = EdgeDist(x, y, w, h);
        if (e < 1) return Color4B{150, 150, 162, 255};
        if (y >= h - 3) return Color4B{8, 8, 10, 240};  // sunk: shaded under the top edge
        return Color4B{18, 18, 22, 240};
      });
      break;
    case StandIn::EffectFrame:
      // An effect without frames of a size of its own (a glow put on a button) is no mark of
      // its own: a marker-sized outline would read as a stray square.
      if (w <= kStandInMarkerSize && h <= kStandInMarkerSize) break;
      shade(c, [&](float x, float y) { return EdgeDist(x, y, w, h) < 1 ? Color4B{255, 255, 255, 40} : kNone; });
      break;
    case StandIn::MainRoleFigure:
    case StandIn::RoleFigure:
    case StandIn::NpcFigure:
    case StandIn::MonsterFigure:
    case StandIn::DropFigure:
      drawFigure(c, kind);
      break;
    case StandIn::Auto:
    case StandIn::Unknown: {
      const Color4B edge = Lift(hue, 30), fill = WithAlpha(Scale(hue, 0.8f), 220);
      shade(c, [&](float x, float y) { return EdgeDist(x, y, w, h) < 1 ? edge : fill; });
      break;
    }
  }
  static thread_local std::string scratch;
  const std::string_view words = TurnedSign(StandInWords(kind, cmd.node, t, cmd.caption, scratch), c.xf);
  if (!words.empty())
    drawWords(c, words, StandInWordsLarge(kind, path));
  if (ShowImageNames() && !c.text.empty() && h >= 12 && w >= 20) {
    // For review: the image's name small in the top-left corner, inside the stand-in.
    static const TextStyle kLabelStyle = [] {
      TextStyle s;
      s.font_size = 9;
      s.h_align = TextHAlign::Left;
      s.v_align = TextVAlign::Top;
      return s;
    }();
    const float x = c.local.origin.x, y = c.local.origin.y;
    DrawCommand label = c;
    label.kind = DrawCommand::Kind::Text;
    label.style = &kLabelStyle;
    label.local = Rect(x + 3, y + 2, w - 6, h - 4);
    label.color = Color4B{220, 220, 230, static_cast<uint8_t>(c.color.a * 200 / 255)};
    const Rect box = c.xf.concat(AffineTransform{1, 0, 0, 1, x, y}).boundsOf(c.local.size);
    label.clip = c.clipped ? c.clip.intersection(box) : box;
    label.clipped = true;
    drawText(label);
  }
}

void SoftwareRenderer::drawWords(const DrawCommand& c, std::string_view words, bool title) {
  static thread_local StandInWordsFit fit;
  fit = FitStandInWords(c.local.size, words, title);
  if (fit.font_size <= 0) return;
  const std::string_view text = fit.text;
  TextStyle style;
  style.font_size = fit.font_size;
  style.h_align = TextHAlign::Center;
  style.v_align = TextVAlign::Center;
  style.shadow = true;
  style.shadow_color = Color4B{0, 0, 0, 170};
  style.shadow_offset = Vec2(1, -1);
  DrawCommand label = c;
  label.kind = DrawCommand::Kind::Text;
  label.style = &style;
  label.text = text;
  label.color = title ? Color4B{255, 224, 150, c.color.a} : Color4B{242, 238, 226, c.color.a};
  const Rect box = c.xf.concat(AffineTransform{1, 0, 0, 1, c.local.origin.x, c.local.origin.y}).boundsOf(c.local.size);
  label.clip = c.clipped ? c.clip.intersection(box) : box;
  label.clipped = true;
  drawText(label);
}

void SoftwareRenderer::drawFigure(const DrawCommand& c, StandIn kind) {
  const float w = c.local.size.width, h = c.local.size.height;
  Color4B body{92, 144, 230, 255};  // other roles
  if (kind == StandIn::MainRoleFigure) body = {238, 198, 84, 255};
  if (kind == StandIn::NpcFigure) body = {84, 208, 174, 255};
  if (kind == StandIn::MonsterFigure) body = {206, 74, 60, 255};
  if (kind == StandIn::DropFigure) body = {196, 134, 240, 255};
  const Color4B head = Lift(body, 24);
  const Color4B shadow{0, 0, 0, 90};
  const float cx = w / 2;
  // A body is centred on its tile: the figure stands on the middle of the area, its feet on the
  // tile's centre, and the name above the area's top sits over its head.
  const float base = h * 0.44f, fh = h - base;
  // Every part is outlined, so the figure stands out on any ground.
  auto part = [&](bool inside, bool inner, Color4B col) { return inside ? (inner ? col : kOutline) : kNone; };
  switch (kind) {
    case StandIn::DropFigure:
      shade(c, [&](float x, float y) {
        const float d = std::fabs(x - cx) / (w / 2) + std::fabs(y - h / 2) / (h / 2);
        if (d > 1) return kNone;
        if (d > 1 - 3.f / std::max(6.f, std::min(w, h))) return kOutline;
        return x < cx && y > h / 2 ? head : body;
      });
      break;
    case StandIn::MonsterFigure: {
      // Heavier than a person: a wide body low down and a broad head sunk into it.
      const float brx = w * 0.46f, bry = fh * 0.3f, bcy = base + fh * 0.36f;
      const float hrx = w * 0.28f, hry = fh * 0.19f, hcy = base + fh * 0.68f;
      shade(c, [&](float x, float y) {
        if (InEllipse(x, y, cx, hcy, hrx - 1.5f, hry - 1.5f)) return head;
        if (InEllipse(x, y, cx, bcy, brx - 1.5f, bry - 1.5f)) return body;
        if (InEllipse(x, y, cx, hcy, hrx, hry) || InEllipse(x, y, cx, bcy, brx, bry)) return kOutline;
        return InEllipse(x, y, cx, base + fh * 0.06f, w * 0.4f, fh * 0.05f) ? shadow : kNone;
      });
      break;
    }
    default: {
      // A person: a round head over a rounded body, on a shadow at the feet.
      const float hr = std::min(w * 0.22f, fh * 0.13f), hcy = base + fh * 0.83f;
      const float bx0 = w * 0.24f, bw = w * 0.52f, by0 = base + fh * 0.08f, bh = fh * 0.6f, br = bw * 0.3f;
      shade(c, [&](float x, float y) {
        const float dx = x - cx, dy = y - hcy, d2 = dx * dx + dy * dy;
        if (d2 <= hr * hr) return part(true, d2 <= (hr - 1.5f) * (hr - 1.5f), head);
        if (InRounded(x - bx0, y - by0, bw, bh, br))
          return part(true, InRounded(x - bx0 - 1.5f, y - by0 - 1.5f, bw - 3, bh - 3, br), body);
        return InEllipse(x, y, cx, base + fh * 0.06f, w * 0.42f, fh * 0.05f) ? shadow : kNone;
      });
      break;
    }
  }
  if (kind == StandIn::DropFigure || !c.node) return;
  // The facing tick: from the middle of the body towards the direction it faces (0 up,
  // clockwise), drawn on the ground plane, so it is flattened upwards and downwards.
  static constexpr float kDirs[8][2] = {{0, 1}, {0.71f, 0.71f}, {1, 0}, {0.71f, -0.71f},
                                        {0, -1}, {-0.71f, -0.71f}, {-1, 0}, {-0.71f, 0.71f}};
  const int dir = c.node->getStandInFacing();
  // Facing the viewer (4, as a window's model display stands) the figure shows its front: a
  // tick down over what lies below it would read as a stray line.
  if (dir == 4) return;
  const float len = w * 0.5f;
  const Vec2 from(c.local.origin.x + cx, c.local.origin.y + base + fh * 0.06f);
  const Vec2 to(from.x + kDirs[dir][0] * len, from.y + kDirs[dir][1] * len * 0.6f);
  DrawCommand tick = c;
  tick.kind = DrawCommand::Kind::Line;
  tick.line_width = 3;
  tick.from = from;
  tick.to = to;
  tick.color = Color4B{kOutline.r, kOutline.g, kOutline.b, c.color.a};
  drawLine(tick);
  tick.line_width = 1;
  tick.color = Color4B{255, 255, 255, c.color.a};
  drawLine(tick);
}
