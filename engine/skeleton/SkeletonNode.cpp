/*
 * Loads a skeleton with its atlas and page, runs animations on tracks and draws the pose they
 * give. play and queue fill the tracks; step, scheduled by start, moves their clocks and reports
 * finished laps. draw rebuilds the pose from those clocks each time, going through the map in
 * order of track number, so that higher tracks override lower ones. init must succeed first, since
 * looking up an animation and drawing use the loaded data without a test.
 */
#include "engine/skeleton/SkeletonNode.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Canvas.h"
#include "engine/skeleton/SkeletonAtlas.h"
#include "engine/skeleton/SkeletonFile.h"

namespace engine {

// What a skeleton's two files hold. Each pair is read once.
struct SkeletonNode::Files {
    using Cache = std::map<std::string, std::shared_ptr<const Files>>;

    SkeletonData data;
    // In the order of data.pictures, so a picture's index finds its region here.
    std::vector<SkeletonAtlas::Region> regions;
    std::string pageFile;

    static std::shared_ptr<const Files> read(const std::string& path) {
        const auto skeletonBytes = files().read(path + ".skel");
        const auto atlasText = files().read(path + ".atlas");
        // Files::read has logged the reason already. Both files are tried before this test, so two
        // missing files give two messages.
        if (!skeletonBytes || !atlasText) return nullptr;

        auto data = readSkeleton(*skeletonBytes);
        if (!data) {
            logError("Not a usable skeleton: {}.skel", path);
            return nullptr;
        }
        const auto atlas = readAtlas(*atlasText);
        auto regions = atlas ? atlas->regionsOf(*data) : std::nullopt;
        if (!regions) {
            logError("Not a usable atlas: {}.atlas", path);
            return nullptr;
        }
        // Without a slash, rfind gives npos, and adding 1 wraps it to 0, which leaves the folder
        // empty. "a/b" gives "a/".
        const std::string folder = path.substr(0, path.rfind('/') + 1);
        return std::make_shared<Files>(Files{std::move(*data), std::move(*regions), folder + atlas->page});
    }
};

namespace {

Color toColor(const glm::vec4& tint) {
    // Clamped first, because casting a float outside the byte's range is undefined. The fraction
    // is cut off: 0.5 becomes 127.
    const auto byte = [](float part) { return static_cast<std::uint8_t>(std::clamp(part, 0.f, 1.f) * 255); };
    return {byte(tint.r), byte(tint.g), byte(tint.b), byte(tint.a)};
}

}  // namespace

bool SkeletonNode::init(std::string_view path, float scale) {
    path_ = path;
    auto& cached = shared<Files::Cache>()[path_];
    // A failed read leaves the entry null, so the next init with this path tries again.
    if (!cached) cached = Files::read(path_);
    files_ = cached;
    page_ = files_ ? textures().load(files_->pageFile) : nullptr;
    if (!page_) return false;
    // The pose points into this data, which files_ keeps alive.
    pose_.emplace(files_->data, scale);
    return true;
}

const SkeletonData::Animation* SkeletonNode::find(std::string_view name) const {
    const auto* animation = files_->data.findAnimation(name);
    if (!animation) logError("No animation \"{}\" in {}.skel", name, path_);
    return animation;
}

void SkeletonNode::play(int track, std::string_view animation, bool loop) {
    if (const auto* found = find(animation)) start(track, {found, loop, 0});
}

void SkeletonNode::queue(int track, std::string_view animation, bool loop, float delaySeconds) {
    const Entry entry{find(animation), loop, delaySeconds};
    if (!entry.animation) return;
    const auto playing = tracks_.find(track);
    if (playing == tracks_.end() || playing->second.hasEnded()) return start(track, entry);

    auto& queued = playing->second.queued;
    const Entry& last = queued.empty() ? playing->second.current : queued.back();
    // Switching to the same loop would set its time and laps back to zero and make it jump.
    if (!(loop && last.loop && last.animation == entry.animation)) queued.push_back(entry);
}

void SkeletonNode::start(int track, const Entry& entry) {
    // The new track goes in before the ended ones are dropped. As it has not ended, the others
    // that have are erased and stepping is not stopped.
    tracks_.insert_or_assign(track, Track{entry});
    dropEndedTracks();
    schedule(&SkeletonNode::step);
}

std::string_view SkeletonNode::animation() const {
    return tracks_.empty() ? std::string_view() : tracks_.rbegin()->second.current.animation->name;
}

void SkeletonNode::step(float seconds) {
    // The handler may change the tracks in any way, so each is looked up afresh.
    for (auto next = tracks_.begin(); next != tracks_.end();) {
        const int number = next->first;
        // Worked out beforehand, because advance sets laps to zero when it moves on to a queued
        // animation.
        const int laps = next->second.laps + 1;
        if (advance(next->second, seconds) && onComplete_) {
            // A copy, since the handler may replace onComplete_ while it runs.
            const auto handler = onComplete_;
            handler(number, laps);
        }
        // Searching by number works even if the handler erased this track. A higher track that it
        // started still gets this step; a lower one waits for the next.
        next = tracks_.upper_bound(number);
    }
    dropEndedTracks();
}

// True when the track has just ended a lap.
bool SkeletonNode::advance(Track& track, float seconds) {
    track.time += seconds;
    const double lapEnd = static_cast<double>(track.current.animation->duration) * (track.laps + 1);
    // Without looping only the first lap counts. A call ends one lap at most, so a long step over
    // a short loop is caught up one lap per call.
    const bool endedLap = (track.current.loop || track.laps == 0) && track.time >= lapEnd - timeTolerance;
    if (endedLap) ++track.laps;
    if (track.queued.empty()) return endedLap;

    const Entry next = track.queued.front();
    const bool atRest = !track.current.loop && track.laps > 0;
    // With a delay only the clock decides: after an animation of 2 seconds, a delay of 3 holds the
    // last pose for a second, and a delay of 1 cuts it short.
    if (next.delay > 0 ? track.time >= next.delay - timeTolerance : endedLap || atRest) {
        track.queued.pop_front();
        track.current = next;
        track.time = 0;
        track.laps = 0;
    }
    return endedLap;
}

void SkeletonNode::dropEndedTracks() {
    const auto hasEnded = [](const auto& entry) { return entry.second.hasEnded(); };
    // When all have ended they stay in the map, so that draw still finds the last pose, and only
    // the stepping stops.
    if (std::all_of(tracks_.begin(), tracks_.end(), hasEnded)) {
        unschedule(&SkeletonNode::step);
    } else {
        std::erase_if(tracks_, hasEnded);
    }
}

void SkeletonNode::draw(Canvas& canvas) {
    if (opacity() == 0) return;
    pose_->reset();
    for (const auto& [number, track] : tracks_) {
        const SkeletonData::Animation& animation = *track.current.animation;
        const double length = animation.duration;
        // A loop of 2 seconds at time 5 shows second 1; without looping, min holds it at 2. The
        // test of length keeps fmod from dividing by zero, which would give NaN.
        const double time = track.current.loop && length > 0 ? std::fmod(track.time, length) : track.time;
        pose_->apply(animation, static_cast<float>(std::min(time, length)));
    }
    pose_->computeWorld();

    pose_->forEachVisible([&](const Pose::Quad& quad) {
        const SkeletonAtlas::Region& region = files_->regions[static_cast<std::size_t>(quad.picture)];
        const Rect pixels(region.x, region.y, region.width, region.height);
        const auto point = [&](std::size_t i) { return Point(quad.corners[i].x, quad.corners[i].y); };
        // The quad starts at the lower left with y up, while the page counts y downwards, so the
        // lower corners take 1 and the upper ones 0.
        const std::array<Canvas::Corner, 4> corners{{{point(0), pixels.at(0, 1)},
                                                     {point(1), pixels.at(1, 1)},
                                                     {point(2), pixels.at(1, 0)},
                                                     {point(3), pixels.at(0, 0)}}};
        canvas.polygon({page_, quad.additive ? additiveBlend : Blend{}}, corners,
                       toColor(quad.tint) * tint());
    });
}

}  // namespace engine
