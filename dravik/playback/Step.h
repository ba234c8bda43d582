#ifndef STEP_H
#define STEP_H

#include <QByteArray>
#include <QList>
#include <QTime>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "playback/FixtureLevels.h"
#include "playback/StepPlan.h"

class CEffect;
class CFixture;
class CMatrixVideoEffect;
class COBChannel;
class COBPreset;
class CScene;

class CStep;

// A record of a step as the step hands it out: reads like a pointer to the record (null
// when the step has none), holds a view of it. Stale once the step's records change.
class CRecordRef
{
public:
    CRecordRef() = default;
    CRecordRef(std::nullptr_t) {}
    CRecordRef(CStep* step, int index) : m_valid(true), m_view(step, index) {}

    CFixtureLevels* operator->() { return &m_view; }
    const CFixtureLevels* operator->() const { return &m_view; }
    CFixtureLevels& operator*() { return m_view; }
    const CFixtureLevels& operator*() const { return m_view; }
    CFixtureLevels* get() { return m_valid ? &m_view : nullptr; }
    const CFixtureLevels* get() const { return m_valid ? &m_view : nullptr; }
    explicit operator bool() const { return m_valid; }

    bool operator==(const CRecordRef& other) const
    {
        return m_valid == other.m_valid &&
               (!m_valid || (m_view.step() == other.m_view.step() && m_view.index() == other.m_view.index()));
    }
    bool operator!=(const CRecordRef& other) const { return !(*this == other); }
    bool operator==(std::nullptr_t) const { return !m_valid; }
    bool operator!=(std::nullptr_t) const { return m_valid; }

private:
    bool m_valid = false;
    CFixtureLevels m_view{nullptr, -1};
};

// The records of a step in order, read like the list they were: size, at, first, last and
// iteration. Records are added and removed through the step.
class CStepRecords
{
public:
    explicit CStepRecords(CStep* step) : m_step(step) {}
    CStepRecords(const CStepRecords&) = delete;
    CStepRecords& operator=(const CStepRecords&) = delete;

    int size() const;
    int count() const { return size(); }
    bool isEmpty() const { return size() == 0; }
    CRecordRef at(int i) const { return CRecordRef(m_step, i); }
    CRecordRef operator[](int i) const { return at(i); }
    CRecordRef first() const { return at(0); }
    CRecordRef last() const { return at(size() - 1); }

    class const_iterator
    {
    public:
        const_iterator(CStep* step, int i) : m_step(step), m_i(i) {}
        CRecordRef operator*() const { return CRecordRef(m_step, m_i); }
        const_iterator& operator++()
        {
            ++m_i;
            return *this;
        }
        bool operator!=(const const_iterator& other) const { return m_i != other.m_i; }
        bool operator==(const const_iterator& other) const { return m_i == other.m_i; }

