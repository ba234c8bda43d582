#ifndef ORBENA_STEP_H
#define ORBENA_STEP_H

#include <QList>

#include "engine/LiveOptions.h"
#include "engine/StepPlaces.h"

class CFixture;
class CMatrix;
class COBChannel;

namespace orbena {

class CFixtureLevels;
class CScene;

// One step of a scene: a fade, a wait and one level record per fixture, rendered in order.
class CStep
{
public:
    // Fade 0, wait 1000; `withSelection`: a record read from the scene layer per selected
    // fixture.
    CStep(CScene* scene, bool withSelection);
    // The given times; the selected fixtures' records, or those of the matrix's fixtures
    // that have a selected beam.
    CStep(CScene* scene, int fade, int wait, CMatrix* matrix);
    // The given times; records recorded from the DMX input of `universe`.
    CStep(CScene* scene, int fade, int wait, int universe);
    // A copy of `src` made for `scene`.
    CStep(CScene* scene, const CStep* src);
    ~CStep();
    CStep(const CStep&) = delete;
    CStep& operator=(const CStep&) = delete;

    // The records of `other` for fixtures this step lacks, copied for `scene`.
    void MergeStep(const CStep* other, CScene* scene);
    // Appends an all-zero record of the fixture and reads it back from the scene layer; a
    // program then gives its other steps the fixture too.
    void AddFixtureLevels(CFixture* fixture, CScene* scene);
    // The step's record of the fixture, or null.
    CFixtureLevels* GetFixtLevels(const CFixture* fixture) const;
    // Renders every record in order.
    void WriteDmxLevels(unsigned char** out, const liveOptions& opt, bool clear) const;
    // The records' copies made ahead of the tick (starting a scene does it), so that the
    // tick does not allocate for them.
    void UpdatePlaces() const { m_places.Update(fixtLevels); }
    // The records' copies as the last render read them, in record order: what a cross-fade
    // reads right after rendering the step.
    const CStepPlaces& RenderedPlaces() const { return m_places; }
    // Renders as the stand-alone interfaces play it: neutral options, not cleared.
    void WriteSaDmxLevels(unsigned char** out) const;
    // Adds records from the DMX input of one universe.
    void RecordDmxLevels(CScene* scene, int universe);
    // The same from a sample of that input (512 levels), as the recording took it.
    void RecordDmxLevels(CScene* scene, int universe, const unsigned char* input);

    // The recording setters of the level edits (StepLevels.cpp), after the show wrote the
    // scene layer. Each goes through the show's selected fixtures (SetChannelDmxLevel through
    // the one given) and writes only their selected channels; a fixture the step has no
    // record of gets one read back from the scene layer, which already holds the new values.
    void SetChannelDmxLevel(CScene* scene, CFixture* fixture, const COBChannel* channel, unsigned char level);
    void SetCommonDimmerDmxLevels(CScene* scene, unsigned char level, bool master);
    void SetColorDmxLevels(CScene* scene, unsigned char c1, unsigned char c1Fine, unsigned char c2,
                           unsigned char c2Fine, unsigned char c3, unsigned char c3Fine, unsigned char w,
                           unsigned char wFine, bool master);
    void SetPanTiltDmxLevels(CScene* scene, unsigned char pan, unsigned char tilt, unsigned char panFine,
                             unsigned char tiltFine, bool master);
    // Every selected fixture's record (or one fixture's) read back from the scene layer.
    void ReadDmxLevels(CScene* scene);
    void ReadFixtureDmxLevels(CScene* scene, CFixture* fixture);

    int fade = 0;
    int wait = 1000;
    QList<CFixtureLevels*> fixtLevels;   // owned

private:
    mutable CStepPlaces m_places;   // what the render reads instead of the records
};

} // namespace orbena

#endif
