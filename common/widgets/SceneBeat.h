#ifndef SCENEBEAT_H
#define SCENEBEAT_H

// A scene's beat mode: what each beat of the tempo does to it while it plays.
enum eSceneBeat { BEAT_NONE = 0, BEAT_STEPS = 1, BEAT_FADE_HOLD = 2, BEAT_LOOP = 3, BEAT_RESTART = 4, BEAT_ON_OFF = 5 };

// What one beat does to a playing scene, the same in every program: the next step, the
// fade's hold (the levels it holds kept by `play`), a loop restarted once it waits for the
// beat (`waits`, the program's flag for it, then cleared), or a restart. The on/off mode
// is the program's own. True when the scene's current step changed. `Scene` and `Play` are
// the program's scene and playing record.
template <class Scene, class Play>
bool BeatPlayingScene(Scene& scene, Play& play, bool& waits)
{
    switch (scene.beatMode) {
    case BEAT_STEPS:
        scene.JumpToNextStep();
        return true;
    case BEAT_FADE_HOLD:
        if (!scene.FadeHold())
            return false;
        play.MemDmxLevels();
        return true;
    case BEAT_LOOP:
        if (waits) {
            waits = false;
            scene.Restart();
        }
        return false;
    case BEAT_RESTART:
        scene.Restart();
        return false;
    default:
        return false;
    }
}

#endif
