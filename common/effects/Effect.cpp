/*
 * Holds the common part of the effects: their shared values, the fixture and beam lists, the
 * matrix ownership rule and the factory that picks a class by type number. Reading and writing are
 * layered, each class handling its parent's keys before its own. A matrix is shared between
 * effects unless it is virtual, in which case a copy gets its own, and ReleaseMatrix has to run
 * before an effect that owns one is deleted. ReadEffectRecord ties the parts together: it reads
 * the type, creates the object and lets it read the rest.
 */
#include "effects/Effect.h"

#include <QFile>

#include "effects/CurveEffect.h"
#include "fixtures/EffectsFile.h"
#include "fixtures/Matrix.h"
#include "fixtures/OBTypes.h"
#include "frame/OBOem.h"
#include "effects/PresetEffect.h"

const COBColor defaultClrArray[NB_DEFAULT_COLORS] = {
    {0, 0, 255, 0},   {0, 255, 255, 0},   {0, 255, 0, 0},   {255, 255, 0, 0},     {255, 197, 25, 0},
    {255, 0, 0, 0},   {255, 0, 255, 0},   {255, 255, 255, 0}, {76, 254, 121, 0},  {76, 121, 254, 0},
    {0, 0, 255, 0},   {0, 255, 255, 0},   {0, 255, 0, 0},   {255, 255, 0, 0},     {255, 197, 25, 0},
    {255, 0, 0, 0},   {255, 0, 255, 0},   {255, 255, 255, 0}, {76, 254, 121, 0},  {76, 121, 254, 0},
};

namespace {

// Removes entry `index` of a list that should run parallel to another; a shorter list
// (a caller that filled one list only) is left as it is.
template <typename T> void RemoveParallel(QList<T>& list, int index)
{
    if (index >= 0 && index < list.size())
        list.removeAt(index);
}

// A copy through the class's copy constructor; null when the object is not of that class
// (a bare base object whose type field names a class).
template <typename T> CEffect* CopyAs(CEffect* effect)
{
    T* source = dynamic_cast<T*>(effect);
    return source ? new T(source) : nullptr;
}

} // namespace

// ---------------------------------------------------------------------------------------
// CEffect

CEffect::CEffect(eEffect effectType) : type(effectType) {}

// The QObject base starts fresh, so parent and signal connections are not copied, and modified is
// left out too: a copy starts as unmodified. The fixture lists copy pointers, so both effects
// refer to the same fixtures.
CEffect::CEffect(const CEffect* source)
    : length(source->length),
      phase(source->phase),
      defaultId(source->defaultId),
      loopLength(source->loopLength),
      targetCount(source->targetCount),
      finePanTilt(source->finePanTilt),
      type(source->type),
      matrix(TakeMatrix(source->matrix)),
      fixtures(source->fixtures),
      fixtureSel(source->fixtureSel),
      beamIndexes(source->beamIndexes),
      beamFixtures(source->beamFixtures),
      beamSel(source->beamSel)
{
}

// The matrix is not deleted here, even an owned one: its holder releases it first
// (ReleaseMatrix), and a matrix handed to SetMatrix may still be held elsewhere.
CEffect::~CEffect() = default;

// A non-virtual matrix is shared by pointer and must outlive the effects that use it. Only a
// virtual one is duplicated, and the new object then belongs to the effect that took it.
CMatrix* CEffect::TakeMatrix(CMatrix* source)
{
    if (!source)
        return nullptr;
    return source->isVirtual ? new CMatrix(source) : source;
}

QString CEffect::GetDefaultName() const { return QStringLiteral("Effect"); }

void CEffect::ReleaseMatrix() { matrix = nullptr; }

// The lists are parallel, so they are emptied together; clearing just one would leave the indexes
// of the others pointing at the wrong entries.
void CEffect::ReleaseFixtures()
{
    fixtures.clear();
    fixtureSel.clear();
    beamIndexes.clear();
    beamFixtures.clear();
    beamSel.clear();
}

