#ifndef EFFECTGENERATOR_H
#define EFFECTGENERATOR_H

#include <QByteArray>
#include <QList>
#include <QVector>

#include "effects/CurveGenerator.h"
#include "effects/EffectFixture.h"
#include "effects/MatrixGenerator.h"
#include "effects/TrichroGenerator.h"
#include "effects/PanTiltGenerator.h"
#include "frame/OBColorConv.h"

class CCurveEffect;
class CEffect;
class CFixture;
class CGradientEffect;
class CMatrixAnimEffect;
class CMatrixGifEffect;
class CMatrixMediaEffect;
class CMatrixTextEffect;
class QImage;
class CTrichroEffect;
class COBColor;
class CPanTiltEffect;

// Colour tables of one beam: what the computation writes (raw) and what the playback and
// the previews read (out, after intensity and saturation).
class CColorEffectFixture
{
public:
    CColorEffectFixture(CFixture* fixture, int beam) : fixture(fixture), beam(beam) {}

    QByteArray rawRed;
    QByteArray rawGreen;
    QByteArray rawBlue;
    QByteArray rawWhite;
    QByteArray outRed;
    QByteArray outGreen;
    QByteArray outBlue;
    QByteArray outWhite;
    CFixture* fixture;  // not owned
    int beam;           // beam index within the fixture
};

// Pan and tilt tables of one beam, coarse and fine byte of each 16-bit value.
class CPanTiltEffectFixture
{
public:
    CPanTiltEffectFixture(CFixture* fixture, int beam) : fixture(fixture), beam(beam) {}

    QByteArray pan;
    QByteArray panFine;
    QByteArray tilt;
    QByteArray tiltFine;
    CFixture* fixture;  // not owned
    int beam;
};

// Turns one effect into frame tables, one byte per step for every record and output
// channel kind. Effects are precomputed when they are bound or edited so that the playback
// tick only copies bytes; nothing reads the generator during the tick.
//
// Cells: colour and pan/tilt records follow the effect's beam entries, channel records its
// fixtures. On a grid, cell (row r, column c) is record cols * r + c, row 0 at the top.
class CEffectGenerator
{
public:
    enum { STEP_TIME = 40 };   // ms, the resolution of generated step times

    CEffectGenerator() = default;
    ~CEffectGenerator();
    CEffectGenerator(const CEffectGenerator&) = delete;
    CEffectGenerator& operator=(const CEffectGenerator&) = delete;

    // Binds an effect (the generator owns it; a different effect bound before is deleted)
    // and creates its empty records. The bound effect or null rebuilds the records of the
    // bound one, after its fixture lists changed.
    // Dravik's binding.
    void SetEffect(CEffect* newEffect);
    // Orbena's binding (EffectTargets.cpp): one record of `kind` (0 channel, 1 colour, 2
    // pan/tilt) per target of the effects window, whose count the effect must have been
    // made for. A null effect or one made for another count is declined: nothing changes
    // and the caller still owns it. Otherwise the bound effect and records are released
    // first, and the generator owns the new effect. `withWhite`: the targets have a white
    // channel, so the white tables are computed.
    bool SetEffect(CEffect* newEffect, int kind, bool withWhite);
    // Orbena's release: deletes the bound effect and the records of the current kind.
    void Release();
    // Computes the tables of the bound effect by its type. Nothing without an effect or
    // cells, or when called from inside a computation.
    void ComputeEffect();
    // Deletes the records and the master tables of the current kind; with `deleteEffect`
    // also the bound effect.
    // Dravik's release.
    void Release(bool deleteEffect);
    // Sizes every table to `count` steps when the count changes; counts below 1 are ignored.
    void AllocateEffectMemory(int count);
    // Hands the bound effect to the caller, who owns it from then on; the records go.
    CEffect* TakeEffect();
    // Brings every table of the current kind to stepCount bytes. Bytes a table gains are 0.
    void UpdateDataSize();
    // Output colours from the raw ones by the effect's intensity and saturation, the white
    // by the settings' white-channel mode. Repeated calls do not accumulate.
    void UpdateEffectIntensity();

    // Resamples a table to `count` steps: picks steps when shrinking, interpolates between
    // neighbours when growing (the last value repeats at the end).
    static void Stretch(const QByteArray& source, QByteArray& target, int count);
    // The same on 16-bit values held as coarse and fine bytes.
    static void Stretch16Bit(const QByteArray& sourceCoarse, const QByteArray& sourceFine,
                             QByteArray& targetCoarse, QByteArray& targetFine, int count);

