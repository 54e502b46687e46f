/*
 * Reads a rig file, statement by statement, into a Rig. Names become indexes into what has been
 * read so far, so a bone, slot, part or animation must be stated before it is used. Channel
 * statements and `like` belong to the latest animation, which is completed when the next one
 * starts or the file ends. Each read function takes its words from the shared Statement in order,
 * and words left over are an error.
 */
#include "rigs/Rig.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <map>

#include "common/Statement.h"

namespace assets {
namespace {

using Data = engine::SkeletonData;

// In the order of their enumerations.
constexpr std::array channelWords{"move", "turn", "scale", "show", "tint"};
constexpr std::array easeWords{"linear", "in", "out", "smooth", "back", "bounce", "elastic", "hold"};

int indexOf(const auto& things, std::string_view name) {
    const auto found = std::ranges::find_if(things, [&](const auto& thing) { return thing.name == name; });
    return found == things.end() ? Data::none : static_cast<int>(found - things.begin());
}

// Looking only backwards means that a bone's parent has a lower index than the bone, and that no
// circle of parents can arise.
int knownName(Statement& line, const auto& things, std::string_view kind) {
    const std::string name = line.word(fmt::format("the name of the {}", kind));
    const int index = indexOf(things, name);
    if (index == Data::none) throw line.error(fmt::format("no {} so far is called \"{}\"", kind, name));
    return index;
}

// Names need to differ only within their kind: a slot may be called like its bone.
std::string newName(Statement& line, const auto& things, std::string_view kind) {
    std::string name = line.word(fmt::format("a name for the {}", kind));
    if (indexOf(things, name) != Data::none) throw line.error(fmt::format("a second {} \"{}\"", kind, name));
    return name;
}

glm::vec2 readPosition(Statement& line) {
    // Braces evaluate from left to right, which is what makes x the first number.
    return {line.number("an x"), line.number("a y")};
}

glm::vec2 readScale(Statement& line) {
    const float x = line.number("a scale");
    // "scale 2" means 2 both ways, "scale 2 3" means 2 across and 3 up.
    return {x, line.acceptNumber().value_or(x)};
}

glm::vec4 readColour(Statement& line) {
    const std::string word = line.word("a colour");
    // Six digits mean an opaque colour.
    const std::string digits = word.size() == 6 ? word + "ff" : word;
    std::uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    // Eight hexadecimal digits always fit in 32 bits, so only a wrong character can stop the
    // reading early. "ff800040" gives about 1, .5, 0 and .25.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) {
        throw line.error(fmt::format("expected a colour as rrggbbaa, not \"{}\"", word));
    }
    return glm::vec4(rgba >> 24, rgba >> 16 & 255, rgba >> 8 & 255, rgba & 255) / 255.f;
}

// False means that the line goes on with something else, which the caller may then try. When a
// word is repeated, the last one counts.
bool acceptPlacement(Statement& line, Data::Placement& place) {
    if (line.accept("at")) {
        place.position = readPosition(line);
    } else if (line.accept("turn")) {
        place.angle = line.number("an angle");
    } else if (line.accept("scale")) {
        place.scale = readScale(line);
    } else {
        return false;
    }
    return true;
}

auto findTimeline(std::vector<Data::Timeline>& lines, const Data::Timeline& like) {
    return std::ranges::find_if(lines, [&](const Data::Timeline& line) {
        // Both must match, because a target is a slot's index on some channels and a bone's on
        // others: bone 0 and slot 0 are different things.
        return line.channel == like.channel && line.target == like.target;
    });
}

class RigReader {
public:
    explicit RigReader(const fs::path& file) : rig_{.source = file} {
        for (Statement& line : readStatements(file)) {
            read(line);
            line.expectEnd();
        }
        // No further statement closes the last animation, so its borrowed timelines are added
        // here.
        finishAnimation();
        if (rig_.output.empty()) throw SourceError(file, "has no skeleton statement to name its files");
    }

    // Empties the reader, so it can be called only once.
    Rig take() { return std::move(rig_); }

private:
    void read(Statement& line) {
        if (line.accept("skeleton")) return readOutput(line);
        if (line.accept("parts")) return readParts(line);
        if (line.accept("detail")) return readDetail(line);
        if (line.accept("bone")) return readBone(line);
        if (line.accept("slot")) return readSlot(line);
        if (line.accept("animation")) return readAnimation(line);
        if (line.accept("like")) return readLike(line);
        if (const auto channel = line.acceptChoice<Data::Channel>(channelWords)) {
            return readTimeline(line, *channel);
        }
        throw line.unexpected("a statement");
    }

    void readOutput(Statement& line) {
        if (!rig_.output.empty()) throw line.error("a rig makes one skeleton");
        rig_.output = line.word("the skeleton's file name");
    }

    void readParts(Statement& line) {
        do {
            const fs::path sheet = beside(line.file(), line.word("a sheet"));
            if (!fs::exists(sheet)) throw line.error("there is no sheet " + sheet.string());
            for (const Drawing& part : readSheet(sheet)) {
                // A sheet may also hold pictures for the asset tree, which are no concern of a
                // rig.
                if (part.kind != Drawing::Kind::Part) continue;
                // Part names must be unique over all the sheets of a rig, since slots and keys
                // name a part without its sheet.
                const auto [first, isNew] = offered_.emplace(part.name, part);
                if (isNew) continue;
                throw line.error(
                    fmt::format("the part \"{}\" is already in {}", part.name, first->second.sheet.string()));
            }
        } while (!line.atEnd());
    }

