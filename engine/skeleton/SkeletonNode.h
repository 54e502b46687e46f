// A node that shows an animated skeleton, with the skeleton's origin at its position.
//
// Animations play on numbered tracks, the higher over the lower. One that has ended holds its last
// pose until any other plays.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/Pose.h"

namespace engine {

class SkeletonNode : public Node {
public:
    // From the path that its .skel and .atlas files share, without the ending.
    // Null, with a logged error, when a file is missing or damaged.
    static SkeletonNode* create(std::string_view path, float scale) {
        return engine::create<SkeletonNode>(path, scale);
    }
    bool init(std::string_view path, float scale);

    // Takes the place of whatever the track plays or has queued. An unknown name is logged and ignored.
    void play(int track, std::string_view animation, bool loop);
    // Follows the track's last animation: when that ends a lap or, given a delay, this long after it
    // began. On an idle track it starts at once. A loop queued behind itself changes nothing.
    void queue(int track, std::string_view animation, bool loop, float delaySeconds = 0);
    void clearTracks() { tracks_.clear(); }

    // Called at the end of each lap of any track, with the number of laps of that animation so far.
    void onComplete(std::function<void(int track, int laps)> handler) { onComplete_ = std::move(handler); }

    const std::string& path() const { return path_; }
    // The animation on the highest track; empty when there is none.
    std::string_view animation() const;

    void draw(Canvas& canvas) override;

private:
    struct Files;
    struct Entry {
        const SkeletonData::Animation* animation;
        bool loop;
        float delay;
    };
    struct Track {
        Entry current;
        std::deque<Entry> queued;
        double time = 0;
        int laps = 0;

        bool hasEnded() const { return !current.loop && laps > 0 && queued.empty(); }
    };

    const SkeletonData::Animation* find(std::string_view name) const;
    void start(int track, const Entry& entry);
    void step(float seconds);
    bool advance(Track& track, float seconds);
    void dropEndedTracks();

    std::string path_;
    std::shared_ptr<const Files> files_;
    Ref<Texture> page_;
    std::optional<Pose> pose_;
    std::map<int, Track> tracks_;
    std::function<void(int, int)> onComplete_;
};

}  // namespace engine
