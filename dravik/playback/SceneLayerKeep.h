#ifndef SCENELAYERKEEP_H
#define SCENELAYERKEEP_H

#include <cstdint>
#include <vector>

#include "frame/UniverseTable.h"

class CShow;

// The scene layer of the last tick, kept for the next one. Most ticks of a show hold: every
// playing scene sits in the wait of a step, and a held step writes the same bytes on every
// tick as long as nothing it reads moved. Such a tick takes the kept layer instead of
// rendering the scenes again; their time runs on as ever.
//
// No caller has to say it changed what a scene reads: each tick compares the inputs with
// those of the tick that rendered the kept layer (which scenes play in which order, each
// one's step, dimmer, live options, phasing and masks, its flag tables' generations; the
// patch's and the profiles' generation, the steps' levels' (StepLevelsGeneration); the
// edited and recorded scene; which universes are used), and takes the layer only when every
// one is the same and no scene fades, changes its step or ends its pass in this tick.
class CSceneLayerKeep
{
public:
    // Sizes the kept layer like the scene layer (`universes` rows).
    void Allocate(int universes);

    // After the tick's stops, before its scenes play: reads their inputs and, when every
    // scene holds and the inputs are the last rendered tick's, fills `layer` with the kept
    // one (true: the scenes are not to render). `layer` holds the tick's reset already.
    bool Take(const CShow& show, int elapsed, CUniverseTable<unsigned char>& layer);
    // Whether the scenes of this tick skip their render (between Take and Done).
    bool Keeping() const { return m_keeping; }
    // Whether the last tick took the kept layer.
    bool Kept() const { return m_took; }
    // After the scenes played: a rendered layer of holding scenes is kept for the next tick.
    void Done(const CUniverseTable<unsigned char>& layer);
    // The next tick renders.
    void Invalidate() { m_valid = false; }

private:
    // What the render of one holding scene reads besides its levels, its patch and its profiles.
    struct SScene {
        const void* play;
        const void* scene;
        const void* page;
        const void* step;
        int priority;
        int dimmer;
        int phasing;
        unsigned options;           // blackout, beam on, live colour
        std::uint32_t color;        // the live colour's bytes
        std::uint64_t active;       // the flag tables' generations
        std::uint64_t snap;
        std::uint64_t steps;        // a hash of the steps in order (phasing reads them)
        std::uint64_t masks;        // a hash of the masks and their levels
        bool operator==(const SScene& other) const;
    };
    // Reads every playing scene into m_nextScenes; false when one does not hold in this tick.
    bool Read(const CShow& show, int elapsed);

    CUniverseTable<unsigned char> m_layer;
    std::vector<SScene> m_keptScenes;
    std::vector<SScene> m_nextScenes;
    std::vector<unsigned char> m_used;      // the used universes of the kept layer
    std::vector<unsigned char> m_nextUsed;
    // What every scene reads: the generations of the patch (profiles included) and of the
    // steps' levels, the edited and the recorded scene (which play otherwise).
    struct SShared {
        std::uint64_t patch = 0;
        std::uint64_t levels = 0;
        const void* edited = nullptr;
        const void* recorded = nullptr;
        bool operator==(const SShared& other) const
        {
            return patch == other.patch && levels == other.levels && edited == other.edited &&
                   recorded == other.recorded;
        }
    };
    SShared m_shared;
    SShared m_nextShared;
    bool m_valid = false;                   // m_layer is the render of m_keptScenes
    bool m_holding = false;                 // this tick's scenes all hold (m_nextScenes read)
    bool m_keeping = false;
    bool m_took = false;
};

#endif