    private:
        CStep* m_step;
        int m_i;
    };
    const_iterator begin() const { return const_iterator(m_step, 0); }
    const_iterator end() const { return const_iterator(m_step, size()); }

private:
    CStep* m_step;
};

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
    // Recorded from the DMX input of one universe: `input` (512 levels), or the show's
    // input when null.
    CStep(CScene* scene, int fade, int wait, int universe, const unsigned char* input = nullptr);
    ~CStep();
    CStep(const CStep&) = delete;
    CStep& operator=(const CStep&) = delete;

    // Walks the universe's recording range: a patched fixture gives a record of its input
    // levels, an unpatched channel with a level above 0 a raw-channel record.
    // `input`: the universe's 512 levels to record, the show's input when null.
    void RecordDmxLevels(CScene* scene, int universe, const unsigned char* input = nullptr);

    // A record of the fixture inserted at `at` (the end when out of range) with its
    // channel count of zeros, or with `bytes` as they stand.
    CRecordRef AddRecord(CFixture* fixture, int at = -1);
    CRecordRef AddRecord(CFixture* fixture, const QByteArray& bytes, int at = -1);
    // Appends a record with the fixture, profile, channel count and bytes of `source`.
    CRecordRef AddRecord(const CFixtureLevels& source);
    void RemoveRecord(int index);
    // Room for `records` more records of `bytes` bytes in all.
    void ReserveRecords(int records, int bytes);
    // Keeps the records whose flag is set (one per record), in order.
    void KeepRecords(const std::vector<bool>& keep);
    // Takes the records of `other` (a step of the same scene), which gets these.
    void SwapRecords(CStep& other);
    // Makes record `index` hold `size` bytes: zeros added or bytes cut at the end.
    void ResizeRecord(int index, int size);

    CRecordRef GetFixtLevels(const CFixture* fixture) const;
    int IndexOf(const CFixture* fixture) const;

    // The records as stored: for the render loop and the record views.
    const SStepSlot& Slot(int index) const { return m_layout->records[size_t(index)]; }
    // The writable bytes count as written (StepLevelsGeneration).
    unsigned char* Bytes(int index)
    {
        CountStepLevelsWrite();
        return m_bytes.data() + Slot(index).offset;
    }
    const unsigned char* Bytes(int index) const { return m_bytes.data() + Slot(index).offset; }
    int RecordCount() const { return m_layout ? int(m_layout->records.size()) : 0; }
    // The records packed for the tick (built again here when the layout or the patch
    // changed since it was last asked for).
    const CStepPlan& Plan() const;
    // The same with its records marked by the active flags of `active` (the scene's): what
    // the render and the fade blend read them by.
    const CStepPlan& Plan(const CFlagTable& active) const;
    // Room for the levels a render with the scene's dimmer or live colour keeps, so that
    // the first such render allocates nothing.
    void ReserveLiveBake();
    // Every record's bytes, one after another; the same offsets in every step that shares
    // this one's layout.
    unsigned char* Block()
    {
        CountStepLevelsWrite();
        return m_bytes.data();
    }
    const unsigned char* Block() const { return m_bytes.data(); }
    int BlockSize() const { return int(m_bytes.size()); }
    bool SharesLayout(const CStep& other) const { return m_layout == other.m_layout; }

    // Appends a record of the fixture read from the edit layer; without `selectionOnly`
    // only when one of its channels is edited. When a channel became active every step of
    // the scene gets a record of the fixture.
    void AddFixtureLevels(CFixture* fixture, CScene* scene, bool selectionOnly);
    // The fixtures leave the patch: each record of one becomes, in its place, one raw-channel
    // record per channel that has a raw slot; the others are dropped.
    void RemoveFixtures(const QList<CFixture*>& fixtures);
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
    // The records, read as a list; their bytes lie one after another in one block of the
    // step, and a copy of a step (an effect's frames) shares the list of whose they are.
    const CStepRecords fixtLevels{this};

private:
    using CLayout = std::vector<SStepSlot>;
    // Which fixtures the records are of and where their bytes lie, and the same packed for
    // the tick (derived: rebuilt when stale).
    struct SLayout {
        CLayout records;
        CStepPlan plan;
    };
    // The layout, owned alone before it changes (frames of an effect share theirs); its
    // plan is built again before the next render.
    CLayout& OwnLayout();

    // Shared by copies.
    std::shared_ptr<SLayout> m_layout;
    // Every record's bytes, one after another.
    std::vector<unsigned char> m_bytes;

    // The records' levels as the scene's dimmer and live colour leave them, for the records
    // the live plans render in one pass (SLivePlan::whole), made again when the scene's
    // options, the patch (profiles included), the layout or any step's levels changed since
    // (StepLevelsGeneration): a playing scene with a dimmer renders them as they are.
    struct SLiveBake {
        struct SKey {
            int dimmer = -1;
            bool liveColor = false;
            std::uint32_t color = 0;
            std::uint64_t patch = 0;
            std::uint64_t levels = 0;
            const CStepPlan* plan = nullptr;
            bool operator==(const SKey& o) const
            {
                return dimmer == o.dimmer && liveColor == o.liveColor && color == o.color && patch == o.patch &&
                       levels == o.levels && plan == o.plan;
            }
        };
        SKey key;                               // what they were made with; dimmer -1: never made
        std::vector<unsigned char> bytes;       // at the records' offsets in m_bytes
        std::vector<unsigned char> whole;       // per record of the plan: 1 when its levels are here
        std::vector<std::uint64_t> snapped;     // per record: the channels the live colour takes
    };
    // Made by the first render with live plans (StepRender.cpp).
    std::unique_ptr<SLiveBake> m_liveBake;
    template <typename Plans>
    const SLiveBake& BakeLiveRecords(const CStepPlan& plan, Plans plans);

    // The record of every selected fixture of the current group that passes `accept`, or
    // the fixture read from the edit layer when it has none.
    template <typename Accept, typename Set>
    void ForSelectedFixtures(CScene* scene, Accept accept, Set set);
    void Read(CScene* scene, bool selectionOnly);
};

#endif
