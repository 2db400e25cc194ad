/*
 * Arithmetic on points, rectangles and affine transforms, all by value. Empty rectangles are
 * handled apart, so that their position does not leak into a result.
 */
#include "platform/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pellimo {

double distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

Rect Rect::united(const Rect& other) const {
    if (empty()) return other;
    if (other.empty()) return *this;
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Rect Rect::intersected(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    // For rectangles that lie apart the width or height comes out negative, which counts as empty.
    const Rect common{left, top, std::min(right(), other.right()) - left,
                      std::min(bottom(), other.bottom()) - top};
    return common.empty() ? Rect{} : common;
}

Rect Rect::roundedOut() const {
    if (empty()) return {};
    const double left = std::floor(x);
    const double top = std::floor(y);
    return {left, top, std::ceil(right()) - left, std::ceil(bottom()) - top};
}

Matrix Matrix::rotation(double degrees) {
    if (degrees == 0) return {};
    const double radians = degrees * std::numbers::pi / 180;
    const double cos = std::cos(radians);
    const double sin = std::sin(radians);
    return {cos, sin, -sin, cos, 0, 0};
}

Matrix Matrix::operator*(const Matrix& inner) const {
    // The inner translation passes through this whole transform: scaling by 2 after a move by 5
    // gives a `tx` of 10.
    const Point origin = apply(Point{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

// The two edges from the corner span the box, and a negative component moves its left or top side.
// Turned by 90 degrees, a 10 by 4 rectangle at the origin gives about x -4, y 0, width 4, height
// 10.
Rect Matrix::apply(const Rect& rect) const {
    if (rect.empty()) return {};
    const Point corner = apply(Point{rect.x, rect.y});
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

bool Matrix::invertible() const {
    constexpr double kSmallestDeterminant = 1e-9;
    // The absolute value lets mirrored transforms pass, since their determinant is negative.
    return std::abs(a * d - b * c) > kSmallestDeterminant;
}

Matrix Matrix::inverted() const {
    if (!invertible()) return {};
    const double det = a * d - b * c;
    // The check above keeps `det` away from zero. For a scale of 2 and a `tx` of 10, the inverse
    // has a scale of 0.5 and a `tx` of -20 / 4 = -5.
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

double Matrix::largestScale() const {
    // Compares the lengths of the transformed unit axes, so a rotation alone gives 1.
    return std::sqrt(std::max(a * a + b * b, c * c + d * d));
}

}  // namespace pellimo
