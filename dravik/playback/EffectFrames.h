#ifndef EFFECTFRAMES_H
#define EFFECTFRAMES_H

#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "effects/EffectGenerator.h"
#include "playback/ColorCell.h"
#include "playback/CurveSteps.h"
#include "playback/PanTiltProbe.h"

class CEffect;
class CEffectScene;
class CShow;
class CStep;

// The frames of a colour, matrix, pan/tilt or curve effect for a playing copy of an effect
// scene, built on a worker thread: a large chase is thousands of steps of thousands of
// records, far longer to build than a tick, and the GUI thread that runs the tick must not
// wait for it. A matrix's text, picture or animated picture is painted, loaded and decoded
// there too (into images of the worker's own).
//
// Everything the fixtures and the settings decide is read on the GUI thread when the build
// is prepared: which channels each cell's colour goes to, the play channels and active
// channels of the copy, the static levels, the white mode. The worker then computes the
// effect's tables on a generator and an effect of its own and writes them into frames
// copied from a template step, touching nothing but what this object owns; the GUI thread
// binds the frames to the copy once the worker is done.
class CEffectFrames
{
public:
    // GUI thread, for `copy` whose selection is prepared and `effect` its effect (which
    // stays in the copy's list until Bind). Null when the effect is not one built this way
    // (a preset effect or a video: one step each; a cell whose levels need the fixture's
    // setter on every frame): the copy is then built in place as before.
    static std::unique_ptr<CEffectFrames> Prepare(CShow& show, CEffectScene* copy, CEffect* effect);
    ~CEffectFrames();
    CEffectFrames(const CEffectFrames&) = delete;
    CEffectFrames& operator=(const CEffectFrames&) = delete;

    // The worker's part; Done() after it returns. Stops early once cancelled.
    void Build();
    bool Done() const { return m_done.load(std::memory_order_acquire); }
    void Cancel() { m_cancelled.store(true, std::memory_order_relaxed); }
    // The effect's cells: what each frame has to write.
    int Cells() const;

    // GUI thread, once Done: the frames become the copy's steps and the computed effect
    // takes the place of the prepared one.
    void Bind();

private:
    CEffectFrames() = default;
    // The cells through the fixtures' setters into the template: false when one needs the
    // setter on every frame.
    bool ProbeColorCells();
    bool ProbeAverageCell(const CColorEffectFixture& cell, int record, int kind);
    bool ProbePanTiltCells();
    bool ProbeCurveCells();
    // The frames' writes, skipping what the static levels hold.
    void PlaceCells(const std::vector<unsigned char>& held);
    // Makes the frames with their times; the cells' writes follow.
    template <typename Timing>
    void MakeFrames(int from, int to, const Timing& timing);
    void BuildColorFrames();
    void BuildPanTiltFrames();
    void BuildCurveFrames();

    CEffectScene* m_copy = nullptr;     // not owned, never read by the worker
    CEffect* m_prepared = nullptr;      // the copy's
    CEffectGenerator m_generator;       // owns the effect the frames are bound to
    std::unique_ptr<CStep> m_template;
    std::vector<CColorCell> m_cells;
    // A colour effect on other channels: per cell, the channels its colour's average goes
    // to, each through a map of the 256 averages (in m_averageMaps).
    struct SAverageWrite {
        int at;
        int map;
    };
    std::vector<std::vector<SAverageWrite>> m_averages;
    std::vector<std::array<unsigned char, 256>> m_averageMaps;
    using SAverageKey = std::tuple<const void*, int, std::vector<int>>;   // profile, beam, channels
    std::map<SAverageKey, int> m_averageMapsOf;                           // the first of their maps
    std::vector<SPanTiltCell> m_panTilts;
    std::vector<SCurveCell> m_curves;
    std::vector<std::array<unsigned char, 256>> m_ranges;   // the pan/tilt cells' maps
    std::vector<std::unique_ptr<CStep>> m_frames;
    std::atomic<bool> m_cancelled{false};
    std::atomic<bool> m_done{false};
};

#endif
