/*
 * Renders pictures for looking over the art: a contact sheet for each SVG file and a film strip
 * for each rig, the strips in parallel. The prefix keeps a sheet and a strip of the same name
 * apart.
 */
#include "tree/Gallery.h"

#include "common/Parallel.h"
#include "pictures/ContactSheet.h"
#include "rigs/FilmStrip.h"

namespace assets {

void writeGallery(const fs::path& art, const fs::path& folder) {
    const auto write = [&](const std::string& kind, const fs::path& source, const Image& image) {
        writeFile(folder / (kind + "-" + source.stem().string() + ".png"), image.toPng());
    };
    for (const fs::path& sheet : filesBelow(art / "pictures", ".svg")) {
        write("sheet", sheet, contactSheet({sheet}));
    }

    const std::vector<fs::path> rigs = filesBelow(art / "rigs", ".rig");
    throwIfAny(tryInParallel(
        rigs.size(), [&](std::size_t i) { write("strip", rigs[i], filmStrip(readRig(rigs[i]), {})); }));
}

}  // namespace assets
