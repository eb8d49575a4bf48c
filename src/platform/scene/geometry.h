#pragma once
// Points, sizes, rectangles, colours and 2D affine transforms of the scene graph. Coordinates
// are y-up with the origin at the bottom-left, in UI units (one unit is one screen point).
#include <cstdint>

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr bool operator==(const Vec2&) const = default;
  float length() const;
  float distance(Vec2 o) const { return (*this - o).length(); }
};

struct Size {
  float width = 0, height = 0;
  constexpr Size() = default;
  constexpr Size(float w, float h) : width(w), height(h) {}
  constexpr bool operator==(const Size&) const = default;
};

struct Rect {
  Vec2 origin;
  Size size;
  constexpr Rect() = default;
  constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
  float minX() const { return origin.x; }
  float minY() const { return origin.y; }
  float maxX() const { return origin.x + size.width; }
  float maxY() const { return origin.y + size.height; }
  // Half-open: the right and top edges are outside.
  bool containsPoint(Vec2 p) const { return p.x >= minX() && p.x < maxX() && p.y >= minY() && p.y < maxY(); }
  bool intersects(const Rect& o) const;
  Rect intersection(const Rect& o) const;
  bool empty() const { return size.width <= 0 || size.height <= 0; }
  constexpr bool operator==(const Rect&) const = default;
};

struct Color3B {
  uint8_t r = 255, g = 255, b = 255;
  constexpr bool operator==(const Color3B&) const = default;
};
struct Color4B {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  constexpr bool operator==(const Color4B&) const = default;
};
inline constexpr Color3B kWhite3B{255, 255, 255};
inline constexpr Color3B kBlack3B{0, 0, 0};

// x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // this * o: o applied first. Inline: the visit concatenates once per node it enters.
  AffineTransform concat(const AffineTransform& o) const {
    AffineTransform r;
    r.a = a * o.a + c * o.b;
    r.b = b * o.a + d * o.b;
    r.c = a * o.c + c * o.d;
    r.d = b * o.c + d * o.d;
    r.tx = a * o.tx + c * o.ty + tx;
    r.ty = b * o.tx + d * o.ty + ty;
    return r;
  }
  // The identity when the transform cannot be inverted (a zero scale).
  AffineTransform inverse() const;
  bool invertible() const;
  // Axis-aligned bounds of the transformed rectangle (0,0)-(w,h).
  Rect boundsOf(Size s) const;
  // Axis-aligned bounds of any transformed rectangle. The common case (scale and move only,
  // nearly every node) inline: each axis on its own, two corners suffice.
  [[gnu::always_inline]] Rect boundsOf(const Rect& r) const {
    if (b != 0 || c != 0) return rotatedBoundsOf(r);
    const float xa = a * r.minX() + tx, xb = a * r.maxX() + tx, ya = d * r.minY() + ty, yb = d * r.maxY() + ty;
    // As std::min / std::max (NaN included), without their header.
    const float x0 = xb < xa ? xb : xa, y0 = yb < ya ? yb : ya;
    return Rect(x0, y0, (xa < xb ? xb : xa) - x0, (ya < yb ? yb : ya) - y0);
  }

 private:
  Rect rotatedBoundsOf(const Rect& r) const;
};
