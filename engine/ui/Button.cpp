/*
 * Turns touches into events for one handler and keeps the pressed look in step with the finger.
 * Only a touch that begins on the enabled button is taken.
 */
#include "engine/ui/Button.h"

namespace engine {

Button::Button() {
    listenToTouches({
        .began =
            [this](const Touch& touch) {
                if (!answersTo(touch.location)) return false;
                report(Event::began, true);
                return true;
            },
        .moved = [this](const Touch& touch) { report(Event::moved, answersTo(touch.location)); },
        .ended =
            [this](const Touch& touch) {
                // A button disabled while it is held no longer answers, so lifting the finger
                // cancels.
                report(answersTo(touch.location) ? Event::ended : Event::cancelled, false);
            },
        .cancelled = [this](const Touch&) { report(Event::cancelled, false); },
        .swallows = true,
    });
}

void Button::setOpacity(int opacity) {
    Pressable::setOpacity(opacity);
    // The sprite holds a copy of the opacity, which has to be refreshed.
    showState();
}

void Button::onClick(std::function<void()> handler) {
    onTouch([handler = std::move(handler)](Event event) {
        if (event == Event::ended) handler();
    });
}

void Button::report(Event event, bool pressed) {
    // The state changes first, so the handler already sees it.
    setPressed(pressed);
    // A copy, since a handler may replace itself.
    if (const auto handler = handler_) handler(event);
}

}  // namespace engine
