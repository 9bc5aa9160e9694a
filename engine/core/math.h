#pragma once

#include <cmath>

namespace engine {

struct Vec2 {
  float x = 0, y = 0;
  friend bool operator==(const Vec2&, const Vec2&) = default;
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  friend bool operator==(const Vec3&, const Vec3&) = default;
};

// Straight (not premultiplied) RGBA, each 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(const Color&, const Color&) = default;
};

// A 2D affine map: (x, y) -> (a x + c y + tx, b x + d y + ty). Drawing and hit
// testing both use it, so a touch lands on exactly what is drawn.
struct Affine2D {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine2D local(const Vec3& position, float rotation_degrees, const Vec3& scale) {
    const float radians = rotation_degrees * 3.14159265358979f / 180.0f;
    const float cs = std::cos(radians), sn = std::sin(radians);
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y};
  }
  Affine2D operator*(const Affine2D& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  float determinant() const { return a * d - b * c; }
  // False for a degenerate map (a zero scale): nothing can be hit then.
  bool invert_point(Vec2 p, Vec2& out) const {
    const float det = determinant();
    if (std::fabs(det) < 1e-12f) return false;
    const float px = p.x - tx, py = p.y - ty;
    out = {(d * px - c * py) / det, (-b * px + a * py) / det};
    return true;
  }
};

}  // namespace engine
