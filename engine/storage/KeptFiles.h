#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/Files.h"
#include "engine/storage/KeyValueStore.h"

namespace engine {

// The files that the game keeps in the writable folder for itself, such as the pictures that it
// downloads. That folder may be one that the player had already, holding files of their own under any
// names, so the store records which of them the game wrote: it replaces and removes no other.
//
// Files that the game wrote before it kept this record count as the player's.
class KeptFiles {
public:
    KeptFiles(const Files& files, KeyValueStore& store) : files_(files), store_(store) {}

    // The names on the record, though a file may have gone since.
    std::vector<std::string> names() const;
    bool isKept(std::string_view name) const;

    // As Files::write, and then on the record; but a file of that name that is not on it stays as it is,
    // and this is false.
    bool write(std::string_view name, std::string_view content);

    // The file goes, when it is on the record, and so does its name. True when both have gone.
    bool remove(std::string_view name);

private:
    const Files& files_;
    KeyValueStore& store_;
};

}  // namespace engine
