#pragma once

#include "common/Files.h"

namespace assets {

// Writes a contact sheet for each sheet of pictures and a film strip for each rig.
void writeGallery(const fs::path& art, const fs::path& folder);

}  // namespace assets
