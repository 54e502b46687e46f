#include "pictures/Standalone.h"

#include <algorithm>
#include <deque>
#include <set>
#include <sstream>

#include "common/SourceError.h"

namespace assets {
namespace {

// These say where a picture lies on its sheet, or belong to the sheet as a document.
bool concernsOnlyTheSheet(std::string_view attribute) {
    static const std::set<std::string_view> names{"x", "y", "width", "height", "viewBox", "transform", "id"};
    return names.contains(attribute) || attribute.find(':') != std::string_view::npos || attribute == "xmlns";
}

class Gatherer {
public:
    // Keeps a reference to the files, which must outlive the Gatherer.
    Gatherer(const SvgFiles& files, pugi::xml_node picture, bool pressed) : files_(files) {
        pugi::xml_node root = document_.append_child("svg");
        root.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
        root.append_attribute("xmlns:xlink") = "http://www.w3.org/1999/xlink";
        root.append_copy(picture.attribute("width"));
        root.append_copy(picture.attribute("height"));
        // Lets the style rules tell the pressed picture from the plain one, as the two are copied
        // from the same element.
        if (pressed) root.append_attribute("class") = "pressed";
        // Takes its place ahead of the definitions now, but is filled last, since copyWanted may
        // still meet files with styles of their own.
        pugi::xml_node style = root.append_child("style");
        defs_ = root.append_child("defs");

        // The sheet must be met first: mergedCss writes the files in reverse, which puts its rules
        // at the end.
        meet(files.sheet());
        pugi::xml_node copied = copy({&files.sheet(), picture}, inherit(picture.parent(), root));
        // Without its place on the sheet the picture starts at the new document's origin. Its size
        // and viewBox stay.
        for (const char* placing : {"x", "y", "transform"}) copied.remove_attribute(placing);
        copyWanted();
        style.text() = mergedCss().c_str();
    }

    std::string text() const {
        std::ostringstream out;
        // Raw format adds no indentation, which would put space into the lettering.
        document_.save(out, "", pugi::format_raw);
        return std::move(out).str();
    }

private:
    // Stands a group in for each element around the picture, to hand down its classes and paint.
    pugi::xml_node inherit(pugi::xml_node ancestor, pugi::xml_node root) {
        // The recursion climbs to the document node before it adds a group, so the outermost
        // ancestor becomes the outermost group. The sheet's own <svg> becomes a <g> too.
        if (ancestor.type() != pugi::node_element) return root;
        pugi::xml_node group = inherit(ancestor.parent(), root).append_child("g");
        for (const pugi::xml_attribute attribute : ancestor.attributes()) {
            if (concernsOnlyTheSheet(attribute.name())) continue;
            copyAttribute({&files_.sheet(), ancestor}, attribute, group);
        }
        return group;
    }

    pugi::xml_node copy(const SvgElement& source, pugi::xml_node parent) {
        // Children are noted as well through the recursion, so a later reference to something
        // inside the picture finds it there and makes no second copy in <defs>.
        copied_.insert(source.node);
        pugi::xml_node element = parent.append_child(source.node.name());
        for (const pugi::xml_attribute attribute : source.node.attributes()) {
            copyAttribute(source, attribute, element);
        }
        for (const pugi::xml_node child : source.node.children()) {
            if (child.type() != pugi::node_element) {
                element.append_copy(child);
            } else if (child.name() != std::string_view("style")) {
                // A <style> is left out because its text is already in the styles of its file,
                // which meet() takes over.
                copy({source.file, child}, element);
            }
        }
        return element;
    }

    void copyAttribute(const SvgElement& source, pugi::xml_attribute attribute, pugi::xml_node element) {
        const std::string_view name = attribute.name();
        // A vector editor's own notes come in namespaces that the new document does not declare.
        if (name.find(':') != std::string_view::npos && !name.starts_with("xlink:") &&
            !name.starts_with("xml:"))
            return;
        const auto relink = [&](const std::string& reference) {
            const SvgElement target = files_.find(source.file->path, reference);
            if (target.node) return want(target);
            throw SourceError(source.file->path, source.file->lineOf(source.node),
                              "nothing is called " + reference);
        };
        // The id and the references to it both go through idOf. With "glow" already taken,
        // url(other.svg#glow) becomes url(#glow_), and so does the id of its target.
        const std::string value = name == "id" ? idOf(source.node) : relinkAttribute(attribute, relink);
        element.append_attribute(attribute.name()) = value.c_str();
    }

    // Settles the target's new id before the target is copied. The same target may be queued many
    // times; copyWanted drops the repeats.
    std::string want(const SvgElement& target) {
        wanted_.push_back(target);
        return "#" + idOf(target.node);
    }

    void copyWanted() {
        // copy() can add to the queue while this runs. Definitions that refer to each other still
        // come to an end, because a copied node is not copied again.
        for (; !wanted_.empty(); wanted_.pop_front()) {
            const SvgElement next = wanted_.front();
            meet(*next.file);
            if (!copied_.contains(next.node)) copy(next, defs_);
        }
    }

    void meet(const SvgFile& file) {
        if (std::ranges::count(met_, &file) > 0) return;
        met_.push_back(&file);
        // A copy, as the loaded file serves other pictures too. The reference holds only while
        // styles_ does not grow, so nothing in the loop below may call meet(); want() merely
        // queues.
        auto& styles = styles_.emplace_back(file.styles);
        for (StyleBlock& style : styles) {
            style.css = relinkUrls(style.css, [&](const std::string& reference) {
                const SvgElement target = files_.find(style.file, reference);
                if (!target.node) throw SourceError(style.file, "nothing is called " + reference);
                return want(target);
            });
        }
    }

    // The sheet's own rules come last, and so win over those of the parts that it uses.
    std::string mergedCss() const {
        std::vector<StyleBlock> written;
        std::string css;
        for (auto styles = styles_.rbegin(); styles != styles_.rend(); ++styles) {
            for (const StyleBlock& style : *styles) {
                // Two files may import the same stylesheet. Its block is written once, at the
                // earlier place.
                if (std::ranges::count(written, style) > 0) continue;
                written.push_back(style);
                css += style.css + "\n";
            }
        }
        return css;
    }

    // An element keeps its id unless one from another file has taken it.
    const std::string& idOf(pugi::xml_node element) {
        auto [entry, isNew] = ids_.try_emplace(element, element.attribute("id").value());
        // The first to ask keeps the plain id. Three elements called "glow" in three files become
        // "glow", "glow_" and "glow__".
        if (isNew) {
            while (!takenIds_.insert(entry->second).second) entry->second += '_';
        }
        return entry->second;
    }

    const SvgFiles& files_;
    pugi::xml_document document_;
    pugi::xml_node defs_;
    std::deque<SvgElement> wanted_;
    std::set<pugi::xml_node> copied_;
    std::vector<const SvgFile*> met_;
    // In the order of met_, with references already changed to the new ids.
    std::vector<std::vector<StyleBlock>> styles_;
    std::map<pugi::xml_node, std::string> ids_;
    std::set<std::string> takenIds_;
};

}  // namespace

std::string standaloneSvg(const SvgFiles& files, pugi::xml_node picture, bool pressed) {
    return Gatherer(files, picture, pressed).text();
}

}  // namespace assets
