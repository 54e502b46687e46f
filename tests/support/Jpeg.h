// Real progressive JPEGs, written by the library that most encoders build on.
#pragma once

#include <string>
#include <string_view>

// Of a pattern whose data holds every byte value, and so stuffed zeros too. Restarts come after every
// so many blocks, when asked for.
std::string progressiveJpeg(int side, unsigned restartInterval = 0);

// With scans added before its end, each after `before`: of the first component over every band but
// the first, with no data.
std::string withScans(std::string jpeg, int count, std::string_view before = "");
