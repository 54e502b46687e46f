#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/skeleton/SkeletonData.h"

namespace engine {

// A .skel file is the signature "GVSK" and a version byte, then the fields of SkeletonData in their
// order, little-endian: 32-bit floats and indices, byte-sized enumerations, and a 32-bit count
// before each string and list.
std::string writeSkeleton(const SkeletonData& skeleton);

// Empty unless the bytes are a whole skeleton that is safe to pose: every index in range,
// every number finite, every timeline in order.
std::optional<SkeletonData> readSkeleton(std::string_view bytes);

}  // namespace engine
