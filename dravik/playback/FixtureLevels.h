#ifndef FIXTURELEVELS_H
#define FIXTURELEVELS_H

#include <cstddef>

#include "fixtures/StepLevels.h"
#include "playback/LevelBytes.h"

class CFixture;
class CFixtureProfile;
class CRecordPool;
class CScene;

// The dimmer curve on one level (dimmer 0..100, 50 unchanged): a level of 0 stays 0; above
// 50 the level rises toward 255, below it scales down. Single precision, truncated.
void GetDimmerLevel(unsigned char& level, int dimmer);
// The dimmer on the three components of one colour together: below 50 each scales down;
// above 50 they rise toward white in proportion to the largest, which keeps the hue, and
// a colour already at 255 stays as it is.
void GetColorDimmerLevels(unsigned char& c1, unsigned char& c2, unsigned char& c3, int dimmer);

// The levels of one fixture inside a step: one byte per channel of the fixture (a raw DMX
// channel through its virtual fixture has one). Channel i addresses (fixture universe,
// fixture address + i). Setting a level marks the channel active in the owning scene, so
// the playback writes it.
//
// Positions outside the show's universes (a negative universe, a fixture patched across
// channel 511) are never read, written nor flagged: only the levels array keeps them.
//
// A record lives alone on the heap (new) or, with its bytes, in its step's block (NewIn):
// a word before each record tells which, so whoever owns a record deletes it the same way.
class CFixtureLevels : public IStepLevels
{
public:
    static void* operator new(std::size_t size);
    static void operator delete(void* record) noexcept;

    // A record made inside `pool`, which must outlive it: the constructors' arguments.
    static CFixtureLevels* NewIn(CRecordPool& pool, CFixture* fixture, CScene* scene, bool read,
                                 bool selectionOnly, bool fromInput);
    static CFixtureLevels* NewIn(CRecordPool& pool, const CFixtureLevels* source, CScene* scene);
    // The pool room a record of `channels` bytes takes.
    static std::size_t PooledSize(int channels);
    // The byte count a new record of the fixture gets.
    static int ChannelCount(const CFixture* fixture);

    // Levels sized to the fixture's channel count, all 0 unless `read` (then
    // ReadDmxLevels(selectionOnly, fromInput)).
    CFixtureLevels(CFixture* fixture, CScene* scene, bool read, bool selectionOnly, bool fromInput);
    // Copy of fixture, profile, count and levels, attached to `scene`.
    CFixtureLevels(const CFixtureLevels* source, CScene* scene);
    CFixtureLevels(const CFixtureLevels&) = delete;
    CFixtureLevels& operator=(const CFixtureLevels&) = delete;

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

    // Reads the levels from the DMX input (`fromInput`) or the edit layer. True when a
    // channel became active.
    bool ReadDmxLevels(bool selectionOnly, bool fromInput);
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
    CScene* scene;
    CLevelBytes levels;         // may be shorter than nbChannels
    int nbChannels;

private:
    CFixtureLevels(CFixture* fixture, CScene* scene, bool read, bool selectionOnly, bool fromInput,
                   char* storage);
    CFixtureLevels(const CFixtureLevels* source, CScene* scene, char* storage);

    void SetColorGroup(int beam, unsigned char r, unsigned char rFine, unsigned char g, unsigned char gFine,
                       unsigned char b, unsigned char bFine, unsigned char w, unsigned char wFine, bool convert,
                       bool master);
    void SetPanTilt(int beam, int index, unsigned char coarse, unsigned char fine, bool master, bool tilt);
    void ConvertColor(unsigned char& r, unsigned char& g, unsigned char& b) const;
};

#endif
