// Nodes as large as the design size, placed by their lower-left corner.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Layer : public Node {
public:
    static Layer* create() { return engine::create<Layer>(); }
    Layer();
};

// The root of what one screen shows.
class Scene : public Layer {
public:
    // A scene that holds one layer; null for a null layer.
    static Scene* create(Node* layer) { return engine::create<Scene>(layer); }
    bool init(Node* layer) {
        addChild(layer);
        return layer != nullptr;
    }
};

// A layer filled with its colour.
class ColorLayer : public Layer {
public:
    // The colour's alpha becomes the opacity.
    static ColorLayer* create(Color color) { return engine::create<ColorLayer>(color); }
    bool init(Color color = colors::clear);

    void draw(Canvas& canvas) override;
};

}  // namespace engine
