/*
 * Loads a sheet and follows its references until every file they lead to is in memory, then
 * answers what a reference means. load() parses a file, notes its ids, gathers its styles and
 * passes each reference to loadReferred, which may call load() again. relinkUrls and
 * relinkAttribute find the references: here just to visit them, elsewhere to replace them.
 */
#include "pictures/SvgFiles.h"

#include <algorithm>
#include <regex>
#include <set>

#include "common/SourceError.h"

namespace assets {
namespace {

std::string withoutComments(std::string css) {
    for (auto open = css.find("/*"); open != std::string::npos; open = css.find("/*", open)) {
        const auto close = css.find("*/", open + 2);
        css.erase(open, close == std::string::npos ? close : close + 2 - open);
    }
    return css;
}

void addStyle(SvgFile& svg, const fs::path& file, const std::string& text, std::set<fs::path>& imported) {
    static const std::regex importRule(R"(@import\s*(?:url\(\s*)?["']?([^"');]+)["']?\s*\)?\s*;?)");
    // Comments go first, so that an import inside one is not followed.
    const std::string css = withoutComments(text);
    for (std::sregex_iterator rule(css.begin(), css.end(), importRule), end; rule != end; ++rule) {
        const fs::path other = beside(file, rule->str(1));
        if (!fs::exists(other)) throw SourceError(file, "imports a missing file, " + rule->str(1));
        // Imported text is added before the text that imports it, whose rules therefore come later
        // and win. The set is shared by the <style>s of one SVG file: a stylesheet is taken once,
        // and a circle of imports ends.
        if (imported.insert(other).second) addStyle(svg, other, readFile(other), imported);
    }
    svg.styles.push_back({file, std::regex_replace(css, importRule, "")});
}

std::string textOf(pugi::xml_node element) {
    std::string text;
    for (const pugi::xml_node child : element.children()) text += child.value();
    return text;
}

}  // namespace

int SvgFile::lineAt(std::ptrdiff_t offset) const {
    const auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text));
    return 1 + static_cast<int>(std::count(text.begin(), end, '\n'));
}

SvgFiles::SvgFiles(const fs::path& sheet) {
    // loaded() compares paths as they are written, so "a/./b.svg" would not match "a/b.svg".
    load(sheet.lexically_normal());
}

void SvgFiles::load(const fs::path& path) {
    // The file is listed before its references are followed, so two files that refer to each other
    // do not load for ever. A list keeps this reference valid while the recursion adds files.
    SvgFile& svg = files_.emplace_back();
    svg.path = path;
    svg.text = readFile(path);
    // The space between two <tspan>s is part of the lettering.
    const auto parsed =
        svg.document.load_string(svg.text.c_str(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!parsed) throw SourceError(path, svg.lineAt(parsed.offset), parsed.description());

    std::set<fs::path> imported;
    for (const auto& match : svg.document.select_nodes("//*")) {
        const pugi::xml_node element = match.node();
        // Of several elements with the same id, the first in the document counts.
        if (const auto id = element.attribute("id")) svg.ids.emplace(id.value(), element);
        if (element.name() == std::string_view("style")) addStyle(svg, path, textOf(element), imported);
        for (const pugi::xml_attribute attribute : element.attributes()) {
            // Only the visit matters: the reference comes back unchanged and the result is
            // dropped.
            relinkAttribute(attribute, [&](const std::string& reference) {
                loadReferred(path, reference);
                return reference;
            });
        }
    }
    for (const StyleBlock& style : svg.styles) {
        relinkUrls(style.css, [&](const std::string& reference) {
            // Relative to the stylesheet that says it, which need not lie beside the SVG.
            loadReferred(style.file, reference);
            return reference;
        });
    }
}

void SvgFiles::loadReferred(const fs::path& from, const std::string& reference) {
    const std::string name = reference.substr(0, reference.find('#'));
    // "#arm" stays within its file and has nothing to load; "body.svg#arm" loads body.svg.
    if (name.empty()) return;
    const fs::path path = beside(from, name);
    if (loaded(path)) return;
    if (!fs::exists(path)) throw SourceError(from, "refers to a missing file, " + name);
    load(path);
}

const SvgFile* SvgFiles::loaded(const fs::path& path) const {
    const auto found = std::ranges::find(files_, path, &SvgFile::path);
    return found == files_.end() ? nullptr : &*found;
}

SvgElement SvgFiles::find(const fs::path& from, const std::string& reference) const {
    const auto hash = reference.find('#');
    if (hash == std::string::npos) return {};
    const std::string id = reference.substr(hash + 1);

    const SvgFile* home = loaded(hash == 0 ? from : beside(from, reference.substr(0, hash)));
    if (home && home->ids.contains(id)) return {home, home->ids.at(id)};
    // A reference that names its file must be met there. Only a bare id goes on to the search, in
    // order of loading with the sheet first. Stylesheets that were merely imported depend on it,
    // as they are not in files_ themselves.
    if (hash != 0) return {};
    for (const SvgFile& svg : files_) {
        if (svg.ids.contains(id)) return {&svg, svg.ids.at(id)};
    }
    return {};
}

std::string relinkUrls(std::string css, const Relink& relink) {
    constexpr std::string_view opening = "url(";
    constexpr std::string_view wrapping = " \"'";
    for (auto at = css.find(opening); at != std::string::npos; at = css.find(opening, at + 1)) {
        const auto close = css.find(')', at);
        if (close == std::string::npos) break;
        const auto first = css.find_first_not_of(wrapping, at + opening.size());
        if (first == close) continue;
        // Leaves the quotes and spaces in place: in url("#a") only #a is handed over and replaced.
        // An empty url() was skipped above.
        const auto length = css.find_last_not_of(wrapping, close - 1) + 1 - first;
        css.replace(first, length, relink(css.substr(first, length)));
    }
    return css;
}

std::string relinkAttribute(pugi::xml_attribute attribute, const Relink& relink) {
    const std::string_view name = attribute.name();
    // The whole value is the reference here; other attributes, such as fill or style, can hold one
    // inside url(). The attribute itself is not changed.
    if (name == "href" || name == "xlink:href") return relink(attribute.value());
    return relinkUrls(attribute.value(), relink);
}

}  // namespace assets
