/*
 * Measures the map as it stands on screen, with rectangles taken from the live nodes, and then
 * scrolls it. Some tests compare places: nothing overlaps, lies out of reach or hides a level's
 * number. Others drag the road and watch its offset from step to step, or reopen the map at a
 * saved offset. Heights are held against the screen and widths against the whole road, because the
 * map scrolls sideways.
 */
#include "MapFixture.h"

namespace gorvel {
namespace {

using MapLayout = MapFixture;

Rect onScreen(const Node& node) {
    // Going through the node's full transform takes in the scale and position of its parents as
    // well.
    return node.toScreen().apply(Rect({}, node.size()));
}

// Without the transparent edge that every picture has.
Rect solidPartOf(const Node& node) {
    // Cuts a tenth from every side: a box from 0 to 100 becomes 10 to 90.
    const Rect box = onScreen(node);
    return {box.at(0.1, 0.1), box.size().scaled(0.8, 0.8)};
}

// A skeleton has no box of its own; its rig is drawn so that the monkey plays around the anchor.
Rect playgroundOf(const Node& anchor) {
    return {screenCentre(anchor) - Point(70, 50), Size(140, 100)};
}

TEST_F(MapLayout, ShowsAllTenPieces) {
    for (int piece = 0; piece < environmentCount; ++piece) {
        // Adding the piece number reaches a different place in every piece; with ten levels to a
        // piece these are 0, 11, 22 and so on.
        reach(piece * levelsPerEnvironment + piece);
        openMap();
        scrollTo(map()->mapPieces[piece]);
        game.run(0.4s);
        game.screenshot(fmt::format("map-piece-{}", piece));
    }
}

TEST_F(MapLayout, NothingCoversAnythingElseOrLiesOutOfReach) {
    openMap();
    std::vector<std::pair<std::string, Rect>> things;
    for (const GVUIButton* level : map()->levelButtons)
        things.emplace_back(fmt::format("level {}", level->level), solidPartOf(*level));
    for (const Sprite* gate : map()->gates)
        things.emplace_back(fmt::format("gate at {}", gate->x()), solidPartOf(*gate));
    for (const auto* billboard : map()->billboards)
        things.emplace_back(fmt::format("billboard {}", billboard->environmentIndex),
                            solidPartOf(*billboard));
    for (const Node* anchor : map()->scrollView->content()->children()) {
        // Decorations are told apart by their anchor, a fully transparent node with children;
        // visible nodes and empty ones are passed over.
        if (anchor->opacity() > 0 || anchor->children().empty()) continue;
        things.emplace_back(fmt::format("decoration at {}", anchor->x()), playgroundOf(*anchor));
    }
    // 100 levels, 9 gates, 10 billboards and 9 decorations. If a loop above stopped finding its
    // things, the checks below would pass without testing them.
    ASSERT_EQ(things.size(), 100u + 9 + 10 + 9);

    // The lower of the two buttons' bottom edges: whatever rises above it could end up beneath a
    // button while scrolling.
    const float ceiling = std::min(onScreen(*map()->backButton).y, onScreen(*map()->energyButton).y);
    const Rect road = onScreen(*map()->scrollView->content());
    for (auto one = things.begin(); one != things.end(); ++one) {
        const auto& [name, box] = *one;
        EXPECT_TRUE(box.y >= screen().y && box.top() <= ceiling) << name;
        EXPECT_TRUE(box.x >= road.x && box.right() <= road.right()) << name;
        // Starting behind the current one compares every pair once and nothing with itself.
        for (auto other = one + 1; other != things.end(); ++other)
            EXPECT_FALSE(box.intersects(other->second)) << name << " and " << other->first;
    }

    // Wherever the marker stands, it leaves the number of every other level in sight.
    for (GVUIButton* level : map()->levelButtons) {
        // 60 wide and 85 high, standing with the middle of its bottom edge at 0.43 of the button's
        // height. It is laid out in the button's own units, while the number's box below is
        // centred in screen units.
        const Rect marker = level->toScreen().apply(Rect(level->at(0.5, 0.43) - Point(30, 0), Size(60, 85)));
        EXPECT_LE(marker.top(), ceiling) << level->level;
        for (const GVUIButton* other : map()->levelButtons) {
            const Rect number(other->toScreen().apply(other->at(0.5, 0.2)) - Point(12, 10), Size(24, 20));
            EXPECT_TRUE(other == level || !marker.intersects(number))
                << level->level << " hides " << other->level;
        }
    }
}

TEST_F(MapLayout, ADragScrollsAndOpensNothingWhereverItStarts) {
    reach(5);
    openMap();
    const std::vector<Node*> starts{button(3), map()->billboards[0], map()->billboards[0]->loginButton};
    for (const Node* start : starts) {
        map()->scrollView->jumpToOffset(0);
        // Taken after the jump, since scrolling moves the node on the screen.
        const Point finger = screenCentre(*start);
        game.audio->effects.clear();
        game.drag(finger, finger - Point(100, 0), 0.3s);
        game.run(3s);
        EXPECT_GT(map()->scrollView->offset(), 80);
        EXPECT_FALSE(game.shows(playButton) || showsSheet());
        EXPECT_THAT(game.audio->effects, testing::IsEmpty());
    }
}

TEST_F(MapLayout, GlidesFromEndToEnd) {
    openMap();
    const ScrollView* view = map()->scrollView;
    // The limit of twelve flicks ends the loop even if the view never reaches its end.
    for (int flick = 0; flick < 12 && view->offset() < view->maxOffset(); ++flick) {
        game.drag(screen().at(0.9, 0.5), screen().at(0.3, 0.5), 0.2s);
        std::vector<float> steps;
        // Records how far each step moves until one moves nothing, so the last entry is zero or
        // less.
        do {
            const float before = view->offset();
            game.step();
            steps.push_back(view->offset() - before);
        } while (steps.back() > 0);
        // Equal steps are allowed but a longer one after a shorter is not: the glide may only slow
        // down. It must also last more than 20 steps unless the end of the road cut it short.
        EXPECT_TRUE(std::ranges::is_sorted(steps, std::greater())) << testing::PrintToString(steps);
        EXPECT_TRUE(steps.size() > 20 || view->offset() == view->maxOffset());
    }
    EXPECT_NEAR(onScreen(*map()->mapPieces.back()).right(), screen().right(), 0.5);
}

TEST_F(MapLayout, OpensWithTheLevelLastPlayedInView) {
    reach(99);
    openMap();
    for (int level = 0; level < levelCount; ++level) {
        // The offset is worked out from the button on the map now open, and the next map starts
        // from the saved value. That is why a map is opened before the loop.
        saved().set(keys::mapOffsetAtLevelStart, mapOffsetFor(level, *button(level)));
        openMap();
        const Rect box = solidPartOf(*button(level));
        EXPECT_TRUE(box.x >= screen().x && box.right() <= screen().right()) << level;
    }
}

}  // namespace
}  // namespace gorvel
