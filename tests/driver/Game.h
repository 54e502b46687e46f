// Plays the real application on a test stage, and reads the screen as a player would.
//
// A new Game has not been launched yet, so a test can first put the saved keys in any state.
#pragma once

#include <gmock/gmock.h>

#include "Classes/Prelude.h"
#include "Classes/app/GVApplication.h"
#include "sandbox/Sandbox.h"
#include "support/Stage.h"

namespace gorvel {

class Game : public Stage {
public:
    // The frame is 768x1212, unless GORVEL_FRAME names another.
    explicit Game(unsigned seed = 1);
    ~Game() override;

    // Starts on the splash.
    void launch();
    // Launches, and waits for the main menu.
    void openMenu();
    // Ends the process and starts another on the same save folder, not yet launched.
    void restart();
    // The same, on a device with nothing saved. Only the game server remembers the player.
    void moveToEmptyDevice();
    void enterBackground();
    void enterForeground();

    // What is shown: not hidden, not transparent, and with its centre on the screen and not clipped
    // away. A button goes by its normal picture. Each list ends with the node drawn last.
    std::vector<Node*> findAll(std::string_view picture) const;
    Node* find(std::string_view picture) const;
    std::vector<Label*> labels() const;
    Label* findText(std::string_view text) const;
    std::vector<std::string> texts() const;
    bool shows(std::string_view picture) const { return find(picture) != nullptr; }
    bool showsText(std::string_view text) const { return findText(text) != nullptr; }

    // The first node of this class on stage, shown or not.
    template <class T>
    T* the() const {
        return findNode<T>(director().stage());
    }

    // Each touches the screen at the centre of a shown node; it fails the test when there is none.
    using Stage::tap;
    void tap(const Node* node);
    void tap(std::string_view picture);
    void tapText(std::string_view text);

    // Fails the test for any shown text that does not fit its box. When GORVEL_SCREENS names a folder,
    // as it does under scripts/screens, it also writes the screen there as <name>.png.
    void screenshot(std::string_view name);

    GVApplication application;
    std::unique_ptr<Sandbox> sandbox;

private:
    template <class T>
    static T* findNode(Node& root) {
        if (auto* match = dynamic_cast<T*>(&root)) return match;
        for (Node* child : root.children()) {
            if (T* match = findNode<T>(*child)) return match;
        }
        return nullptr;
    }
};

// Where the node's centre is on the screen.
Point screenCentre(const Node& node);

}  // namespace gorvel
