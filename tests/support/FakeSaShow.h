/*
 * Stands in for the global pSaShow, so that stand-alone code which reads that pointer runs against
 * plain fields a test can set. Constructing a CFakeSaShow puts it in place, and Add then builds
 * scenes that the show owns and the area lists point to. Most answers come straight from public
 * fields, while operations such as Save or InitSaAreas also leave a line of text in one ordered
 * list. Destruction resets the scene lists and puts the former show back, so nested fakes must end
 * in reverse order.
 */
#ifndef FAKESASHOW_H
#define FAKESASHOW_H

// A show and scenes behind the stand-alone seam, for the stand-alone model and windows
// without either program's show. The show records the calls that change something.

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <memory>
#include <vector>

#include "devices/SaModel.h"
#include "devices/SaShow.h"
#include "frame/OBColor.h"
#include "frame/OBTrigger.h"
#include "frame/SATrigger.h"

class CFakeSaScene : public ISaScene
{
public:
    explicit CFakeSaScene(const QString& sceneName, int nbSteps = 1, bool inMemory = true, int index = -1)
        : name(sceneName), steps(nbSteps), memory(inMemory), saIndex(index)
    {
    }

    QString GetName() const override { return name; }
    bool GetSaMemory() const override { return memory; }
    void SetSaMemory(bool on) override { memory = on; }
    int GetSaIndex() const override { return saIndex; }
    void SetSaIndex(int i) override { saIndex = i; }
    int GetSaArea() const override { return area; }
    CSATrigger& GetSaTrigger() override { return trigger; }
    int GetNbSteps() const override { return steps; }
    int GetSaFadeIn() const override { return fadeIn; }
    int GetSaLoops() const override { return loops; }
    int GetSaEndMode() const override { return endMode; }
    ISaScene* GetSaJumpScene() const override { return jump; }
    QString GetStrLen() const override { return QStringLiteral("00m 01s 000"); }
    QString GetStrFadeSA() const override { return QStringLiteral("00:00:000"); }
    QTime GetSaLen() const override { return saLen; }
    // The rule is in IsSaTimeTriggered; this passes it the memory flag, the trigger and whether
    // the scene has at least one step.
    bool HasSaTrigger() const override { return IsSaTimeTriggered(memory, steps > 0, trigger); }
    int InitSaSteps() override { return steps; }
    // Step k sets channel k of universe 0 to k + 1 and lasts (k, stepWait) ms.
    bool ReadSaStep(int k, unsigned char** universes, int& fade, int& wait) override
    {
        // A step outside 0..steps-1 fails and leaves the buffers, fade and wait as the caller had
        // them.
        if (k < 0 || k >= steps)
            return false;
        // Writes one channel and leaves the rest of the buffer alone, so levels of earlier steps
        // remain unless the caller clears them. The cast wraps: step 254 writes 255, step 255
        // writes 0. From step 512 on the read still succeeds but sets no channel.
        if (k < 512)
            universes[0][k] = static_cast<unsigned char>(k + 1);
        fade = k;
        wait = stepWait;
        return true;
    }

    QString name;
    int steps;
    bool memory;
    int saIndex;
    int area = 0;
    int fadeIn = 0;
    int loops = 1;
    int endMode = SA_END_STOP;
    int stepWait = 1000;
    ISaScene* jump = nullptr;
    QTime saLen = QTime(0, 0, 1);
    CSATrigger trigger;
};

class CFakeSaShow : public ISaShow
{
public:
    // m_old takes the former pointer in the initializer list, before the body overwrites it.
    CFakeSaShow() : m_old(pSaShow) { pSaShow = this; }
    ~CFakeSaShow() override
    {
        // Runs while pSaShow still points here and the scenes still exist: m_owned is destroyed
        // after this body ends.
        ResetSaSceneLists();
        pSaShow = m_old;
    }
    CFakeSaShow(const CFakeSaShow&) = delete;
    CFakeSaShow& operator=(const CFakeSaShow&) = delete;

    // A scene appended to area `area` (the area list grows as needed), owned here.
    CFakeSaScene* Add(int area, const QString& name, int nbSteps = 1, bool inMemory = true, int index = -1)
    {
        // Area 2 on an empty show appends three lists, 0 to 2, leaving the first two empty. The
        // area must be 0 or more.
        while (areas.size() <= area)
            areas.append(QList<ISaScene*>());
        // Each scene has its own allocation, so the raw pointers in `areas` and those given to
        // tests stay valid when the vector grows.
        m_owned.push_back(std::make_unique<CFakeSaScene>(name, nbSteps, inMemory, index));
        CFakeSaScene* scene = m_owned.back().get();
        scene->area = area;
        areas[area].append(scene);
        return scene;
    }

