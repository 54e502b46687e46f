/*
 * Draws small SVG sheets to images and checks chosen pixels, then checks the messages for broken
 * sheets. The sources are written to a temporary folder first, because readSheet() takes a path
 * and follows links and imports from there to neighbouring files. One drawing has to bring
 * together a style, a gradient and a symbol from several files, so a reference resolved against
 * the wrong file shows as a wrong colour.
 */
#include "pictures/Sheet.h"

#include "Sources.h"
#include "support/TempDir.h"

namespace assets {
namespace {

// Pixels are ARGB with alpha in the top byte, so a fully transparent pixel is 0.
constexpr std::uint32_t clear = 0, red = 0xffff0000, green = 0xff00ff00, blue = 0xff0000ff;

TEST(Sheet, DrawsSharedPartsFromOtherFoldersAndSinksThePressedPicture) {
    const TempDir art;
    art.write("parts/palette.css", ".green { fill: #0f0 }");
    art.write("parts/paints.svg",
              svg(R"(<linearGradient id="paint"><stop stop-color="#f00"/></linearGradient>)"));
    art.write("parts/buttons.svg", svg(R"svg(
        <style>@import url("palette.css"); .pressed .face { transform: translate(0, 4px) }</style>
        <symbol id="button">
          <rect class="face green" width="4" height="4"/>
          <rect x="4" width="4" height="4" fill="url('paints.svg#paint')"/>
        </symbol>)svg"));
    // The sheet has a "paint" of its own, which must not take the place of the other.
    const auto drawings = readSheet(art.write("pictures/hud.svg", svg(R"svg(
        <linearGradient id="paint"><stop stop-color="#00f"/></linearGradient>
        <svg x="500" y="70" width="12" height="8" data-file="Up.png" data-pressed="Down.png">
          <use href="../parts/buttons.svg#button"/>
          <rect x="8" width="4" height="4" fill="url(#paint)"/>
        </svg>)svg")));

    // One svg element gives two drawings, as it names both a data-file and a data-pressed.
    ASSERT_EQ(drawings.size(), 2u);
    EXPECT_EQ(drawings[1].name, "Down.png");
    const Image up = drawings[0].render(), down = drawings[1].render();
    EXPECT_EQ(std::pair(up.width(), up.height()), std::pair(12, 8));
    // Columns 1, 5 and 9 fall in the three squares, each 4 wide. Row 5 lies below them, as they
    // are 4 high.
    EXPECT_THAT((std::array{up.row(1)[1], up.row(1)[5], up.row(1)[9], up.row(5)[1]}),
                testing::ElementsAre(green, red, blue, clear));
    // The pressed face moves down by 4, from rows 0-3 to rows 4-7, so row 1 empties and row 5
    // turns green.
    EXPECT_THAT((std::array{down.row(1)[1], down.row(5)[1]}), testing::ElementsAre(clear, green));
}

TEST(Sheet, NamesTheFileAtFault) {
    const auto picture = [](const std::string& content) {
        return svg(R"(<svg width="4" height="4" data-file="A.png">)" + content + "</svg>");
    };
    const std::pair<std::string, std::string> cases[] = {
        {picture("\n<use href='#lost'/>"), "sheet.svg:2: nothing is called #lost"},
        {picture("<use href='parts.svg#broken'/>"), "parts.svg:1: nothing is called #lost"},
        {picture("<use href='gone.svg#a'/>"), "sheet.svg: refers to a missing file"},
        {picture("<style>@import url(gone.css);</style>"), "sheet.svg: imports a missing file"},
        {picture("\n\n<g>"), "sheet.svg:3:"},
        {svg("<svg width='4' data-file='A.png'/>"), "sheet.svg:1: A.png needs a height"},
    };
    const TempDir art;
    art.write("parts.svg", svg("<use id='broken' href='#lost'/>"));
    for (const auto& [text, message] : cases) {
        const fs::path sheet = art.write("sheet.svg", text);
        EXPECT_THAT([&] { readSheet(sheet); }, failsWith(message));
    }
}

}  // namespace
}  // namespace assets