void CEffect::CopyFixtures(CEffect* source)
{
    // Copying from itself has to stop here, since the release below would empty the very lists
    // that are to be copied.
    if (!source || source == this)
        return;
    ReleaseFixtures();
    // This must come before the new matrix is taken: the override deletes an owned matrix by the
    // old pointer and flag, and both are overwritten next.
    ReleaseMatrix();
    matrix = TakeMatrix(source->matrix);
    // A matrix effect owns exactly the deep copies it took, so that ReleaseMatrix never
    // deletes a group's matrix (nor leaks a copy) when the two effects' matrices differ in kind.
    SetOwnsMatrix(matrix && matrix != source->matrix);
    fixtures = source->fixtures;
    fixtureSel = source->fixtureSel;
    beamIndexes = source->beamIndexes;
    beamFixtures = source->beamFixtures;
    beamSel = source->beamSel;
}

// One match is enough; an empty list gives false.
bool CEffect::Contains(const QList<CFixture*>& list) const
{
    for (CFixture* fixture : list) {
        if (fixtures.contains(fixture))
            return true;
    }
    return false;
}

bool CEffect::RemoveFixture(CFixture* fixture)
{
    const int index = fixtures.indexOf(fixture);
    // Only the first matching entry goes, together with its selection flag, so that the two lists
    // stay aligned.
    if (index >= 0) {
        fixtures.removeAt(index);
        RemoveParallel(fixtureSel, index);
    }
    // A fixture can have several beam entries. Walking from the end keeps the indexes still to be
    // visited valid after a removal.
    for (int i = beamFixtures.size() - 1; i >= 0; --i) {
        if (beamFixtures.at(i) != fixture)
            continue;
        beamFixtures.removeAt(i);
        RemoveParallel(beamIndexes, i);
        RemoveParallel(beamSel, i);
    }
    // Tells only whether the fixture list held it; beam entries may have been removed even when
    // this is false.
    return index >= 0;
}

// Relies on the enum order: red to white and hue to value must each stay an unbroken run holding
// colour channels only.
bool CEffect::IsColorChannelType(int channelType)
{
    return (channelType >= CHANNEL_RED && channelType <= CHANNEL_WHITE)
           || (channelType >= CHANNEL_HUE && channelType <= CHANNEL_VALUE);
}

// A curve effect answers for its own entries (CCurveEffect overrides this).
bool CEffect::IsEffectChannel(int channelType, unsigned char number, bool withDimmers) const
{
    // The channel number plays no part in this base version; the type alone decides. Dimmers count
    // for a colour effect only when the caller asks for them.
    if (IsColorEffectType(type)) {
        if (IsColorChannelType(channelType))
            return true;
        return (channelType == CHANNEL_DIMMER || channelType == CHANNEL_COLOR_DIMMER) && withDimmers;
    }
    if (type == EFFECT_PANTILT)
        return channelType == CHANNEL_PAN || channelType == CHANNEL_TILT;
    return false;
}

void CEffect::CheckPath(QString& path)
{
    if (QFile::exists(path))
        return;
    // Cuts before the first "System", matching case: a missing "D:/Shows/System/a.gif" becomes
    // "System/a.gif". Position 0 is already relative and -1 means not found, so both leave the
    // path alone.
    const int pos = path.indexOf(QLatin1String("System"));
    if (pos > 0)
        path.remove(0, pos);
}

// Orbena's effects are plain parameter records: the scene that holds an effect and the time
// the effects window plays it belong to Dravik's effect scenes.
void CEffect::ReadEffect(CEffectsFile& file)
{
    const bool orbena = IsOrbena();
    if (!orbena)
        file.GetParam(QStringLiteral("OBESId"), defaultId);
    file.GetParam(QStringLiteral("OBELen"), length);
    file.GetParam(QStringLiteral("OBEPhi"), phase);
    if (!orbena)
        file.GetParam(QStringLiteral("OBELoopLen"), loopLength);
}

