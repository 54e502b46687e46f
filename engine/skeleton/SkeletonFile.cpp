/*
 * Saves a skeleton as bytes and loads it back through a single walk over its fields. transfer()
 * calls number, choice and list on either a Writer, which appends, or a Reader, which fills in.
 * The Reader judges only the form of the bytes; isSound then checks that indices and times fit
 * together. Reordering the steps in transfer() changes the format in both directions, so files
 * written earlier would no longer read back.
 */
#include "engine/skeleton/SkeletonFile.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <type_traits>

namespace engine {
namespace {

// Numbers are copied as they lie in memory, so the machine's own layout has to be that of the
// file.
static_assert(std::endian::native == std::endian::little && sizeof(int) == 4);

using Data = SkeletonData;

constexpr std::string_view signature = "GVSK\1";
constexpr std::uint32_t longestList = 65535;

class Writer {
public:
    std::string bytes{signature};

    template <class T>
    void number(T value) {
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }

    // The limit matters only to the Reader. It is accepted here so that transfer() can call both
    // classes alike.
    template <class T>
    void choice(T value, T /*last*/) {
        number(static_cast<std::uint8_t>(value));
    }

    void list(const auto& items, const auto& transferItem) {
        number(static_cast<std::uint32_t>(items.size()));
        for (const auto& item : items) transferItem(item);
    }
};

// After the first fault it reads only zeros, so that nothing needs checking until the end.
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest_(bytes) {}

    bool finished() const { return sound_ && rest_.empty(); }

    template <class T>
    void number(T& value) {
        // Cleared first, so that a read past the end leaves zero and not an old value.
        value = {};
        if (!expect(rest_.size() >= sizeof value)) return;
        std::memcpy(&value, rest_.data(), sizeof value);
        rest_.remove_prefix(sizeof value);
        // An infinity or a NaN is a fault like a missing byte, and the whole file is refused for
        // it.
        if constexpr (std::is_floating_point_v<T>) expect(std::isfinite(value));
    }

    template <class T>
    void choice(T& value, T last) {
        std::uint8_t stored = 0;
        number(stored);
        // Compared before the cast, so that value never holds an enumerator that does not exist.
        // With Tint as the last channel, 4 passes and 5 is a fault, which leaves value as it was.
        if (expect(stored <= static_cast<std::uint8_t>(last))) value = static_cast<T>(stored);
    }

    // Grows item by item, so that a damaged count cannot ask for more memory than the file could fill.
    void list(auto& items, const auto& transferItem) {
        std::uint32_t count = 0;
        number(count);
        expect(count <= longestList);
        // The list must be empty at the start, because its size counts the items read. A count of
        // 60000 over three items' worth of bytes stops at the item where the bytes run out.
        while (sound_ && items.size() < count) {
            items.push_back({});
            transferItem(items.back());
        }
    }

private:
    // This assigns, it does not compare: once sound_ is false, no later condition makes it true
    // again.
    bool expect(bool condition) { return sound_ = sound_ && condition; }

    std::string_view rest_;
    bool sound_ = true;
};

// The layout of the file, stated once for both directions.
void transfer(auto& file, auto& skeleton) {
    const auto text = [&](auto& string) { file.list(string, [&](auto& letter) { file.number(letter); }); };
    const auto components = [&](auto& vector, int count) {
        for (int i = 0; i < count; ++i) file.number(vector[i]);
    };
    const auto placement = [&](auto& place) {
        components(place.position, 2);
        file.number(place.angle);
        components(place.scale, 2);
    };
    const auto timeline = [&](auto& line) {
        // The channel has to come before the keys, because it decides what each of them holds: two
        // components for Move, four for Tint, none for Show, which stores a picture index.
        file.choice(line.channel, Data::Channel::Tint);
        file.number(line.target);
        file.list(line.keys, [&](auto& key) {
            file.number(key.time);
            file.choice(key.ease, Data::Ease::Hold);
            components(key.value, Data::componentsOf(line.channel));
            if (line.channel == Data::Channel::Show) file.number(key.picture);
        });
    };

    file.list(skeleton.bones, [&](auto& bone) {
        text(bone.name);
        file.number(bone.parent);
        placement(bone.rest);
    });
    file.list(skeleton.pictures, [&](auto& picture) {
        text(picture.name);
        components(picture.size, 2);
        components(picture.pivot, 2);
    });
    file.list(skeleton.slots, [&](auto& slot) {
        text(slot.name);
        file.number(slot.bone);
        file.number(slot.picture);
        placement(slot.placement);
        components(slot.tint, 4);
        file.choice(slot.additive, true);
    });
    file.list(skeleton.animations, [&](auto& animation) {
        text(animation.name);
        file.number(animation.duration);
        file.list(animation.timelines, timeline);
    });
}

bool isIndex(int index, std::size_t count) {
    return index >= 0 && static_cast<std::size_t>(index) < count;
}

bool isIndexOrNone(int index, std::size_t count) {
    return index == Data::none || isIndex(index, count);
}

bool isSound(const Data& skeleton, const Data::Timeline& line) {
    const std::size_t targets = Data::keysSlot(line.channel) ? skeleton.slots.size() : skeleton.bones.size();
    // front() needs the test for an empty list before it. As the keys are in order, a first time
    // of zero or more means that none is negative. Equal times are allowed.
    return isIndex(line.target, targets) && !line.keys.empty() && line.keys.front().time >= 0 &&
           std::ranges::is_sorted(line.keys, {}, &Data::Key::time) &&
           std::ranges::all_of(line.keys, [&](const Data::Key& key) {
               // Only Show keys store a picture; in the others it keeps its default of none and
               // passes.
               return isIndexOrNone(key.picture, skeleton.pictures.size());
           });
}

bool isSound(const Data& skeleton) {
    for (std::size_t i = 0; i < skeleton.bones.size(); ++i) {
        // The limit is i, not the number of bones, so a parent comes before its child and no cycle
        // can form. Bone 0 can only have none.
        if (!isIndexOrNone(skeleton.bones[i].parent, i)) return false;
    }
    for (const Data::Slot& slot : skeleton.slots) {
        if (!isIndex(slot.bone, skeleton.bones.size())) return false;
        if (!isIndexOrNone(slot.picture, skeleton.pictures.size())) return false;
    }
    for (const Data::Animation& animation : skeleton.animations) {
        if (animation.duration < 0) return false;
        for (const Data::Timeline& line : animation.timelines) {
            if (!isSound(skeleton, line)) return false;
        }
    }
    return true;
}

}  // namespace

std::string writeSkeleton(const SkeletonData& skeleton) {
    Writer writer;
    transfer(writer, skeleton);
    return std::move(writer.bytes);
}

std::optional<SkeletonData> readSkeleton(std::string_view bytes) {
    if (!bytes.starts_with(signature)) return std::nullopt;
    Reader reader(bytes.substr(signature.size()));
    SkeletonData skeleton;
    transfer(reader, skeleton);
    // finished() also refuses bytes left over after the last animation. It is asked first, so
    // isSound sees only data that was read in full.
    if (!reader.finished() || !isSound(skeleton)) return std::nullopt;
    return skeleton;
}

}  // namespace engine
