/*
 * Drives a whole game with random input while a referee watches for faults. play() alternates
 * between spells of pressOn(), which looks for a way forward, and makeRandomMove(), which picks
 * from a weighted table. Nearly all moves pass their time through wait(), whose afterStep() counts
 * the step, lets the referee look and says when to stop. Every choice comes from one random
 * generator, so adding, dropping or reordering a draw changes what a given seed does from there
 * on. Notes of the latest actions are kept to tell how a fault came about.
 */
#include "RandomPlayer.h"

#include <fmt/format.h>

#include "Classes/app/GVUIButton.h"
#include "driver/Online.h"
#include "driver/TestPlayer.h"

namespace gorvel {

namespace {

// A second of play counted in steps, the unit that wait() takes.
constexpr int second = 60;
constexpr std::size_t actionsKept = 40;

// changeServer() disturbs these methods and mendServer() restores them, so both must go through
// the same list.
constexpr std::array serverMethods{"config.get",        "leaderboard.getEnvironment", "score.save",
                                   "user.getUserInfo",  "user.getFriendsLevelScore",  "user.login",
                                   "user.saveUserInfo", ScriptedServer::pictures};

// The buttons that somebody who wants to play on would press.
std::vector<Pressable*> waysOn(std::string_view situation) {
    std::vector<std::string_view> names{"Start_btn", "Play btn", "skip-button",
                                        "Next btn",  "Yes btn",  "Restart btn"};
    // These lists replace the general one, so that nothing else on such a panel is pressed.
    if (situation == "pause menu") names = {"Play_btn"};
    if (situation == "revive offer") names = {"Watch Ad", "Buy btn", "Cross_btn"};

    std::vector<Pressable*> buttons = reachableButtons();
    std::erase_if(buttons, [&](const Pressable* button) {
        // Level buttons are judged by their lock and not by their picture.
        if (const auto* level = dynamic_cast<const GVUIButton*>(button)) return !level->isUnlocked;
        return std::ranges::none_of(names,
                                    [&](auto name) { return button->picture().find(name) != name.npos; });
    });
    return buttons;
}

}  // namespace

// The game is seeded with the seed itself and the player with its complement, so that the two do
// not draw the same numbers.
RandomPlayer::RandomPlayer(unsigned seed, Tally& tally)
    : seed_(seed), chance_(~seed), tally_(tally), game_(seed), referee_(game_, tally) {
    isDevoted_ = oneIn(2);
    isClumsy_ = oneIn(3);
    // The save has to be written before the launch, so that the game starts from it.
    if (seed % 2 == 1) saveAdvancedGame();
    game_.launch();
}

void RandomPlayer::saveAdvancedGame() {
    // The list favours the edges: the last level and the step beyond it each have a chance of one
    // in six, as have the fixed early levels 3 and 5.
    const int top = oneOf(std::array{3, 5, between(1, 30), between(30, 98), levelCount - 1, levelCount});
    game_.inFrame([&] {
        saved().set(keys::topLevel, top);
        saved().set(keys::markerLevel, top - between(0, 1));
        // The top level itself is unlocked but has no score or stars yet. Those go only to the
        // levels below it.
        for (int level = 0; level <= top; ++level) saved().set(keys::levelUnlocked(level), true);
        for (int level = 0; level < top; ++level) {
            saved().set(keys::bestScore(level), between(0, 3000));
            saved().set(keys::starCount(level), between(0, 3));
        }
        for (const auto& stock : {keys::goldCoconuts, keys::diamondCoconuts, keys::slowMoPowerUps,
                                  keys::thunderPowerUps, keys::magnetPowerUps, keys::healPowerUps}) {
            // The largest balance is one short of the limit of int, so adding a single unit still
            // fits and play near the limit gets tried.
            saved().set(stock, oneOf(std::array{0, 20, 500, std::numeric_limits<int>::max() - 1}));
        }
        if (top > 5 && oneIn(2)) skipLessons();
    });
    if (oneIn(2)) logIn(game_);
}

// Spells of purpose and of mischief take turns.
void RandomPlayer::play(Seconds duration) {
    // The end is reckoned from the steps already played, so a second call goes on from the first.
    lastStep_ = steps_ + std::lround(duration.count() / stepSeconds);
    wait(1);
    while (steps_ < lastStep_ && fault().empty()) {
        const bool keen = oneIn(2);
        // A devoted player's mischief lasts 5 moves at most, while its spells of purpose last up
        // to 25.
        const int longest = keen || !isDevoted_ ? 25 : 5;
        for (int left = between(1, longest); left > 0 && steps_ < lastStep_ && fault().empty(); --left) {
            keen ? pressOn() : makeRandomMove();
            // A move can end the process, and no further step is played until the game has been
            // launched again.
            if (director().hasEnded()) restart();
        }
        // Nothing else here empties these records, which would grow through hours of play.
        game_.log.clear();
        game_.audio->effects.clear();
    }
}

std::string RandomPlayer::story() const {
    return fmt::format("Seed {}, after:\n{}\n", seed_, fmt::join(lastActions_, "\n"));
}

void RandomPlayer::note(std::string_view action) {
    // Actions after a fault are left out, so the story ends with what led to it.
    if (!fault().empty()) return;
    lastActions_.push_back(fmt::format("{:9.2f} s  {}: {}", played().count(), referee_.situation(), action));
    if (lastActions_.size() > actionsKept) lastActions_.pop_front();
}

// Has to follow every step that counts as play. playWell() calls it directly, because there the
// test player makes the steps.
bool RandomPlayer::afterStep() {
    ++steps_;
    referee_.watch();
    return fault().empty() && !director().hasEnded();
}

// Can return before the steps are done, after a fault or the end of the process. Callers that go
// on to use the match must look again whether it is there.
void RandomPlayer::wait(int steps) {
    for (; steps > 0; --steps) {
        game_.step();
        if (!afterStep()) return;
    }
}

Point RandomPlayer::anywhere() {
    // Drawn in a statement of its own, since the order in which arguments are evaluated is not
    // fixed and a seed could otherwise give different points with different compilers.
    const int across = between(0, 1000);
    return screen().at(across / 1000.0, between(0, 1000) / 1000.0);
}

Point RandomPlayer::target() {
    // With items and buttons in view, an item is chosen 3 times in 4, a button 5 times in 24 and a
    // random point once in 24.
    if (hub().runningMatch() && !matchLayer().items.empty() && !director().isPaused() && !oneIn(4)) {
        return screenCentre(*oneOf(matchLayer().items));
    }
    const std::vector<Pressable*> buttons = reachableButtons();
    return buttons.empty() || oneIn(6) ? anywhere() : screenCentre(*oneOf(buttons));
}

// A tap can be over within one step.
void RandomPlayer::tap(Point point) {
    std::string_view picture;
    for (const Pressable* button : reachableButtons()) {
        if (button->answersTo(point)) picture = button->picture();
    }
    note(fmt::format("tap {:.0f},{:.0f} {}", point.x, point.y, picture));
    // The labels are collected before the press, while the sheet is still up. Only a label whose
    // pressable parent lies under the finger is counted, which shows later which sheet buttons
    // have been tried.
    if (const auto labels = showsSheet() ? game_.labels() : std::vector<Label*>(); !picture.empty()) {
        for (const Label* label : labels) {
            if (label->isDescendantOf(&director().overlay()) && dynamic_cast<Pressable*>(label->parent()) &&
                label->parent()->isHitBy(point)) {
                ++tally_["sheet: " + label->text()];
            }
        }
    }
    game_.press(point);
    // With 0 steps the finger is down and up again before the game has moved on.
    wait(between(0, 4));
    game_.lift();
}

void RandomPlayer::makeRandomMove() {
    static constexpr std::array<Move, 16> moves{{
        {120, &RandomPlayer::tapTarget},
        {20, &RandomPlayer::tapInBurst},
        {40, &RandomPlayer::swipe},
        {15, &RandomPlayer::holdFinger},
        {12, &RandomPlayer::pressBack},
        {20, &RandomPlayer::usePowerUp},
        {6, &RandomPlayer::dawdle},
        {10, &RandomPlayer::visitBackground},
        {6, &RandomPlayer::switchNetwork},
        {8, &RandomPlayer::changeServer},
        {2, &RandomPlayer::changeAdStock},
        {2, &RandomPlayer::receiveRequest},
        {2, &RandomPlayer::tilt},
        {5, &RandomPlayer::jumpClock},
        {1, &RandomPlayer::restart},
        {1, &RandomPlayer::draw},
    }};
    int total = 0;
    for (const Move& move : moves) total += move.weight;
    int lot = between(1, total);
    // Takes each weight off the lot until nothing is left. A lot of 150 falls to 30 after the
    // first move and 10 after the second, and the third, swipe, uses it up. As the lot is at most
    // the total, a move is always found.
    const auto move = std::ranges::find_if(moves, [&](const Move& one) { return (lot -= one.weight) <= 0; });
    (this->*move->make)();
    wait(oneOf(std::array{0, 1, between(2, 20), between(2, 20), between(20, 90)}));
}

void RandomPlayer::pressOn() {
    const std::string_view situation = referee_.situation();
    // Wherever a match is running, the test player takes over. Elsewhere a button that leads on is
    // pressed.
    if (situation.ends_with("in play") || situation.starts_with("lesson") || situation == "match halted") {
        return playWell();
    }
    const std::vector<Pressable*> buttons = waysOn(situation);
    if (situation == "modes") {
        oneIn(2) ? tap(screen().centre()) : swipe();
    } else if (buttons.empty()) {
        tapTarget();
    } else {
        // On the map, the last is the highest level in view.
        tap(screenCentre(*(oneIn(2) ? buttons.back() : oneOf(buttons))));
    }
    wait(between(10, 60));
}

// It often breaks off just as the match changes its state, where mischief is most likely to do harm.
void RandomPlayer::playWell() {
    // The reaction time lies between 0.2 and 0.6 seconds, or up to 4 seconds for a clumsy player.
    const TestPlayer::Skill skill{Seconds(between(2, isClumsy_ ? 40 : 6) / 10.0),
                                  oneOf(std::array{0.0, 0.0, 0.1, 0.6})};
    const std::string_view situation = referee_.situation();
    const long end = std::min(steps_ + between(1, 30) * second, lastStep_);
    note("play well");
    TestPlayer player(game_, skill);
    do {
        // Runs until the situation changes, the time is up or play has to stop, and always makes
        // at least one step.
        player.step();
    } while (afterStep() && steps_ < end && referee_.situation() == situation);
    if (oneIn(3)) makeRandomMove();
}

void RandomPlayer::tapTarget() {
    tap(target());
}

void RandomPlayer::tapInBurst() {
    Point point = target();
    for (int left = between(2, 6); left > 0 && !director().hasEnded(); --left) {
        tap(point);
        wait(between(0, 3));
        if (oneIn(2)) point = target();
    }
}

void RandomPlayer::swipe() {
    const Point from = oneIn(3) ? anywhere() : target();
    const float length = static_cast<float>(between(10, 500));
    // The swipe along negative y is listed twice and so comes up in two of five. All five are
    // worked out each time, so anywhere() draws its numbers whichever is chosen.
    const Point travel = oneOf(std::array{Point(length, 0), Point(-length, 0), Point(0, -length),
                                          Point(0, -length), anywhere() - from});
    note(fmt::format("swipe {:.0f},{:.0f} by {:.0f},{:.0f}", from.x, from.y, travel.x, travel.y));
    game_.press(from);
    const int steps = between(1, 15);
    for (int i = 1; i <= steps; ++i) {
        wait(1);
        // At the last step the fraction is 1, so the finger ends exactly at the full travel.
        game_.moveFinger(from + travel * (static_cast<float>(i) / static_cast<float>(steps)));
    }
    game_.lift();
}

void RandomPlayer::holdFinger() {
    const Point point = target();
    note(fmt::format("hold {:.0f},{:.0f}", point.x, point.y));
    game_.press(point);
    // Other events may strike while the finger is still down, even a restart, and the lift comes
    // after them.
    for (int left = between(1, 3); left > 0; --left) {
        wait(between(0, 2 * second));
        if (oneIn(3)) pressBack();
        if (oneIn(8)) visitBackground();
        if (oneIn(8)) switchNetwork();
        if (oneIn(4)) game_.moveFinger(oneIn(2) ? point : anywhere());
    }
    note("let go");
    game_.lift();
}

void RandomPlayer::pressBack() {
    note("back");
    game_.inFrame([] { input().keyReleased(KeyCode::back); });
}

void RandomPlayer::usePowerUp() {
    const auto hasBar = [] { return hub().runningMatch() && powerUpLayer().powerUpButton; };
    if (!hasBar()) return;
    if (!powerUpLayer().powerUpPanelOpen) tap(screenCentre(*powerUpLayer().powerUpButton));
    wait(between(5, 30));
    // The match may have ended or changed during the wait, so the bar is looked up again.
    if (!hasBar()) return;
    const GVPowerUpSprite* icon = oneOf(powerUpLayer().powerUps);
    if (!icon) return;
    // The key and the balance are read before the tap, and the icon is not used after it. Only a
    // balance that has fallen counts as a use, as a tap may have no effect.
    const Key<int> stock = powerUpStock(icon->powerUpType);
    const int before = saved().get(stock);
    tap(screenCentre(*icon));
    if (saved().get(stock) < before) ++tally_[fmt::format("used {}", stock.name.view())];
}

void RandomPlayer::dawdle() {
    note("dawdle");
    wait(between(1, oneIn(5) ? 45 : 6) * second);
}

void RandomPlayer::visitBackground() {
    note("background");
    game_.enterBackground();
    // These steps bypass afterStep(), so the referee does not watch them and they do not count as
    // time played.
    game_.run(Seconds(between(0, 3)));
    if (oneIn(3)) jumpClock();
    // Once in thirty visits the process does not come back to the foreground but starts anew.
    if (oneIn(30)) return restart();
    game_.enterForeground();
}

void RandomPlayer::switchNetwork() {
    // From offline it always goes back on. From online it goes off half the time.
    online_ = !online_ || oneIn(2);
    note(online_ ? "network on" : "network off");
    game_.sandbox->setOnline(online_);
}

// A slow server's replies all come when it is mended, to whatever screen is up by then.
void RandomPlayer::changeServer() {
    // Mending first keeps one trouble from piling on another, and half the time the server is then
    // left well.
    mendServer();
    if (oneIn(2)) return;
    const bool slow = !oneIn(3);
    note(slow ? "server slow" : "server failing");
    // Held replies do not come until mendServer() releases them, so the game must not wait for
    // them meanwhile.
    game_.waitsForReplies = !slow;
    for (const char* method : serverMethods) {
        if (slow) {
            server_.hold(method);
        } else if (oneIn(2)) {
            server_.reply(method, "{}", oneIn(2) ? 200 : 500);
        }
    }
}

void RandomPlayer::mendServer() {
    note("server well");
    // The held replies are released before the wait, which could not become idle while they are
    // held. Normal service returns only after that.
    for (const char* method : serverMethods) server_.release(method);
    game_.waitsForReplies = true;
    http().waitUntilIdle(20s);
    for (const char* method : serverMethods) server_.passOn(method);
}

void RandomPlayer::changeAdStock() {
    const bool inStock = !oneIn(3);
    note(inStock ? "ads in stock" : "no ads");
    game_.sandbox->ads().setInStock(inStock);
}

void RandomPlayer::receiveRequest() {
    note("a friend's request");
    game_.sandbox->java().inbox.push_back({oneIn(2) ? SandboxJava::givesLife : SandboxJava::asksForLife,
                                           "Anna", fmt::format("id{}", between(1, 5)),
                                           fmt::format("response{}", steps_)});
}

void RandomPlayer::tilt() {
    note("tilt");
    const auto pull = [this] { return static_cast<float>(between(-20, 20)) / 10; };
    game_.inFrame([&] { input().accelerated({pull(), pull(), pull()}); });
}

void RandomPlayer::jumpClock() {
    constexpr int day = 24 * 3600;
    // The limit is drawn first and the span within it, so short jumps are common though the
    // longest reach 400 days. One jump in four goes back.
    const int span = between(1, oneOf(std::array{1000, 5000, 2 * day, 2 * day, 400 * day}));
    const int seconds = oneIn(4) ? -span : span;
    note(fmt::format("clock {:+} s", seconds));
    game_.world.time += seconds;
}

void RandomPlayer::restart() {
    mendServer();
    if (oneIn(15)) {
        note("new device");
        game_.moveToEmptyDevice();
        // An empty device has no progress, which the referee would otherwise report as progress
        // lost.
        referee_.forgetProgress();
    } else {
        note("restart");
        game_.restart();
    }
    // The server and the network state are set up again before the launch, so that the new process
    // meets them from its first request.
    server_.attach();
    game_.sandbox->setOnline(online_);
    game_.launch();
    ++tally_["restart"];
}

void RandomPlayer::draw() {
    note("draw");
    game_.engine->draw();
    ++tally_["drawn frame"];
}

}  // namespace gorvel
