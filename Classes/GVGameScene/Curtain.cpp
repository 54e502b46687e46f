/*
 * Two picture halves meet at the centre of the screen or part from it, above the rest of the
 * scene. Closing slides them in from the sides and then adds a sign with a glow, a text and a
 * turning sandclock. Opening starts from the closed state with the sign already up, waits, takes
 * the sign away as the halves part, and reports back when they are out of sight.
 */
#include "Classes/GVGameScene/Curtain.h"

#include "Classes/GVGameScene/MatchParts.h"
#include "Classes/app/Styles.h"

namespace gorvel {

namespace {

constexpr double slideSeconds = 0.5;

struct Half {
    std::string_view picture;
    // -1 is the left one.
    int side;

    Point closed(const Node& sprite) const { return screen().centre() + Point(side * sprite.width() / 2, 0); }
    // Half a screen of travel takes the inner edge from the centre to the screen's side, whatever
    // the picture's width. On a screen 800 wide, a left half 400 wide has its middle at x 200 when
    // closed and at -200 when open.
    Point open(const Node& sprite) const { return closed(sprite) + Point(side * screen().width / 2, 0); }
};

constexpr std::array<Half, 2> halves{
    {{"MenuScene/MainScene/BGl.png", -1}, {"MenuScene/MainScene/BGr.png", 1}}};

template <class T>
T* addOnTop(Node& parent, T* node, Point position, int layer) {
    node->setGlobalZ(depth::curtain + layer);
    return parent.add(node, position, depth::curtain + layer);
}

Node* addGlows(Node& scene) {
    constexpr TextStyle style{
        .font = fonts::grobold, .size = 30, .color = colors::yellow, .shadow = {colors::black}};
    Node* sign = scene.add(Node::create(), {}, depth::curtain + 1);
    addOnTop(*sign, Sprite::create("MenuScene/Stater Pack/Glow.PNG"), screen().centre(), 1);
    addOnTop(*sign, Label::create("Changing Environment...", style), scene.at(0.5, 0.35), 1);
    addOnTop(*sign, Sprite::create("MenuScene/Stater Pack/Sandclock.PNG"), screen().centre(), 2)
        ->run(repeatForever(rotateBy(0.1, 60)));
    return sign;
}

}  // namespace

void changeEnvironmentParticleEffect(Node& scene) {
    for (const Half& half : halves) {
        Sprite* sprite = Sprite::create(half.picture);
        addOnTop(scene, sprite, half.open(*sprite), 0)->run(moveTo(slideSeconds, half.closed(*sprite)));
    }
    // The extra hundredth lets the halves meet before the sign appears over them.
    scene.after(slideSeconds + 0.01, [&scene] { addGlows(scene); });
}

void changeEnvironmentParticleEffect1(Node& scene, std::function<void()> onOpen) {
    for (const Half& half : halves) {
        Sprite* sprite = Sprite::create(half.picture);
        addOnTop(scene, sprite, half.closed(*sprite), 0)
            ->run(sequence(delay(slideSeconds), moveTo(slideSeconds, half.open(*sprite))));
    }
    Node* sign = addGlows(scene);
    // The sign goes just as the halves, after their equal delay, begin to part.
    sign->after(slideSeconds, [sign] { sign->removeFromParent(); });
    // Half a second of waiting and half a second of sliding: the callback comes after 1 second.
    scene.after(2 * slideSeconds, std::move(onOpen));
}

}  // namespace gorvel
