#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vw {

/// The design screen. Its origin is the top left corner and y grows downward.
inline constexpr double screenWidth = 320;
inline constexpr double screenHeight = 480;
inline constexpr int framesPerSecond = 30;

constexpr double toRadians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

constexpr double toDegrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

struct Point {
    double x = 0;
    double y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    friend constexpr bool operator==(Point, Point) = default;
};

inline double distance(Point a, Point b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
}

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
    constexpr bool empty() const { return width <= 0 && height <= 0; }
    constexpr bool contains(Point p) const {
        return p.x >= x && p.x <= right() && p.y >= y && p.y <= bottom();
    }
    constexpr bool overlaps(const Rect& other) const {
        return x <= other.right() && other.x <= right() && y <= other.bottom() && other.y <= bottom();
    }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

inline constexpr Rect screenRect{0, 0, screenWidth, screenHeight};

/// The nearest point on the screen.
constexpr Point keptOnScreen(Point at) {
    return {std::clamp(at.x, 0.0, screenWidth), std::clamp(at.y, 0.0, screenHeight)};
}

/// The smallest box that holds both. An empty box adds nothing.
constexpr Rect unite(const Rect& a, const Rect& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    const double x = std::min(a.x, b.x);
    const double y = std::min(a.y, b.y);
    return {x, y, std::max(a.right(), b.right()) - x, std::max(a.bottom(), b.bottom()) - y};
}

/// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// The smallest upright box that holds the mapped box.
    constexpr Rect enclose(const Rect& box) const {
        const Point corner = apply(Point{box.x, box.y});
        const Point across{a * box.width, b * box.width};
        const Point down{c * box.height, d * box.height};
        return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
                corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0),
                std::max(across.x, -across.x) + std::max(down.x, -down.x),
                std::max(across.y, -across.y) + std::max(down.y, -down.y)};
    }

    /// 0 for a map that flattens the plane, which cannot be undone.
    constexpr double determinant() const { return a * d - b * c; }

    /// The point that is mapped to `p`.
    constexpr Point undo(Point p) const {
        const Point shifted{p.x - tx, p.y - ty};
        return {(d * shifted.x - c * shifted.y) / determinant(),
                (a * shifted.y - b * shifted.x) / determinant()};
    }

    /// `outer * inner` applies `inner` first.
    friend constexpr Matrix operator*(const Matrix& outer, const Matrix& inner) {
        const Point shift = outer.apply({inner.tx, inner.ty});
        return {outer.a * inner.a + outer.c * inner.b,
                outer.b * inner.a + outer.d * inner.b,
                outer.a * inner.c + outer.c * inner.d,
                outer.b * inner.c + outer.d * inner.d,
                shift.x,
                shift.y};
    }
};

} // namespace vw
