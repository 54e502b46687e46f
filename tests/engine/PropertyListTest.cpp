/*
 * Parses small property lists and reads them through Value. Parsing is strict and reading is
 * lenient: one bad element makes the whole list null and sets the error, while a lookup that
 * misses or finds another type yields a null or a fallback. The last test goes through Files and
 * the log instead of a string.
 */
#include "engine/storage/PropertyList.h"

#include <gmock/gmock.h>

#include <climits>

#include "engine/storage/Files.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace engine {
namespace {

constexpr std::string_view sample = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
    <key>levels</key>
    <array>
        <!-- The first one is slow. -->
        <dict><key>speed</key><real> 1.75 </real><key>bombs</key><true/></dict>
        <dict><key>speed</key><integer>-2</integer><key>bombs</key><false/></dict>
    </array>
    <key>tip</key><string>Cans &amp; <![CDATA[<jars>]]></string>
    <key>blank</key><string> </string>
    <key>huge</key><real>1e300</real>
</dict>
</plist>)";

TEST(PropertyList, ReadsEveryType) {
    const Value list = parsePropertyList(sample);

    EXPECT_EQ(list["levels"].size(), 2);
    EXPECT_EQ(list["levels"][0]["speed"].asFloat(), 1.75f);
    EXPECT_EQ(list["levels"][1]["speed"].asInt(), -2);
    EXPECT_EQ(list["levels"][1]["speed"].asFloat(), -2.0f);
    EXPECT_TRUE(list["levels"][0]["bombs"].asBool());
    // The fallback true shows that the false was really read and not taken for missing.
    EXPECT_FALSE(list["levels"][1]["bombs"].asBool(true));
    EXPECT_EQ(list["tip"].asString(), "Cans & <jars>");
    EXPECT_EQ(list["blank"].asString(), " ");
}

TEST(PropertyList, NoAccessFails) {
    const Value list = parsePropertyList(sample);

    // Looking something up in a null gives a null again, so a chain of any depth needs no checks
    // on the way.
    EXPECT_TRUE(list["absent"][3]["deeper"].isNull());
    EXPECT_TRUE(list["levels"][2].isNull());
    EXPECT_TRUE(list["levels"][-1].isNull());
    EXPECT_EQ(list["tip"].asInt(7), 7);
    EXPECT_EQ(list["levels"].asString(), "");
    // 1e300 does not fit an int, so it is clamped to the largest one.
    EXPECT_EQ(list["huge"].asInt(), INT_MAX);
}

TEST(PropertyList, OneBadValueSpoilsTheWholeList) {
    std::string deep;
    // A parser that recursed without a limit would run out of stack at this depth. The tags are
    // balanced, so the depth itself is the fault.
    for (int i = 0; i < 100'000; ++i) deep += "<array>";
    for (int i = 0; i < 100'000; ++i) deep += "</array>";

    // 4294967296 is 2 to the 32nd, which would wrap to 0 if cut to 32 bits.
    for (const std::string bad :
         {"<dict>", "<dict><key>a</key></dict>", "<dict><true/><true/></dict>", "<integer>1.5</integer>",
          "<integer>4294967296</integer>", "<integer/>", "<real>nan</real>", "<colour/>", deep.c_str()}) {
        std::string error;
        // The good element in front must not survive as a partial list.
        const Value list = parsePropertyList("<plist><array><true/>" + bad + "</array></plist>", &error);
        EXPECT_TRUE(list.isNull()) << bad.substr(0, 40);
        EXPECT_NE(error, "");
    }
}

TEST(PropertyList, LoadingNamesADamagedFile) {
    const TempDir assets;
    assets.write("whole.plist", sample);
    assets.write("cut.plist", sample.substr(0, sample.size() / 2));
    const Files files(assets.path(), assets.path());
    LogCapture log;

    EXPECT_TRUE(loadPropertyList(files, "whole.plist").isDictionary());
    EXPECT_TRUE(loadPropertyList(files, "cut.plist").isNull());
    // The single entry also proves that the whole file logged no error.
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("cut.plist")));
}

}  // namespace
}  // namespace engine
