/*
 * Draws small scenes of plain coloured squares into a 200 by 200 frame and checks single pixels of
 * the result. The squares are 100 wide and often differ in their upper and lower halves, so a
 * pixel tells which sprite is on top and which way up it is. Most tests change the scene and look
 * again through pixel(), which renders anew at every call. The rest check what happens to textures
 * when the context is lost, the cache is full or a file is damaged.
 */
#include <gmock/gmock.h>

#include "engine/render/Renderer.h"
#include "support/Stage.h"

namespace engine {

// Lets GoogleTest print a colour in a failure. It has to be in Color's own namespace to be found.
void PrintTo(Color color, std::ostream* out) {
    *out << fmt::format("({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Color red{255, 0, 0};
constexpr Color green{0, 255, 0};
constexpr Color blue{0, 0, 255};

// Allows each channel to be off by 2, for the rounding in a blend.
MATCHER_P(IsAbout, wanted, "") {
    const auto near = [](int a, int b) { return std::abs(a - b) <= 2; };
    return near(arg.r, wanted.r) && near(arg.g, wanted.g) && near(arg.b, wanted.b) && near(arg.a, wanted.a);
}

// 100 square, with one colour above the middle and one below.
Image twoTone(Color upper, Color lower) {
    Image image(100, 100);
    std::fill(image.pixels.begin(), image.pixels.end(), lower);
    // Rows are stored from the top, so the first half of the pixels is the upper one.
    std::fill_n(image.pixels.begin(), image.pixels.size() / 2, upper);
    return image;
}

struct Drawing : testing::Test {
    Drawing() {
        stage.inFrame([this] { director().replaceScene(Scene::create(layer = Layer::create())); });
    }

    static Sprite* square(Color upper, Color lower) {
        return Sprite::create(Texture::create(twoTone(upper, lower)));
    }
    static Sprite* square(Color color) { return square(color, color); }

    // Scene coordinates count up from the bottom and rows down from the top: y = 0 is row 199.
    Color pixel(int x, int y) { return stage.render().at(x, 199 - y); }

    // Writes to the same file every time, so a second picture in one test replaces the first.
    std::string writePicture(const Image& image) {
        std::string path = stage.folder / "picture.png";
        EXPECT_TRUE(writePng(image, path.c_str()));
        return path;
    }

    Stage stage{{200, 200}};
    Layer* layer = nullptr;
};

TEST_F(Drawing, GoesByZThenArrivalThenGlobalOrderWhichIsNotInherited) {
    Sprite* parent = layer->add(square(red), {50, 50});
    Sprite* child = parent->add(square(green), parent->centre(), -1);
    EXPECT_EQ(pixel(50, 50), red);
    child->setZ(0);
    EXPECT_EQ(pixel(50, 50), green);
    layer->add(square(blue), {50, 50});
    EXPECT_EQ(pixel(50, 50), blue);
    // The parent is now drawn last. Its child keeps global order 0 and stays beneath; had it
    // inherited the 1, it would show green here.
    parent->setGlobalZ(1);
    EXPECT_EQ(pixel(50, 50), red);
}

TEST_F(Drawing, OpacityBlendsAndIsNotPassedOnButHidingIs) {
    layer->addChild(ColorLayer::create(blue));
    Sprite* parent = layer->add(square(red, colors::clear), {50, 50});
    // The child's position counts from the parent's lower left corner, which is at (0, 0), so it
    // lies beside the parent and not on it.
    parent->add(square(green), {150, 50});
    parent->setOpacity(102);
    // An opacity of 102 is 102 / 255 = 0.4, which leaves 0.6 of the blue: 153.
    EXPECT_THAT(pixel(50, 75), IsAbout(Color{102, 0, 153}));
    EXPECT_EQ(pixel(50, 25), blue);
    EXPECT_EQ(pixel(150, 50), green);
    parent->setVisible(false);
    EXPECT_EQ(pixel(150, 50), blue);
}

TEST_F(Drawing, RotationIsClockwiseAndATurnHasPerspective) {
    Sprite* sprite = layer->add(square(red, green), {100, 100});
    sprite->setRotation(90);
    // A quarter turn clockwise takes the upper half to the right.
    EXPECT_EQ(pixel(130, 100), red);
    EXPECT_EQ(pixel(70, 100), green);

    sprite->setRotation(0);
    sprite->setScale(1.8f);
    sprite->setTurn(60);
    // Without perspective, the sprite would be 180 high and 180 * cos 60° = 90 wide, from y = 10
    // to 190 and x = 55 to 145. Red at 193 is beyond that, and black at 187 is within it.
    EXPECT_EQ(pixel(58, 193), red) << "the near edge is taller";
    EXPECT_EQ(pixel(138, 187), colors::black) << "the far edge is shorter";
}

TEST_F(Drawing, TheDesignSizeCoversTheFrame) {
    director().setDesignSize({100, 200});
    // The frame is 200 by 200, so the scale is the larger of 200 / 100 and 200 / 200. At 2, only
    // 100 of the 200 units of height fit, and they are taken from the middle.
    EXPECT_EQ(screen(), Rect(0, 50, 100, 100));
    layer->add(square(red, green), {50, 125});
    // The sprite's middle, at 125, is drawn at (125 - 50) * 2 = 150, and its lower edge, at 75, at
    // 50.
    EXPECT_EQ(pixel(5, 155), red);
    EXPECT_EQ(pixel(195, 145), green);
    EXPECT_EQ(pixel(100, 45), colors::black);
}

TEST_F(Drawing, AScrollViewClipsEvenWhatHasARaisedGlobalOrder) {
    auto* view = layer->add(ScrollView::create(ScrollView::Direction::vertical, {100, 100}), {20, 20});
    view->content()->add(square(red), {100, 50})->setGlobalZ(5);
    layer->add(square(green), {200, 200});
    // The view covers 20 to 119, while the square alone would reach to 170. The green one, outside
    // the view, shows that the clipping does not spread to other nodes.
    EXPECT_EQ(pixel(119, 50), red);
    EXPECT_EQ(pixel(120, 50), colors::black);
    EXPECT_EQ(pixel(180, 180), green);
}

TEST_F(Drawing, AStencilCutsToItsShape) {
    auto* clip = layer->add(ClippingNode::create(square(red, colors::clear)), {100, 100});
    clip->add(square(green), {})->setScale(2);
    layer->add(square(blue), {0, 0});
    EXPECT_EQ(pixel(100, 125), green);
    // The stencil's lower half is transparent, so nothing is drawn there: its alpha counts, not
    // just its outline.
    EXPECT_EQ(pixel(100, 75), colors::black);
    EXPECT_EQ(pixel(175, 125), colors::black);
    EXPECT_EQ(pixel(25, 25), blue);
}

TEST_F(Drawing, BarsFillFromTheLeftAndRingsClockwiseFromTheTop) {
    layer->add(LoadingBar::create(writePicture(twoTone(red, blue)), 30), {50, 150});
    layer->add(RadialProgress::create(square(green, blue), 40), {150, 50});
    EXPECT_EQ(pixel(29, 175), red);
    EXPECT_EQ(pixel(30, 175), colors::black);
    // 40 percent of a turn is 144°. Clockwise from the top, the four points lie at about 13°,
    // 132°, 167° and 347°, so the first two are inside.
    EXPECT_EQ(pixel(160, 95), green);
    EXPECT_EQ(pixel(195, 10), blue);
    EXPECT_EQ(pixel(160, 5), colors::black);
    EXPECT_EQ(pixel(140, 95), colors::black);
}

TEST_F(Drawing, AMaskGivesARenderedPictureItsAlpha) {
    Sprite* mask = square(colors::white, colors::clear);
    Sprite* picture = square(red, green);
    mask->setBlend(replacingBlend);
    // The picture is multiplied by the alpha that the mask has left in the target, and replaces
    // what was there. The mask therefore has to be drawn first.
    picture->setBlend({BlendFactor::destinationAlpha, BlendFactor::zero});
    for (Sprite* sprite : {mask, picture}) sprite->setPosition({50, 50});
    layer->addChild(ColorLayer::create(blue));
    layer->add(Sprite::create(renderToTexture({100, 100}, {mask, picture})), {50, 50});
    EXPECT_EQ(pixel(50, 75), red);
    EXPECT_EQ(pixel(50, 25), blue);
}

TEST_F(Drawing, EverythingComesBackAfterALostContext) {
    const std::string swapChannels = R"(varying vec2 v_texCoord; uniform sampler2D u_texture;
                                        void main() { gl_FragColor = texture2D(u_texture, v_texCoord).gbra; })";
    Program* program = Program::create(swapChannels);
    // The program was made from source given here, so the test compiles it again itself when the
    // renderer is new.
    events().listen(rendererRecreatedEvent, 0, [&] { program->init(swapChannels); });
    // One texture comes from memory and one from a file; both have to return.
    layer->add(square(red, green), {50, 50})->setProgram(program);
    layer->add(Sprite::create(writePicture(twoTone(red, green))), {150, 50});
    const Image before = stage.render();
    // The shader reads green, blue, red for red, green, blue, so red turns into blue.
    EXPECT_EQ(pixel(50, 75), blue);

    ASSERT_TRUE(stage.device.window->createContext());
    stage.engine->recreateRenderer();
    EXPECT_TRUE(stage.render().pixels == before.pixels);
}

TEST_F(Drawing, APurgeKeepsOnlyThePicturesInUse) {
    const std::string file = writePicture(twoTone(red, green));
    textures().prefetch(file);
    stage.inFrame([&] { layer->addChild(Sprite::create(file)); });
    // The sprite still uses the texture, so it survives this purge but not the next.
    textures().purge();
    EXPECT_TRUE(textures().find(file));
    stage.inFrame([&] { layer->removeAllChildren(); });
    textures().purge();
    EXPECT_FALSE(textures().find(file));
}

TEST_F(Drawing, UnusedPicturesMakeRoomOldestFirst) {
    constexpr int side = 1024;
    constexpr int fitting = TextureCache::budgetBytes / (side * side * sizeof(Color));
    // One picture more than the budget holds. The oldest is in use by a sprite, so the next one,
    // "1", has to go, and that makes enough room.
    for (int i = 0; i <= fitting; ++i) {
        stage.inFrame([&] {
            Texture* texture = textures().add(std::to_string(i), Image(side, side));
            if (i == 0) layer->addChild(Sprite::create(texture));
        });
    }
    EXPECT_TRUE(textures().find("0"));
    EXPECT_FALSE(textures().find("1"));
    EXPECT_TRUE(textures().find("2"));
}

TEST_F(Drawing, WhatCannotBeLoadedIsNullAndNamedInTheLog) {
    writePicture(twoTone(red, green));
    const std::string whole = stage.folder.read("picture.png");
    std::string absurd = whole;
    // A PNG keeps its width and height in bytes 16 to 23. The length is given because the text
    // contains null bytes, at which it would otherwise end.
    absurd.replace(16, 8, "\0\1\0\0\0\1\0\0", 8);
    // The first 33 bytes are the signature (8) and the header chunk (25). What follows starts
    // another chunk but has no data for it.
    const std::string endlessChunk = whole.substr(0, 33) + "\x7f\xff\xff\xfftEXt";
    for (const std::string& bytes :
         {endlessChunk, std::string("not a picture"), whole.substr(0, whole.size() / 2), absurd}) {
        const std::string bad = stage.folder.write("bad", bytes);
        stage.folder.write("bad.skel", bytes);
        stage.folder.write("bad.atlas", bytes);
        EXPECT_FALSE(Sprite::create(bad));
        EXPECT_FALSE(SkeletonNode::create(bad, 1));
        EXPECT_FALSE(ParticleEffect::create(bad));
        // One message per loader. Taking the errors also clears them for the next round.
        EXPECT_THAT(stage.takeErrors(), ElementsAre(HasSubstr(bad), HasSubstr(bad), HasSubstr(bad)));
    }
    const std::string font = stage.folder / "bad";
    EXPECT_FALSE(Label::create("text", {.font = font}));
    EXPECT_FALSE(Sprite::create("missing.png"));
    EXPECT_THAT(stage.takeErrors(), ElementsAre(HasSubstr(font), HasSubstr("missing.png")));
}

TEST_F(Drawing, TextHasItsColourOutlineAndSingleLetters) {
    constexpr TextStyle style{.font = "fonts/arial.ttf", .size = 120, .color = red, .outline = {green, 6}};
    Label* label = layer->add(Label::create("II", style), {100, 100});
    label->styleLetters(1, 1, {.color = blue});

    std::vector<Color> runs;
    const Image image = stage.render();
    for (int x = 0; x < image.width; ++x) {
        const Color color = image.at(x, 100);
        // Blended pixels at the edges of the letters are skipped, so the row reads as a series of
        // pure colours.
        const bool pure = color == red || color == green || color == blue || color == colors::black;
        if (pure && (runs.empty() || runs.back() != color)) runs.push_back(color);
    }
    EXPECT_THAT(runs, ElementsAre(colors::black, green, red, green, colors::black, green, blue, green,
                                  colors::black));

    // The outline has to fade along with the letters.
    label->setOpacity(0);
    EXPECT_THAT(stage.render().pixels, testing::Each(colors::black));
}

TEST_F(Drawing, ParticlesShowAndThenRemoveTheirEffect) {
    const Weak<Node> effect =
        layer->add(ParticleEffect::create("starScoreMeter/bubblepop.plist"), {100, 100});
    stage.run(0.1s);
    EXPECT_THAT(stage.render().pixels, testing::Contains(testing::Ne(colors::black)));
    stage.run(3s);
    // The weak pointer is empty once the effect has left the scene and nothing else holds it.
    EXPECT_FALSE(effect);
}

}  // namespace
}  // namespace engine
