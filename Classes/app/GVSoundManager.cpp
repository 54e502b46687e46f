/*
 * Chooses and starts the music and effects, and hands the saved volumes to the audio engine. Sound
 * and music each have a muted flag, a chosen volume and an applied volume. Only the applied one
 * reaches the engine, so muting can set it to 0 without losing the player's choice.
 */
#include "Classes/app/GVSoundManager.h"

#include "Classes/app/GameTables.h"

namespace gorvel {

namespace {

int takeNextTrackInTurn() {
    const int last = saved().get(keys::lastTrackInTurn);
    // The turn runs from 0 to 3: after 1 comes 2, and after 3 comes 0. A stored value outside that
    // range also starts again at 0.
    const int next = last >= 0 && last < matchTrackCount - 1 ? last + 1 : 0;
    saved().set(keys::lastTrackInTurn, next);
    return next;
}

void storeMuting(bool mute, const Key<bool>& muted, const Key<float>& applied, const Key<float>& chosen) {
    saved().set(muted, mute);
    if (mute) {
        saved().set(applied, 0);
    } else if (saved().get(applied, 0) == 0) {
        saved().set(applied, saved().get(chosen));
    }
}

}  // namespace

void GVSoundManager::bombCountDownSound() {
    audioEngine = &audio();
    play("Sounds/Bomb time.mp3");
}

void GVSoundManager::bombDiffuseSound() {
    audio().stopAllEffects();
    // This has to follow the stop, which would otherwise cut off the new effect too.
    play("Sounds/bomb defuse.mp3");
}

void GVSoundManager::playMenuSceneBackGroundMusic() {
    audio().playMusic("Sounds/bg main.mp3");
}

void GVSoundManager::resumeMenuMusic() {
    // While the flag is set the call does nothing, so the menu track does not start over.
    if (saved().get(keys::menuMusicPlaying)) return;
    saved().set(keys::menuMusicPlaying, true);
    playMenuSceneBackGroundMusic();
}

void GVSoundManager::changeBackGroundMusic() {
    logInfo("audio creating");
    const int choice = saved().get(keys::musicChoice);
    // A choice from 0 to 3 is a fixed track; any other value, such as tracksInTurn, takes the next
    // in turn and moves the saved position on.
    const int track = choice >= 0 && choice < matchTrackCount ? choice : takeNextTrackInTurn();
    audio().playMusic(fmt::format("Sounds/bg {}.mp3", track));
}

void GVSoundManager::playBackGroundMusic() {
    if (audio().isMusicPlaying()) return;
    audio().playMusic(fmt::format("Sounds/Game bg {}.mp3", saved().get(keys::musicChoice)));
}

void GVSoundManager::setBackGroundSoundVolume() {
    audio().setEffectsVolume(saved().get(keys::appliedSoundVolume));
}

void GVSoundManager::setBackGroundMusicVolume() {
    audio().setMusicVolume(saved().get(keys::appliedMusicVolume));
}

void GVSoundManager::setSoundMuted(bool muted) {
    storeMuting(muted, keys::soundMuted, keys::appliedSoundVolume, keys::chosenSoundVolume);
    setBackGroundSoundVolume();
}

void GVSoundManager::setMusicMuted(bool muted) {
    storeMuting(muted, keys::musicMuted, keys::appliedMusicVolume, keys::chosenMusicVolume);
    setBackGroundMusicVolume();
}

}  // namespace gorvel