    void readDetail(Statement& line) {
        rig_.detail = line.number("a factor");
        if (rig_.detail < .1f || rig_.detail > 4) throw line.error("detail runs from .1 to 4");
    }

    void readBone(Statement& line) {
        Data::Bone bone{.name = newName(line, skeleton_.bones, "bone")};
        // The word after the name is either a placement or the parent, as in "bone hand arm at 3
        // 4". A bone called "at", "turn" or "scale" therefore cannot be named as a parent here.
        if (!line.atEnd() && !acceptPlacement(line, bone.rest)) {
            bone.parent = knownName(line, skeleton_.bones, "bone");
        }
        while (acceptPlacement(line, bone.rest)) continue;
        // Added only at the end, so a bone cannot name itself as its parent.
        skeleton_.bones.push_back(bone);
    }

    void readSlot(Statement& line) {
        Data::Slot slot{.name = newName(line, skeleton_.slots, "slot"),
                        .bone = knownName(line, skeleton_.bones, "bone")};
        // The options may come in any order. The first word that is none of them ends the loop and
        // is left for expectEnd to report.
        for (;;) {
            if (line.accept("show")) {
                slot.picture = readPicture(line);
            } else if (line.accept("tint")) {
                slot.tint = readColour(line);
            } else if (line.accept("additive")) {
                slot.additive = true;
            } else if (!acceptPlacement(line, slot.placement)) {
                break;
            }
        }
        skeleton_.slots.push_back(slot);
    }

    // A part joins the skeleton when it is first shown.
    int readPicture(Statement& line) {
        if (line.accept("none")) return Data::none;
        const std::string name = line.word("the name of a part");
        if (!offered_.contains(name)) throw line.error(fmt::format("no part is called \"{}\"", name));
        if (indexOf(skeleton_.pictures, name) == Data::none) {
            skeleton_.pictures.push_back({.name = name});
            // Must go together with the line above: compileRig takes parts[i] and pictures[i] for
            // the same thing. Parts that are never shown stay out of the rig.
            rig_.parts.push_back(offered_.at(name));
        }
        return indexOf(skeleton_.pictures, name);
    }

    void readAnimation(Statement& line) {
        // Must come before the new animation is added, as the borrowed timelines go to the last
        // one in the list.
        finishAnimation();
        skeleton_.animations.push_back(
            {newName(line, skeleton_.animations, "animation"), line.number("a length")});
        if (skeleton_.animations.back().duration < 0) throw line.error("a length cannot be negative");
    }

    void readLike(Statement& line) {
        const Data::Animation& model =
            skeleton_.animations[knownName(line, skeleton_.animations, "animation")];
        // Copies wait here until the animation is complete. An earlier model already includes what
        // it borrowed itself. As knownName throws when there is no animation, borrowed_ is never
        // filled without one.
        borrowed_.insert(borrowed_.end(), model.timelines.begin(), model.timelines.end());
    }

    void finishAnimation() {
        for (const Data::Timeline& timeline : borrowed_) {
            auto& own = skeleton_.animations.back().timelines;
            // The animation's own keys win wherever `like` stands among them. If it turns the arm
            // and its model turns arm and leg, only the leg is added. Of two models that key the
            // same thing, the first wins.
            if (findTimeline(own, timeline) == own.end()) own.push_back(timeline);
        }
        borrowed_.clear();
    }

    void readTimeline(Statement& line, Data::Channel channel) {
        if (skeleton_.animations.empty()) throw line.error("keys belong under an animation");
        Data::Timeline timeline{channel, Data::keysSlot(channel) ? knownName(line, skeleton_.slots, "slot")
                                                                 : knownName(line, skeleton_.bones, "bone")};
        do {
            // The first key may not lie before 0, nor a later one before its predecessor. Equal
            // times are allowed.
            const float earliest = timeline.keys.empty() ? 0 : timeline.keys.back().time;
            timeline.keys.push_back(readKey(line, channel));
            if (timeline.keys.back().time < earliest) {
                throw line.error("keys must be in order of time, from 0");
            }
        } while (line.accept(","));

        auto& timelines = skeleton_.animations.back().timelines;
        // Only the animation's own timelines are here, so keying what a `like` also brings is no
        // error.
        if (findTimeline(timelines, timeline) != timelines.end()) {
            throw line.error("this animation keys that already");
        }
        timelines.push_back(std::move(timeline));
    }

    Data::Key readKey(Statement& line, Data::Channel channel) {
        Data::Key key{.time = line.number("a time")};
        line.expect(":");
        switch (channel) {
            // Move and scale fill the first two components, turn the first and tint all four; show
            // uses the picture's index instead.
            case Data::Channel::Move: key.value = {readPosition(line), 0, 0}; break;
            case Data::Channel::Turn: key.value.x = line.number("an angle"); break;
            case Data::Channel::Scale: key.value = {readScale(line), 0, 0}; break;
            case Data::Channel::Show: key.picture = readPicture(line); break;
            case Data::Channel::Tint: key.value = readColour(line); break;
        }
        key.ease = line.acceptChoice<Data::Ease>(easeWords).value_or(Data::Ease::Linear);
        return key;
    }

    Rig rig_;
    // Refers into rig_, so it has to be declared after it. A copied reader would still write to
    // the first one's rig.
    Data& skeleton_ = rig_.skeleton;
    // Every part of the sheets read so far, by name, whether shown or not.
    std::map<std::string, Drawing> offered_;
    std::vector<Data::Timeline> borrowed_;  // through `like`, by the animation being read
};

}  // namespace

Rig readRig(const fs::path& file) {
    return RigReader(file).take();
}

}  // namespace assets
