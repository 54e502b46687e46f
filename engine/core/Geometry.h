// Points, sizes and rectangles in design units, with y pointing up.
#pragma once

#include <algorithm>
#include <type_traits>

namespace engine {

// Layout formulas mix whole numbers, floats and doubles freely, so the constructors take them all.
template <class T>
concept Number = std::is_arithmetic_v<T>;

struct Point {
    float x = 0;
    float y = 0;

    constexpr Point() = default;
    // Each argument has its own type, so an int and a double can be mixed; the casts keep braces
    // from rejecting the narrowing to float.
    constexpr Point(Number auto x, Number auto y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    // Exact, with no tolerance: results of different arithmetic may differ in the last bit.
    friend constexpr bool operator==(Point, Point) = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point point, float factor) {
        return {point.x * factor, point.y * factor};
    }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto width, Number auto height)
        : width(static_cast<float>(width)), height(static_cast<float>(height)) {}

    friend constexpr bool operator==(Size, Size) = default;
    // Each axis has its own factor: 100 by 40 scaled by (0.5, 2) gives 50 by 80.
    constexpr Size scaled(double across, double up) const { return {width * across, height * up}; }
};

// The origin is the lower left corner, as y points up. The tests below expect sizes that are not
// negative; nothing here enforces that.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(Number auto x, Number auto y, Number auto width, Number auto height)
        : Rect(Point(x, y), Size(width, height)) {}
    constexpr Rect(Point origin, Size size)
        : x(origin.x), y(origin.y), width(size.width), height(size.height) {}

    friend constexpr bool operator==(const Rect&, const Rect&) = default;

    constexpr Point origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    // A rectangle with no area can still contain points on its edge, so this does not follow from
    // contains().
    constexpr bool empty() const { return width <= 0 || height <= 0; }

    // The point at the given fractions of the width and the height.
    constexpr Point at(double across, double up) const { return {x + width * across, y + height * up}; }
    constexpr Point centre() const { return at(0.5, 0.5); }

    // Edges count as inside, in both tests.
    constexpr bool contains(Point p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
    // Rectangles that only touch do intersect, though their overlap() is then empty: x from 0 to
    // 10 meets x from 10 to 20 with a width of 0.
    constexpr bool intersects(const Rect& other) const {
        return x <= other.right() && other.x <= right() && y <= other.top() && other.y <= top();
    }

    // Takes the larger of the low edges and the smaller of the high ones: 0..10 and 6..16 share
    // 6..10, a width of 4.
    constexpr Rect overlap(const Rect& other) const {
        const Point low{std::max(x, other.x), std::max(y, other.y)};
        const Point high{std::min(right(), other.right()), std::min(top(), other.top())};
        // Apart, the edges cross: 0..10 and 15..20 give low 15 and high 10, and the width of -5
        // becomes 0. The origin then stays at 15, outside the first rectangle, so check empty()
        // before using it.
        return {low, Size(std::max(high.x - low.x, 0.f), std::max(high.y - low.y, 0.f))};
    }
};

}  // namespace engine
