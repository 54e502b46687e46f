/*
 * Builds projective matrices, listed column by column as glm stores them, and maps points and
 * rectangles through them. Moves, scales and rotations leave the third coordinate at 1; a turn
 * makes it depend on x, and the division in apply then yields the perspective.
 */
#include "engine/scene/Transform.h"

#include <cmath>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

namespace engine {

namespace {
constexpr float eyeDistance = 1050;
}

Transform Transform::translation(Point offset) {
    return Transform({1, 0, 0, 0, 1, 0, offset.x, offset.y, 1});
}

Transform Transform::scaling(float x, float y) {
    return Transform({x, 0, 0, 0, y, 0, 0, 0, 1});
}

Transform Transform::rotation(float degrees) {
    const float sine = std::sin(glm::radians(degrees));
    const float cosine = std::cos(glm::radians(degrees));
    // At 90 degrees (1, 0) goes to (0, -1), which is clockwise with y pointing up.
    return Transform({cosine, -sine, 0, sine, cosine, 0, 0, 0, 1});
}

// At 60 degrees (100, 0) gets x = 50 and a third coordinate of about 1.082, so it lands near 46.2,
// while (-100, 0) lands near -54.5.
Transform Transform::turn(float degrees) {
    const float angle = glm::radians(std::fmod(degrees, 360.f));
    return Transform({std::cos(angle), 0, std::sin(angle) / eyeDistance, 0, 1, 0, 0, 0, 1});
}

Transform Transform::inverse() const {
    return Transform(glm::inverse(matrix_));
}

Point Transform::apply(Point point) const {
    const glm::vec3 projected = project(point);
    return {projected.x / projected.z, projected.y / projected.z};
}

Rect Transform::apply(const Rect& rect) const {
    // Any corner can become the outermost one after a rotation, so all four are mapped.
    const Point a = apply(rect.at(0, 0));
    const Point b = apply(rect.at(1, 0));
    const Point c = apply(rect.at(0, 1));
    const Point d = apply(rect.at(1, 1));
    const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
    const auto [bottom, top] = std::minmax({a.y, b.y, c.y, d.y});
    return {left, bottom, right - left, top - bottom};
}

bool Transform::isUpright() const {
    return matrix_[0][1] == 0 && matrix_[1][0] == 0 && matrix_[0][2] == 0 && matrix_[1][2] == 0;
}

}  // namespace engine
