#ifndef FIXTURELEVELS_H
#define FIXTURELEVELS_H

#include <cstddef>

#include "fixtures/OBTypes.h"
#include "fixtures/StepLevels.h"
#include "playback/LevelBytes.h"

class CFixture;
class CFixtureProfile;
class CScene;
class CStep;

// The dimmer curve on one level (dimmer 0..100, 50 unchanged): a level of 0 stays 0; above
// 50 the level rises toward 255, below it scales down. Single precision, truncated.
void GetDimmerLevel(unsigned char& level, int dimmer);
// The dimmer on the three components of one colour together: below 50 each scales down;
// above 50 they rise toward white in proportion to the largest, which keeps the hue, and
// a colour already at 255 stays as it is.
void GetColorDimmerLevels(unsigned char& c1, unsigned char& c2, unsigned char& c3, int dimmer);

// Where one fixture's levels lie in a step: the step keeps every record's bytes in one block
// and this list says whose they are. Frames of one effect share one list (a chase of
// thousands of frames on thousands of pixels would otherwise hold millions of records).
struct SStepSlot {
    CFixture* fixture;
    CFixtureProfile* profile;   // the fixture's profile at creation, null for a virtual fixture
    int offset;                 // of the first byte in the step's block
    int size;                   // stored bytes; may be shorter than nbChannels
    int nbChannels;
};

// The levels of one fixture inside a step: one byte per channel of the fixture (a raw DMX
// channel through its virtual fixture has one). Channel i addresses (fixture universe,
// fixture address + i). Setting a level marks the channel active in the owning scene, so
// the playback writes it.
//
// Positions outside the show's universes (a negative universe, a fixture patched across
// channel 511) are never read, written nor flagged: only the levels array keeps them.
//
// A record is a view onto its step's block, made by the step (CStep::fixtLevels,
// GetFixtLevels, AddRecord) and reached through a CRecordRef. Adding, removing or growing
// a record of a step moves its bytes: views taken before then are stale.
class CFixtureLevels : public IStepLevels
{
public:
    // The record at `index` of the step (which must hold it).
    CFixtureLevels(CStep* step, int index);
    CFixtureLevels(const CFixtureLevels&) = default;
    CFixtureLevels& operator=(const CFixtureLevels&) = default;

    // The byte count a new record of the fixture gets.
    static int ChannelCount(const CFixture* fixture);

    // 0 past the end of the levels array.
    unsigned char GetLevel(int channel) const;
    // Stores the level (growing the array) and marks the channel active in the scene; the
    // flag is set for a level of 0 too.
    void SetLevel(int channel, unsigned char level) override;
    // Sets the level byte only; the scene's flags stay as they are.
    void PutLevel(int channel, unsigned char level);
    // Marks the channel active and, for the coarse channel of a 16-bit pair, its fine
    // channel; tells the main window that levels changed.
    void UpdateActivChannels(int channel);

    // Reads the levels from the DMX input (`fromInput`: `input`, the fixture universe's 512
    // levels, or the show's input when null) or the edit layer. True when a channel became
    // active.
    bool ReadDmxLevels(bool selectionOnly, bool fromInput, const unsigned char* input = nullptr);
    // Copies the channels from the show's scene layer.
    void UpdateDmxLevels();
    void ResetDmxLevels() { levels.fill('\0'); }

    // One beam's colour into its colour channels; `convert` turns RGB into the profile's
    // colour kind first. Fine and white channels as the profile has them.
    void SetColorLevels(int beam, unsigned char r, unsigned char rFine, unsigned char g, unsigned char gFine,
                        unsigned char b, unsigned char bFine, unsigned char w, unsigned char wFine, bool convert);
    void SetMasterColorLevels(int beam, unsigned char r, unsigned char rFine, unsigned char g,
                              unsigned char gFine, unsigned char b, unsigned char bFine, unsigned char w,
                              unsigned char wFine, bool convert);
    void SetColorLevels(int group, unsigned char c1, unsigned char c1Fine, unsigned char c2, unsigned char c2Fine,
                        unsigned char c3, unsigned char c3Fine, unsigned char w, unsigned char wFine, bool convert,
                        bool master) override;
    // Where SetColorLevels puts a colour group's levels: the record positions of its coarse
    // and fine channels (r, g, b, w; -1 for none). Which channels a colour goes to never
    // depends on the colour. False for a group the profile does not have.
    struct SColorRoute {
        int coarse[4];
        int fine[4];
    };
    bool ColorRoute(int group, bool master, SColorRoute& route) const;
    // RGB into the colour kind of `profile` (CMY, HSV; RGB unchanged).
    static void ConvertColor(const CFixtureProfile* profile, unsigned char& r, unsigned char& g, unsigned char& b);
    // The same by the colour kind alone (what a frame builder off the GUI thread keeps).
    static void ConvertColor(obColorType colorType, unsigned char& r, unsigned char& g, unsigned char& b);

    // The three colour channels of a beam from a video pixel, converted, without fine or
    // white channels.
    void SetVideoColorLevels(int beam, unsigned char r, unsigned char g, unsigned char b);
    // Pan or tilt channel `index` of a beam's pan/tilt group: the coarse level mapped
    // through the channel's range record; with 16-bit pan/tilt the fine level unchanged.
    void SetPanLevel(int beam, int index, unsigned char coarse, unsigned char fine, bool master) override;
    void SetTiltLevel(int beam, int index, unsigned char coarse, unsigned char fine, bool master) override;

    // Renders the record into per-universe arrays of 512 bytes (its scene's universe count):
    // the scene's active channels by its priority (overwrite, or highest level when 0) and,
    // with `live`, its dimmer and its blackout, beam-on and live-colour options.
    void WriteDmxLevels(unsigned char** universes, bool live);

    // Whether channel i of the record lies inside one of the show's universes.
    bool IsValidChannel(int channel) const;
    // Whether the record covers (universe, address).
    bool Covers(int universe, int address) const;

    CFixture* fixture;
    CFixtureProfile* profile;   // the fixture's profile at creation, null for a virtual fixture
    CScene* scene;              // the step's
    CLevelBytes levels;         // may be shorter than nbChannels
    int nbChannels;

    // Renders the record `slot` with the bytes `bytes` of a step of `scene` (the tick's
    // form: no view is made).
    static void WriteDmxLevels(const SStepSlot& slot, const unsigned char* bytes, CScene* scene,
                               unsigned char** universes, bool live);
    // The same with the fixture's place given (read from the step's plan, not the fixture).
    static void WriteDmxLevels(const SStepSlot& slot, int universe, int address, const unsigned char* bytes,
                               CScene* scene, unsigned char** universes, bool live);

    CStep* step() const { return m_step; }
    int index() const { return m_index; }

private:
    CStep* m_step;
    int m_index;

    void SetColorGroup(int beam, unsigned char r, unsigned char rFine, unsigned char g, unsigned char gFine,
                       unsigned char b, unsigned char bFine, unsigned char w, unsigned char wFine, bool convert,
                       bool master);
    void SetPanTilt(int beam, int index, unsigned char coarse, unsigned char fine, bool master, bool tilt);
    void ConvertColor(unsigned char& r, unsigned char& g, unsigned char& b) const { ConvertColor(profile, r, g, b); }
};

#endif