void CEffect::WriteEffect(CEffectsFile& file)
{
    const bool orbena = IsOrbena();
    // A negative id means the effect has no library number, so no key is written for it.
    if (defaultId >= 0 && !orbena)
        file.AddParam(QStringLiteral("OBESId"), defaultId);
    file.AddParam(QStringLiteral("OBELen"), length);
    file.AddParam(QStringLiteral("OBEPhi"), phase);
    if (!orbena)
        file.AddParam(QStringLiteral("OBELoopLen"), loopLength);
}

// ---------------------------------------------------------------------------------------
// CColorEffect

CColorEffect::CColorEffect(eEffect effectType) : CEffect(effectType) {}

CColorEffect::CColorEffect(eEffect effectType, int count) : CEffect(effectType) { targetCount = count; }

CColorEffect::CColorEffect(const CColorEffect* source)
    : CEffect(source),
      channel(source->channel),
      intensity(source->intensity),
      saturation(source->saturation),
      fadeTime(source->fadeTime)
{
}

void CColorEffect::ReadEffect(CEffectsFile& file)
{
    CEffect::ReadEffect(file);
    file.GetParam(QStringLiteral("OBEChannel"), channel);
    file.GetParam(QStringLiteral("OBEIntensity"), intensity);
    file.GetParam(QStringLiteral("OBESaturation"), saturation);
    file.GetParam(QStringLiteral("OBEFadeTime"), fadeTime);
}

void CColorEffect::WriteEffect(CEffectsFile& file)
{
    CEffect::WriteEffect(file);
    file.AddParam(QStringLiteral("OBEChannel"), channel);
    file.AddParam(QStringLiteral("OBEIntensity"), intensity);
    file.AddParam(QStringLiteral("OBESaturation"), saturation);
    file.AddParam(QStringLiteral("OBEFadeTime"), fadeTime);
}

// ---------------------------------------------------------------------------------------
// CMatrixColorEffect

CMatrixColorEffect::CMatrixColorEffect(eEffect effectType, int stepTime) : CColorEffect(effectType), fade(stepTime)
{
}

// The target count is the number of cells: 4 rows by 8 columns give 32.
CMatrixColorEffect::CMatrixColorEffect(eEffect effectType, int nbRows, int nbCols, int stepTime)
    : CColorEffect(effectType, nbRows * nbCols), rows(nbRows), cols(nbCols), fade(stepTime)
{
}

// Copying the flag matches what TakeMatrix did in the base constructor only while ownsMatrix is
// set exactly for a virtual matrix. A flag set on a shared matrix would make both effects delete
// it.
CMatrixColorEffect::CMatrixColorEffect(const CMatrixColorEffect* source)
    : CColorEffect(source),
      rows(source->rows),
      cols(source->cols),
      fade(source->fade),
      applySel(source->applySel),
      ownsMatrix(source->ownsMatrix)
{
}

// The previous matrix is only forgotten, never deleted, so an owned one has to go through
// ReleaseMatrix first. Null unbinds the matrix and leaves the grid size and the ownership flag as
// they were.
void CMatrixColorEffect::SetMatrix(CMatrix* newMatrix)
{
    matrix = newMatrix;
    if (!newMatrix)
        return;
    // Ownership follows the kind of matrix, the same rule by which TakeMatrix decides to make a
    // copy.
    ownsMatrix = newMatrix->isVirtual;
    rows = newMatrix->beamHeight;
    cols = newMatrix->beamWidth;
}

void CMatrixColorEffect::ReleaseMatrix()
{
    // The flag stays set afterwards, which does no harm: the pointer is null by then, and deleting
    // null does nothing, so a second call has no effect.
    if (ownsMatrix)
        delete matrix;
    matrix = nullptr;
}

void CMatrixColorEffect::ReadEffect(CEffectsFile& file)
{
    CColorEffect::ReadEffect(file);
    file.GetParam(QStringLiteral("OBENbRows"), rows);
    file.GetParam(QStringLiteral("OBENbCols"), cols);
    file.GetParam(QStringLiteral("OBEFade"), fade);
    file.GetParam(QStringLiteral("OBEApplySel"), applySel);
    // The grid sizes allocate and divide the generators' tables.
    rows = qMax(rows, 0);
    // A negative count from a document becomes 0; 0 itself is kept, so code that divides by the
    // grid size still has to handle it.
    cols = qMax(cols, 0);
}

