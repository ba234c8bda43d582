#ifndef ORBENA_SCENE_H
#define ORBENA_SCENE_H

#include <QList>
#include <QPixmap>
#include <QString>
#include <QTime>

#include "devices/SaShow.h"
#include "engine/ActivTable.h"
#include "engine/LiveOptions.h"
#include "frame/OBTrigger.h"
#include "frame/SATrigger.h"
#include "frame/UniverseTable.h"

class CFixture;
class QPainter;
class QRect;

namespace orbena {

class CPlayScene;
class CStep;

// The live board's button sizes; each picks its own skin pictures.
enum eLiveButtonSize { LIVE_BUTTON_LARGE = 0, LIVE_BUTTON_SMALL = 1, LIVE_BUTTON_MEDIUM = 2 };

// A named list of steps that plays in one area, or, with `program` set, a program: it
// belongs to no area and outputs only its activ channels, beside the scenes of every area.
class CScene : public ISaScene
{
public:
    CScene(const QString& name, int area, bool program);
    // A copy under a new name: steps, times and options; no triggers, position or
    // playback state.
    CScene(const CScene& src, const QString& name);
    ~CScene() override;
    CScene(const CScene&) = delete;
    CScene& operator=(const CScene&) = delete;

    // Deletes the steps and frees the channel maps.
    void Release();
    QString GetName() const override { return name; }

    // ISaScene (engine/SceneSaSeam.cpp): the steps go to the interface one for one.
    bool GetSaMemory() const override { return memory; }
    void SetSaMemory(bool on) override { memory = on; }
    int GetSaIndex() const override { return saIndex; }
    void SetSaIndex(int i) override { saIndex = i; }
    int GetSaArea() const override { return area; }
    CSATrigger& GetSaTrigger() override { return saTrigger; }
    int GetNbSteps() const override { return steps.size(); }
    int GetSaFadeIn() const override { return fade; }
    int GetSaLoops() const override { return loops; }
    int GetSaEndMode() const override { return jumpMode; }
    ISaScene* GetSaJumpScene() const override;
    QTime GetSaLen() const override { return GetLoopsLen(); }
    bool HasSaTrigger() const override;
    int InitSaSteps() override { return steps.size(); }
    bool ReadSaStep(int k, unsigned char** universes, int& fade, int& wait) override;

    // Lengths of the first pass and of the later ones, from the step times.
    void UpdateLen();
    // Something to play: a first pass, or further passes that are played.
    bool HasSomethingToPlay() const { return len > 0 || (loopLen > 0 && loops != 1); }
    bool IsLivePlayable() const { return live && HasSomethingToPlay(); }
    // All passes together, in ms.
    int GetTotalLen() const;
    QTime GetLoopsLen() const;
    QString GetStrLen() const override;
    QString GetStrFade() const;
    QString GetStrFadeLive() const;
    QString GetStrFadeSA() const override { return GetStrFadeLive(); }
    QString GetStrLoop() const;
    QString GetStrJump() const;
    // Start of step i in the first pass.
    int GetStepTime(int i) const;

    void AddStep(int pos, CStep* src);
    void AddSelectedStep(int i);
    void ResetSelectedSteps();
    // Removes the selected steps; `removed` gets their positions in ascending order.
    void RemoveSelectedSteps(QList<int>& removed, bool bDelete);
    static bool InRange(int u, int a, int u1, int a1, int u2, int a2);

    // Plays this scene and `other` together for `duration` ms (below 1: the longer pass)
    // and replaces the steps by what they output, one step per change, sampled every 40 ms.
    void MergeScene(CScene* other, int duration);

    // Copies the levels of a source range of (universe, address) to a destination range in
    // every step.
    void CopyStepsContents(int su1, int sa1, int su2, int sa2, int du1, int da1, int du2, int da2);
    // Fixtures leave the patch: their records become one raw-channel record per channel.
    void RemoveFixtures(const QList<CFixture*>& fixtures);
    // New fixtures take over the raw-channel records under them.
    void PatchFixturesOnFreeSpaces(const QList<CFixture*>& fixtures);

    void SwitchToScene();
    void SwitchToProgram();

    // The program's activ map: fixtures that moved, and programs merged.
    void UpdateActivChannels(const QList<int>& oldU, const QList<int>& oldA, const QList<int>& newU,
                             const QList<int>& newA, const QList<int>& counts);
    void MergeActivChannels(const CScene* other);
    // Every step of a program gets a record of the fixture.
    void CheckActivFixture(CFixture* fixture);
    void CheckActivFixtures(const CStep* a, const CStep* b);

    // The button picture from `butPic`, with its tinted playing form; the reason a named
    // picture was left out, if any (frame/NamedFile.h).
    QString UpdateButtonPic();
    void DrawButton(QPainter* p, const QRect& r, eLiveButtonSize size, bool active) const;

    // Playback.
    void StartPlaying(bool bLive);
    void Restart();
    int GetCurTime() const;
    void UpdateStepTime();
    void UpdateCurStep();
    bool IsBeatModePlaying() const;
    bool FadeHold();
    void JumpToNextStep();
    // One tick of the scene as the merge plays it: it loops for as long as it is ticked.
    void WriteDmxLevels(CPlayScene* ps, int elapsed);

    // Whether (universe, channel) lies in the scene's maps.
    bool HasChannel(int universe, int channel) const
    {
        return universe >= 0 && universe < activChannels.Count() && channel >= 0 && channel < 512;
    }
    bool IsActiv(int universe, int channel) const
    {
        return HasChannel(universe, channel) && activChannels[universe][channel] != 0;
    }

    int len = 0;
    int loopLen = 0;
    int curStepIndex = 0;
    int curStepEnd = 0;
    CStep* curStep = nullptr;   // not owned
    int area;
    int index = -1;
    int saIndex = -1;
    int position = -1;
    int fade = 0;
    int nbUniverses;
    short loopCount = 0;
    short loops = 0;
    bool program;
    bool htp = false;
    bool live = true;
    bool hold = false;
    bool displayInfos = true;
    bool defaultButPic = true;
    bool useDefaultPic = true;
    bool playSound = false;
    bool releaseProg = false;
    bool onOffPlaying = false;
    int dispTime = 0;
    int clock = 0;
    int stepStart = 0;
    int stepTime = 0;
    int fadeTime = 0;
    QString name;
    QString butPic;
    QString sound;
    QPixmap pic;
    QPixmap picSel;
    COBTrigger trigger;
    int jumpMode = 0;   // after the last pass: 0 stop, 1 pause, 2 next scene, 3 jumpScene
    int jumpIndex = -1;
    CScene* jumpScene = nullptr;   // not owned
    int beatMode = 0;
    bool memory = false;
    CSATrigger saTrigger;
    QList<CStep*> steps;     // owned
    QList<CStep*> selSteps;  // not owned
    CActivTable activChannels;
    CUniverseTable<unsigned char> liveColorChannels;
    // False while no channel of liveColorChannels was ever marked: the tick then neither
    // clears nor reads them.
    bool liveColorMarked = false;
};

} // namespace orbena

#endif
