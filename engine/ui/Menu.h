// A menu takes the touches for the items that are its children. An item acts when the finger that
// pressed it is lifted on it.
#pragma once

#include <initializer_list>

#include "engine/scene/Layer.h"
#include "engine/text/Label.h"
#include "engine/ui/Pressable.h"

namespace engine {

class MenuItem : public Pressable {
public:
    using Callback = std::function<void()>;

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    virtual void activate();

private:
    Callback callback_;
};

class ImageItem : public MenuItem {
public:
    // The normal picture stands in for an empty name. Null when a picture cannot be loaded.
    static ImageItem* create(std::string_view normal, std::string_view selected, std::string_view disabled,
                             Callback callback) {
        return engine::create<ImageItem>(normal, selected, disabled, std::move(callback));
    }
    static ImageItem* create(std::string_view normal, std::string_view selected, Callback callback = {}) {
        return create(normal, selected, {}, std::move(callback));
    }
    bool init() { return true; }
    bool init(std::string_view normal, std::string_view selected, std::string_view disabled,
              Callback callback);

    bool setPictures(std::string_view normal, std::string_view selected, std::string_view disabled = {}) {
        return pictures_.load(*this, normal, selected, disabled);
    }
    std::string_view picture() const override { return pictures_.normalFile(); }
    // That of its pictures, not of its other children.
    void setOpacity(int opacity) override;

private:
    void showState() override { pictures_.show(*this); }

    StatePictures pictures_;
};

// A label that swells while it is pressed.
class LabelItem : public MenuItem {
public:
    static LabelItem* create(Label* label, Callback callback) {
        return engine::create<LabelItem>(label, std::move(callback));
    }
    bool init(Label* label, Callback callback);

private:
    void showState() override;

    Label* label_ = nullptr;
};

// Shows one of two faces, and changes to the other before it calls back.
class ToggleItem : public MenuItem {
public:
    static ToggleItem* create(MenuItem* first, MenuItem* second, Callback callback = {}) {
        return engine::create<ToggleItem>(first, second, std::move(callback));
    }
    bool init(MenuItem* first, MenuItem* second, Callback callback);

    MenuItem* selectedItem() const { return shown_; }
    std::string_view picture() const override { return shown_->picture(); }
    void activate() override;

private:
    void showState() override;

    MenuItem* shown_ = nullptr;
    MenuItem* hidden_ = nullptr;
};

// It stands at its parent's origin, so its items are placed in the parent's coordinates.
class Menu : public Layer {
public:
    // Null items are left out. The others keep their z; more can be added as children.
    static Menu* create(std::initializer_list<MenuItem*> items = {}) { return engine::create<Menu>(items); }
    bool init(std::initializer_list<MenuItem*> items);

private:
    bool press(const Touch& touch);
    void release(bool activate);

    Weak<MenuItem> held_;
};

}  // namespace engine
