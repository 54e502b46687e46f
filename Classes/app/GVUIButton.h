// A level's button on the map, with its number, its stars and a friend's photo. The billboards' login
// button is one too.
#pragma once

#include "Classes/Prelude.h"

namespace gorvel {

class GVUIButton : public Button {
public:
    // Null when a picture cannot be loaded.
    static GVUIButton* create(std::string_view normal, std::string_view selected,
                              std::string_view disabled = {});
    static GVUIButton* create() { return engine::create<GVUIButton>(); }

    void addLabel(int number);
    // Always three, of which `count` are lit from the left. A count beyond 1 to 3 lights none.
    void addStars(int count);
    void removeStar();
    void addprofilePic(std::string_view pictureUrl) { addPhoto(pictureUrl, at(0.2, 0.1), 10); }
    // A round photo in a frame, which is handed back.
    Sprite* addPhoto(std::string_view pictureUrl, Point position, int z);

    int level = 0;
    bool isUnlocked = false;
    bool friendPictureAdded = false;
    bool starsShown = false;
    Sprite* middleStar = nullptr;
    Sprite* leftStar = nullptr;
    Sprite* rightStar = nullptr;
};

}  // namespace gorvel
