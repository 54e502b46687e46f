/*
 * Plays touches and the back key on a simulated stage and compares what the nodes report with what
 * a player would expect. Callbacks made by note() append a line to one shared list, so a test
 * checks both who heard an event and in which order. The helpers put listeners, menu items and a
 * scroll view on the layer, and take() empties the list between the phases of a test. The pictures
 * are 100 square, which fixes where a finger hits or misses.
 */
#include <gmock/gmock.h>

#include "support/Stage.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Touches : testing::Test {
    Touches() {
        for (const char* name : {"up", "down"}) textures().add(name, Image(100, 100));
        stage.inFrame([this] { director().replaceScene(Scene::create(layer = Layer::create())); });
    }

    std::function<void()> note(const std::string& what) {
        return [this, what] { heard.push_back(what); };
    }

    TouchListener* listen(Node* node, const std::string& name, bool swallows) {
        // Returning true from began claims the touch, so that the listener is told how it ends.
        // The notes are made once, here, and kept in the closures.
        return node->listenToTouches({
            .began = [began = note(name + " began")](const Touch&) { return began(), true; },
            .ended = [ended = note(name + " ended")](const Touch&) { ended(); },
            .cancelled = [cancelled = note(name + " cancelled")](const Touch&) { cancelled(); },
            .swallows = swallows,
        });
    }

    ImageItem* addItem(Node* parent, Point position, const std::string& name) {
        auto* item = ImageItem::create("up", "down", note(name));
        item->setPosition(position);
        // Every item gets a menu of its own, so items placed in one parent do not share a menu's
        // handling.
        parent->addChild(Menu::create({item}));
        return item;
    }

    // 400 square at the origin, with 1000 to scroll.
    ScrollView* addScrollView() {
        auto* view = layer->add(ScrollView::create(ScrollView::Direction::horizontal, {400, 400}), {});
        view->setContentSize({1400, 0});
        return view;
    }

    std::vector<std::string> take() { return std::exchange(heard, {}); }

    // Declared before the stage and so destroyed after it: callbacks that the stage still holds
    // write into this list.
    std::vector<std::string> heard;
    Stage stage;
    Layer* layer = nullptr;
};

TEST_F(Touches, GoFromTheTopOfTheTreeDownUntilSwallowed) {
    listen(layer->add(Node::create(), {}, 2), "top", false);
    listen(layer->add(Node::create(), {}, 1), "pop-up", true);
    Node* raised = layer->add(Node::create(), {}, 0);
    // The global order changes nothing for touches: this node stays below the pop-up in the tree,
    // and the pop-up swallows the touch before it.
    raised->setGlobalZ(5);
    listen(raised, "raised", false);
    stage.tap({10, 10});
    EXPECT_THAT(heard, ElementsAre("top began", "pop-up began", "top ended", "pop-up ended"));
}

TEST_F(Touches, AreCancelledForAListenerDisabledMeanwhileAndForgottenWithItsNode) {
    TouchListener* listener = listen(layer, "layer", false);
    Node* doomed = layer->add(Node::create(), {});
    listen(doomed, "doomed", false);
    stage.press({10, 10});
    // Drops the two "began" notes, so that what follows shows just the outcome.
    take();
    listener->setEnabled(false);
    stage.inFrame([&] { doomed->removeFromParent(); });
    stage.lift();
    EXPECT_THAT(heard, ElementsAre("layer cancelled"));
}

TEST_F(Touches, AMenuItemActsWhenReleasedOnItUnlessDisabledOrHidden) {
    ImageItem* item = addItem(layer, {100, 100}, "click");
    // Neither full transparency nor a paused director keeps an item from being tapped; hiding or
    // disabling it does.
    item->setOpacity(0);
    director().pause();
    stage.tap({140, 140});
    EXPECT_THAT(take(), ElementsAre("click"));

    // Released 200 to the right of the item's centre, well off its 100 wide picture, so nothing is
    // called.
    stage.drag({100, 100}, {300, 100});
    stage.press({100, 100});
    EXPECT_TRUE(item->isPressed());
    item->setEnabled(false);
    stage.lift();
    // Enabled again, so that being hidden is the one thing left to stop the tap.
    item->setEnabled(true);
    item->setVisible(false);
    stage.tap({100, 100});
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_FALSE(item->isPressed());
}

