#pragma once
// The software renderer's pixel loop, shared by its image blit and its stand-ins: every pixel of
// a command's area that its colour function gives a visible colour is blended into the frame.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/render/software_renderer.h"

// `fn(x, y)` is the colour at node-space point (x, y) of the command's area (from its lower left
// corner), given for the centre of each screen pixel the area covers. An upright transform (no
// rotation, the common case) has the same node-space y along a screen row: rows outside the area
// are passed over whole, and a row's pixels are written through one pointer while no mask is in
// force. Node-space points are computed exactly as the general transform gives them (a zero
// term added changes no value), so both roads colour the same pixels the same.
template <class Pixel>
void SoftwareRenderer::eachPixel(const DrawCommand& c, Pixel&& fn) {
  const AffineTransform at = c.xf.concat(AffineTransform{1, 0, 0, 1, c.local.origin.x, c.local.origin.y});
  int x0, y0, x1, y1;
  if (!clipBox(c, at.boundsOf(c.local.size), x0, y0, x1, y1) || !at.invertible()) return;
  const AffineTransform inv = at.inverse();
  const float w = c.local.size.width, h = c.local.size.height;
  if (inv.b != 0 || inv.c != 0) {
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const Vec2 l = inv.apply({x + 0.5f, y + 0.5f});
        if (l.x < 0 || l.y < 0 || l.x >= w || l.y >= h) continue;
        blend(x, y, fn(l.x, l.y));
      }
    return;
  }
  for (int y = y0; y < y1; ++y) {
    const float ly = inv.d * (y + 0.5f) + inv.ty;
    if (ly < 0 || ly >= h) continue;
    if (!masks_.empty()) {
      for (int x = x0; x < x1; ++x) {
        const float lx = inv.a * (x + 0.5f) + inv.tx;
        if (lx < 0 || lx >= w) continue;
        blend(x, y, fn(lx, ly));
      }
      continue;
    }
    uint32_t* p = pixelAt(x0, y);
    for (int x = x0; x < x1; ++x, ++p) {
      const float lx = inv.a * (x + 0.5f) + inv.tx;
      if (lx < 0 || lx >= w) continue;
      BlendInto(p, fn(lx, ly));
    }
  }
}

// The stand-ins' kept pictures: each shape drawn once at the size it is shown on the screen,
// sampled where the pixel loop samples an unscaled shape (at pixel centres), so a stand-in drawn
// from its picture colours the same pixels the same as one drawn shape by shape.
struct SoftwareRenderer::StandInPicture {
  int w = 0, h = 0;
  std::vector<uint32_t> px;  // Color4B words as the frame holds them, rows from the bottom
};
struct SoftwareRenderer::StandInPictures {
  using Picture = StandInPicture;
  struct Hash {
    size_t operator()(const StandInKey& k) const {
      uint64_t h = 1469598103934665603ull;  // FNV-1a over the fields
      auto mix = [&h](const void* p, size_t n) {
        for (size_t i = 0; i < n; ++i) h = (h ^ static_cast<const uint8_t*>(p)[i]) * 1099511628211ull;
      };
      const uint8_t head[6] = {static_cast<uint8_t>(k.kind), k.call, k.hue.r, k.hue.g, k.hue.b, k.hue.a};
      mix(head, sizeof head);
      const float sizes[4] = {k.w, k.h, k.sx, k.sy};
      mix(sizes, sizeof sizes);
      mix(k.state.v, sizeof k.state.v);
      return static_cast<size_t>(h);
    }
  };
  struct Same {
    bool operator()(const StandInKey& a, const StandInKey& b) const {
      if (a.kind != b.kind || a.call != b.call || !(a.hue == b.hue) || a.w != b.w || a.h != b.h || a.sx != b.sx ||
          a.sy != b.sy)
        return false;
      for (int i = 0; i < 6; ++i)
        if (a.state.v[i] != b.state.v[i]) return false;
      return true;
    }
  };
  // A picture larger than this is not kept (a panel over the whole screen is 0.7 M pixels).
  static constexpr float kLargest = 4.f * 1024 * 1024;
  // What all pictures together may hold before they are dropped (32 MB).
  static constexpr size_t kKeptPixels = 8u << 20;
  std::unordered_map<StandInKey, Picture, Hash, Same> kept;
  size_t pixels = 0;
  Picture once;  // a picture too large to keep
};