    bool GetSaAreaMode() const override { return areaMode; }
    int GetSaAreaListCount() const override { return areas.size(); }
    int GetSaAreaSize(int area) const override { return area >= 0 && area < areas.size() ? areas[area].size() : 0; }
    ISaScene* GetSaAreaScene(int area, int index) const override
    {
        return area >= 0 && area < areas.size() ? areas[area].value(index, nullptr) : nullptr;
    }
    // There are five ends however many areas were added. An area outside 0..4 answers -1, the same
    // value as an end not yet set.
    int GetSaAreaEnd(int area) const override { return area >= 0 && area < 5 ? ends[area] : -1; }
    void SetSaAreaEnd(int area, int end) override
    {
        if (area >= 0 && area < 5)
            ends[area] = end;
    }
    ISaScene* GetSaStartScene(int area) const override { return area >= 0 && area < 5 ? starts[area] : nullptr; }
    void SetSaStartScene(int area, ISaScene* scene) override
    {
        if (area >= 0 && area < 5)
            starts[area] = scene;
    }
    unsigned char* GetSaDimmerMarks(int universe) override
    {
        // `marks` has two rows, so `universes` must not be raised above 2 without enlarging it.
        return universe >= 0 && universe < universes ? marks[universe] : nullptr;
    }
    bool GetSaMultiZoneWarning() const override { return multiZoneWarning; }
    void SetSaMultiZoneWarning(bool on) override { multiZoneWarning = on; }
    bool GetSaConvertedTriggers() const override { return convertedTriggers; }
    void SetSaConvertedTriggers(bool on) override { convertedTriggers = on; }
    int GetSaNbUniverses() const override { return universes; }
    QList<CFixture*> GetSaFixtures() const override { return fixtures; }
    bool GetSaInvertPanTilt() const override { return invertPanTilt; }
    void UpdateStandAloneData() override { calls << QStringLiteral("UpdateStandAloneData"); }
    // As the shows do: the first n ends, when any is unset, split the channels evenly.
    void InitSaAreas() override
    {
        calls << QStringLiteral("InitSaAreas");
        // The number of areas in use, held to 1..5: three lists give 3, none gives 1, seven give
        // 5, and with area mode off it is 1.
        const int n = std::max(1, std::min(5, areaMode ? int(areas.size()) : 1));
        // Areas not in use get 0 rather than -1, so they no longer count as unset in later calls.
        for (int i = n; i < 5; ++i)
            ends[i] = 0;
        // One unset end is enough to recompute the others too. With n = 3 the share is 1023 / 3 =
        // 341, giving ends 341 and 682, and the last area then runs to 1023.
        if (std::any_of(ends, ends + n, [](int end) { return end < 0; }))
            for (int i = 0; i < n - 1; ++i)
                ends[i] = (1023 / n) * (i + 1);
        // The last area in use ends at 1023 even if a test had set another value.
        ends[n - 1] = 1023;
    }
    // The highest channel by universe, 0 for the others.
    int GetMaxChannel(int universe) const override { return maxChannels.value(universe, 0); }
    // Writes no file: the path goes to `calls`, and saveOk decides the result. The message is
    // changed on failure alone.
    bool Save(const QString& path, QString& message) override
    {
        calls << QStringLiteral("Save %1").arg(path);
        if (!saveOk)
            message = QStringLiteral("Cannot save...");
        return saveOk;
    }
    void WriteInvPanTilt(unsigned char** levels) override { calls << QStringLiteral("WriteInvPanTilt"); }
    void SetSaColorMode(bool on) override { calls << QStringLiteral("SetSaColorMode %1").arg(on); }
    void SetSaColor(const COBColor& color) override
    {
        calls << QStringLiteral("SetSaColor %1 %2 %3 %4").arg(color.r).arg(color.g).arg(color.b).arg(color.w);
    }

    bool areaMode = true;
    QList<QList<ISaScene*>> areas;
    int ends[5] = {-1, -1, -1, -1, -1};
    ISaScene* starts[5] = {};
    int universes = 2;
    unsigned char marks[2][512] = {};
    bool multiZoneWarning = true;
    bool convertedTriggers = false;
    bool invertPanTilt = false;
    bool saveOk = true;
    QList<int> maxChannels;
    QList<CFixture*> fixtures; // not owned
    // SetSaAreaEnd, SetSaStartScene and the flag setters leave no entry here; check their fields
    // instead.
    QStringList calls;

private:
    ISaShow* m_old;
    std::vector<std::unique_ptr<CFakeSaScene>> m_owned;
};

#endif
