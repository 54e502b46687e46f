/*
 * Finds files through an ordered list of folders, reads them whole and replaces files in one
 * writable folder. Reading and writing share transferAll, which leaves the reason for a failure in
 * errno. That value has to last until the message is made, so no other system call may come
 * between.
 */
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/storage/FileDescriptor.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Fixes a folder against the working directory of the moment, so that a later change of directory
// does not move it.
fs::path madeAbsolute(const fs::path& path) {
    std::error_code ignored;
    return fs::absolute(path, ignored);
}

// Repeats a read or a write, which may each stop short, until all the bytes have gone through.
template <class Transfer, class Byte>
bool transferAll(Transfer transfer, const FileDescriptor& file, Byte* bytes, std::size_t size) {
    for (std::size_t done = 0; done < size;) {
        // A call interrupted by a signal is made again from the same offset.
        const ssize_t count = transfer(file.get(), bytes + done, size - done);
        if (count > 0) {
            done += static_cast<std::size_t>(count);
        } else if (count == 0) {
            // A count of zero sets no errno, as when a file has shrunk since it was measured, so a
            // reason is supplied for the message.
            errno = EIO;
            return false;
        } else if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

bool isPlainFileName(std::string_view name) {
    // System calls end a name at a null byte, so a name holding one would reach a different file.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

}  // namespace

Files::Files(const fs::path& assetRoot, const fs::path& writableFolder)
    : assetRoot_(madeAbsolute(assetRoot)),
      writableFolder_(madeAbsolute(writableFolder)),
      searchFolders_{assetRoot_} {}

void Files::setSearchPaths(const std::vector<std::string>& folders) {
    searchFolders_.clear();
    for (const std::string& folder : folders) searchFolders_.push_back(assetRoot_ / folder);
    searchFolders_.push_back(assetRoot_);
}

fs::path Files::fullPath(std::string_view name) const {
    for (const fs::path& folder : searchFolders_) {
        fs::path path = folder / name;  // An absolute name replaces the folder.
        std::error_code ignored;
        // A folder, or a path that cannot be examined, counts as not found, and the search goes
        // on.
        if (fs::is_regular_file(path, ignored)) return path;
    }
    return {};
}

std::optional<std::string> Files::read(std::string_view name) const {
    const auto fail = [name](std::string_view reason) {
        logError("cannot read \"{}\": {}", name, reason);
        return std::nullopt;
    };
    const fs::path path = fullPath(name);
    if (path.empty()) return fail("no such file");

    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat status = {};
    // Asking the open descriptor, not the path, gives the size of the very file being read.
    if (!file || fstat(file.get(), &status) != 0) return fail(lastSystemError());
    const auto size = static_cast<std::size_t>(status.st_size);
    if (size > maxFileSize) return fail("the file is too large");

    std::string content(size, '\0');
    if (!transferAll(::read, file, content.data(), size)) return fail(lastSystemError());
    return content;
}

bool Files::write(std::string_view name, std::string_view content) const {
    if (!isPlainFileName(name)) {
        logError("cannot write \"{}\": not a plain file name", name);
        return false;
    }
    // Made for the player alone, whatever the umask. A folder that cannot be made shows as a failed write.
    mkdir(writableFolder_.c_str(), S_IRWXU);
    // The content is gathered under another name, and renaming is atomic.
    std::string draft = writableFolder_ / ".draft-XXXXXX";
    // mkostemp writes the name it chose into draft and opens the file for its owner alone. The
    // draft lies in the target's folder because rename cannot cross file systems.
    const FileDescriptor file(mkostemp(draft.data(), O_CLOEXEC));
    if (file && transferAll(::write, file, content.data(), content.size()) &&
        std::rename(draft.c_str(), (writableFolder_ / name).c_str()) == 0) {
        return true;
    }
    // Logged before unlink, which could overwrite errno.
    logError("cannot write \"{}\": {}", name, lastSystemError());
    if (file) unlink(draft.c_str());
    return false;
}

}  // namespace engine
