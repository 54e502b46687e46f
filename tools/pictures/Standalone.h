#pragma once

#include "pictures/SvgFiles.h"

namespace assets {

// One nested <svg> of a sheet as a document that needs no other file, since the renderer opens none
// outside a document's folder. It holds only the definitions that the picture reaches, so its text
// changes just when the picture may have.
std::string standaloneSvg(const SvgFiles& files, pugi::xml_node picture, bool pressed);

}  // namespace assets
