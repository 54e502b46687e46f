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

template <class Choice>
std::optional<Choice> acceptChoice(Statement& line, const auto& words) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (line.accept(words[i])) return static_cast<Choice>(i);
    }
    return std::nullopt;
}

int indexOf(const auto& things, std::string_view name) {
    const auto found = std::ranges::find_if(things, [&](const auto& thing) { return thing.name == name; });
    return found == things.end() ? Data::none : static_cast<int>(found - things.begin());
}

int knownName(Statement& line, const auto& things, std::string_view kind) {
    const std::string name = line.word(fmt::format("the name of the {}", kind));
    const int index = indexOf(things, name);
    if (index == Data::none) throw line.error(fmt::format("no {} so far is called \"{}\"", kind, name));
    return index;
}

std::string newName(Statement& line, const auto& things, std::string_view kind) {
    std::string name = line.word(fmt::format("a name for the {}", kind));
    if (indexOf(things, name) != Data::none) throw line.error(fmt::format("a second {} \"{}\"", kind, name));
    return name;
}

glm::vec2 readPosition(Statement& line) {
    return {line.number("an x"), line.number("a y")};
}

glm::vec2 readScale(Statement& line) {
    const float x = line.number("a scale");
    return {x, line.acceptNumber().value_or(x)};
}

glm::vec4 readColour(Statement& line) {
    const std::string word = line.word("a colour");
    const std::string digits = word.size() == 6 ? word + "ff" : word;
    std::uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) {
        throw line.error(fmt::format("expected a colour as rrggbbaa, not \"{}\"", word));
    }
    return glm::vec4(rgba >> 24, rgba >> 16 & 255, rgba >> 8 & 255, rgba & 255) / 255.f;
}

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
        return line.channel == like.channel && line.target == like.target;
    });
}

class RigReader {
public:
    explicit RigReader(const fs::path& file) : _rig{.source = file} {
        for (Statement& line : readStatements(file)) {
            read(line);
            line.expectEnd();
        }
        finishAnimation();
        if (_rig.output.empty()) throw SourceError(file, "has no skeleton statement to name its files");
    }

    Rig take() { return std::move(_rig); }

private:
    void read(Statement& line) {
        if (line.accept("skeleton")) return readOutput(line);
        if (line.accept("parts")) return readParts(line);
        if (line.accept("detail")) return readDetail(line);
        if (line.accept("bone")) return readBone(line);
        if (line.accept("slot")) return readSlot(line);
        if (line.accept("animation")) return readAnimation(line);
        if (line.accept("like")) return readLike(line);
        if (const auto channel = acceptChoice<Data::Channel>(line, channelWords))
            return readTimeline(line, *channel);
        throw line.unexpected("a statement");
    }

    void readOutput(Statement& line) {
        if (!_rig.output.empty()) throw line.error("a rig makes one skeleton");
        _rig.output = line.word("the skeleton's file name");
    }

    void readParts(Statement& line) {
        do {
            const fs::path sheet = beside(line.file(), line.word("a sheet"));
            if (!fs::exists(sheet)) throw line.error("there is no sheet " + sheet.string());
            for (const Drawing& part : readSheet(sheet)) {
                if (part.kind != Drawing::Kind::Part) continue;
                const auto [first, isNew] = _offered.emplace(part.name, part);
                if (isNew) continue;
                throw line.error(
                    fmt::format("the part \"{}\" is already in {}", part.name, first->second.sheet.string()));
            }
        } while (!line.atEnd());
    }

    void readDetail(Statement& line) {
        _rig.detail = line.number("a factor");
        if (_rig.detail < .1f || _rig.detail > 4) throw line.error("detail runs from .1 to 4");
    }

    void readBone(Statement& line) {
        Data::Bone bone{.name = newName(line, _skeleton.bones, "bone")};
        if (!line.atEnd() && !acceptPlacement(line, bone.rest))
            bone.parent = knownName(line, _skeleton.bones, "bone");
        while (acceptPlacement(line, bone.rest)) continue;
        _skeleton.bones.push_back(bone);
    }

    void readSlot(Statement& line) {
        Data::Slot slot{.name = newName(line, _skeleton.slots, "slot"),
                        .bone = knownName(line, _skeleton.bones, "bone")};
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
        _skeleton.slots.push_back(slot);
    }

    // A part joins the skeleton when it is first shown.
    int readPicture(Statement& line) {
        if (line.accept("none")) return Data::none;
        const std::string name = line.word("the name of a part");
        if (!_offered.contains(name)) throw line.error(fmt::format("no part is called \"{}\"", name));
        if (indexOf(_skeleton.pictures, name) == Data::none) {
            _skeleton.pictures.push_back({.name = name});
            _rig.parts.push_back(_offered.at(name));
        }
        return indexOf(_skeleton.pictures, name);
    }

    void readAnimation(Statement& line) {
        finishAnimation();
        _skeleton.animations.push_back(
            {newName(line, _skeleton.animations, "animation"), line.number("a length")});
        if (_skeleton.animations.back().duration < 0) throw line.error("a length cannot be negative");
    }

    void readLike(Statement& line) {
        const Data::Animation& model =
            _skeleton.animations[knownName(line, _skeleton.animations, "animation")];
        _borrowed.insert(_borrowed.end(), model.timelines.begin(), model.timelines.end());
    }

    void finishAnimation() {
        for (const Data::Timeline& timeline : _borrowed) {
            auto& own = _skeleton.animations.back().timelines;
            if (findTimeline(own, timeline) == own.end()) own.push_back(timeline);
        }
        _borrowed.clear();
    }

    void readTimeline(Statement& line, Data::Channel channel) {
        if (_skeleton.animations.empty()) throw line.error("keys belong under an animation");
        Data::Timeline timeline{channel, Data::keysSlot(channel) ? knownName(line, _skeleton.slots, "slot")
                                                                 : knownName(line, _skeleton.bones, "bone")};
        do {
            const float earliest = timeline.keys.empty() ? 0 : timeline.keys.back().time;
            timeline.keys.push_back(readKey(line, channel));
            if (timeline.keys.back().time < earliest)
                throw line.error("keys must be in order of time, from 0");
        } while (line.accept(","));

        auto& timelines = _skeleton.animations.back().timelines;
        if (findTimeline(timelines, timeline) != timelines.end())
            throw line.error("this animation keys that already");
        timelines.push_back(std::move(timeline));
    }

    Data::Key readKey(Statement& line, Data::Channel channel) {
        Data::Key key{.time = line.number("a time")};
        line.expect(":");
        switch (channel) {
            case Data::Channel::Move: key.value = {readPosition(line), 0, 0}; break;
            case Data::Channel::Turn: key.value.x = line.number("an angle"); break;
            case Data::Channel::Scale: key.value = {readScale(line), 0, 0}; break;
            case Data::Channel::Show: key.picture = readPicture(line); break;
            case Data::Channel::Tint: key.value = readColour(line); break;
        }
        key.ease = acceptChoice<Data::Ease>(line, easeWords).value_or(Data::Ease::Linear);
        return key;
    }

    Rig _rig;
    Data& _skeleton = _rig.skeleton;
    std::map<std::string, Drawing> _offered;
    std::vector<Data::Timeline> _borrowed;  // through `like`, by the animation being read
};

}  // namespace

Rig readRig(const fs::path& file) {
    return RigReader(file).take();
}

}  // namespace assets
