// Dims the screen, shows a message and blocks all touches beneath it. It is found again by its host,
// so whoever ends the wait needs no pointer to it. With an empty message it is the ground of a pop-up.
#pragma once

#include "Classes/app/BlockingLayer.h"

namespace gorvel {

class ActivtyIndicator : public BlockingLayer {
public:
    using CancelCallback = std::function<void(ActivtyIndicator*)>;

    // What is to be seen and touched over the indicator needs a higher z on the same host.
    static constexpr int hostZ = 1000;

    // A null host is the running scene. An indicator that is there already only changes its message.
    static ActivtyIndicator* activityIndicatorOnScene(std::string_view message, Node* host,
                                                      CancelCallback onCancel = {});
    // A null host, or one without an indicator, is left alone.
    static void PopIfActiveFromScene(Node* host);
    static bool isActivityIndicatorOnScene();

    bool init(CancelCallback onCancel);
    void Pop() { removeFromParent(); }
    void Cancel();

    Label* messageLabel = nullptr;
    ColorLayer* dimLayer = nullptr;

private:
    CancelCallback cancelCallback;
};

}  // namespace gorvel
