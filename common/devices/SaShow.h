#ifndef SASHOW_H
#define SASHOW_H

#include <QList>
#include <QString>

class CFixture;
class COBColor;
class CSATrigger;
class QTime;

// One scene as the stand-alone programming sees it. Dravik and Orbena each have their own
// scene class and both build the shared stand-alone sources, so each scene class implements
// this and the show hands its area lists out as these.
class ISaScene
{
public:
    // A scene's end: what the interface does after the last pass.
    enum eSaEndMode { SA_END_STOP = 0, SA_END_HOLD = 1, SA_END_NEXT = 2, SA_END_JUMP = 3 };

    virtual ~ISaScene() = default;

    virtual QString GetName() const = 0;
    // Wanted in interface memory, and its place there after a drag reorder (-1 none).
    virtual bool GetSaMemory() const = 0;
    virtual void SetSaMemory(bool memory) = 0;
    virtual int GetSaIndex() const = 0;
    virtual void SetSaIndex(int index) = 0;
    virtual int GetSaArea() const = 0;
    virtual CSATrigger& GetSaTrigger() = 0;
    // Steps of the scene as edited; a scene without any takes no part.
    virtual int GetNbSteps() const = 0;
    virtual int GetSaFadeIn() const = 0;    // ms
    virtual int GetSaLoops() const = 0;     // 0 or below: endless
    virtual int GetSaEndMode() const = 0;   // eSaEndMode; any other value stops
    virtual ISaScene* GetSaJumpScene() const = 0;
    virtual QString GetStrLen() const = 0;
    virtual QString GetStrFadeSA() const = 0;
    virtual QTime GetSaLen() const = 0;
    virtual bool HasSaTrigger() const = 0;

    // The steps as the interface plays them: InitSaSteps counts them and rewinds; the steps
    // are then read with k = 0, 1, 2 ... in order. Each read writes the step's levels into
    // the caller's 512-byte buffers (index = show universe; other bytes stay) and gives its
    // fade and wait in ms. False for k outside the count.
    virtual int InitSaSteps() = 0;
    virtual bool ReadSaStep(int k, unsigned char** universes, int& fade, int& wait) = 0;

    // The time-trigger rule both programs share: a memory scene with steps whose trigger
    // starts on a date, uses no light-sensor value, and ends after it starts (or never).
    static bool IsSaTimeTriggered(bool memory, bool hasSteps, const CSATrigger& trigger);
};

// What the stand-alone programming reads and writes of the program's show. The main window
// publishes its show as `pSaShow`.
class ISaShow
{
public:
    virtual ~ISaShow() = default;

    // Area mode: when off only area 0 takes part.
    virtual bool GetSaAreaMode() const = 0;
    // The area lists as the show last built them (UpdateStandAloneData).
    virtual int GetSaAreaListCount() const = 0;
    virtual int GetSaAreaSize(int area) const = 0;
    virtual ISaScene* GetSaAreaScene(int area, int index) const = 0;
    // Last channel of each of the five areas on 0..1023, -1 unset.
    virtual int GetSaAreaEnd(int area) const = 0;
    virtual void SetSaAreaEnd(int area, int end) = 0;
    // Default start scene of each of the five areas, null none.
    virtual ISaScene* GetSaStartScene(int area) const = 0;
    virtual void SetSaStartScene(int area, ISaScene* scene) = 0;
    // Per universe, 512 marks: 0 none, 1 dimmer, 2 colour used as dimmer. Null outside.
    virtual unsigned char* GetSaDimmerMarks(int universe) = 0;
    virtual bool GetSaMultiZoneWarning() const = 0;
    virtual void SetSaMultiZoneWarning(bool on) = 0;
    // Time triggers were converted from the older form while the project was read.
    virtual bool GetSaConvertedTriggers() const = 0;
    virtual void SetSaConvertedTriggers(bool on) = 0;
    virtual int GetSaNbUniverses() const = 0;
    virtual QList<CFixture*> GetSaFixtures() const = 0;
    virtual bool GetSaInvertPanTilt() const = 0;

    virtual void UpdateStandAloneData() = 0;
    virtual void InitSaAreas() = 0;
    virtual int GetMaxChannel(int universe) const = 0;
    virtual bool Save(const QString& path, QString& message) = 0;
    virtual void WriteInvPanTilt(unsigned char** universes) = 0;
    virtual void SetSaColorMode(bool on) = 0;
    virtual void SetSaColor(const COBColor& color) = 0;
};

// The stand-alone programming window as the main window reaches it: closing it, and the
// stand-alone mode it may have left on.
class IStandAloneWnd
{
public:
    virtual ~IStandAloneWnd() = default;
    virtual void Close() = 0;
    virtual bool SaMode() const = 0;
    virtual void SwitchSaMode() = 0;
};

// Null while no show is published: the stand-alone sources then see no areas.
extern ISaShow* pSaShow;

#endif
