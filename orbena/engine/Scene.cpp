/*
 * Keeps a scene's steps, its lengths and its map of active channels in agreement with each other.
 * The step list owns the steps, while the current step and the selection only point into it, so
 * removing or releasing steps has to clear those pointers too. Adding, removing or retiming a step
 * does not refresh the lengths: UpdateLen must run before the total length or its text is read. In
 * a program, the steps are kept holding the same fixtures, and the map has to follow fixtures that
 * move or programs that merge.
 */
#include "engine/Scene.h"

#include <algorithm>

#include "engine/FixtureLevels.h"
#include "engine/Show.h"
#include "engine/Step.h"
#include "fixtures/Fixture.h"
#include "frame/OBTranslate.h"

namespace orbena {

namespace {

// Without a show, a scene is sized for 4 universes.
int ShowUniverses()
{
    return pShow ? pShow->nbUniverses : 4;
}

} // namespace

CScene::CScene(const QString& sceneName, int sceneArea, bool isProgram)
    : area(sceneArea), nbUniverses(ShowUniverses()), program(isProgram), name(sceneName)
{
    trigger.InitButton(false, true, true, false);
    activChannels.Allocate(nbUniverses, 0);
    liveColorChannels.Allocate(nbUniverses, 0);
}

CScene::CScene(const CScene& src, const QString& sceneName)
    : CScene(sceneName, src.area, src.program)
{
    len = src.len;
    loopLen = src.loopLen;
    fade = src.fade;
    loops = src.loops;
    htp = src.htp;
    live = src.live;
    jumpMode = src.jumpMode;
    jumpIndex = src.jumpIndex;
    jumpScene = src.jumpScene;
    beatMode = src.beatMode;
    memory = src.memory;
    butPic = src.butPic;
    pic = src.pic;
    picSel = src.picSel;
    displayInfos = src.displayInfos;
    defaultButPic = src.defaultButPic;
    useDefaultPic = src.useDefaultPic;
    sound = src.sound;
    playSound = src.playSound;
    releaseProg = src.releaseProg;
    // The new map has the current show's size and the source map the size of the show when it was
    // built, so only the universes both have are copied.
    const int n = std::min(activChannels.Count(), src.activChannels.Count());
    for (int u = 0; u < n; ++u)
        std::copy_n(src.activChannels[u], 512, activChannels[u]);
    // Each step is rebuilt for this scene, so the two scenes never delete the same step.
    for (const CStep* step : src.steps)
        steps.append(new CStep(this, step));
}

CScene::~CScene()
{
    Release();
}

void CScene::Release()
{
    // The selection and the current step point to steps deleted here, so they are cleared with the
    // list.
    qDeleteAll(steps);
    steps.clear();
    selSteps.clear();
    curStep = nullptr;
    activChannels.Free();
    liveColorChannels.Free();
}

void CScene::UpdateLen()
{
    len = 0;
    loopLen = 0;
    if (steps.isEmpty())
        return;
    // The first pass leaves out the first step's fade; later passes include it. With steps (fade
    // 100, wait 400) and (fade 200, wait 300), len is 400 + 200 + 300 = 900 and loopLen is 1000.
    len = steps.at(0)->wait;
    for (int i = 1; i < steps.size(); ++i)
        len += steps.at(i)->fade + steps.at(i)->wait;
    loopLen = len + steps.at(0)->fade;
}

int CScene::GetTotalLen() const
{
    // Loop counts 0 and 1 both give one pass. With len 900, loopLen 1000 and 3 loops the result is
    // 2 * 1000 + 900 = 2900 ms.
    return loops < 2 ? len : (loops - 1) * loopLen + len;
}

QTime CScene::GetLoopsLen() const
{
    const int t = GetTotalLen();
    return QTime(t / 3600000, t / 60000 % 60, t / 1000 % 60, t % 1000);
}

QString CScene::GetStrLen() const
{
    const int t = GetTotalLen();
    const int h = t / 3600000, m = t / 60000 % 60, s = t / 1000 % 60, ms = t % 1000;
    // From 24 hours on, days replace the milliseconds: 90000000 ms is 25 hours and gives "01d 01h
    // 00m 00s".
    if (h > 23)
        return QString::asprintf("%.2dd %.2dh %.2dm %.2ds", h / 24, h % 24, m, s);
    if (h == 0)
        return QString::asprintf("%.2dm %.2ds %.3d", m, s, ms);
    return QString::asprintf("%.2dh %.2dm %.2ds %.3d", h, m, s, ms);
}

QString CScene::GetStrFade() const
{
    return QTime(0, fade / 60000 % 60, fade / 1000 % 60, fade % 1000).toString(QStringLiteral("mm'm' ss's' zzz"));
}

QString CScene::GetStrFadeLive() const
{
    return QTime(0, fade / 60000 % 60, fade / 1000 % 60, fade % 1000).toString(QStringLiteral("mm':'ss':'zzz"));
}

QString CScene::GetStrLoop() const
{
    if (loops == 0)
        return GetOBWord(187);
    return QStringLiteral("%1 %2").arg(loops).arg(GetOBWord(2));
}

QString CScene::GetStrJump() const
{
    switch (jumpMode) {
    case 1:
        return GetOBWord(372);
    case 2:
        return GetOBWord(3);
    case 3:
        return jumpScene ? jumpScene->name : GetOBWord(135);
    default:
        return GetOBWord(135);
    }
}

int CScene::GetStepTime(int i) const
{
    // An index past the end is cut to the step count and gives the whole first pass. With steps
    // (100, 400) and (200, 300), step 1 starts at 400, where its fade begins, and index 2 gives
    // 900.
    const int n = std::min(i, int(steps.size()));
    if (n < 1)
        return 0;
    int t = steps.at(0)->wait;
    for (int k = 1; k < n; ++k)
        t += steps.at(k)->fade + steps.at(k)->wait;
    return t;
}

void CScene::AddStep(int pos, CStep* src)
{
    // Taken before the insertion, because a new step at position 0 would itself become the first
    // one.
    CStep* first = program && !steps.isEmpty() ? steps.at(0) : nullptr;
    auto* step = src ? new CStep(this, src) : new CStep(this, true);
    curStep = step;
    steps.insert(std::clamp(pos, 0, int(steps.size())), step);
    // A step duplicated within the program already holds the program's fixtures.
    if (first && !steps.contains(src))
        CheckActivFixtures(step, first);
}

void CScene::AddSelectedStep(int i)
{
    // A bad index drops the current step but leaves the selection as it is.
    if (i < 0 || i >= steps.size()) {
        curStep = nullptr;
        return;
    }
    curStep = steps.at(i);
    if (curStep)
        selSteps.append(curStep);
}

void CScene::ResetSelectedSteps()
{
    selSteps.clear();
    curStep = nullptr;
}

void CScene::RemoveSelectedSteps(QList<int>& removed, bool bDelete)
{
    for (CStep* step : selSteps) {
        const int pos = steps.indexOf(step);
        // A step selected twice is gone from the list at its second turn, so it is not removed or
        // deleted again.
        if (pos < 0)
            continue;
        steps.removeAt(pos);
        if (step == curStep)
            curStep = nullptr;
        if (bDelete)
            delete step;
        const auto larger = std::find_if(removed.begin(), removed.end(), [pos](int v) { return v > pos; });
        removed.insert(larger, pos);
    }
    selSteps.clear();
}

bool CScene::InRange(int u, int a, int u1, int a1, int u2, int a2)
{
    // Universe counts before address and both ends belong to the range: (1, 500) lies between (0,
    // 100) and (2, 10) although 500 is above both addresses.
    const auto before = [](int ua, int aa, int ub, int ab) { return ua < ub || (ua == ub && aa <= ab); };
    return before(u1, a1, u, a) && before(u, a, u2, a2);
}

void CScene::SwitchToScene()
{
    program = false;
    activChannels.Fill(0);
}

void CScene::SwitchToProgram()
{
    program = true;
    // A program belongs to no area, and jumps are indexes within an area, so both are dropped.
    area = -1;
    jumpMode = 0;
    jumpIndex = -1;
    jumpScene = nullptr;
    for (const CStep* step : steps) {
        for (const CFixtureLevels* record : step->fixtLevels) {
            const int u = record->fixture->universe;
            const int a = record->fixture->address;
            // Only channels with a nonzero level in some step are marked; flags already set stay
            // set.
            for (int c = 0; c < int(record->levels.size()); ++c)
                if (record->levels[size_t(c)] && HasChannel(u, a + c))
                    activChannels[u][a + c] = 1;
        }
    }
}

void CScene::UpdateActivChannels(const QList<int>& oldU, const QList<int>& oldA, const QList<int>& newU,
                                 const QList<int>& newA, const QList<int>& counts)
{
    if (!program)
        return;
    // The new map is built aside so that the flags are read from the untouched old one. If one
    // fixture moves from 0 to 10 and another from 10 to 20, the first move must not overwrite
    // flags the second still has to read.
    CUniverseTable<unsigned char> copy;
    copy.Allocate(activChannels.Count(), 0);
    for (int u = 0; u < activChannels.Count(); ++u)
        std::copy_n(activChannels[u], 512, copy[u]);
    const int n = std::min({oldU.size(), oldA.size(), newU.size(), newA.size(), counts.size()});
    // All old places are cleared before any new one is written; clearing and writing fixture by
    // fixture could wipe flags just moved into another fixture's old place.
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < counts.at(i); ++k)
            if (HasChannel(oldU.at(i), oldA.at(i) + k))
                copy[oldU.at(i)][oldA.at(i) + k] = 0;
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < counts.at(i); ++k)
            if (HasChannel(oldU.at(i), oldA.at(i) + k) && HasChannel(newU.at(i), newA.at(i) + k))
                copy[newU.at(i)][newA.at(i) + k] = activChannels[oldU.at(i)][oldA.at(i) + k];
    activChannels = std::move(copy);
}

