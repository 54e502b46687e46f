// Draws a tree of nodes: lists them in the tree's order, sorts the list by global order, and has each
// draw itself under the clipping of its ancestors.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/render/Batch.h"
#include "engine/scene/Node.h"

namespace engine {

class Renderer {
public:
    // Shows `visible`, a part of the root's space, in the viewport of the window.
    void drawFrame(Node& root, const Rect& visible, const Rect& viewport);
    // Draws the nodes, one after the other, on a transparent image.
    Image drawImage(Size size, std::initializer_list<Node*> nodes);

    // Each waits until the drawing has finished.
    Image readFrame();
    void finish();

private:
    struct Clip {
        // In pixels of the viewport.
        Rect bounds;
        // The nearest ancestor with a stencil, and the way from its space to pixels.
        const Node* stencilOwner = nullptr;
        Transform stencilSpace;
    };
    struct Entry {
        Node* node;
        Transform toPixels;
        Clip clip;
        std::size_t treeOrder;
    };

    void drawTree(Node& root, const Transform& toPixels);
    void list(Node& node, const Transform& parentToPixels, const Clip& clip);
    void clipTo(const Clip& clip);
    void drawNode(Node& node, const Transform& toPixels);

    Batch batch_;
    std::vector<Entry> entries_;
    Rect viewport_;
    float pixelsPerUnit_ = 1;
    Clip clip_;
};

// A texture of whole pixels with the nodes drawn on it, upright. Null when it would be empty.
Texture* renderToTexture(Size size, std::initializer_list<Node*> nodes);

}  // namespace engine
