// Writing the computed effect into a scene: one ordinary step per frame, inserted after the
// current step. Nothing of the effect itself is kept in the scene.

#include "effectwindows/EffectsWnd.h"

#include <QApplication>
#include <QCursor>

#include "effects/CurveEffect.h"
#include "effects/Effect.h"
#include "effectwindows/EffectFrameWnd.h"
#include "effectwindows/EffectsHost.h"
#include "engine/FixtureLevels.h"
#include "engine/Scene.h"
#include "engine/Show.h"
#include "engine/Step.h"
#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "fixtures/OBChannel.h"

namespace orbena {

namespace {

enum { CURVE_GRID = 40, VIDEO_MEDIA = 2 };

// Reads one frame's value from a computed table. An index outside the table, or a table that was
// never filled, gives 0, so the writers need no size checks of their own. The cast keeps levels
// above 127 from turning negative where char is signed.
unsigned char Byte(const QByteArray& table, int step)
{
    return step >= 0 && step < table.size() ? static_cast<unsigned char>(table.at(step)) : 0;
}

// Maps the precision setting to the number of points a curve is cut into: 1, 2 and 3 give 25, 50
// and 100, and other values take a point for each computed sample.
int CurvePoints(int precision)
{
    switch (precision) {
    case 1: return 25;
    case 2: return 50;
    case 3: return 100;
    default: return CCurveEffect::SAMPLE_COUNT;
    }
}

// The open editor still shows the effect the generator holds: a colour editor whose record
// the generator declined leaves the effect of the editor before it there.
bool IsOpenEffect(CEffectWnd* editor, eEffect kind, const CEffect* effect)
{
    // The kind is compared first because AddEffect later picks its static_cast from effect->type
    // alone.
    if (!editor || !effect || effect->type != kind)
        return false;
    auto* frame = qobject_cast<CEffectFrameWnd*>(editor);
    // Editors that are not a CEffectFrameWnd, and effects that are not colour effects, have no
    // record to compare here, so the matching kind decides.
    return !frame || !effect->IsColorEffect() || frame->record == effect;
}

} // namespace

// Finds the insert position, lets the writer for the effect's type insert its steps there, then
// refreshes the host's table and lengths. The writers take pos by reference and move it past what
// they inserted, which is how the end of the new range is known afterwards.
void CEffectsWnd::AddEffect()
{
    CScene* scene = m_show.curScene;
    CEffect* effect = m_EffectGenerator.effect;
    // This return comes before the cursor override, which has to be matched by the restore at the
    // end.
    if (!scene || !IsOpenEffect(m_host->EffectWnd(), m_openKind, effect))
        return;
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    // Lets the wait cursor appear before the long work. User input is held back, so a second press
    // cannot start another write in the middle of this one.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    // New steps go after the current one: with five steps and the current one at index 2, pos is
    // 3. Without a current step they are appended at 5, and a current step not found in the list
    // puts them at the front.
    int pos = scene->steps.size();
    if (scene->curStep) {
        const int index = scene->steps.indexOf(scene->curStep);
        pos = index >= 0 ? index + 1 : 0;
    }
    // Must be read before the writers run, because afterwards the list also holds the new steps
    // and no longer tells whether the program was empty.
    const bool checkActiv = scene->program && !scene->steps.isEmpty();

    switch (effect->type) {
    case EFFECT_GRADIENT: AddGradientEffect(static_cast<CGradientEffect*>(effect), scene, pos); break;
    case EFFECT_TRICHRO: AddTrichroEffect(static_cast<CTrichroEffect*>(effect), scene, pos); break;
    case EFFECT_CURVE: AddCurveEffect(static_cast<CCurveEffect*>(effect), scene, pos); break;
    case EFFECT_PANTILT:
        // The pan/tilt editor defers its recomputation while the user drags.
        if (m_EffectGenerator.computePending) {
            // Brings the frames up to date before they are copied into steps; clearing the flag
            // marks the postponed work as done.
            m_EffectGenerator.ComputeEffect();
            m_EffectGenerator.computePending = false;
        }
        AddPanTiltEffect(static_cast<CPanTiltEffect*>(effect), scene, pos);
        break;
    case EFFECT_MATRIX_ANIM:
    case EFFECT_MATRIX_GIF:
    case EFFECT_MATRIX_MEDIA:
        AddMatrixColorEffect(static_cast<CMatrixColorEffect*>(effect), scene, true, pos);
        break;
    case EFFECT_MATRIX_TEXT: AddMatrixColorEffect(static_cast<CMatrixColorEffect*>(effect), scene, false, pos); break;
    default: break;
    }
    // Index of the last inserted step: four steps written from pos 3 leave pos at 7 and last at 6.
    // If nothing was written at position 0 this is -1, which the range test below catches.
    int last = pos - 1;

    bool split = false;
    // The order of the tests matters: SplitScene acts on the scene, so it is reached only for
    // video media and when the host asks for splitting. After a split the old index no longer
    // applies and last restarts at 0.
    if (effect->type == EFFECT_MATRIX_MEDIA && static_cast<CMatrixMediaEffect*>(effect)->mediaType == VIDEO_MEDIA &&
        m_host->VideoSplit() && m_host->SplitScene(scene)) {
        split = true;
        last = 0;
    }
    if (checkActiv && last >= 0 && last < scene->steps.size())
        scene->CheckActivFixtures(scene->steps.first(), scene->steps.at(last));

    const bool programs = m_host->IsProgramsTabCurrent();
    // A split needs the whole table rebuilt, whereas a plain insert only needs the length and the
    // steps refreshed on the tab in use.
    if (split) {
        m_host->RebuildTable(programs);
    } else if (programs) {
        m_host->UpdateProgramLen();
        m_host->UpdateSteps(true, last);
        m_host->UpdateActivChannels();
    } else {
        m_host->UpdateSceneLen();
        m_host->UpdateSteps(false, last);
    }
    QApplication::restoreOverrideCursor();
    m_host->SetModified();
}

// Builds one step per frame and fills it from the generator's colour records, taking entry s of
// each colour table. With fades given, each step has its own fade time; otherwise all share
// `fade`. `wait` and `matrix` are the same for all steps.
void CEffectsWnd::AddColorSteps(CEffect* effect, CScene* scene, int& pos, int fade, int wait, CMatrix* matrix,
                                const QList<int>* fades)
{
    const int channel = static_cast<CColorEffect*>(effect)->channel;
    // A static gradient is one step: frame 0.
    const int count = effect->type == EFFECT_GRADIENT && !fades ? qMin(1, m_EffectGenerator.stepCount)
                                                                 : m_EffectGenerator.stepCount;
    for (int s = 0; s < count; ++s) {
        // value() gives a fade of 0 when the list is shorter than the frame count.
        auto* step = new CStep(scene, fades ? fades->value(s) : fade, wait, matrix);
        for (const CColorEffectFixture* record : m_EffectGenerator.colorFixtures) {
            // A record without a fixture, or without levels in this step, is skipped, but the step
            // is still inserted so the timing of the sequence holds.
            CFixtureLevels* levels = record->fixture ? step->GetFixtLevels(record->fixture) : nullptr;
            if (!levels)
                continue;
            record->fixture->SetStepColorLevel(channel, nullptr, levels, record->beam, Byte(record->outRed, s), 0,
                                               Byte(record->outGreen, s), 0, Byte(record->outBlue, s), 0,
                                               Byte(record->outWhite, s), 0, true);
        }
        scene->steps.insert(pos++, step);
    }
}

void CEffectsWnd::AddTrichroEffect(CTrichroEffect* effect, CScene* scene, int& pos)
{
    AddColorSteps(effect, scene, pos, effect->fade, 0, nullptr, nullptr);
}

void CEffectsWnd::AddGradientEffect(CGradientEffect* effect, CScene* scene, int& pos)
{
    // Type 0 holds one colour frame for the whole length as a wait. Other types pass the segment
    // times, and that non-null pointer is also what makes AddColorSteps write more than one step.
    if (effect->gradType == 0)
        AddColorSteps(effect, scene, pos, 0, effect->length, nullptr, nullptr);
    else
        AddColorSteps(effect, scene, pos, 0, 0, nullptr, &effect->segmentTimes);
}

void CEffectsWnd::AddMatrixColorEffect(CMatrixColorEffect* effect, CScene* scene, bool fadeSteps, int& pos)
{
    // Text scrolls in jumps: the frame time is a wait.
    if (fadeSteps)
        AddColorSteps(effect, scene, pos, effect->fade, 0, m_pSelMatrix, nullptr);
    else
        AddColorSteps(effect, scene, pos, 0, effect->fade, m_pSelMatrix, nullptr);
}

// One step per computed frame, reached by a fade of effect->fade with no wait. Coarse and fine
// bytes are written together, and an absent fine table counts as 0.
void CEffectsWnd::AddPanTiltEffect(CPanTiltEffect* effect, CScene* scene, int& pos)
{
    for (int s = 0; s < m_EffectGenerator.stepCount; ++s) {
        auto* step = new CStep(scene, effect->fade, 0, nullptr);
        for (const CPanTiltEffectFixture* record : m_EffectGenerator.panTiltFixtures) {
            CFixtureLevels* levels = record->fixture ? step->GetFixtLevels(record->fixture) : nullptr;
            if (levels)
                record->fixture->SetStepPanTiltLevel(levels, record->beam, Byte(record->pan, s),
                                                     Byte(record->tilt, s), Byte(record->panFine, s),
                                                     Byte(record->tiltFine, s));
        }
        scene->steps.insert(pos++, step);
    }
}

// Resamples the curve to the chosen number of points and turns them into fade steps whose times
// are multiples of 40 ms. With no parameters it leaves pos untouched.
void CEffectsWnd::AddCurveEffect(CCurveEffect* effect, CScene* scene, int& pos)
{
    if (effect->params.isEmpty())
        return;
    const int points = CurvePoints(effect->precision);
    // A length of 2500 at precision 1 gives 25 points of 100 ms. `advance` is the distance between
    // points in samples, kept as a float so fractions are not lost.
    const float pointTime = float(effect->length) / float(points);
    const float advance = float(CCurveEffect::SAMPLE_COUNT) / float(points);
    // Each fixture's place in the curve's tables: the selection's order, or on a matrix
    // the generator's cells.
    QVector<int> places;
    // A selected fixture that is not among the matrix targets gets -1 here and is skipped when the
    // levels are written.
    for (int i = 0; i < m_show.selFixtures.size(); ++i)
        places.append(m_pSelMatrix ? m_EffectGenerator.targetFixtures.indexOf(m_show.selFixtures.at(i)) : i);

    // `elapsed` is the exact time reached, `used` the time already given to steps; their
    // difference carries the rounding remainder forward.
    float elapsed = 0.0f;
    float phase = 0.0f;
    int used = 0;
    for (int j = 0; j < points; ++j) {
        elapsed += pointTime;
        // Step times stay on the 40 ms grid; what a point lacks goes to the next.
        const int time = int(elapsed - used) / CURVE_GRID * CURVE_GRID;
        // A point too short for one grid unit makes no step; its time stays owed to the next
        // point.
        if (time >= 1) {
            const int frame = int(phase);
            auto* step = new CStep(scene, time, 0, m_pSelMatrix);
            for (int i = 0; i < m_show.selFixtures.size(); ++i) {
                CFixture* fixture = m_show.selFixtures.at(i);
                CFixtureLevels* levels = step->GetFixtLevels(fixture);
                if (levels && places.at(i) >= 0)
                    SetCurveEffect(effect, fixture, levels, places.at(i), frame);
            }
            scene->steps.insert(pos++, step);
        }
        // Both sums also advance for points without a step, so the next step shows the sample that
        // belongs to its moment.
        used += time;
        phase += advance;
    }
}

// Writes sample `frame` of each active parameter into the fixture's levels. The channel is looked
// up in the fixture's own profile, so in a mixed selection a fixture lacking it is passed over, as
// is one without a table at `index`.
void CEffectsWnd::SetCurveEffect(CCurveEffect* effect, CFixture* fixture, CFixtureLevels* levels, int index, int frame)
{
    for (int c = 0; c < effect->params.size(); ++c) {
        if (!effect->activeChannels.value(c))
            continue;
        const COBChannel* channel = fixture->profile->HasChannel(obChannelType(effect->channelTypes.value(c)),
                                                                 effect->channelNumbers.value(c));
        const CEffectFixture* record = channel ? effect->effectFixtures.value(c).value(index) : nullptr;
        if (!record)
            continue;
        fixture->SetStepChannelLevel(levels, channel, Byte(record->coarse, frame));
        // The fine byte needs both a parameter computed with fine values and a fine partner on the
        // channel; otherwise only the coarse level is written.
        if (effect->params.at(c).fine)
            if (const COBChannel* fine = channel->GetFineChannel())
                fixture->SetStepChannelLevel(levels, fine, Byte(record->fine, frame));
    }
}

} // namespace orbena
