// The one place that knows the sound files, and that applies the stored volumes.
#pragma once

#include "Classes/Prelude.h"

namespace gorvel {

class GVSoundManager {
public:
    static GVSoundManager* sharedManager() { return &shared<GVSoundManager>(); }

    void onClickButtonSound() { play("Sounds/Click.mp3"); }
    void bombCountDownSound();
    // Silences every effect first, which ends the bomb's count-down.
    void bombDiffuseSound();
    void bombExplodeSound() { play("Sounds/bomb expo 2.mp3"); }
    void brickSound() { play("Sounds/Brick.mp3"); }
    void bubblePopSound() { play("Sounds/bubble pop.mp3"); }
    void monsterKillSound() { play("Sounds/monster dying 2.mp3"); }
    void monkeyClapSound() { play("Sounds/monkey clap2.mp3"); }
    void healSound() { play("Sounds/Health.mp3"); }
    void slowmoSoundOn() { play("Sounds/Slow mo on.mp3"); }
    void slowmoSoundOff() { play("Sounds/Slow mo off.mp3"); }
    void thunderSound() { play("Sounds/Thunder.mp3"); }
    void magnetSound() { play("Sounds/magnet.mp3"); }
    void wrongItem() { play("Sounds/Wrong item.mp3"); }
    void clubbingSound() { play("Sounds/clubbing.mp3"); }
    void swipeDownSound() { play("Sounds/swipe down.mp3"); }
    void swipeRightLeftSound() { play("Sounds/swipe right left.mp3"); }
    void lossSound() { play("Sounds/Losing.mp3"); }
    void WinSound() { play("Sounds/Winning.mp3"); }

    void playMenuSceneBackGroundMusic();
    // Only when a match has had its own music on since.
    void resumeMenuMusic();
    // The match track that the player chose, or the next one in turn.
    void changeBackGroundMusic();
    // Only when no music is playing.
    void playBackGroundMusic();

    // To be called after the stored volume has changed.
    void setBackGroundSoundVolume();
    void setBackGroundMusicVolume();

    // Unmuting goes back to the volume that the player chose. An ad or a dialog of the platform mutes the
    // music too, for as long as it covers the game.
    void setSoundMuted(bool muted);
    void setMusicMuted(bool muted);
    void muteMusic() { setMusicMuted(true); }
    void restoreMusic() { setMusicMuted(false); }

    // Null until a bomb has ticked.
    Audio* audioEngine = nullptr;

private:
    static void play(std::string_view file) { audio().playEffect(file); }
};

// Every button does this before its action.
inline void playClick() {
    GVSoundManager::sharedManager()->onClickButtonSound();
}

}  // namespace gorvel
