/*
 * Launches the game after the header's member initialisers have put the mocks in place, and gives
 * tests an empty scene and a view of what was sent.
 */
#include "Shell.h"

#include "Classes/app/ActivtyIndicator.h"

namespace gorvel {

Shell::Shell() {
    game.launch();
    layer = newLayer();
}

Layer* Shell::newLayer() {
    Layer* empty = Layer::create();
    // The scene keeps the layer alive, so the pointer is good until the scene is replaced. The
    // layer member is not updated here; a test that goes on using it assigns the result.
    game.inFrame([empty] { director().replaceScene(Scene::create(empty)); });
    return empty;
}

bool Shell::isBlocked() const {
    return game.the<ActivtyIndicator>() != nullptr;
}

std::vector<std::string> Shell::sent(Text method) const {
    std::vector<std::string> targets;
    for (const auto& request : server.requests(method)) targets.push_back(request.target);
    return targets;
}

}  // namespace gorvel
