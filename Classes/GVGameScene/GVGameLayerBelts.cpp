// The belts, their stripes, and the monkeys that feed them.
#include "Classes/GVGameScene/MatchParts.h"

namespace gorvel {

namespace {

constexpr float stripeSpacing = 52;
constexpr float narrowestStripe = 0.8f;
// Stripes fade where they come out at the top and where they go into the bin.
constexpr int fadedStripe = 110;

// Only the width changes. The scale is also kept in stripeScale, because lineMovement grows the
// stripe from that stored value.
void setStripeScale(GVConveyorSprite& stripe, float scale) {
    stripe.stripeScale = scale;
    stripe.setScale(scale, 1);
}

}  // namespace

void GVGameLayer::addConveyorBelt() {
    for (int i = 0; i < beltCount; ++i) {
        auto* belt = GVConveyorSprite::create(definition().environment().conveyorBeltImage);
        // Middles of neighbouring belts lie 1.25 belt widths apart, which leaves a gap of a
        // quarter width between them.
        const Point offset{(i - centreBelt) * 1.25 * belt->width(), 0};
        belts[i] = scene().add(belt, screen().at(0.5, 0.456) + offset, depth::belt);
    }
}

Point GVGameLayer::spawnPoint(int belt) const {
    return belts[belt]->boundingBox().at(0.5, 1);
}

// The centre belt's stripes are out of step with the others'.
void GVGameLayer::addStripes(int belt) {
    // The same line at which lineMovement sends a stripe back up. binPlace needs both the belt and
    // the bin, so these must exist before the stripes.
    const float end = binPlace(belt).y + bins[belt]->height() / 4;
    const float firstDrop = belt == centreBelt ? 18 : 40;
    for (int count = 0;; ++count) {
        auto* stripe = GVConveyorSprite::create(definition().environment().conveyorBeltLine);
        // Lower edges start 18, 70, 122 and so on below the top of the centre belt, and 40, 92,
        // 144 on the others.
        const float drop = firstDrop + stripeSpacing * count;
        const Point position = spawnPoint(belt) + Point(0, stripe->height() / 2 - drop);
        if (position.y <= end) return;
        // Stripes further down start wider, as if they had already ridden there: 0.82, 0.84, 0.86
        // and so on.
        setStripeScale(*stripe, narrowestStripe + 0.02f * (count + 1));
        stripes.push_back({scene().add(stripe, position, depth::stripe), belt});
    }
}

void GVGameLayer::lineMovement(float speed) {
    for (const auto [stripe, belt] : stripes) {
        const GVBinSprite& bin = *bins[belt];
        if (stripe->y() <= bin.y() + bin.height() / 4) {
            // A stripe restarts a fixed 12 below the top, however far it overshot. Its width goes
            // back too, or it would grow with each round.
            stripe->setPosition(spawnPoint(belt) + Point(0, stripe->height() / 2 - 12));
            setStripeScale(*stripe, narrowestStripe);
        } else {
            stripe->setPosition(stripe->position() - Point(0, speed));
            // Growth goes by calls and not by speed: 0.02, the step between neighbours in
            // addStripes, takes about 33 calls.
            setStripeScale(*stripe, stripe->stripeScale + 0.0006f);
        }
        // On a belt 460 high this begins 200 above the middle, so a stripe is faded in the topmost
        // 30.
        const bool atTop = stripe->y() >= belts[belt]->y() + belts[belt]->height() / 2.3;
        const bool atBin = stripe->y() - stripe->height() / 2 <= bin.y() + bin.height() / 2;
        stripe->setOpacity(atTop || atBin ? fadedStripe : 255);
    }
}

// A dispatcher is never seen: its picture only places the monkey.
void GVGameLayer::addDispatcher() {
    for (int i = 0; i < beltCount; ++i) {
        const GVConveyorSprite& belt = *belts[i];
        auto* dispatcher = GVConveyorSprite::create(definition().environment().dispatcherImage);
        dispatcher->setOpacity(0);
        dispatcher->addMonkeyAnimation(definition().place() + 1);
        const Point offset{90, belt.height() / 1.8 + dispatcher->height() / 2.7};
        dispatchers[i] = scene().add(dispatcher, belt.position() + offset, depth::dispatcher);

        auto* basket = Sprite::create("GameScene/BasketSmall.png");
        const Point beside{-belt.width() / 1.7, basket->height() / 3.6};
        baskets[i] = scene().add(basket, spawnPoint(i) + beside, depth::basket);
    }
}

// The animation gets the same number, place() + 1, that addDispatcher gave to addMonkeyAnimation.
void GVGameLayer::animateMonkeys(void (GVConveyorSprite::*animation)(int)) {
    for (GVConveyorSprite* dispatcher : dispatchers) (dispatcher->*animation)(definition().place() + 1);
}

}  // namespace gorvel
