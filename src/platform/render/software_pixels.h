#pragma once
// The software renderer's pixel loop, shared by its image blit and its stand-ins: every pixel of
// a command's area that its colour function gives a visible colour is blended into the frame.
#include <cstddef>
#include <cstdint>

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
