#ifndef PLAYSCENE_H
#define PLAYSCENE_H

#include <cstdint>
#include <vector>

#include "frame/UniverseTable.h"

class CPage;
class CScene;
class CStep;

// A scene's time advance for `elapsed` real milliseconds at speed 0..100 (50 unchanged):
// above 50 up to 360 ms more per call, below 50 down to 5 % of the real time; integer
// arithmetic truncated toward zero.
int GetSpeedTime(int elapsed, int speed);
// The ratio of a fade at `time` ms of `duration`, in single precision, held within 0..1; a
// duration of 0 or less is over at once. The playback passes the time one tick ahead (+ 40)
// so that the last tick of a fade lands on its target.
float GetFadeRatio(int time, int duration);

// The levels a scene fades from, one 512-byte row per universe, counting every access that
// can write them: what is derived from them (CPlayScene::PackedStart) is made again after one.
class CMemorisedLevels
{
public:
    void Allocate(int universes)
    {
        m_table.Allocate(universes, 0);
        ++m_writes;
    }
    int Count() const { return m_table.Count(); }
    unsigned char* operator[](int universe)
    {
        ++m_writes;
        return m_table[universe];
    }
    const unsigned char* operator[](int universe) const { return m_table[universe]; }
    unsigned char** Data()
    {
        ++m_writes;
        return m_table.Data();
    }
    // The rows as the fading writers take them, which only read them.
    unsigned char** ReadRows() const { return const_cast<CUniverseTable<unsigned char>&>(m_table).Data(); }
    std::uint64_t Writes() const { return m_writes; }

private:
    CUniverseTable<unsigned char> m_table;
    std::uint64_t m_writes = 0;
};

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
    // The same for the fades, which only read them.
    unsigned char** FadeStart() const { return memLevels.ReadRows(); }
    // The memorised levels at the channels of `step`'s records, packed by the records'
    // offsets in the step's block: a step fade reads its start there in one run, not spread
    // over a row per universe (the rows of every fading scene, cold after the pause between
    // ticks). Packed again when the levels, the step, its plan or the patch changed. A
    // record shorter than its fixture (CStepPlan::NOT_PLAIN) or outside the patch has none.
    const unsigned char* PackedStart(const CStep& step);

    CPage* page;
    CScene* scene;
    CMemorisedLevels memLevels;     // the scene's universe count at creation

private:
    struct SPackKey {
        const CStep* step = nullptr;
        const void* plan = nullptr;
        std::uint64_t patch = 0;
        std::uint64_t levels = 0;
        std::uint64_t writes = 0;
        bool operator==(const SPackKey& o) const
        {
            return step == o.step && plan == o.plan && patch == o.patch && levels == o.levels && writes == o.writes;
        }
    };
    SPackKey m_packKey;
    std::vector<unsigned char> m_packed;
};

#endif