TEST_F(Touches, AToggleHasChangedItsFaceWhenItCallsBack) {
    auto* off = ImageItem::create("down", "down");
    auto* toggle = ToggleItem::create(ImageItem::create("up", "up"), off);
    // The face has switched by the time of the call, so the first tap on a toggle that starts with
    // "up" reports "off".
    toggle->setCallback([&] { heard.emplace_back(toggle->selectedItem() == off ? "off" : "on"); });
    layer->addChild(Menu::create({toggle}));
    stage.tap({10, 10});
    stage.tap({10, 10});
    EXPECT_THAT(heard, ElementsAre("off", "on"));
}

TEST_F(Touches, ASliderFollowsTheFingerWithinItsEnds) {
    Slider* slider = layer->add(Slider::create("up", "up", "down"), {250, 50});
    int percent = -1;
    slider->onChange([&](int value) { percent = value; });
    // The slider spans 200 to 300, so 237 is 37 percent. The drag below ends far outside, even in
    // height, and is held at 100.
    stage.tap({237, 50});
    EXPECT_EQ(percent, 37);
    stage.drag({237, 50}, {700, 300});
    EXPECT_EQ(percent, 100);
}

TEST_F(Touches, ADragInAScrollViewCancelsThePressAndGlidesOnToTheEnd) {
    ScrollView* view = addScrollView();
    addItem(view->content(), {300, 100}, "item");
    addItem(view->content(), {600, 100}, "clipped away");
    view->content()->add(Button::create("up"), {300, 300})->onTouch([&](Button::Event event) {
        if (event == Button::Event::ended) heard.emplace_back("button");
    });

    // Five units are too few to count as a drag, so the item still acts and the view stays put.
    // The tap at 600 lies beyond the 400 wide view, where the item is cut off.
    stage.drag({300, 100}, {295, 100});
    stage.tap({300, 300});
    stage.tap({600, 100});
    EXPECT_THAT(take(), ElementsAre("item", "button"));
    EXPECT_EQ(view->offset(), 0);

    // The first drag starts on the menu item and the second on the button, as the two cancel a
    // press by different code.
    for (const int y : {100, 300}) {
        view->jumpToPercent(0);
        stage.drag({300, y}, {100, y}, 0.5s);
        const float letGoAt = view->offset();
        stage.run(3s);
        EXPECT_GT(view->offset(), letGoAt + 100);
    }
    EXPECT_THAT(heard, IsEmpty());

    stage.drag({390, 200}, {10, 200});
    stage.run(3s);
    // The content stops where its right edge meets the view's: 400 - 1400.
    EXPECT_EQ(view->content()->x(), -1000);
}

TEST_F(Touches, AFingerThatCatchesAGlideOrRestsBeforeLiftingStopsIt) {
    ScrollView* view = addScrollView();
    ImageItem* item = addItem(view->content(), {700, 200}, "item");
    // At 1400 wide the item covers the whole content, so every touch here lands on it and a wrong
    // click would be heard.
    item->setScale(14);
    stage.drag({300, 200}, {200, 200});
    stage.tap({200, 200});
    const float caughtAt = view->offset();

    stage.press({300, 200});
    stage.moveFinger({250, 200});
    // The finger rests long enough for its speed to be forgotten, so lifting leaves the view
    // exactly 50 further on.
    stage.run(0.2s);
    stage.lift();
    stage.run(1s);
    EXPECT_EQ(view->offset(), caughtAt + 50);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Touches, AListStartsAtItsTopAndSpringsBack) {
    auto* list = layer->add(ScrollView::create(ScrollView::Direction::vertical, {400, 400}), {});
    list->setContentSize({0, 1000});
    list->setBounces(true);
    // The top of the content meets the top of the view at 400, which puts its bottom at 400 -
    // 1000. The width given as 0 is widened to the view's 400.
    EXPECT_EQ(list->content()->boundingBox(), Rect(0, -600, 400, 1000));
    stage.drag({200, 390}, {200, 100});
    EXPECT_LT(list->offset(), 0);
    stage.run(2s);
    EXPECT_EQ(list->offset(), 0);
}

TEST_F(Touches, TheOverlayAloneHearsTheKeysWhileItShowsSomething) {
    layer->listenToKeyReleases([&](KeyCode) { heard.emplace_back("scene"); });
    Node* sheet = director().overlay().add(Node::create(), {});
    // The listener removes its own node while it runs. That empties the overlay, so the second key
    // press reaches the scene.
    sheet->listenToKeyReleases([&](KeyCode) {
        heard.emplace_back("sheet");
        sheet->removeFromParent();
    });
    stage.pressBack();
    stage.pressBack();
    EXPECT_THAT(heard, ElementsAre("sheet", "scene"));
}

}  // namespace
}  // namespace engine
