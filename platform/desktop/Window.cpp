/*
 * Opens an SDL window with an OpenGL ES 2 context and fits a frame of fixed shape into it. open()
 * builds in stages: the video subsystem, the window, then the context; when a later stage fails,
 * the destructor undoes the earlier ones. Drawing and mouse input both place the frame with
 * largestWithin(), one in drawable pixels and the other in window units, so a touch lands where
 * the picture is even where the two units differ.
 */
#include "desktop/Window.h"

#include <SDL.h>

#include <cmath>

#include "desktop/BoxProcess.h"
#include "engine/core/Log.h"

namespace gorvel {

using namespace engine;

namespace {

// Leaves room for the title bar and the desktop's panels.
constexpr float shareOfDisplay = 0.92f;
constexpr float smallestWidth = 240;

// The largest rectangle of whole pixels with the given shape, centred in the room.
Rect largestWithin(Size room, Size shape) {
    // The tighter side decides the scale. A 320x480 shape in a 1000x600 room has ratios 3.125 and
    // 1.25, so it becomes 400x600 at (300, 0). Each side is at least one pixel, which keeps
    // toFrameFraction() from dividing by zero.
    const float scale = std::min(room.width / shape.width, room.height / shape.height);
    const Size size{std::max(std::round(shape.width * scale), 1.f),
                    std::max(std::round(shape.height * scale), 1.f)};
    return {Point(std::floor((room.width - size.width) / 2), std::floor((room.height - size.height) / 2)),
            size};
}

Size openingSize(const Window::Settings& settings) {
    SDL_Rect display{};
    // When SDL cannot tell the display's bounds, the size falls back as if no fitting had been
    // asked for.
    if (!settings.fitToDisplay || SDL_GetDisplayUsableBounds(0, &display) != 0) {
        return settings.windowSize.value_or(settings.frameSize);
    }
    // Only the shape of the frame counts here, so the window can also open larger than the frame.
    // On a usable area of 1920x1080 the room is 1766.4x993.6, and a 768x1212 frame gives a window
    // of 630x994.
    return largestWithin(Size(display.w, display.h).scaled(shareOfDisplay, shareOfDisplay),
                         settings.frameSize)
        .size();
}

// With no display, SDL falls back to drawing where nobody can see it. That is wanted only when asked for.
bool isInvisibleByAccident() {
    // Needs a started video subsystem: before that SDL returns a null name, from which no
    // string_view may be made.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // SDL also answers this hint from the environment variable SDL_VIDEODRIVER, so a driver chosen
    // there counts as asked for.
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

// SDL reads these attributes while it creates the window and the context, so they must be set
// before both.
void askForContext(const GLContextAttrs& bits) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, bits.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, bits.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, bits.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, bits.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, bits.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, bits.stencil);
}

}  // namespace

Window::Opened Window::open(const Settings& settings) {
    // SDL keeps only its latest error. The text is copied here before the unfinished window is
    // destroyed, as that makes further SDL calls.
    const auto failure = [](std::string_view what) {
        return Opened{nullptr, fmt::format("{}: {}", what, SDL_GetError())};
    };

    // The click that brings the window back is also a touch.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return failure("cannot open the display");
    // Made only once the subsystem runs, because the destructor quits it: an earlier object would
    // quit what never started, a later one would leave returns that never quit it.
    std::unique_ptr<Window> window(new Window(settings.frameSize));
    if (isInvisibleByAccident()) return {nullptr, "cannot open the display: none was found"};

    askForContext(settings.context);
    const Size size = openingSize(settings);
    window->window_ = SDL_CreateWindow("Gorvel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       static_cast<int>(size.width), static_cast<int>(size.height),
                                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window->window_) return failure("cannot open a window");
    const Size frame = settings.frameSize;
    // The least height follows the frame's shape: 240 wide means 360 high for a 320x480 frame.
    SDL_SetWindowMinimumSize(window->window_, static_cast<int>(smallestWidth),
                             static_cast<int>(smallestWidth * frame.height / frame.width));
    if (!window->createContext()) return failure("cannot get an OpenGL ES 2 context");
    return {std::move(window), {}};
}

Window::~Window() {
    // The context goes before the window it draws to. Either may be null when open() gave up
    // halfway.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::createContext() {
    if (context_) SDL_GL_DeleteContext(context_);
    // A failure stores null over the deleted context, so it is not deleted a second time.
    context_ = SDL_GL_CreateContext(window_);
    // The swap interval belongs to the current context, which is now the new one, so it is set
    // again after each replacement.
    if (context_) SDL_GL_SetSwapInterval(1);
    return context_ != nullptr;
}

Size Window::size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return {width, height};
}

Rect Window::viewport() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return largestWithin({width, height}, frameSize_);
}

void Window::fitToFrame() {
    if (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN)) return;
    // The height leads, so that dragging the lower edge alone can make the window larger.
    const float height = size().height;
    // With a 320x480 frame, a window of 500x600 becomes 400x600. One that already has the right
    // width is left alone, so repeated calls settle.
    const float width = std::round(height * frameSize_.width / frameSize_.height);
    if (width != size().width) SDL_SetWindowSize(window_, static_cast<int>(width), static_cast<int>(height));
}

Point Window::toFrameFraction(int x, int y) const {
    const Rect frame = largestWithin(size(), frameSize_);
    // Half a unit is added to aim at the middle of the pixel, and y is turned over because the
    // window counts it from the top. In a 400x600 window filled by the frame, (0, 599) gives about
    // (0.001, 0.001). Points on the bars fall below 0 or above 1.
    return {(x + 0.5 - frame.x) / frame.width, (size().height - (y + 0.5) - frame.y) / frame.height};
}

void Window::present() {
    SDL_GL_SwapWindow(window_);
}

void Window::setIcon(Image icon) {
    // The surface borrows the pixels of the icon, which must outlive it. SDL copies the picture
    // for the window, so both can go afterwards.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                              icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface) SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
}

void Window::openUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) logError("Cannot open a link: {}", SDL_GetError());
}

void Window::showMessageBox(const std::string& title, const std::string& text) {
    const BoxProcess box;
    // A text that could not be shown goes to the log, unless the box reports that it was stopped.
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), window_) != 0 &&
        !box.wasStopped()) {
        logError("{}: {}", title, text);
    }
}

}  // namespace gorvel
