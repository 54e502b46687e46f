/*
 * Puts a blocking wait layer on a host node and finds it again there by its tag. Showing, testing
 * and popping go through the same lookup, so no pointer is kept between calls.
 */
#include "Classes/app/ActivtyIndicator.h"

#include "Classes/app/Styles.h"
#include "Classes/app/Widgets.h"

namespace gorvel {

namespace {

// A child that has the tag but another type also gives null.
ActivtyIndicator* indicatorOn(Node* host) {
    return host ? dynamic_cast<ActivtyIndicator*>(host->childWithTag(busyIndicatorTag)) : nullptr;
}

}  // namespace

ActivtyIndicator* ActivtyIndicator::activityIndicatorOnScene(std::string_view message, Node* host,
                                                             CancelCallback onCancel) {
    if (!host) host = director().runningScene();
    if (!host) return nullptr;

    ActivtyIndicator* indicator = indicatorOn(host);
    // `onCancel` is used only for a new indicator; one that is already there keeps its first
    // callback.
    if (!indicator) indicator = host->add(engine::create<ActivtyIndicator>(std::move(onCancel)), {}, hostZ);
    indicator->messageLabel->setText(message);
    return indicator;
}

void ActivtyIndicator::PopIfActiveFromScene(Node* host) {
    if (ActivtyIndicator* indicator = indicatorOn(host)) indicator->Pop();
}

bool ActivtyIndicator::isActivityIndicatorOnScene() {
    return indicatorOn(director().runningScene()) != nullptr;
}

bool ActivtyIndicator::init(CancelCallback onCancel) {
    cancelCallback = std::move(onCancel);
    dimLayer = addDimLayer(this, 150);
    messageLabel = add(Label::create("", {.font = fonts::impact, .size = 30}), screen().centre(), 1);
    return BlockingLayer::init();
}

void ActivtyIndicator::Cancel() {
    // The callback runs before Pop(), while the indicator is still on its host.
    if (cancelCallback) cancelCallback(this);
    Pop();
}

}  // namespace gorvel
