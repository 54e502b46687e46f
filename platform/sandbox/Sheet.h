// The one kind of screen that the simulated services show. It lies over the game, takes every touch
// and the back key, and says that it is only pretend.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Toolkit.h"

namespace gorvel {

class Sheet : public engine::ColorLayer {
public:
    // An outcome on offer; one without a text is left out.
    struct Choice {
        std::string text;
        std::function<void()> action;
    };
    struct Row {
        std::string picture;
        std::string text;
        std::string value;
        bool highlighted = false;
    };
    struct Content {
        std::string picture;
        std::string title;
        std::string text;
        std::vector<Row> rows;
        Choice accept;
        // The back key takes this one.
        Choice cancel;
        // Lets the service go wrong, as a real one can.
        std::function<void()> fail;
    };

    // Waits its turn while another sheet is open. Exactly one action runs, as the sheet closes.
    static void show(Content content);

    bool init(Content content);

private:
    engine::Node* buildPanel();
    void addBody(engine::Node& panel, float top);
    void addChoices(engine::Node& panel);
    engine::Button* makeButton(std::string_view picture, const Choice& choice,
                               const engine::TextStyle& style);
    void close(const std::function<void()>& action);

    Content content_;
};

}  // namespace gorvel
