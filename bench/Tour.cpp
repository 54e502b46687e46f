/*
 * Plays through the game by pressing and lifting a finger on its buttons, and files the time of
 * each drawn frame under a screen's name. open() finds and taps a button, then hands over to
 * watch(), which steps the game for a while and sorts its frames into ordinary ones and scene
 * changes. The visits build on one another: each starts on the screen where the one before it
 * ended, so their order in walk() matters.
 */
#include "Tour.h"

#include "Classes/app/GVUIButton.h"
#include "Classes/map/GVLevelSelectionScene.h"
#include "Process.h"
#include "driver/Online.h"
#include "engine/render/Renderer.h"

namespace gorvel::bench {

namespace {
// Buttons are looked up by their picture; these are the ones pressed in more than one place.
constexpr std::string_view back = "MenuScene/Store/Back btn.PNG";
constexpr std::string_view play = "GameScene/Descriptions Screen/Play btn.PNG";
constexpr std::string_view skip = "GameScene/levelDescription/skip-button.png";
}  // namespace

double timeFrame(Stage& stage, const std::function<void()>& step) {
    return millisecondsOf([&] {
        step();
        stage.engine->draw();
        // Waits for the renderer, so that the time covers the drawing itself and not just the
        // calls that ask for it.
        stage.engine->renderer().finish();
    });
}

void Tour::watch(const std::string& screen, Seconds duration, const std::function<void()>& step) {
    // Without a step of the caller's, the game simply runs on.
    const std::function<void()> advance = step ? step : [this] { game_.step(); };
    for (; duration > 0s; duration -= Seconds(stepSeconds)) {
        // The count carries on from one watch to the next. With drawEvery_ at 6, five steps only
        // advance the game and the sixth is drawn and timed.
        if (++steps_ % drawEvery_ != 0) {
            advance();
            continue;
        }
        // A weak reference, so it is empty after the step if that step destroyed the scene. Such a
        // frame goes to the scene changes, where only the slowest under each name is kept.
        const Weak<Scene> before = director().runningScene();
        const double milliseconds = timeFrame(game_, advance);
        if (before) {
            frames[screen].push_back(milliseconds);
        } else {
            sceneChanges["after " + screen] = std::max(sceneChanges["after " + screen], milliseconds);
        }
    }
}

void Tour::open(const std::string& screen, std::string_view button, Seconds stay) {
    SCOPED_TRACE(button);
    open(screen, game_.find(button), stay);
}

void Tour::open(const std::string& screen, const Node* button, Seconds stay) {
    // A failed assertion leaves only this function; the walk goes on from whatever screen is
    // showing.
    ASSERT_TRUE(button) << "No way to " << screen;
    game_.press(screenCentre(*button));
    // The lift completes the tap, so its frame is timed as the change to the new screen. The press
    // before it is not timed.
    sceneChanges[screen] = std::max(sceneChanges[screen], timeFrame(game_, [this] { game_.lift(); }));
    watch(screen, stay);
}

void Tour::walk() {
    saved().set(keys::gameRated, true);
    // The walk jumps to levels in each environment without winning those before them.
    for (int level = 0; level < levelCount; ++level) saved().set(keys::levelUnlocked(level), true);
    logIn(game_);
    saved().set(keys::firstSyncDue, false);
    game_.launch();
    game_.render();
    watch("start-up", 13s);

    visitMenus();
    open("modes", "MenuScene/MainScene/Start_btn.png");
    open("map", "MenuScene/ModeSelection/mode_arcade.png", 3s);
    scrollMap();
    playLevel(0);
    skipLessons();
    // Levels count from 0, so this is the ninth level of each environment.
    for (int place = 0; place < environmentCount; ++place) playLevel(place * levelsPerEnvironment + 8);
    open("modes", back);
    playRun();
}

void Tour::visitMenus() {
    watch("menu", 3s);
    open("store", "MenuScene/MainScene/Store_btn.png");
    for (const char* tab : {"Coconut", "Energy", "Powerups", "Daily Rewards"}) {
        open("store", fmt::format("MenuScene/Store/{} btn_disable.PNG", tab));
    }
    open("menu", back);
    open("settings", "MenuScene/MainScene/Settings.png");
    for (const char* page : {"Help & about btn", "Credits_btn"}) {
        open("help", fmt::format("MenuScene/Setting/{}.PNG", page));
        open("settings", back);
    }
    open("menu", back);
}

void Tour::scrollMap() {
    const ScrollView& view = *game_.the<GVLevelSelectionScene>()->scrollView;
    // Ends at the map's far edge, or after 20 flicks if it is never reached.
    for (int flick = 0; flick < 20 && view.offset() < view.maxOffset(); ++flick) {
        Point finger = screen().at(0.8, 0.8);
        game_.press(finger);
        // bench/main.cpp looks these frames up by name, as it does "busy match", so a new name
        // must be changed there too.
        watch("scrolling map", 0.3s, [&] {
            game_.moveFinger(finger = finger - Point(20, 0));
            game_.step();
        });
        game_.lift();
        watch("scrolling map", 0.5s);
    }
}

// From the map, and back to it.
void Tour::playLevel(int level) {
    auto* map = game_.the<GVLevelSelectionScene>();
    ASSERT_TRUE(map);
    // Refilled for each level, so that earlier matches cannot leave the walk without lives.
    saved().set(keys::remainingLives, maxLives);
    // Centres the level's button, which must be on screen for the touch to land on it.
    map->scrollView->jumpToOffset(map->levelButtons[level]->x() - screen().width / 2);
    watch("map", 0.5s);
    open("level pop-up", map->levelButtons[level]);
    open("tip", play);
    open("count-down", skip, 4s);

    TestPlayer player(game_);
    // Only the last environment's match is played to its end and through the result screens; the
    // others are left by way of the pause screen.
    const bool busiest = environmentOfLevel(level) == environmentCount - 1;
    const auto isOver = [] { return matchLayer().isOver; };
    watch("match", level == 0 ? 12s : 5s, [&] { player.step(); });
    if (busiest) {
        // Looks once a second whether the match is over, and gives up after 300 seconds.
        for (int second = 0; second < 300 && !isOver(); ++second)
            watch("busy match", 1s, [&] { player.step(); });
        watch("match", 4s);
        open("result", skip, 4s);
        open("details", "GameScene/Game Won & Lost screen/youlost/Details btn.PNG");
        open("result", "GameScene/Game Won & Lost screen/youWin/Cross_btn.PNG");
        open("map", "GameScene/Game Won & Lost screen/youWin/Next btn.PNG", 4s);
    } else {
        open("pause", "GameScene/Hud/Pause btn.PNG", 0.5s);
        open("question", "GameScene/PauseScreen/Map btn.PNG", 0.5s);
        open("map", "GameScene/Popups/Yes btn.PNG");
    }
}

void Tour::playRun() {
    open("modes", "MenuScene/ModeSelection/leftArrow.png");
    open("rules", "MenuScene/ModeSelection/mode_timer.png");
    open("count-down", play, 4s);
    TestPlayer player(game_);
    // Plays on without watch(), so this stretch adds nothing to the frames; timing resumes once
    // the environment starts to change.
    player.playUntil([] { return saved().get(keys::environmentChanging); }, 300s);
    watch("curtain", 2.5s, [&] { player.step(); });
    watch("match", 3s, [&] { player.step(); });
}

}  // namespace gorvel::bench
