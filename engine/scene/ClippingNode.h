#pragma once

#include "engine/scene/Node.h"

namespace engine {

// Shows its descendants only where its stencil is at least half opaque. The stencil is placed in the
// clipping node's space and is not itself shown, unless it is also added as a child.
class ClippingNode : public Node {
public:
    static ClippingNode* create(Node* stencil) { return engine::create<ClippingNode>(stencil); }
    bool init(Node* stencil) {
        stencil_ = stencil;
        return stencil != nullptr;
    }

    Node* stencil() const override { return stencil_; }

private:
    Ref<Node> stencil_;
};

}  // namespace engine
