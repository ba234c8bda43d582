#ifndef ORBENA_FIXTURELEVELS_H
#define ORBENA_FIXTURELEVELS_H

#include <vector>

#include <QList>

#include "engine/LiveOptions.h"
#include "engine/RecordBytes.h"
#include "fixtures/PatchValue.h"
#include "fixtures/StepLevels.h"

class CFixture;
class CFixtureProfile;

namespace orbena {

class CScene;
class CStepPlaces;

// The levels of one fixture in one step: one byte per channel of the fixture's mode (one
// for a virtual fixture, a raw channel). Byte i drives (fixture universe, address + i). In
// a program every level set makes its channel activ, the only channels a program outputs.
//
// Positions outside the scene's universes or past channel 511 (a fixture moved or read from
// a file there) are never read or written: only the levels array keeps them.
class CFixtureLevels : public IStepLevels
{
public:
    // `read`: the levels come at once from the scene layer, or from the DMX input with
    // `fromInput`; otherwise they are all 0.
    CFixtureLevels(CFixture* fixture, CScene* scene, bool read, bool fromInput);
    // A copy of `src` made for `scene`.
    CFixtureLevels(const CFixtureLevels& src, CScene* scene);
    ~CFixtureLevels() override;
    CFixtureLevels(const CFixtureLevels&) = delete;
    CFixtureLevels& operator=(const CFixtureLevels&) = delete;

    // 0 past the end of the levels.
    unsigned char GetLevel(int index) const
    {
        const CRecordBytes& bytes = levels;
        return index >= 0 && index < int(bytes.size()) ? bytes[size_t(index)] : 0;
    }
    // Stores the level, growing the array; in a program the channel becomes activ.
    void SetLevel(int index, unsigned char level) override;
    // Marks the channel at address + index activ in the scene, with its fine partner.
    void UpdateActivChannels(int index);

    void SetColorLevels(int group, unsigned char c1, unsigned char c1Fine, unsigned char c2, unsigned char c2Fine,
                        unsigned char c3, unsigned char c3Fine, unsigned char w, unsigned char wFine, bool convert,
                        bool master) override;
    void SetPanLevel(int group, int index, unsigned char coarse, unsigned char fine, bool master) override;
    void SetTiltLevel(int group, int index, unsigned char coarse, unsigned char fine, bool master) override;
    // The position of one pan/tilt group, as stored: the output inverts it, not the step.
    void SetPanTiltLevels(int beam, unsigned char pan, unsigned char tilt, unsigned char panFine,
                          unsigned char tiltFine, bool master);

    // Reads the levels back from the scene layer or (`fromInput`) from the DMX input within
    // the recorded range of the settings. True when a channel of a program became activ.
    bool ReadDmxLevels(bool fromInput);
    // The same from a sample of the DMX input of the fixture's universe (512 levels).
    bool ReadInputLevels(const unsigned char* input);
    // Renders into `out` ([universe][channel]) under the live options; `clear` zeroes the
    // fixture's channels first.
    void WriteDmxLevels(unsigned char** out, const liveOptions& opt, bool clear);
    // The same for records in order (a step's), the common ones in words from `places`, the
    // copies of the same records (updated before: CStepPlaces::Update).
    static void WriteRecords(const QList<CFixtureLevels*>& records, CStepPlaces& places, unsigned char** out,
                             const liveOptions& opt, bool clear);

    // The channels [lo, hi) of the fixture's universe `universe` that exist in the scene's
    // arrays; false when none does.
    bool ChannelSpan(int& universe, int& lo, int& hi) const;

    // Every record and fade channel by channel, the fast paths left out: the reference the
    // tests hold the fast paths to.
    static bool plainRule;

    // The steps copy these for the tick: the fixture and the levels count every write, the
    // others are set once.
    const int nbChannels;
    CPatchValue<CFixture*> fixture;     // not owned
    CFixtureProfile* const profile;     // the fixture's profile at creation; null for a virtual fixture
    CScene* const scene;                // not owned
    CRecordBytes levels;

private:
    // From the 512 levels of the fixture's universe; `fromInput` stops at the last recorded
    // channel of the settings.
    bool ReadLevels(const unsigned char* source, bool fromInput);
    void SetPanTilt(int group, int index, unsigned char coarse, unsigned char fine, bool master, bool tilt);
    void WriteLiveDimmer(unsigned char* row, const unsigned char* activ, int lo, int hi, int dimmer) const;
    void WriteLiveColor(unsigned char* row, const unsigned char* activ, unsigned char* marks, int lo, int hi,
                        const liveOptions& opt) const;
};

} // namespace orbena

#endif
