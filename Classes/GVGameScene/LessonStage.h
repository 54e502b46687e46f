// The props of the lessons: dark shades, two pop-ups, an arrow, a hand and a Next button. They wait
// beyond the edges of the screen, and each page moves in the ones that it needs.
#pragma once

#include "Classes/Prelude.h"

namespace gorvel {

class LessonStage : public Node {
public:
    // The first match's pages, in their order. The direction is +1 for a swipe to the right.
    void showSidewaysSwipe(const Node& item, int direction);
    void hideHand();
    void showDownSwipe(const Node& item);
    void showBinRules(float binsTop, bool aboutClock, std::function<void()> onNext);
    void showStacking();
    void showPowerUps(const Node& button);

    // Shades all but a band through the item, and puts the text at a fraction of the screen's height.
    void showItem(const Node& item, std::string_view text, double popupHeight, float overlap);
    void showBinEventPage(std::function<void()> onNext);

    void clear();

private:
    struct Prop {
        Sprite* sprite = nullptr;
        Point parked;

        Sprite* operator->() const { return sprite; }
        void slideTo(Point target) const;
        void park() const { slideTo(parked); }
    };

    void addProps();
    Prop addProp(std::string_view picture, Point anchor, Point parked);
    void say(std::string_view text, double height);
    void loopHand(Point start, Point travel, float rotation = 0);
    void addNextButton(double fromHeight, double toHeight, std::function<void()> onNext);

    Prop overlayTop;
    Prop overlayBottom;
    Prop overlayLeft;
    Prop overlayRight;
    Prop tutorialOverlay;
    Prop smallPopup;
    Prop tutorialPopup;
    Prop swipeArrow;
    Sprite* tutorialHand = nullptr;
    Label* tutorialText = nullptr;
    MenuItem* tutorialNextButton = nullptr;
};

}  // namespace gorvel
