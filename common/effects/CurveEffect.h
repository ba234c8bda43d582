#ifndef CURVEEFFECT_H
#define CURVEEFFECT_H

#include <QVector>

#include <functional>
#include <initializer_list>

#include "effects/Effect.h"

class CEffectFixture;
class CFixture;
class CFixtureProfile;
class COBChannel;

// The curve of one channel entry.
struct curveEffectParam
{
    int curveType = 0;
    int phi = 0;          // phasing between fixtures, percent
    int offset2 = 0;      // level spread between fixtures
    int direction = 0;    // direction over a matrix
    int amplitude = 255;
    int phase = 0;
    int offset = 127;     // centre level
    int fade = 40;
    float ratio = 5.0f;
    bool fine = false;    // the channel is the coarse half of a 16-bit pair
};

// A parameter the curve editors of both programs write into the selected curves.
enum eCurveParam {
    CURVE_PARAM_TYPE = 0,
    CURVE_PARAM_AMPLITUDE,
    CURVE_PARAM_PHASE,
    CURVE_PARAM_RATIO,      // the editor's whole value, stored as a float
    CURVE_PARAM_OFFSET,
    CURVE_PARAM_PHI,
    CURVE_PARAM_LAG,        // offset2
    CURVE_PARAM_DIRECTION,  // an eFullDirection
};

struct SCurveParamValue {
    eCurveParam param;
    int value;
};

// Waveforms on chosen channels of the effect's fixtures: one entry per channel (type and
// number within the type) with its curve and its 200 computed samples.
class CCurveEffect : public CEffect
{
public:
    enum { SAMPLE_COUNT = 200, GROUP_COUNT = 6 };

    CCurveEffect();
    explicit CCurveEffect(int length);
    // Orbena's editors: precision 4 for `count` targets.
    CCurveEffect(int count, bool finePanTilt, int length);
    explicit CCurveEffect(const CCurveEffect* source);
    ~CCurveEffect() override;

    QString GetDefaultName() const override;
    // Pan, tilt and the colour channels are driven per beam: the first entry of the type
    // decides whatever its number; other channels need the entry of their number.
    bool IsEffectChannel(int channelType, unsigned char number, bool withDimmers) const override;
    void ReadEffect(CEffectsFile& file) override;
    void WriteEffect(CEffectsFile& file) override;

    // The group of rows a channel type belongs to: red/cyan/hue 0, green/magenta/
    // saturation 1, blue/yellow/value 2, white 3, pan 4, tilt 5; -1 for any other.
    static int GroupOfType(int channelType);
    // nbSteps from the precision (25, 50, 100, else 200) and stepTime = length / nbSteps.
    void UpdateNbSteps();
    // An editor's new precision, its steps following.
    void SetPrecision(int value);
    // Writes every value into each selected entry below `count`, in the order given. A
    // direction other than the centre raises a phasing under 20 to 20: run across a matrix
    // without phasing, the curve would not show. True when a phasing was raised.
    bool SetSelected(std::initializer_list<SCurveParamValue> values, int count);
    // Visits the channels entry `entry` drives: on each record's fixture the profile's
    // channel of the entry's type and number, then its fine channel when it has one.
    using ChannelVisitor = std::function<void(const CFixture* fixture, const COBChannel* channel)>;
    void ForEachDrivenChannel(int entry, const ChannelVisitor& visit) const;
    // Empties the channel list and frees what the entries own.
    void ReleaseData();
    // Deletes the generator's per-entry records; the entries stay.
    void ReleaseEffectFixtures();
    // Appends an entry (inactive, 200 zero samples).
    void AppendEntry(const curveEffectParam& param, bool active, int channelType, unsigned char number);
    // Appends an inactive entry for the channel under `number` unless one of that type and
    // number exists; advances `number` either way.
    void AddChannel(COBChannel* channel, unsigned char& number);
    // Removes entry `index` from every per-entry list; other indexes change nothing.
    void RemoveChannel(int index);
    // Rebuilds the entries from a profile, one per channel in the profile's numbering (a
    // grouped channel is listed twice); nothing happens without a profile.
    void Update(CFixtureProfile* profile);

    int nbSteps = 0;
    int precision = 0;       // 1, 2, 3 or 4 (any other counts as 4)
    int intensity = 100;
    float stepTime = 0.0f;   // ms
    bool matrixMode = false;
    bool recomputeAll = true;
    bool matrixSelection = false;
    CFixtureProfile* refProfile = nullptr;  // not owned
    QList<int> selectedEntries{0};
    bool groupChecked[GROUP_COUNT] = {false, false, false, false, false, false};
    bool groupExpanded[GROUP_COUNT] = {true, true, true, true, true, true};
    // Per entry, in the same order:
    QList<curveEffectParam> params;
    QList<QVector<unsigned int>> samples;  // 16-bit values, SAMPLE_COUNT each
    QList<bool> activeChannels;
    QList<int> channelTypes;
    QList<unsigned char> channelNumbers;
    QList<QList<CEffectFixture*>> effectFixtures;  // one list per entry or none; owned
};

#endif