void CMatrixColorEffect::WriteEffect(CEffectsFile& file)
{
    CColorEffect::WriteEffect(file);
    file.AddParam(QStringLiteral("OBENbRows"), rows);
    file.AddParam(QStringLiteral("OBENbCols"), cols);
    file.AddParam(QStringLiteral("OBEFade"), fade);
    file.AddParam(QStringLiteral("OBEApplySel"), applySel);
}

// ---------------------------------------------------------------------------------------
// Factory

bool IsEffectType(int type)
{
    // Orbena has no preset and no video effect.
    if (IsOrbena() && (type == EFFECT_PRESET || type == EFFECT_MATRIX_VIDEO))
        return false;
    // Two separate ranges, with the numbers between them refused. A type added to either one also
    // needs its case in CreateEffect and CopyEffect, whose default returns null.
    return (type >= EFFECT_GRADIENT && type <= EFFECT_PRESET)
           || (type >= EFFECT_MATRIX_ANIM && type <= EFFECT_MATRIX_VIDEO);
}

CEffect* CreateEffect(int type)
{
    // Asked before the switch so that Orbena gets null for preset and video effects, although the
    // switch has cases for them.
    if (!IsEffectType(type))
        return nullptr;
    switch (type) {
    case EFFECT_GRADIENT: return new CGradientEffect();
    case EFFECT_TRICHRO: return new CTrichroEffect();
    case EFFECT_CURVE: return new CCurveEffect();
    case EFFECT_PANTILT: return new CPanTiltEffect();
    case EFFECT_PRESET: return new CPresetEffect();
    case EFFECT_MATRIX_ANIM: return new CMatrixAnimEffect();
    case EFFECT_MATRIX_GIF: return new CMatrixGifEffect();
    case EFFECT_MATRIX_MEDIA: return new CMatrixMediaEffect();
    case EFFECT_MATRIX_TEXT: return new CMatrixTextEffect();
    case EFFECT_MATRIX_VIDEO: return new CMatrixVideoEffect();
    default: return nullptr;
    }
}

// The type field picks the class and CopyAs then checks it against the real object, so a mismatch
// gives null instead of a bad cast. The program kind is not asked here, unlike in CreateEffect.
// The caller owns the copy.
CEffect* CopyEffect(CEffect* effect)
{
    if (!effect)
        return nullptr;
    switch (effect->type) {
    case EFFECT_GRADIENT: return CopyAs<CGradientEffect>(effect);
    case EFFECT_TRICHRO: return CopyAs<CTrichroEffect>(effect);
    case EFFECT_CURVE: return CopyAs<CCurveEffect>(effect);
    case EFFECT_PANTILT: return CopyAs<CPanTiltEffect>(effect);
    case EFFECT_PRESET: return CopyAs<CPresetEffect>(effect);
    case EFFECT_MATRIX_ANIM: return CopyAs<CMatrixAnimEffect>(effect);
    case EFFECT_MATRIX_GIF: return CopyAs<CMatrixGifEffect>(effect);
    case EFFECT_MATRIX_MEDIA: return CopyAs<CMatrixMediaEffect>(effect);
    case EFFECT_MATRIX_TEXT: return CopyAs<CMatrixTextEffect>(effect);
    case EFFECT_MATRIX_VIDEO: return CopyAs<CMatrixVideoEffect>(effect);
    default: return nullptr;
    }
}

CEffect* ReadEffectRecord(CEffectsFile& file)
{
    int effectType = EFFECT_NONE;
    // The type has to be read first because it decides which class reads the remaining keys.
    if (!file.GetParam(QStringLiteral("OBEType"), effectType))
        return nullptr;
    CEffect* effect = CreateEffect(effectType);
    // The virtual call runs the reader of the created class on the same record element. The caller
    // owns the result.
    if (effect)
        effect->ReadEffect(file);
    return effect;
}
