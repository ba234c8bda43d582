#ifndef PLAYSCENE_H
#define PLAYSCENE_H

#include "frame/UniverseTable.h"

class CPage;
class CScene;

// A scene's time advance for `elapsed` real milliseconds at speed 0..100 (50 unchanged):
// above 50 up to 360 ms more per call, below 50 down to 5 % of the real time; integer
// arithmetic truncated toward zero.
int GetSpeedTime(int elapsed, int speed);
// The ratio of a fade at `time` ms of `duration`, in single precision, held within 0..1; a
// duration of 0 or less is over at once. The playback passes the time one tick ahead (+ 40)
// so that the last tick of a fade lands on its target.
float GetFadeRatio(int time, int duration);

// A scene playing on a page, with the levels it fades from: the start levels of a plain
// fade-in, the levels at the start of a fade-out, the levels at the end of the previous
// step. Allocated once, so the tick never allocates.
class CPlayScene
{
public:
    // Memorises the current levels (MemDmxLevels()).
    CPlayScene(CPage* playPage, CScene* playScene);
    CPlayScene(const CPlayScene&) = delete;
    CPlayScene& operator=(const CPlayScene&) = delete;

    // The show's edit values when the scene is the edited scene, else the scene layer.
    void MemDmxLevels();
    // Copies one 512-byte row per universe of the scene; null rows are skipped.
    void MemDmxLevels(unsigned char** levels);
    unsigned char** GetMemLevels() { return memLevels.Data(); }

    CPage* page;
    CScene* scene;
    CUniverseTable<unsigned char> memLevels;    // the scene's universe count at creation
};

#endif
