/*
 * Covers the host with a splash that shows a tip or a fact, a monkey, three logos and a skip
 * button. showAdviceSplash adds the background first and hangs the other parts on it, with the
 * kind of advice choosing places, colours and heading. The skip button only runs the callback, so
 * removing the returned splash is left to the caller.
 */
#include "Classes/app/AdviceSplash.h"

#include "Classes/GVGameScene/GVItemSprite/GVItemSprite.h"
#include "Classes/app/Styles.h"
#include "Classes/app/Widgets.h"

namespace gorvel {

namespace {

// The splash is as large as the design size, so its children are placed in screen coordinates.

void addMonkey(Node* splash, Advice advice) {
    auto* monkey = GVItemSprite::create("MenuScene/MainScene/Monkey.png");
    const Point place = advice == Advice::tip
                            ? screen().origin() + Point(screen().width / 2.5, monkey->height() / 1.4)
                            : Point(splash->width() * 0.35, screen().y + monkey->height() / 1.5);
    splash->add(monkey, place, 2);
    // The monkey is invisible from here until something raises its opacity.
    monkey->setOpacity(0);
    monkey->addMenuMonkeyAnimation();
    monkey->addSplashScreenTreeAnimation();
}

void addAdvice(Node* splash, Advice advice, std::string_view text) {
    const bool isTip = advice == Advice::tip;
    const std::string_view heading = isTip ? "TIP:" : "FACTS:";
    const TextStyle style{.font = fonts::impact, .size = 20, .color = isTip ? colors::red : Color{0, 0, 255}};

    auto* board = splash->add(Sprite::create("GameScene/levelDescription/splash_1_tip.png"),
                              splash->at(0.51, 0.155), 4);
    const TextBox box{
        .size = board->size().scaled(isTip ? 0.85 : 0.8, 0.7), .vertical = VAlign::top, .shrinkToFit = true};
    auto* label =
        board->add(Label::create(fmt::format("{} {}", heading, text), style, box), board->at(0.5, 0.4), 50);
    // The heading opens the label, so its length marks the letters to blacken: four for "TIP:" and
    // six for "FACTS:". The rest stays red or blue.
    label->styleLetters(0, heading.size(), {.color = colors::black});
}

void addLogos(Node* splash) {
    const Rect view = screen();
    auto* campaign = Sprite::create("GameScene/levelDescription/Tavoro Nilem Logo.PNG");
    splash->add(campaign, {view.x + campaign->width() / 1.8, view.top() - campaign->height() / 1.4}, 6);
    auto* recycle = Sprite::create("GameScene/levelDescription/Recycle Logo.PNG");
    splash->add(recycle, {view.right() - recycle->width() / 1.6, view.top() - recycle->height() / 1.4}, 6);
    auto* city = Sprite::create("GameScene/levelDescription/Keep your city clean logo.PNG");
    // The recycle logo must be placed before its y is read. Dividing the summed heights by 1.8
    // rather than 2 leaves a gap: two logos 90 high have centres 100 apart, which is 10 between
    // their edges.
    splash->add(
        city, {view.right() - city->width() / 1.6, recycle->y() - (recycle->height() + city->height()) / 1.8},
        6);
}

}  // namespace

Sprite* showAdviceSplash(Node* host, Advice advice, std::string_view text, std::function<void()> onSkip) {
    auto* splash =
        host->add(Sprite::create("GameScene/levelDescription/splash_2_bg.png"), screen().centre(), 2000);
    addMonkey(splash, advice);
    addAdvice(splash, advice, text);
    addLogos(splash);

    auto* skip = clickButton("GameScene/levelDescription/skip-button.png",
                             "GameScene/levelDescription/skip-buttonOC.png", std::move(onSkip));
    // For a tip, half the button's width puts it flush with the right edge. For a fact, a button
    // 90 wide sits 50 from the edge, leaving 5 free.
    splash->add(skip, screen().at(1, 0.5) - Point(skip->width() / (advice == Advice::tip ? 2 : 1.8), 0), 6);
    return splash;
}

}  // namespace gorvel
