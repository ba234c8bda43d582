#ifndef STEP_H
#define STEP_H

#include <QList>
#include <QTime>

#include "playback/RecordPool.h"

class CEffect;
class CFixture;
class CFixtureLevels;
class CMatrixVideoEffect;
class COBChannel;
class COBPreset;
class CScene;

// One state of a scene: a fade time, a wait time and one level record per fixture it
// drives (raw channels through their virtual fixtures). Owned by its scene.
//
// The level setters are called by the live programmer while a step is edited. Each looks
// up the fixture's record; a fixture without one is read from the edit layer instead
// (AddFixtureLevels), which the programmer has already changed.
class CStep
{
public:
    // Fade 0, wait 1000 ms. With `readLevels`: the current group's selected fixtures
    // (`selectionOnly`, their selected channels) or every fixture with an edited channel
    // plus the edited raw channels, read from the edit layer.
    CStep(CScene* scene, bool readLevels, bool selectionOnly);
    // Copy of the source's times and records into `scene`, bound to `effect` (may be null).
    CStep(CScene* scene, const CStep* source, CEffect* effect);
    // A frame of `effect`: one record per selected fixture of the effect, read from the edit
    // layer (selected channels) unless the scene is an effect scene.
    CStep(CScene* scene, int fade, int wait, CEffect* effect);
    // Recorded from the DMX input of one universe.
    CStep(CScene* scene, int fade, int wait, int universe);
    ~CStep();
    CStep(const CStep&) = delete;
    CStep& operator=(const CStep&) = delete;

    // Walks the universe's recording range: a patched fixture gives a record of its input
    // levels, an unpatched channel with a level above 0 a raw-channel record.
    void RecordDmxLevels(CScene* scene, int universe);

    // A record of the fixture made in the step's own block (the arguments of the record's
    // constructor); not yet in fixtLevels. Delete it like any record.
    CFixtureLevels* NewRecord(CFixture* fixture, CScene* scene, bool read, bool selectionOnly, bool fromInput);

    CFixtureLevels* GetFixtLevels(const CFixture* fixture) const;
    // Appends a record of the fixture read from the edit layer; without `selectionOnly`
    // only when one of its channels is edited. When a channel became active every step of
    // the scene gets a record of the fixture.
    void AddFixtureLevels(CFixture* fixture, CScene* scene, bool selectionOnly);
    // Re-reads the current group's (selected) fixtures from the edit layer.
    void ReadDmxLevels(CScene* scene, bool selectionOnly);
    void ReadFixtureDmxLevels(CScene* scene, CFixture* fixture);
    // Every level 0; the records stay.
    void ResetDmxLevels();
    // Every record copies its channels from the show's scene layer.
    void UpdateDmxLevels();

    // Renders every record into per-universe arrays of 512 bytes, then the scene's masks
    // over them. With `live` the scene's dimmer and live options apply and, with phasing,
    // record i comes from the step i x shift places back in the scene.
    void WriteDmxLevels(unsigned char** universes, bool live);
    // The stand-alone export's rendering: the records only, without live options.
    void WriteSaDmxLevels(unsigned char** universes);
    // A video step has no levels of its own: nothing is written.
    void WriteVideoLevels(unsigned char** universes, CMatrixVideoEffect* effect, bool live);

    void SetFadeTime(const QTime& time);
    void SetWaitTime(const QTime& time);

    // Level setters.
    // Channel `channel` of the fixture's mode when it is selected; a missing record is
    // created empty and takes the level.
    void SetCursorDmxLevel(CScene* scene, CFixture* fixture, int channel, unsigned char level);
    void SetCursorDmxLevel(CScene* scene, CFixture* fixture, const COBChannel* channel, unsigned char level);
    void SetChannelDmxLevel(CScene* scene, const COBChannel* channel, unsigned char level);
    // Every channel of the selected fixtures that is the same function as `channel`:
    // its fine channel (`fine`), its preset matching `preset` scaled into that preset's
    // range, or the channel itself.
    void SetCommonChannelDmxLevel(CScene* scene, const COBChannel* channel, const COBPreset* preset,
                                  unsigned char level, bool master, bool fine);
    void SetColorDmxLevels(CScene* scene, unsigned char r, unsigned char rFine, unsigned char g, unsigned char gFine,
                           unsigned char b, unsigned char bFine, unsigned char w, unsigned char wFine, bool master);
    void SetColorDmxLevel(CScene* scene, CFixture* fixture, int beam, unsigned char r, unsigned char rFine,
                          unsigned char g, unsigned char gFine, unsigned char b, unsigned char bFine, unsigned char w,
                          unsigned char wFine, bool master);
    void SetPanTiltDmxLevels(CScene* scene, unsigned char pan, unsigned char tilt, unsigned char panFine,
                             unsigned char tiltFine, bool master);
    void SetPanTiltDmxLevel(CScene* scene, int beam, unsigned char pan, unsigned char tilt, unsigned char panFine,
                            unsigned char tiltFine, bool master);
    void SetPanTiltDmxLevel(CScene* scene, CFixture* fixture, unsigned char pan, unsigned char tilt,
                            unsigned char panFine, unsigned char tiltFine, bool master);
    void SetPanTiltDmxLevel(CScene* scene, CFixture* fixture, int beam, unsigned char pan, unsigned char tilt,
                            unsigned char panFine, unsigned char tiltFine, bool master);

    // Whether a record of the fixture may exist: its universe is one of the show's and its
    // channels end inside it.
    static bool IsInShow(const CFixture* fixture);

    int fadeTime = 0;               // ms
    int waitTime = 1000;
    CScene* scene;                  // owner
    CEffect* effect = nullptr;      // the effect this step is a frame of; not owned
    QList<CFixtureLevels*> fixtLevels;  // owned

private:
    // Where the step's own records live: the destructor deletes them before it goes.
    CRecordPool pool;

    // The record of every selected fixture of the current group that passes `accept`, or
    // the fixture read from the edit layer when it has none.
    template <typename Accept, typename Set>
    void ForSelectedFixtures(CScene* scene, Accept accept, Set set);
    void Read(CScene* scene, bool selectionOnly);
};

#endif
