// The pause menu, with its switches for sound and music.
#include "Classes/app/ActivtyIndicator.h"
#include "Classes/matchui/Match.h"

namespace gorvel {

namespace {

std::string pausePicture(std::string_view name) {
    return fmt::format("GameScene/PauseScreen/{}.PNG", name);
}

// Hangs a sign under the base, to its left (-1) or right (1), and tells where on it a switch belongs.
Point addSign(Node& layer, const Node& base, std::string_view name, int side, const Node& toggle) {
    auto* sign = Sprite::create(pausePicture(name));
    // 1 / 1.6 is 0.625, so under a base 400 high the sign's centre lies 250 below the base's
    // centre, which is 50 below its lower edge. Half the sign's width to either side makes the two
    // signs meet at the middle.
    layer.add(sign, offCentre(base, 0, -1 / 1.6) + Point(side * sign->width() / 2, 0), 2);
    return offCentre(*sign, 0, -1 / 2.5) + Point(0, toggle.height());
}

ToggleItem* createSwitch(std::string_view onName, MenuItem* offFace, const Key<bool>& muted) {
    MenuItem* onFace = ImageItem::create(pausePicture(onName), {});
    // The face given first is the one that shows first, so a muted setting opens on the off face.
    return saved().get(muted) ? ToggleItem::create(offFace, onFace) : ToggleItem::create(onFace, offFace);
}

}  // namespace

void GVGameUI::onClickPauseGame() {
    // A second press while the menu is up would add another pause layer and lose the pointer to
    // the first.
    if (isGamePaused) return;
    logInfo("pause Screen Calledddd");
    isGamePaused = true;
    saved().set(keys::isInGameScene, false);
    logEvent("Gameplay ", "Pause ", "Pause button");
    match().gameLayer->setPaused(true);
    playClick();
    ActivtyIndicator::activityIndicatorOnScene("", &match());
    // The director now stays stopped until onClickResume(), leaveFor() or a restart of an endless
    // or timer run resumes it. A new way out of the pause must do the same.
    director().pause();
    addPauseMenu();
}

void GVGameUI::onClickResume() {
    isGamePaused = false;
    saved().set(keys::isInGameScene, true);
    playClick();
    logEvent("Game UI", "Pause", "Play");
    // The member is cleared in the same step that closes the layer, so no pointer to a closed
    // layer stays behind.
    closePopup(std::exchange(pauseLayer, nullptr), &match());
    director().resume();
    match().gameLayer->setPaused(false);
}

void GVGameUI::dropHeldSounds() {
    // When the question comes from the result screen the match is not paused, no sounds are held,
    // and those still playing may go on.
    if (isGamePaused) audio().stopAllEffects();
}

void GVGameUI::addPauseMenu() {
    pauseLayer = addDimLayer(&match(), 120, 1100);
    const Node& base = *pauseLayer->add(Sprite::create(pausePicture("Base")), screen().centre(), 3);
    pauseLayer->add(Sprite::create(pausePicture("Paused_Title")), offCentre(base, 0, 1 / 2.9), 10);

    addButton(
        pauseLayer, pausePicture("Play_btn"), pausePicture("Play_btnOC"), base.position(),
        [this] { onClickResume(); }, 3);
    addRestartButton(pauseLayer)->setPosition(offCentre(base, -1 / 3.5, -1 / 2.8));
    // The level mode has three buttons in the row, with home in the middle. The other modes have
    // no map button, so home moves to the right, opposite restart.
    addHomeButton(pauseLayer)
        ->setPosition(isLevelMode() ? offCentre(base, 0, -1 / 2.5) : offCentre(base, 0.3, -1 / 2.8));
    if (isLevelMode()) {
        Node* map = addMapButton(pauseLayer, [this] { onClickLevelSelectionScene(pauseLayer); });
        // Anchored by its right edge, which ends at 0.4 of the base's width from the centre,
        // however wide the picture is.
        map->setAnchor({1, 0.5});
        map->setPosition(offCentre(base, 1 / 2.5, -1 / 2.8));
    }
    addPauseToggles(base, *pauseLayer->add(Menu::create(), {}, 3));
}

void GVGameUI::addPauseToggles(const Node& base, Menu& menu) {
    // The off face is kept in a member because the click handler recognises the muted state by it.
    soundOffItem = ImageItem::create(pausePicture("Sound btn_Disable"), {});
    ToggleItem* sound = createSwitch("Sound btn_Enable", soundOffItem, keys::soundMuted);
    sound->setCallback([this, sound] { onClickOfGameSoundBtn(*sound); });
    menu.add(sound, addSign(*pauseLayer, base, "Sound btn_base", -1, *sound));

    musicOffItem = ImageItem::create(pausePicture("Music btn_Disable"), {});
    ToggleItem* music = createSwitch("Music btn_Enable", musicOffItem, keys::musicMuted);
    music->setCallback([this, music] { onClickOfGameMusicBtn(*music); });
    menu.add(music, addSign(*pauseLayer, base, "Music btn_base", 1, *music));
}

void GVGameUI::onClickOfGameSoundBtn(const ToggleItem& toggle) {
    playClick();
    logEvent("Game UI", "Pause", "Sound on/off");
    logInfo("Sound On");
    // Compares the face itself and not its index, because createSwitch() swaps the order of the
    // faces when the menu opens muted.
    GVSoundManager::sharedManager()->setSoundMuted(toggle.selectedItem() == soundOffItem);
}

void GVGameUI::onClickOfGameMusicBtn(const ToggleItem& toggle) {
    playClick();
    logEvent("Game UI", "Pause", "Music on/off");
    logInfo("Music On");
    GVSoundManager::sharedManager()->setMusicMuted(toggle.selectedItem() == musicOffItem);
}

}  // namespace gorvel
