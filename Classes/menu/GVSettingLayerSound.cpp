// The two volume sliders, and the drop-down list that chooses and previews the match music.
//
// The closed list is a stack of all its entries with the chosen one on top. Only the first is enabled
// then, so it is the one that opens the list, whichever shows.
#include "Classes/app/GVGoogleAnalytics.h"
#include "Classes/app/GVSoundManager.h"
#include "Classes/app/Styles.h"
#include "Classes/menu/GVSettingLayer.h"

namespace gorvel {

namespace {

// One row of the drop-down. The choice is the number saved under keys::musicChoice and the
// buttonId of the row's button, so it must differ from row to row.
struct MusicEntry {
    int choice;
    std::string_view label;
    std::string_view analyticsLabel;
    // How far it drops when the list opens, in heights of an entry.
    double drop;
};

// The order matters. The first entry is the one left enabled while the list is closed, and
// openMusicList pairs entry i with button i. The drops must grow down the table: 0, 0.87, 1.82,
// 2.73 and 3.64 heights. The choice is independent of the place, as MUSIC 4 is saved as 0.
constexpr std::array<MusicEntry, 5> musicEntries{{
    {tracksInTurn, "RANDOM", "Random", 0},
    {1, "MUSIC 1", "Music1", 1 / 1.15},
    {2, "MUSIC 2", "Music2", 2 / 1.1},
    {3, "MUSIC 3", "Music3", 3 / 1.1},
    {0, "MUSIC 4", "Music4", 4 / 1.1},
}};

constexpr TextStyle entryStyle{
    .font = fonts::riffic, .size = 30, .shadow = {colors::black}, .glow = {0, 254, 254, 200}};

GVSoundManager& sound() {
    return *GVSoundManager::sharedManager();
}

// Truncated; but 0.53, which a float holds as a hair less, is still 53.
int percentOf(float volume) {
    return static_cast<int>(std::clamp(volume, 0.f, 1.f) * Slider::maxPercent + 0.001f);
}

// Both volume keys get the same fraction, so moving a slider overwrites the chosen volume as well
// as the applied one. Percent 0 also sets the mute flag, and any other percent clears it. The cast
// keeps the division from dropping the fraction.
void storeVolume(int percent, Key<float> applied, Key<float> chosen, Key<bool> muted) {
    const float volume = static_cast<float>(percent) / Slider::maxPercent;
    saved().set(applied, volume);
    saved().set(chosen, volume);
    saved().set(muted, percent == 0);
}

// The sound manager is handed no volume, so the keys are written before it is told of the change.
void bgSoundSliderEvent(int percent) {
    storeVolume(percent, keys::appliedSoundVolume, keys::chosenSoundVolume, keys::soundMuted);
    sound().setBackGroundSoundVolume();
}

void bgMusicSliderEvent(int percent) {
    storeVolume(percent, keys::appliedMusicVolume, keys::chosenMusicVolume, keys::musicMuted);
    sound().setBackGroundMusicVolume();
}

}  // namespace

void GVSettingLayer::onClickSound() {
    logInfo("SOUND");
    const auto addRow = [this](std::string_view iconName, Point fractions, Key<float> volume, auto onChange) {
        Sprite* icon = Sprite::create(picture(iconName));
        const float y = fractions.y * settingPanel->height() + icon->height();
        settingPanel->add(icon, {screen().at(fractions.x, 0).x, y});

        Slider* slider = Slider::create(picture("Music slider_base.PNG"), picture("Music slider_top.PNG"),
                                        picture("knob.PNG"));
        // The saved percent goes in before the handler is attached, so that building the page does
        // not write the volume back to the keys.
        slider->setPercent(percentOf(saved().get(volume)));
        slider->onChange(onChange);
        settingPanel->add(slider, {screen().at(1 / 1.7, 0).x, y}, 100);
    };
    // The icons' files are named the wrong way round; each shows what its slider governs.
    addRow("Music icon.PNG", {1 / 4.4, 0.65}, keys::appliedSoundVolume, bgSoundSliderEvent);
    addRow("Sound icon.PNG", {1 / 4.2, 0.58}, keys::appliedMusicVolume, bgMusicSliderEvent);
    addMusicList();
}

// Expects musicButtons to be empty on entry. All five buttons are put on the same spot, and the
// saved choice is raised last, since raiseMusicEntry works on the finished vector.
void GVSettingLayer::addMusicList() {
    Sprite* caption = Sprite::create(picture("Select music.PNG"));
    settingPanel->add(caption,
                      {screen().at(1 / 3.0, 0).x, 0.53 * settingPanel->height() + caption->height()});

    Menu* menu = settingPanel->add(Menu::create(), {}, 6);
    for (const MusicEntry& entry : musicEntries) {
        // The handler may keep a reference to the entry because musicEntries lives as long as the
        // program, not just as long as the loop.
        auto* button =
            GVLevelSelectionButton::create(picture("Music btn.PNG"), picture("Music btnOC.PNG"),
                                           [this, &entry] { onClickDropDownSoundSelection(entry.choice); });
        button->buttonId = entry.choice;
        button->setScale(0.8f, 1);
        // True for the first button alone, as the vector fills at the end of each pass.
        button->setEnabled(musicButtons.empty());
        button->add(Label::create(entry.label, entryStyle), button->centre());
        menu->add(button, {screen().at(1 / 1.45, 0).x, 0.48 * settingPanel->height() + button->height()});
        musicButtons.push_back(button);
    }
    raiseMusicEntry(saved().get(keys::musicChoice));
}

// A tap on the closed stack arrives with the first entry's choice, whichever entry shows. It
// therefore lifts RANDOM to the top and opens the list without saving anything. Only a tap on the
// open list chooses.
void GVSettingLayer::onClickDropDownSoundSelection(int choice) {
    raiseMusicEntry(choice);
    if (isMusicListOpen) {
        chooseMusic(choice);
        closeMusicList(choice);
    } else {
        openMusicList();
    }
}

// Every entry stays disabled for the 0.5 seconds of the slide, so none can be tapped on its way.
// The panel's other buttons stay disabled until the list has closed again.
void GVSettingLayer::openMusicList() {
    isMusicListOpen = true;
    disableSoundSelectionButton();
    for (auto* button : panelButtons) button->setEnabled(false);

    const Node& first = *musicButtons.front();
    for (std::size_t i = 0; i < musicButtons.size(); ++i) {
        // Undoes the dimming that setSoundButtonOpace left at the last closing.
        musicButtons[i]->setOpacity(255);
        // Measured from the first entry, whose own drop of 0 keeps it in place. With entries 55
        // high, MUSIC 2 ends 100 below it.
        const Point target = first.position() - first.at(0, musicEntries[i].drop);
        musicButtons[i]->run(moveTo(0.5, target, elasticOut(0.9f)));
    }
    musicButtons.back()->after(0.5, [this] { enableSoundSelectionButton(); });
}

// Gathers the entries on the first one, which never leaves its place. The flag falls at once, but
// with all entries disabled no tap can reopen the list before the 0.4 seconds are over. The
// delayed step must match the length of the move.
void GVSettingLayer::closeMusicList(int choice) {
    isMusicListOpen = false;
    disableSoundSelectionButton();
    for (auto* button : musicButtons) button->run(moveTo(0.4, musicButtons.front()->position()));
    musicButtons.back()->after(0.4, [this, choice] {
        enaableFirstSoundSelectionButton();
        setSoundButtonOpace(choice);
    });
}

// The choice must be in musicEntries, because the result of the search is used without a test for
// the end. It is saved before changeBackGroundMusic, which is not told what was chosen.
void GVSettingLayer::chooseMusic(int choice) {
    saved().set(keys::musicChoice, choice);
    logEvent("Settings", "SoundSelected",
             std::ranges::find(musicEntries, choice, &MusicEntry::choice)->analyticsLabel);
    sound().changeBackGroundMusic();
    if (choice == tracksInTurn) {
        sound().playMenuSceneBackGroundMusic();
    } else {
        startPreview();
    }
}

// The entries share one spot while closed, so the z order alone decides which one is seen.
void GVSettingLayer::raiseMusicEntry(int choice) {
    for (auto* button : musicButtons) button->setZ(button->buttonId == choice ? 10 : 9);
}

void GVSettingLayer::enableSoundSelectionButton() {
    for (auto* button : musicButtons) button->setEnabled(true);
}

void GVSettingLayer::disableSoundSelectionButton() {
    for (auto* button : musicButtons) button->setEnabled(false);
}

void GVSettingLayer::enaableFirstSoundSelectionButton() {
    musicButtons.front()->setEnabled(true);
    for (auto* button : panelButtons) button->setEnabled(true);
}

// Only lowers opacity. The chosen entry keeps the 255 that openMusicList gave it.
void GVSettingLayer::setSoundButtonOpace(int choice) {
    for (auto* button : musicButtons) {
        if (button->buttonId != choice) button->setOpacity(50);
    }
}

// The menu music returns 12 seconds after a track was chosen.
void GVSettingLayer::startPreview() {
    unschedule(&GVSettingLayer::playSoundForSomeTime);
    after(10, [this] { stopMusic(); });
}

// Stops nothing by itself. It begins the last 2 of the 12 seconds, after which
// playSoundForSomeTime brings the menu music back.
void GVSettingLayer::stopMusic() {
    schedule(&GVSettingLayer::playSoundForSomeTime, 2.0);
}

void GVSettingLayer::playSoundForSomeTime(float) {
    // A scheduled method is called again and again, so it takes itself off at the first call.
    // Otherwise the menu music would be started every 2 seconds.
    unschedule(&GVSettingLayer::playSoundForSomeTime);
    sound().playMenuSceneBackGroundMusic();
}

}  // namespace gorvel
