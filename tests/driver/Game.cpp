/*
 * Runs the application on a test stage and finds what a player could see and touch by walking the
 * nodes on show. Searches by picture go through findAll and those by text through labels; a tap
 * then turns the node found into a point on the screen. The sandbox works on top of the engine, so
 * a restart takes it down first and builds it again last.
 */
#include "driver/Game.h"

#include <cstdio>

#include "Classes/menu/GVMenuScene.h"

namespace gorvel {

namespace {

Size testFrame() {
    int width = 0;
    int height = 0;
    const char* frame = std::getenv("GORVEL_FRAME");
    // Both numbers must be read, as in 640x1136. A value such as 640 alone falls back to the
    // design size.
    if (frame && std::sscanf(frame, "%dx%d", &width, &height) == 2) return {width, height};
    return GVApplication::designSize;
}

std::string_view pictureOf(Node& node) {
    if (const auto* pressable = dynamic_cast<Pressable*>(&node)) return pressable->picture();
    const auto* sprite = dynamic_cast<Sprite*>(&node);
    return sprite ? sprite->picture() : std::string_view();
}

// The sprite that shows a button's state is not a thing of its own.
bool isPartOfButton(const Node& node) {
    // Without this test, findAll could count a button twice, once for itself and once for the
    // sprite inside it. The items of a toggle are recognised by their parent.
    return node.z() == std::numeric_limits<int>::min() || dynamic_cast<const ToggleItem*>(node.parent());
}

bool isShown(const Node& node) {
    const Point centre = screenCentre(node);
    return node.opacity() > 0 && screen().contains(centre) && node.isHitBy(centre);
}

}  // namespace

Point screenCentre(const Node& node) {
    const auto* label = dynamic_cast<const Label*>(&node);
    // Text may fill only one end of a wide box, whose centre would then be blank, so text that
    // fits is aimed at directly. Text that overflows falls back to the centre of its node.
    const bool textLiesInBox = label && label->layout().fits();
    return node.toScreen().apply(textLiesInBox ? label->layout().textArea.centre() : node.centre());
}

Game::Game(unsigned seed)
    : Stage(testFrame(), seed), sandbox(std::make_unique<Sandbox>(folder.path(), true)) {}

Game::~Game() = default;

void Game::launch() {
    inFrame([this] { EXPECT_TRUE(application.applicationDidFinishLaunching()); });
}

void Game::openMenu() {
    launch();
    // The limit is game time, and a normal start needs under 13 s of it. A failed assertion leaves
    // only this function, and the calling test goes on.
    ASSERT_TRUE(runUntil([this] { return the<GVMenuScene>() != nullptr; }, 20s));
}

void Game::restart() {
    // The order matters: the sandbox goes before the engine stops and returns once a new one runs.
    // The folder is untouched, so saved keys are read again.
    sandbox.reset();
    stopEngine();
    startEngine();
    sandbox = std::make_unique<Sandbox>(folder.path(), true);
}

void Game::moveToEmptyDevice() {
    sandbox.reset();
    stopEngine();
    // Files are removed while both engine and sandbox are down, so neither can write old state
    // back afterwards.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        if (entry.path().filename() != Sandbox::serverFolder) std::filesystem::remove_all(entry);
    }
    startEngine();
    sandbox = std::make_unique<Sandbox>(folder.path(), true);
}

void Game::enterBackground() {
    inFrame([this] {
        // A touch in progress ends before the application hears that it is leaving, so no press is
        // left half done for the return.
        input().touchCancel();
        application.applicationDidEnterBackground();
    });
}

void Game::enterForeground() {
    inFrame([this] { application.applicationWillEnterForeground(); });
}

std::vector<Node*> Game::findAll(std::string_view picture) const {
    std::vector<Node*> found;
    engine->director.stage().forEachShown([&](Node& node) {
        if (pictureOf(node) == picture && !isPartOfButton(node) && isShown(node)) found.push_back(&node);
    });
    return found;
}

Node* Game::find(std::string_view picture) const {
    const auto found = findAll(picture);
    // The last match is drawn on top, so when a picture appears twice, the upper one gets the tap.
    return found.empty() ? nullptr : found.back();
}

std::vector<Label*> Game::labels() const {
    std::vector<Label*> found;
    engine->director.stage().forEachShown([&](Node& node) {
        auto* label = dynamic_cast<Label*>(&node);
        if (label && !label->text().empty() && isShown(node)) found.push_back(label);
    });
    return found;
}

Label* Game::findText(std::string_view text) const {
    Label* found = nullptr;
    for (Label* label : labels()) {
        // There is no early exit: a later match replaces an earlier one, so the last one drawn
        // wins, as in find.
        if (label->text() == text) found = label;
    }
    return found;
}

std::vector<std::string> Game::texts() const {
    std::vector<std::string> found;
    for (const Label* label : labels()) found.push_back(label->text());
    return found;
}

void Game::tap(const Node* node) {
    // The node may be null because a search found nothing, or come straight from a test and be
    // hidden; both fail here.
    ASSERT_TRUE(node && isShown(*node)) << "Nothing to tap";
    tap(screenCentre(*node));
}

void Game::tap(std::string_view picture) {
    SCOPED_TRACE(picture);
    tap(find(picture));
}

void Game::tapText(std::string_view text) {
    SCOPED_TRACE(text);
    tap(findText(text));
}

void Game::screenshot(std::string_view name) {
    for (const Label* label : labels()) {
        // Fit is checked before the environment is looked at, so it is tested even in runs that
        // write no pictures.
        EXPECT_TRUE(label->layout().fits())
            << "On " << name << ", this does not fit its box: " << label->text();
    }
    const char* screens = std::getenv("GORVEL_SCREENS");
    if (!screens) return;
    std::filesystem::create_directories(screens);
    EXPECT_TRUE(writePng(render(), fmt::format("{}/{}.png", screens, name).c_str()));
}

}  // namespace gorvel