// Flags are only added: a channel active in either program ends up active here.
void CScene::MergeActivChannels(const CScene* other)
{
    const int n = std::min(activChannels.Count(), other->activChannels.Count());
    for (int u = 0; u < n; ++u)
        for (int c = 0; c < 512; ++c)
            if (other->activChannels[u][c])
                activChannels[u][c] = 1;
}

void CScene::CheckActivFixture(CFixture* fixture)
{
    if (!program || !fixture)
        return;
    // Steps that already hold the fixture keep their record and its levels.
    for (CStep* step : steps)
        if (!step->GetFixtLevels(fixture))
            step->fixtLevels.append(new CFixtureLevels(fixture, this, false, false));
}

// Evens out the fixtures after AddStep: those of the new step go to every step, and those of an
// existing step go to the new one. One existing step can stand for the rest only while they all
// hold the same fixtures.
void CScene::CheckActivFixtures(const CStep* a, const CStep* b)
{
    if (!program || !a || !b)
        return;
    // The lists grow while the fixtures are added: walk copies.
    const QList<CFixtureLevels*> first = a->fixtLevels;
    const QList<CFixtureLevels*> second = b->fixtLevels;
    for (const CFixtureLevels* record : first)
        CheckActivFixture(record->fixture);
    for (const CFixtureLevels* record : second)
        CheckActivFixture(record->fixture);
}

} // namespace orbena
