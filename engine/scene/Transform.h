// A map from one plane to another. It is projective, so that it can also hold a turn about the
// vertical axis as the eye sees it.
#pragma once

#include <glm/mat3x3.hpp>

#include "engine/core/Geometry.h"

namespace engine {

class Transform {
public:
    Transform() = default;

    static Transform translation(Point offset);
    static Transform scaling(float x, float y);
    // Degrees, clockwise.
    static Transform rotation(float degrees);
    // Degrees; a positive turn sends the right side away from the eye.
    static Transform turn(float degrees);

    // First the right-hand transform, then the left-hand one.
    friend Transform operator*(const Transform& a, const Transform& b) {
        return Transform(a.matrix_ * b.matrix_);
    }
    Transform inverse() const;

    // x and y before their division by the third coordinate.
    glm::vec3 project(Point point) const { return matrix_ * glm::vec3(point.x, point.y, 1); }
    Point apply(Point point) const;
    // The upright box around the mapped rectangle.
    Rect apply(const Rect& rect) const;

    // Whether it maps upright rectangles to upright rectangles.
    bool isUpright() const;

private:
    explicit Transform(const glm::mat3& matrix) : matrix_(matrix) {}

    glm::mat3 matrix_{1};
};

}  // namespace engine
