// The real window, off screen. The frame keeps its own shape inside a window of any other, between bars,
// and the mouse reaches the game through the same bars.
#include <SDL.h>
#include <gmock/gmock.h>

#include "desktop/MainLoop.h"
#include "support/Stage.h"

namespace gorvel {
namespace {

using namespace engine;

// Answers the loop without doing anything, so that what a test records comes from the window and
// the engine alone.
class IdleApplication : public Application {
public:
    GLContextAttrs initGLContextAttrs() override { return {8, 8, 8, 8, 0, 8}; }
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
    void applicationQuitRequested() override {}
};

// Only the fields set here are filled in; the rest of the event stays zero. The casts drop
// fractions of a pixel, so 799.5 is sent as 799.
void pushMouse(Uint32 type, Point at) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = static_cast<int>(at.x);
    event.button.y = static_cast<int>(at.y);
    SDL_PushEvent(&event);
}

void pushMotion(Point at) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = static_cast<int>(at.x);
    event.motion.y = static_cast<int>(at.y);
    SDL_PushEvent(&event);
}

struct Letterboxed {
    const char* name;
    Size window;
    Size frame;
    // In pixels from the lower left, as GL has it.
    Rect viewport;
};

// googletest finds this by argument-dependent lookup. The suite below names its tests with it, so
// a shape's name may hold only letters and digits.
void PrintTo(const Letterboxed& shape, std::ostream* out) {
    *out << shape.name;
}

class WindowShapes : public testing::TestWithParam<Letterboxed> {
protected:
    void SetUp() override {
        auto opened = Window::open({.frameSize = GetParam().frame, .windowSize = GetParam().window});
        // Leaves SetUp on failure, and googletest then skips the test body, so nothing goes on to
        // use a null window.
        ASSERT_TRUE(opened.window) << opened.error;
        window = std::move(opened.window);
        store = std::move(KeyValueStore::open(folder.path()).store);
        engine = std::make_unique<Engine>(Engine::Services{*window, world, files, *store, audio});
        engine->frame([this] {
            director().setDesignSize({768, 1212});
            Layer* layer = Layer::create();
            // The handlers append to one list, so a press, a drag and a release come out as
            // touches[0], [1] and [2]. The comma in `began` records the point, then returns true.
            layer->listenToTouches({
                .began = [this](const Touch& touch) { return touches.push_back(touch.location), true; },
                .moved = [this](const Touch& touch) { touches.push_back(touch.location); },
                .ended = [this](const Touch& touch) { touches.push_back(touch.location); },
            });
            director().replaceScene(Scene::create(layer));
        });
    }

    // The window's own pixels count from the upper left.
    Point pixelAt(double across, double up) const {
        // The arguments are fractions of the viewport from its lower left, and may leave 0 to 1 to
        // reach a bar. In the narrow window an `up` of -0.01 gives 780 - (70 - 6.4) = 716.4, just
        // under the frame's lower edge at 710.
        const Rect frame = GetParam().viewport;
        return {frame.x + frame.width * across, GetParam().window.height - (frame.y + frame.height * up)};
    }

    // Members are destroyed from the bottom up. Keep `engine` below the window, the store and the
    // other services it is handed, and `folder` above whatever opens files in it.
    TempDir folder;
    SteppedWorld world;
    Files files{folder.path(), folder / "pictures"};
    SilentAudio audio;
    IdleApplication application;
    std::unique_ptr<Window> window;
    std::unique_ptr<KeyValueStore> store;
    std::unique_ptr<Engine> engine;
    std::vector<Point> touches;
};

TEST_P(WindowShapes, ShowTheFrameBetweenBarsAndTakeTheMouseThroughThem) {
    EXPECT_EQ(window->frameSize(), GetParam().frame);
    EXPECT_EQ(window->viewport(), GetParam().viewport);

    pushMouse(SDL_MOUSEBUTTONDOWN, pixelAt(0, 1));
    pushMotion(pixelAt(0.5, -0.01));
    pushMouse(SDL_MOUSEBUTTONUP, pixelAt(0.5, 0.5));
    // Queued last, so that the mouse events come out of the queue before the loop is told to end.
    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
    MainLoop(*window, *engine, application).run();

    const Rect visible = screen();
    ASSERT_EQ(touches.size(), 3u);
    EXPECT_NEAR(touches[0].x, visible.x, 2);
    EXPECT_NEAR(touches[0].y, visible.top(), 2);
    EXPECT_LT(touches[1].y, visible.y) << "a bar lies beyond the screen's edge";
    // The middle of the frame is half the design size: 768 / 2 and 1212 / 2. The tolerance takes
    // up the fractions lost in pushMouse.
    EXPECT_NEAR(touches[2].x, 384, 2);
    EXPECT_NEAR(touches[2].y, 606, 2);
}

TEST_P(WindowShapes, TakeTheFramesShapeBackOnceResized) {
    SDL_Window* sdlWindow = SDL_GL_GetCurrentWindow();
    SDL_SetWindowSize(sdlWindow, 1000, 1000);
    const Rect viewport = window->viewport();
    EXPECT_EQ(viewport.height, 1000);
    // Both frames are taller than wide, so the height fills the square window and the bars stand
    // at the sides. One pixel of rounding in the width shifts the ratio by 0.001.
    EXPECT_NEAR(viewport.width / viewport.height, GetParam().frame.width / GetParam().frame.height, 0.002);

    window->fitToFrame();
    EXPECT_EQ(window->viewport(), Rect({}, viewport.size()));
}

// The bars share what is left over: (780 - 640) / 2 = 70, and (1600 - 675) / 2 = 462.5, which is
// cut to 462.
INSTANTIATE_TEST_SUITE_P(NarrowAndWide, WindowShapes,
                         testing::Values(Letterboxed{"Narrow", {360, 780}, {360, 640}, {0, 70, 360, 640}},
                                         Letterboxed{"Wide", {1600, 900}, {675, 900}, {462, 0, 675, 900}}),
                         [](const auto& shape) { return testing::PrintToString(shape.param); });

}  // namespace
}  // namespace gorvel