    // Gradient frames (GradientFrames.cpp).
    void ComputeGradientEffect(CGradientEffect* gradient);
    void FillStaticGradientBuffer(CGradientEffect* gradient);
    void FillStaticGradientBufferLeft(CGradientEffect* gradient);
    void FillStaticGradientBufferRight(CGradientEffect* gradient);
    void FillStaticGradientBufferUp(CGradientEffect* gradient);
    void FillStaticGradientBufferDown(CGradientEffect* gradient);
    void FillStaticGradientBufferLeftUp(CGradientEffect* gradient);
    void FillStaticGradientBufferRightDown(CGradientEffect* gradient);
    void FillStaticGradientBufferRightUp(CGradientEffect* gradient);
    void FillStaticGradientBufferLeftDown(CGradientEffect* gradient);
    void FillDynamicGradientBuffer(CGradientEffect* gradient);
    void FillDynamicGradientBufferLeft(CGradientEffect* gradient);
    void FillDynamicGradientBufferRight(CGradientEffect* gradient);
    void FillDynamicGradientBufferUp(CGradientEffect* gradient);
    void FillDynamicGradientBufferDown(CGradientEffect* gradient);
    void FillDynamicGradientBufferLeftUp(CGradientEffect* gradient);
    void FillDynamicGradientBufferRightDown(CGradientEffect* gradient);
    void FillDynamicGradientBufferRightUp(CGradientEffect* gradient);
    void FillDynamicGradientBufferLeftDown(CGradientEffect* gradient);
    // Spreads the time the steps lack to reach the effect's length over the first `count`
    // step times, 40 ms each, from step 0 on.
    void AddTime(CGradientEffect* gradient, int total, int count);

    // Curve frames (CurveFrames.cpp), table kind 0 with 200 steps; the results go into the
    // curve effect's per-entry records.
    // Rebuilds the effect's per-entry records: for every entry one per fixture.
    void AddCurveEffectFixtures(CCurveEffect* curve);
    // The entries the effect asks for: all active and selected ones after `recomputeAll`,
    // else the selected ones.
    void ComputeCurveEffect();
    void ComputeCurveEffectChannel(CCurveEffect* curve, int channel);
    void FillCurveSteps(CCurveEffect* curve, int channel);
    void FillCurveBuffers(int phi, int offset2, bool withFine);
    void FillCurveClassicBuffers(int offset2, bool withFine);
    void FillCurvePhasingBuffers(int phi, int offset2, bool withFine);
    void FillCurveMatrixBuffers(int phi, int direction, bool withFine);
    void FillCurveMatrixBufferLeft(int delay, bool withFine);
    void FillCurveMatrixBufferLeftUp(int delay, bool withFine);
    void FillCurveMatrixBufferUp(int delay, bool withFine);
    void FillCurveMatrixBufferRightUp(int delay, bool withFine);
    void FillCurveMatrixBufferRight(int delay, bool withFine);
    void FillCurveMatrixBufferRightDown(int delay, bool withFine);
    void FillCurveMatrixBufferDown(int delay, bool withFine);
    void FillCurveMatrixBufferLeftDown(int delay, bool withFine);
    void SetCurveMatrixLevel(int record, int step, int source, bool withFine);
    // Recomputes every entry, after the effect's intensity changed.
    void UpdateCurveEffectIntensity();

    // Pan/tilt frames (PanTiltFrames.cpp), table kind 2: one step per point of the figure.
    void ComputePanTiltEffect();
    void FillPanTiltShape(CPanTiltEffect* panTilt);
    // Orbena's figure masters: the fine masters only for 16-bit pan/tilt targets.
    void FillPanTiltShapeBuffers(CPanTiltEffect* panTilt);
    // Orbena's distribution: the figure phased from target to target, no offsets.
    void FillTargetPanTiltBuffers(int phase, bool withFine);
    void FillPanTiltBuffers(int phase, int offsetX, int offsetY, int offsetRef);
    // Offsets fan the beams out around the figure in coarse units, from beam offsetRef on.
    void FillClassicPanTiltBuffers(int offsetX, int offsetY, int offsetRef);
    void FillPhasingPanTiltBuffers(int phase, int offsetX, int offsetY, int offsetRef);

