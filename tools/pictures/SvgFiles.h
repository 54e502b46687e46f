#pragma once

#include <functional>
#include <list>
#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "common/Files.h"

namespace assets {

// The text of a <style> or of a file that one imports, with the imports taken out.
struct StyleBlock {
    fs::path file;
    std::string css;
    bool operator==(const StyleBlock&) const = default;
};

struct SvgFile {
    fs::path path;
    std::string text;
    pugi::xml_document document;
    std::map<std::string, pugi::xml_node> ids;
    std::vector<StyleBlock> styles;

    int lineAt(std::ptrdiff_t offset) const;
    int lineOf(pugi::xml_node node) const { return lineAt(node.offset_debug()); }
};

struct SvgElement {
    const SvgFile* file = nullptr;
    pugi::xml_node node;
};

// A sheet and every file that it refers to, directly or not.
class SvgFiles {
public:
    explicit SvgFiles(const fs::path& sheet);

    const SvgFile& sheet() const { return files_.front(); }

    // What "file.svg#id" or "#id" means where `from` says it; a null node if nothing.
    // A bare id is the file's own if it has one, and otherwise that of any file that it meets.
    SvgElement find(const fs::path& from, const std::string& reference) const;

private:
    void load(const fs::path& path);
    void loadReferred(const fs::path& from, const std::string& reference);
    const SvgFile* loaded(const fs::path& path) const;

    std::list<SvgFile> files_;
};

// Turns a reference into the one that is to stand in its place.
using Relink = std::function<std::string(const std::string& reference)>;

std::string relinkUrls(std::string css, const Relink& relink);
std::string relinkAttribute(pugi::xml_attribute attribute, const Relink& relink);

}  // namespace assets
