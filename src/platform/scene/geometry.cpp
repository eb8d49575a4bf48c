/*
 * Does the out-of-line arithmetic for vectors, rectangles and affine transforms, with no state
 * beyond the values themselves.
 */
#include "platform/scene/geometry.h"

#include <algorithm>
#include <cmath>

float Vec2::length() const { return std::sqrt(x * x + y * y); }

bool Rect::intersects(const Rect& o) const {
  // Strict comparisons: rectangles that only share an edge, such as x 0..10 and 10..20, do not
  // intersect.
  return minX() < o.maxX() && o.minX() < maxX() && minY() < o.maxY() && o.minY() < maxY();
}

Rect Rect::intersection(const Rect& o) const {
  float x0 = std::max(minX(), o.minX()), y0 = std::max(minY(), o.minY());
  float x1 = std::min(maxX(), o.maxX()), y1 = std::min(maxY(), o.maxY());
  if (x1 <= x0 || y1 <= y0) return Rect(x0, y0, 0, 0);
  return Rect(x0, y0, x1 - x0, y1 - y0);
}

bool AffineTransform::invertible() const { return std::fabs(a * d - b * c) > 1e-12f; }

AffineTransform AffineTransform::inverse() const {
  float det = a * d - b * c;
  // The same limit as invertible(), so a uniform scale below about 1e-6 also yields the identity.
  if (std::fabs(det) <= 1e-12f) return {};
  AffineTransform r;
  r.a = d / det;
  r.b = -b / det;
  r.c = -c / det;
  r.d = a / det;
  // Undoes the move in the scaled space: with scale 2 and tx 10, tx becomes -5, so x = 10 maps
  // back to 0.
  r.tx = (c * ty - d * tx) / det;
  r.ty = (b * tx - a * ty) / det;
  return r;
}

Rect AffineTransform::boundsOf(Size s) const { return boundsOf(Rect(0, 0, s.width, s.height)); }

// Under rotation or skew any corner can be the extreme one, so all four are tested: a quarter turn
// takes (0,0)-(4,2) to x -2..0, y 0..4.
Rect AffineTransform::rotatedBoundsOf(const Rect& r) const {
  const float x0r = r.minX(), y0r = r.minY(), x1r = r.maxX(), y1r = r.maxY();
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
