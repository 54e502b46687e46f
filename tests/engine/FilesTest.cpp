/*
 * Checks how files are found, read and written, with one temporary folder for the assets and
 * another for what the game writes. Reads go through the search paths and give nothing, plus a
 * message in the log, on failure. Writes take a plain name inside the writable folder, and either
 * replace the file whole or change nothing.
 */
#include "engine/storage/Files.h"

#include <gmock/gmock.h>

#include "support/LogCapture.h"
#include "support/ScopedUmask.h"
#include "support/TempDir.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct FilesTest : testing::Test {
    TempDir assets;
    TempDir home;
    Files files{assets.path(), home.path()};
    LogCapture log;
};

TEST_F(FilesTest, LooksThroughTheSearchPathsInOrderAndThenTheRoot) {
    assets.write("first/a", "first a");
    assets.write("second/a", "second a");
    assets.write("second/b", "second b");
    assets.write("b", "root b");
    assets.write("c", "root c");
    files.setSearchPaths({"first", "second"});

    EXPECT_EQ(files.read("a"), "first a");
    EXPECT_EQ(files.read("b"), "second b");
    EXPECT_EQ(files.read("c"), "root c");
    EXPECT_EQ(files.read(home.write("a", "absolute").string()), "absolute");
    // It is there, but as a folder, and only files count.
    EXPECT_FALSE(files.exists("first"));
}

TEST_F(FilesTest, NamesTheFileThatItCannotRead) {
    // Resizing gives a file one byte over the limit without writing its content.
    std::filesystem::resize_file(assets.write("huge.png", ""), Files::maxFileSize + 1);

    EXPECT_FALSE(files.read("absent.png"));
    EXPECT_FALSE(files.read("huge.png"));
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("absent.png"), HasSubstr("huge.png")));
}

TEST_F(FilesTest, ReplacesAFileWhole) {
    const std::string bytes("a\0b", 3);
    EXPECT_TRUE(files.write("photo", "something longer"));
    // The second content is shorter, so a tail of the first would show.
    EXPECT_TRUE(files.write("photo", bytes));
    EXPECT_EQ(files.read((files.writableFolder() / "photo").string()), bytes);
}

TEST_F(FilesTest, WritesForThePlayerAloneWhateverTheUmask) {
    // With no umask to take permissions away, the narrow ones must come from the code that creates
    // the folder and the file.
    const ScopedUmask openToAll(0);
    const Files pictures(assets.path(), home / "pictures");
    EXPECT_TRUE(pictures.write("photo", "bytes"));
    EXPECT_EQ(std::filesystem::status(home / "pictures").permissions(), std::filesystem::perms::owner_all);
    EXPECT_EQ(std::filesystem::status(home / "pictures/photo").permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    // One missing folder is created, as above, but not its parents.
    const Files nowhere(assets.path(), home / "missing/pictures");
    EXPECT_FALSE(nowhere.write("photo", "bytes"));
    EXPECT_FALSE(std::filesystem::exists(home / "missing"));
}

TEST_F(FilesTest, AFailedWriteLeavesNothingBehind) {
    // An empty name, the parent folder, a null byte, at which a C call would cut the name to "a",
    // a name longer than the usual limit of 255 bytes, and two paths that lead into the assets.
    // That is why both folders are checked.
    for (const std::string& name :
         {std::string(), std::string(".."), std::string("a\0b", 3), std::string(300, 'x'),
          (assets / "a").string(), "../" + (assets.path().filename() / "a").string()}) {
        EXPECT_FALSE(files.write(name, "content")) << name;
    }
    EXPECT_TRUE(std::filesystem::is_empty(home.path()));
    EXPECT_TRUE(std::filesystem::is_empty(assets.path()));
}

}  // namespace
}  // namespace engine
