// Launches the game, keeps its sound and a running match in order while it is in the background, and
// tells the player when progress cannot be saved.
#pragma once

#include <string_view>

#include "engine/core/Application.h"

namespace gorvel {

class GVApplication : public engine::Application {
public:
    static constexpr engine::Size designSize{768, 1212};
    static constexpr engine::Size smallFrameSize{320, 480};
    static constexpr engine::Size mediumFrameSize{768, 1212};
    static constexpr engine::Size largeFrameSize{1536, 2424};

    engine::GLContextAttrs initGLContextAttrs() override { return {8, 8, 8, 8, 24, 8}; }
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void applicationQuitRequested() override { quit(); }

    // The quit pop-up's Yes, or a closed window. While progress cannot be saved, the message says so
    // first, and the game ends once it is closed, once progress is saved after all, or when the player
    // asks again.
    static void quit();

    // Picture pixels to the design unit.
    static float contentScaleFor(engine::Size frame);
    // Every screen is laid out to show whole in frames from 9:16 to 3:4: the design size covers
    // them by losing no more than a strip down each side or along the top and bottom.
    static constexpr float narrowestFrame = 9.f / 16;
    static constexpr float widestFrame = 3.f / 4;
    // The largest such frame within a window; the rest of the window is left to bars.
    static engine::Size frameWithin(engine::Size window);
    static engine::Size getFrameSize();

    // Every layout is made for the design size, so there is nothing to scale by.
    static constexpr float getScaleFactor() { return 1; }
    static engine::Size getScaledVisibleSize();
    static engine::Point getScaledVisibleOrigin();
    static engine::Point CPP(engine::Point point) { return point * getScaleFactor(); }

    // Reminders to come back and play.
    static void showLocalNotification();
    static void cancelAllLocalNotification();
    static int getTimeForDailyReward();
    static std::string_view getRandomStringForLocalNotification();
};

}  // namespace gorvel
