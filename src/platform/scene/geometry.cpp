#include "platform/scene/geometry.h"

#include <algorithm>
#include <cmath>

float Vec2::length() const { return std::sqrt(x * x + y * y); }

bool Rect::intersects(const Rect& o) const {
  return minX() < o.maxX() && o.minX() < maxX() && minY() < o.maxY() && o.minY() < maxY();
}

Rect Rect::intersection(const Rect& o) const {
  float x0 = std::max(minX(), o.minX()), y0 = std::max(minY(), o.minY());
  float x1 = std::min(maxX(), o.maxX()), y1 = std::min(maxY(), o.maxY());
  if (x1 <= x0 || y1 <= y0) return Rect(x0, y0, 0, 0);
  return Rect(x0, y0, x1 - x0, y1 - y0);
}

AffineTransform AffineTransform::concat(const AffineTransform& o) const {
  AffineTransform r;
  r.a = a * o.a + c * o.b;
  r.b = b * o.a + d * o.b;
  r.c = a * o.c + c * o.d;
  r.d = b * o.c + d * o.d;
  r.tx = a * o.tx + c * o.ty + tx;
  r.ty = b * o.tx + d * o.ty + ty;
  return r;
}

bool AffineTransform::invertible() const { return std::fabs(a * d - b * c) > 1e-12f; }

AffineTransform AffineTransform::inverse() const {
  float det = a * d - b * c;
  if (std::fabs(det) <= 1e-12f) return {};
  AffineTransform r;
  r.a = d / det;
  r.b = -b / det;
  r.c = -c / det;
  r.d = a / det;
  r.tx = (c * ty - d * tx) / det;
  r.ty = (b * tx - a * ty) / det;
  return r;
}

Rect AffineTransform::boundsOf(Size s) const { return boundsOf(Rect(0, 0, s.width, s.height)); }

Rect AffineTransform::boundsOf(const Rect& r) const {
  const float x0r = r.minX(), y0r = r.minY(), x1r = r.maxX(), y1r = r.maxY();
  if (b == 0 && c == 0) {
    // Scale and move only (nearly every node): each axis on its own, two corners suffice.
    const float xa = a * x0r + tx, xb = a * x1r + tx, ya = d * y0r + ty, yb = d * y1r + ty;
    const float x0 = std::min(xa, xb), y0 = std::min(ya, yb);
    return Rect(x0, y0, std::max(xa, xb) - x0, std::max(ya, yb) - y0);
  }
  Vec2 p[4] = {apply({x0r, y0r}), apply({x1r, y0r}), apply({x0r, y1r}), apply({x1r, y1r})};
  float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
  for (auto& q : p) {
    x0 = std::min(x0, q.x);
    x1 = std::max(x1, q.x);
    y0 = std::min(y0, q.y);
    y1 = std::max(y1, q.y);
  }
  return Rect(x0, y0, x1 - x0, y1 - y0);
}
