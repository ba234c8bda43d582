#ifndef EFFECTSCENE_H
#define EFFECTSCENE_H

#include <QList>
#include <QString>

#include <vector>

#include "effects/Effect.h"
#include "fixtures/SelectedBeam.h"
#include "fixtures/StepLevels.h"
#include "frame/OBTrigger.h"
#include "playback/Scene.h"
#include "show/Mask.h"
#include "frame/UniverseTable.h"

class CFixture;
class CFixtureProfile;
class CGroup;
class COBChannel;

// Static levels of one profile in one mode: channel index (address) and level; the universe
// of each entry is -1. They apply to every fixture of that profile and mode in the scene.
struct CEffectLevels
{
    QString profile;            // the profile's file path
    int mode = 0;
    QList<channelLevel> levels;
};

// A scene of the effects tab that plays one effect. The show's effect scenes are never
// played themselves: starting one makes a playing copy rebuilt for the fixtures selected at
// that moment. Static levels are fixed channel values played under the effect.
class CEffectScene : public CScene, public IPlayChannels
{
public:
    explicit CEffectScene(const QString& sceneName);
    // Settings and steps as CScene's copy; the static levels always; the play lists with
    // `copyPlay`; the slider trigger with `copySettings`. No source and no fixtures to take.
    CEffectScene(const CEffectScene& source, bool copyPlay, bool copySettings, bool copySteps);

    bool IsEffect() const override { return true; }
    bool CanPlay() const override { return !effects.isEmpty(); }
    // Rebuilds the effect for the current selection, then starts; false without an effect,
    // without a selection, for a matrix effect without exactly one selected matrix, or when
    // the effect is left without fixtures. Steps stay untouched on failure.
    bool StartPlaying(int step, int time, bool customFade, bool ignoreLoops) override;
    // The first part of a start: the effect takes the current selection and the copy its
    // playing fixtures; false as StartPlaying fails before it rebuilds.
    bool PrepareSelection();
    // What a rebuild clears before the frames come: the steps, the other effects, the active
    // and the play channels. `kept` stays the scene's effect.
    void ClearForBuild(CEffect* kept);
    // The plain start, without rebuilding.
    bool StartPlayingScene(int step, int time, bool customFade, bool ignoreLoops);
    // Rebuilds the steps for the effect's current fixtures and restarts at (step, time).
    bool UpdatePlaying(int step, int time);
    void UpdateActivChannels(QList<int>& oldUniverses, QList<int>& oldAddresses, QList<int>& newUniverses,
                             QList<int>& newAddresses, QList<int>& counts) override;

    // The scene's effect, null when it has none.
    CEffect* GetEffect() const { return effects.isEmpty() ? nullptr : effects.first(); }

    // Raw static levels.
    int GetChannelLevel(int universe, int address) const;
    void AddStaticLevel(int universe, int address, unsigned char level);
    void RemoveStaticLevel(int universe, int address);
    // Profile static levels.
    CEffectLevels* GetEffectLevels(const CFixtureProfile* profile);
    const CEffectLevels* GetEffectLevels(const CFixtureProfile* profile) const;
    static int GetChannelLevel(const CEffectLevels* levels, int channel);
    void AddStaticLevel(const CFixtureProfile* profile, int channel, unsigned char level);
    // Only when the channel is selected on the fixture.
    void AddStaticLevel(CFixture* fixture, const COBChannel* channel, unsigned char level);
    void RemoveStaticLevel(const CFixtureProfile* profile, int channel);
    bool IsActivChannel(const CFixtureProfile* profile, int channel) const;
    using CScene::IsActivChannel;

    // Static colour and pan/tilt levels, through the profile's static levels.
    void AddStaticColorLevel(CFixture* fixture, int beam, unsigned char r, unsigned char rFine, unsigned char g,
                             unsigned char gFine, unsigned char b, unsigned char bFine, unsigned char w,
                             unsigned char wFine, bool master);
    void AddStaticColorLevels(CFixture* fixture, unsigned char r, unsigned char rFine, unsigned char g,
                              unsigned char gFine, unsigned char b, unsigned char bFine, unsigned char w,
                              unsigned char wFine, bool master);
    void AddStaticPanTiltLevel(CFixture* fixture, int beam, unsigned char pan, unsigned char tilt,
                               unsigned char panFine, unsigned char tiltFine, bool master);
    void AddStaticPanTiltLevels(CFixture* fixture, unsigned char pan, unsigned char tilt, unsigned char panFine,
                                unsigned char tiltFine, bool master);

    // Play channels: the channels the effect writes, per universe.
    void AddPlayChan(int universe, int address) override;
    void AddColorPlayChan(int universe, int c1, int c2, int c3, int white);
    void AddPanPlayChan(int universe, int coarse, int fine);
    void AddTiltPlayChan(int universe, int coarse, int fine);
    bool IsPlayChan(int universe, int address) const;

    // The fixtures to take from other playing effect scenes become the group's selection.
    void UpdateDeletedFixtures(const CGroup* group);
    // Called on an older playing effect scene when `newer` starts: the records of `newer`'s
    // fixtures to take go from every step where both scenes play one of the fixture's
    // channels. True when `stopWhenEmpty` and the first step is left empty.
    bool RemoveEffectFixtures(CEffectScene* newer, bool stopWhenEmpty);

    // Slider trigger tests: false without a match, else the play-in-current-page flag or,
    // when that is off, `onCurrentPage`.
    bool IsSliderShortCut(int key, const QString& text, bool onCurrentPage) const;
    // The MIDI-in type, channel and number of the slider binding.
    bool IsSliderMidiTrigger(eMidiCmdType type, int first, int second, bool onCurrentPage) const;
    // Any set stand-alone byte (button, remote, contact) that equals the event's.
    bool IsSliderSaTrigger(unsigned char b1, unsigned char b2, unsigned char b3, bool onCurrentPage) const;

    // A playing copy: the show's effect scene it was copied from; null otherwise.
    CEffectScene* sourceScene = nullptr;
    // A playing copy waiting on the effects page's stop list to be started by the next tick,
    // and one that fades its fixtures out as soon as it has started.
    bool startPending = false;
    bool fadeOutPending = false;
    bool staticLevelsChanged = false;
    QList<CEffectLevels> profileLevels;     // "OBStaticELevels"
    QList<channelLevel> rawLevels;          // "OBStaticEChannels"
    QList<CFixture*> playingFixtures;       // not owned
    QList<CSelectedBeam> playingBeams;      // parallel to playingFixtures
    QList<QList<int>> playChannels;         // per universe
    QList<CFixture*> deletedFixtures;       // not owned
    COBTrigger sliderTrigger;
    // A fade copy's own picture of the scene layer at the moment of its stop.
    CUniverseTable<unsigned char> fadeLevels;

private:
    // Steps 4 and 6 of a start: the steps rebuilt from `effect`.
    void Rebuild(CEffect* effect);
    // One flag per (universe, address) of the play channels.
    std::vector<unsigned char> PlayChanFlags() const;
};

#endif
