/*
 * Supplies small value types for vectors, colours and rectangles, with free functions that
 * measure, clamp, interpolate and step them. The types hold plain floats and own nothing, so they
 * are passed by value and operators return new values, apart from the compound assignments, which
 * write back to their left side. Vector2 and Vector3 convert into each other implicitly, so planar
 * code accepts positions with depth: z is lost one way and becomes 0 the other. The Lerp overloads
 * rely on Clamp01 to keep their result between the two ends.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

inline constexpr float kPi = 3.14159265358979323846f;
// Multiply by this before calling std::sin or std::cos, which take radians: 90 degrees becomes
// about 1.5708.
inline constexpr float Deg2Rad = kPi / 180.0f;
inline constexpr float Rad2Deg = 180.0f / kPi;

struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

  static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
  static constexpr Vector2 One() { return {1.0f, 1.0f}; }
  static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
  static constexpr Vector2 Right() { return {1.0f, 0.0f}; }

  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vector2& operator+=(Vector2 o) { return *this = *this + o; }
  constexpr Vector2& operator-=(Vector2 o) { return *this = *this - o; }
  constexpr Vector2& operator*=(float s) { return *this = *this * s; }
  // Compares the components exactly, with no tolerance, so two results that differ by rounding are
  // unequal.
  constexpr bool operator==(const Vector2&) const = default;

  float Magnitude() const { return std::sqrt(x * x + y * y); }
  // Saves the square root when lengths are only compared; the other side must then be squared too,
  // as in SqrMagnitude() <= r * r.
  constexpr float SqrMagnitude() const { return x * x + y * y; }
  // The unit vector in the same direction; zero for a (near) zero vector.
  Vector2 Normalized() const {
    float m = Magnitude();
    return m > 1e-5f ? *this / m : Zero();
  }
};

constexpr Vector2 operator*(float s, Vector2 v) {
  return v * s;
}

struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
  // A point of the plane at depth 0.
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}  // NOLINT(google-explicit-constructor)

  static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }

  // Drops the depth.
  constexpr operator Vector2() const { return {x, y}; }  // NOLINT(google-explicit-constructor)
  constexpr Vector2 XY() const { return {x, y}; }

  // The left operand picks the result type: a Vector3 plus a Vector2 keeps its depth, while a
  // Vector2 plus a Vector3 drops it.
  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vector3& operator+=(Vector3 o) { return *this = *this + o; }
  constexpr Vector3& operator-=(Vector3 o) { return *this = *this - o; }
  constexpr Vector3& operator*=(float s) { return *this = *this * s; }
  constexpr bool operator==(const Vector3&) const = default;

  float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
  Vector3 Normalized() const {
    float m = Magnitude();
    // Lengths up to 0.00001 give zero instead of a division by almost nothing, so callers must
    // expect a result that is not of unit length.
    return m > 1e-5f ? *this / m : Zero();
  }
};

constexpr Vector3 operator*(float s, Vector3 v) {
  return v * s;
}

inline float Distance(Vector2 a, Vector2 b) {
  return (a - b).Magnitude();
}
// Depth counts here. For the distance in the plane pass XY() of both points; a call that mixes
// Vector2 and Vector3 is ambiguous and does not compile.
inline float Distance(Vector3 a, Vector3 b) {
  return (a - b).Magnitude();
}
inline float Magnitude(Vector2 v) {
  return v.Magnitude();
}
inline float Magnitude(Vector3 v) {
  return v.Magnitude();
}
inline Vector2 Normalized(Vector2 v) {
  return v.Normalized();
}
inline Vector3 Normalized(Vector3 v) {
  return v.Normalized();
}
constexpr float Dot(Vector2 a, Vector2 b) {
  return a.x * b.x + a.y * b.y;
}

// Colour with float channels 0..1.
struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
  // 0xRRGGBB (opaque) or, with `hasAlpha`, 0xRRGGBBAA.
  static constexpr Color Hex(std::uint32_t rgb, bool hasAlpha = false) {
    // Moves an opaque colour into the RRGGBBAA layout so that one unpacking serves both forms:
    // 0xFF8000 becomes 0xFF8000FF, which gives red 1, green 128/255 (about 0.502), blue 0 and
    // alpha 1.
    if (!hasAlpha) rgb = (rgb << 8) | 0xFFu;
    return {float((rgb >> 24) & 0xFF) / 255.0f, float((rgb >> 16) & 0xFF) / 255.0f,
            float((rgb >> 8) & 0xFF) / 255.0f, float(rgb & 0xFF) / 255.0f};
  }

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color Red() { return {1, 0, 0, 1}; }
  static constexpr Color Green() { return {0, 1, 0, 1}; }
  static constexpr Color Blue() { return {0, 0, 1, 1}; }
  static constexpr Color Yellow() { return {1, 0.92f, 0.016f, 1}; }
  static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // Tints channel by channel, alpha included: white leaves the other colour as it is, and two
  // alphas of 0.5 give 0.25. Channels are not clamped.
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr bool operator==(const Color&) const = default;
};

// Axis-aligned rectangle: (x, y) is the corner with the smallest coordinates.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float w = 0.0f;
  float h = 0.0f;

  constexpr Vector2 Center() const { return {x + w * 0.5f, y + h * 0.5f}; }
  constexpr bool Contains(Vector2 p) const {
    // All four edges belong to the rectangle, so a point on the border shared by two neighbours is
    // in both. A negative w or h makes this false for every point.
    return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h;
  }
  constexpr bool Overlaps(const Rect& o) const {
    // Strict comparisons: rectangles that merely touch do not overlap. With x 0..1 and x 1..2 the
    // test 1 < 1 fails, although Contains accepts x = 1 for both.
    return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
  }
  constexpr bool operator==(const Rect&) const = default;
};

constexpr float Clamp(float v, float lo, float hi) {
  // Expects lo <= hi. The lower bound is tested first, so with swapped bounds a value below lo
  // still gives lo.
  return v < lo ? lo : (v > hi ? hi : v);
}
constexpr int Clamp(int v, int lo, int hi) {
  return v < lo ? lo : (v > hi ? hi : v);
}
constexpr float Clamp01(float v) {
  return Clamp(v, 0.0f, 1.0f);
}

// Interpolation with t clamped to 0..1.
constexpr float Lerp(float a, float b, float t) {
  // From 10 to 20, t = 0.25 gives 12.5 and t = 2 gives 20, not 30.
  return a + (b - a) * Clamp01(t);
}
constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
  return a + (b - a) * Clamp01(t);
}
constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
  return a + (b - a) * Clamp01(t);
}
constexpr Color Lerp(Color a, Color b, float t) {
  // Clamped once here for the four channels; alpha is blended like the colours.
  t = Clamp01(t);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

// Steps `current` towards `target` by at most `maxDelta`, never overshooting.
constexpr float MoveTowards(float current, float target, float maxDelta) {
  // Checking the difference in both directions covers a target above or below without an absolute
  // value. Repeated steps of 3 from 0 to 10 give 3, 6, 9 and then exactly 10, so callers may test
  // for arrival with ==.
  if (target - current <= maxDelta && current - target <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}
inline Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDelta) {
  Vector2 d = target - current;
  float m = d.Magnitude();
  // The test for zero matters only when maxDelta is negative; it keeps the division below from
  // dividing by zero.
  if (m <= maxDelta || m == 0.0f) return target;
  // d / m is the unit direction, so maxDelta limits the length of the step and not each axis: from
  // (0, 0) towards (3, 4) with maxDelta 1 the result is (0.6, 0.8).
  return current + d / m * maxDelta;
}
inline Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
  Vector3 d = target - current;
  float m = d.Magnitude();
  if (m <= maxDelta || m == 0.0f) return target;
  return current + d / m * maxDelta;
}

// The shortest signed difference between two angles in degrees, in (-180, 180].
inline float DeltaAngle(float from, float to) {
  // fmod keeps the sign of its first argument and stays within -360..360 exclusive, so one
  // correction by a full turn is enough. From 350 to 10 the difference is -340, which becomes 20;
  // a half turn either way gives 180.
  float d = std::fmod(to - from, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d <= -180.0f) d += 360.0f;
  return d;
}

}  // namespace engine