    int stepCount = 0;     // steps of every table; 0 while nothing is computed
    int cellCount = 0;     // records of the bound effect
    int rows = 0;          // cell grid of matrix effects, gradients and curves on a matrix
    int cols = 0;
    int tableKind = 0;     // 0 channel records, 1 colour records, 2 pan/tilt records
    // Orbena's targets, set by the effects window when its selection changes: the fixture
    // and the beam index of each (not owned). They must not change while an effect is
    // bound without a new SetEffect: the records copy them.
    int targetCount = 0;
    QVector<CFixture*> targetFixtures;
    QVector<int> targetBeams;
    bool white = true;     // Orbena: the targets have a white channel
    eWChanMode wMode = WCHAN_MANUAL;   // taken from the settings by the last intensity pass
    // Off: the intensity pass keeps wMode as set, read from the settings beforehand by the
    // thread that owns them (a generator computing on a worker thread reads no settings).
    bool whiteModeFromSettings = true;
    CEffect* effect = nullptr;         // owned
    bool computing = false;            // a nested ComputeEffect does nothing
    bool computePending = false;       // compute before applying (deferred pan/tilt edits)
    CCurveGenerator curveGenerator;
    CPanTiltGenerator panTiltGenerator;
    // Master tables of kind 0: one period of the current curve channel.
    QByteArray coarse;
    QByteArray fine;
    // Master tables of kind 2: the figure's position per step.
    QByteArray pan;
    QByteArray panFine;
    QByteArray tilt;
    QByteArray tiltFine;
    QList<CEffectFixture*> channelFixtures;
    QList<CColorEffectFixture*> colorFixtures;
    QList<CPanTiltEffectFixture*> panTiltFixtures;
    // Pattern generators of the colour chases and the matrix animations.
    CTrichroGenerator trichroGenerator;
    CMatrixGenerator matrixGenerator;

private:
    // The figure's masters from the effect's start and direction; the fine masters only
    // `withFine`.
    void FillPanTiltMasters(CPanTiltEffect* panTilt, bool withFine);
    // The raw red, green, blue and white tables of every record, for writing.
    struct RawColorTables {
        QVector<unsigned char*> red, green, blue, white;
    };

    // One dark step, what the playback's (inactive) video hooks leave to play.
    void ComputeVideoEffect();
    RawColorTables GetRawColorTables();
    // Writes a colour at `step` of record `cell`; cells the effect has no beam entry for
    // are skipped.
    static void SetRawColor(const RawColorTables& tables, int cell, int step, const COBColor& color);
    // Entry `step` of the effect's step times, appended when the list is shorter.
    static void SetStepTime(CGradientEffect* gradient, int step, int time);

    void FillStaticLines(CGradientEffect* gradient, bool byColumn, bool reversed);
    void FillStaticDiagonal(CGradientEffect* gradient, bool flipRows, bool flipCols);
    // A moving gradient over n lines of the grid: returns the step time and the colour of
    // each line, or -1 when the grid is empty.
    int BeginMovingGradient(CGradientEffect* gradient, int n, QVector<COBColor>& line);
    void FillDynamicLines(CGradientEffect* gradient, bool byColumn, bool forward);
    void FillDynamicDiagonal(CGradientEffect* gradient, bool forward, bool mirrored);

    // Colour chases and matrix animations (PatternFrames.cpp).
    void ComputeTrichroEffect(CTrichroEffect* chase);
    void ComputeMatrixAnimEffect(CMatrixAnimEffect* anim);
    // The step table's n steps into the raw tables, then the intensity pass; `length`
    // becomes n times the step time, 0 (tables kept) when n is below 1.
    void FillFromSteps(const CPatternGenerator& generator, int n, int fade);
    void FillCurveMatrixLine(int delay, bool withFine, int rowStep, int colStep, int base);

    // Text, pictures, recorded frames and animated pictures on a matrix (MediaFrames.cpp).
    void ComputeTextEffect(CMatrixTextEffect* text);
    void ComputeMediaEffect(CMatrixMediaEffect* media);
    void ComputeGifEffect(CMatrixGifEffect* gif);
    // Step `step` from the pixels of a cols x rows image (white 0).
    void FillStepFromImage(const RawColorTables& tables, int step, const QImage& image);
    int ComputePicture(CMatrixMediaEffect* media);
    int ComputeRecordedFrames(CMatrixMediaEffect* media);
    int ComputeCutAnimation(CMatrixMediaEffect* media);
};

#endif
