/*
 * Shows a backdrop and a short lesson while the level map's pictures are being fetched, then gives
 * way to the map. The init method builds the view, starts the prefetch and sets a one-second timer
 * whose callback replaces the scene; nothing here checks that the prefetch has finished.
 */
#include "Classes/map/GVLoadingScene.h"

#include "Classes/app/Styles.h"
#include "Classes/map/GVLevelSelectionScene.h"

namespace gorvel {

namespace {

constexpr std::string_view lesson =
    "This game educates players about waste segregation. "
    "Waste disposed correctly to relevant bins leads to effective waste management.";
constexpr TextStyle lessonStyle{.font = fonts::riffic, .size = 25, .outline = {colors::red, 1}};

}  // namespace

bool GVLoadingScene::init() {
    const Rect view = screen();
    add(Sprite::create("MenuLoadingScreen/loading_bg.png"), view.centre());
    add(Sprite::create("MenuLoadingScreen/loading_text.png"), view.centre())->setScale(0.8f);
    // Its coordinates also serve as the width and height of the lesson's text box.
    const Point corner = view.at(0.75, 0.8);
    add(Label::create(lesson, lessonStyle, {.size = {corner.x, corner.y}}), view.at(0.5, 0.3), 1);

    GVLevelSelectionScene::prefetchPictures();
    after(1.0, [this] { loadScreen(); });
    return true;
}

void GVLoadingScene::loadScreen() {
    director().replaceScene(GVLevelSelectionScene::createScene());
}

}  // namespace gorvel
