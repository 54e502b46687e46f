// The desktop's stand-in for a phone's screen: a window with a GL context. The frame keeps its shape
// and is centred in the window, whatever the window's own.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Application.h"
#include "engine/render/Image.h"

struct SDL_Window;

namespace gorvel {

class Window : public engine::Device {
public:
    struct Settings {
        engine::Size frameSize;
        // The window's size at opening, when it is not the frame's. Bars fill what the frame leaves.
        std::optional<engine::Size> windowSize;
        // Opens the window smaller than the frame where the display needs it.
        bool fitToDisplay = false;
        engine::GLContextAttrs context{8, 8, 8, 8, 0, 8};
    };
    struct Opened {
        std::unique_ptr<Window> window;
        // One line for the player, when there is no window.
        std::string error;
    };

    static Opened open(const Settings& settings);
    ~Window() override;

    engine::Size frameSize() const override { return frameSize_; }
    engine::Rect viewport() const override;
    void prepareToDraw() override {}
    void openUrl(const std::string& url) override;
    void showMessageBox(const std::string& title, const std::string& text) override;

    void setIcon(engine::Image icon);
    void present();
    // Replaces a lost context.
    bool createContext();
    // Trims the window to the shape of the frame, unless it fills the display.
    void fitToFrame();
    // Where a point of the window, as mouse events give it, lies in the frame: 0 to 1 from the lower left.
    engine::Point toFrameFraction(int x, int y) const;

private:
    explicit Window(engine::Size frameSize) : frameSize_(frameSize) {}
    engine::Size size() const;

    engine::Size frameSize_;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace gorvel
