/*
 * Sets up, copies, names, loads and saves the gradient, trichro and matrix animation effects. The
 * last two share the colour list and pattern sizes of CColorChase. Their reading runs in a fixed
 * order: the base class, ReadHead, the effect's own keys, ReadTail, ReadColors and then Validate,
 * because later steps fall back on values read earlier. Writing uses the same key order. The
 * colour and peg lists are appended to while reading, so an effect about to be read should start
 * with empty lists, as the constructors without arguments leave them.
 */
#include "effects/Effect.h"
#include "effects/EffectRecord.h"
#include "fixtures/EffectsFile.h"

// ---------------------------------------------------------------------------------------
// CColorChase

void CColorChase::SetDefaultColors()
{
    // Fills up from the present size, so colours already in the list stay as they are.
    for (int i = colors.size(); i < NB_DEFAULT_COLORS; ++i)
        colors.append(defaultClrArray[i]);
}

void CColorChase::SetPaletteColors(int count)
{
    // Unlike SetDefaultColors this replaces the list. A count above NB_DEFAULT_COLORS gives just
    // the colours there are.
    colors.clear();
    for (int i = 0; i < count && i < NB_DEFAULT_COLORS; ++i)
        colors.append(defaultClrArray[i]);
}

// The type is the one field whose key differs between the effects, so the caller passes the key;
// ReadHead must be given the same one.
void CColorChase::WriteHead(CEffectsFile& file, const QString& typeKey, int type) const
{
    file.AddParam(typeKey, type);
    file.AddParam(QStringLiteral("OBENumber"), number);
    file.AddParam(QStringLiteral("OBESize"), size);
}

void CColorChase::WriteTail(CEffectsFile& file) const
{
    file.AddParam(QStringLiteral("OBEFadeSize"), fadeSize);
    file.AddParam(QStringLiteral("OBEStep"), step);
    file.AddParam(QStringLiteral("OBESens"), sens);
    file.AddParam(QStringLiteral("OBEHasFade"), hasFade);
    file.AddParam(QStringLiteral("OBEComeBack"), comeBack);
}

void CColorChase::WriteColors(CEffectsFile& file) const
{
    // Writes the whole list, which may be longer than `number`.
    WriteEffectList(file, QStringLiteral("OBEParams"), QStringLiteral("OBETrichroClr"), colors.size(),
                    [&](int i) { file.AddParam(QStringLiteral("OBEClr"), colors.at(i)); });
}

void CColorChase::ReadHead(CEffectsFile& file, const QString& typeKey, int& type)
{
    // A missing type key gives type 0 instead of keeping the effect's earlier type.
    type = 0;
    file.GetParam(typeKey, type);
    file.GetParam(QStringLiteral("OBENumber"), number);
    file.GetParam(QStringLiteral("OBESize"), size);
}

void CColorChase::ReadTail(CEffectsFile& file)
{
    // Without a stored fade size it is half the size, rounded down: 5 gives 2 and 1 gives 0.
    // ReadHead must therefore have run before.
    if (!file.GetParam(QStringLiteral("OBEFadeSize"), fadeSize))
        fadeSize = size / 2;
    file.GetParam(QStringLiteral("OBEStep"), step);
    file.GetParam(QStringLiteral("OBESens"), sens);
    file.GetParam(QStringLiteral("OBEHasFade"), hasFade);
    file.GetParam(QStringLiteral("OBEComeBack"), comeBack);
}

void CColorChase::ReadColors(CEffectsFile& file)
{
    QString text;
    ReadEffectList(file, QStringLiteral("OBEParams"), QStringLiteral("OBETrichroClr"), [&] {
        file.GetParam(QStringLiteral("OBEClr"), text);  // an item without a colour repeats the last
        colors.append(COBColor(text));
    });
}

void CColorChase::Validate()
{
    // The patterns take colours modulo the number, divide by the size and the step, and
    // index the list up to the number.
    number = qBound(2, number, int(NB_DEFAULT_COLORS));
    size = qMax(size, 1);
    fadeSize = qMax(fadeSize, 0);
    step = qMax(step, 1);
    // Needs the bounded `number`, which keeps the index inside the default palette. With a number
    // of 5 and three colours read, defaults 3 and 4 are added. Colours beyond the number are kept.
    for (int i = colors.size(); i < number; ++i)
        colors.append(defaultClrArray[i]);
}

// ---------------------------------------------------------------------------------------
// CGradientEffect

CGradientEffect::CGradientEffect() : CColorEffect(EFFECT_GRADIENT) {}

CGradientEffect::CGradientEffect(int effectLength) : CColorEffect(EFFECT_GRADIENT)
{
    // Starts as a fade from black to white. The two peg lists run in parallel, the positions being
    // fractions from 0 to 1.
    length = effectLength;
    pegColors << COBColor(0, 0, 0, 0) << COBColor(255, 255, 255, 0);
    pegPositions << 0.0 << 1.0;
}

CGradientEffect::CGradientEffect(int count, int effectLength) : CGradientEffect(effectLength)
{
    targetCount = count;
}

CGradientEffect::CGradientEffect(const CGradientEffect* source)
    : CColorEffect(source),
      gradType(source->gradType),
      direction(source->direction),
      pegColors(source->pegColors),
      pegPositions(source->pegPositions),
      segmentTimes(source->segmentTimes)
{
}

QString CGradientEffect::GetDefaultName() const { return QStringLiteral("Gradient"); }

void CGradientEffect::ReadEffect(CEffectsFile& file)
{
    // The pegs read below are added to those already present; the argument-free constructor puts
    // none in.
    CColorEffect::ReadEffect(file);
    gradType = 0;
    file.GetParam(QStringLiteral("OBEGradType"), gradType);
    direction = 0;
    file.GetParam(QStringLiteral("OBEDirection"), direction);
    // An item without a colour or a position repeats the previous item's.
    QString color = COBColor().GetStrColor();
    int position = 0;
    ReadEffectList(file, QStringLiteral("OBEParams"), QStringLiteral("OBEPeg"), [&] {
        file.GetParam(QStringLiteral("OBEPegClr"), color);
        file.GetParam(QStringLiteral("OBEPegPos"), position);
        pegColors.append(COBColor(color));
        // The file holds whole hundredths: 25 is read as 0.25.
        pegPositions.append(position / 100.0);
    });
}

void CGradientEffect::WriteEffect(CEffectsFile& file)
{
    CColorEffect::WriteEffect(file);
    file.AddParam(QStringLiteral("OBEGradType"), gradType);
    file.AddParam(QStringLiteral("OBEDirection"), direction);
    // The shorter list sets the count, so that neither `at` below runs past its end.
    const int count = qMin(pegColors.size(), pegPositions.size());
    WriteEffectList(file, QStringLiteral("OBEParams"), QStringLiteral("OBEPeg"), count, [&](int i) {
        file.AddParam(QStringLiteral("OBEPegClr"), pegColors.at(i));
        // Anything finer than a hundredth is lost in the file: 0.333 comes back as 0.33.
        file.AddParam(QStringLiteral("OBEPegPos"), ToHundredths(pegPositions.at(i)));
    });
}

// ---------------------------------------------------------------------------------------
// CTrichroEffect

CTrichroEffect::CTrichroEffect() : CColorEffect(EFFECT_TRICHRO) {}

CTrichroEffect::CTrichroEffect(int stepTime) : CColorEffect(EFFECT_TRICHRO), fade(stepTime)
{
    // A pattern size of 2 with a fade of 1, and as many colours in the list as `number` says.
    number = 8;
    size = 2;
    fadeSize = 1;
    hasFade = true;
    SetPaletteColors(number);
}

CTrichroEffect::CTrichroEffect(int count, int stepTime) : CTrichroEffect(stepTime)
{
    targetCount = count;
    // Replaces the eight colours of the delegated constructor with the full palette while `number`
    // stays 8. The number can then go up to NB_DEFAULT_COLORS without running past the list.
    SetPaletteColors(NB_DEFAULT_COLORS);
}

// The shared pattern fields and the colour list come over through the CColorChase copy, so a field
// added there needs nothing here, whereas one added to this class must be listed.
CTrichroEffect::CTrichroEffect(const CTrichroEffect* source)
    : CColorEffect(source),
      CColorChase(*source),
      trichroType(source->trichroType),
      fade(source->fade),
      continuous(source->continuous)
{
}

QString CTrichroEffect::GetDefaultName() const
{
    // Validate does not check the type, so an unlisted value from a file ends up here as a
    // Sequencer.
    switch (trichroType) {
    case TRICHRO_RAINBOW: return QStringLiteral("Rainbow");
    case TRICHRO_WAVE: return QStringLiteral("Wave");
    case TRICHRO_HALF_WAVE: return QStringLiteral("Half Wave");
    case TRICHRO_RANDOM: return QStringLiteral("Random");
    case TRICHRO_WAGONS: return QStringLiteral("Wagons");
    default: return QStringLiteral("Sequencer");
    }
}

void CTrichroEffect::ReadEffect(CEffectsFile& file)
{
    CColorEffect::ReadEffect(file);
    ReadHead(file, QStringLiteral("OBETrichroType"), trichroType);
    file.GetParam(QStringLiteral("OBEFade"), fade);
    ReadTail(file);
    file.GetParam(QStringLiteral("OBEContinue"), continuous);
    ReadColors(file);
    // Has to come last: it fills up the colour list according to the number, and both have just
    // been read.
    Validate();
}

void CTrichroEffect::WriteEffect(CEffectsFile& file)
{
    CColorEffect::WriteEffect(file);
    WriteHead(file, QStringLiteral("OBETrichroType"), trichroType);
    file.AddParam(QStringLiteral("OBEFade"), fade);
    WriteTail(file);
    file.AddParam(QStringLiteral("OBEContinue"), continuous);
    WriteColors(file);
}

// ---------------------------------------------------------------------------------------
// CMatrixAnimEffect

CMatrixAnimEffect::CMatrixAnimEffect() : CMatrixColorEffect(EFFECT_MATRIX_ANIM) { hasFade = true; }

// With size 2 and space 2 the grid patterns repeat every 4 cells.
CMatrixAnimEffect::CMatrixAnimEffect(int stepTime) : CMatrixColorEffect(EFFECT_MATRIX_ANIM, stepTime), space(2)
{
    number = 8;
    size = 2;
    fadeSize = 1;
    hasFade = true;
    SetPaletteColors(number);
}

CMatrixAnimEffect::CMatrixAnimEffect(int nbRows, int nbCols, int stepTime)
    : CMatrixColorEffect(EFFECT_MATRIX_ANIM, nbRows, nbCols, stepTime), space(2)
{
    number = 8;
    size = 2;
    fadeSize = 1;
    hasFade = true;
    // The full palette goes in here although `number` is 8, as in the CTrichroEffect constructor
    // that takes a count.
    SetPaletteColors(NB_DEFAULT_COLORS);
}

CMatrixAnimEffect::CMatrixAnimEffect(const CMatrixAnimEffect* source)
    : CMatrixColorEffect(source),
      CColorChase(*source),
      matrixType(source->matrixType),
      space(source->space),
      vertical(source->vertical)
{
}

QString CMatrixAnimEffect::GetDefaultName() const
{
    switch (matrixType) {
    case MATRIX_CIRCLE: return QStringLiteral("Circle");
    case MATRIX_SQUARE: return QStringLiteral("Square");
    case MATRIX_RAIN: return QStringLiteral("Rain");
    case MATRIX_BUTTERFLY: return QStringLiteral("Butterfly");
    case MATRIX_BORDER_LINES: return QStringLiteral("Border Lines");
    case MATRIX_RAINBOW: return QStringLiteral("Rainbow");
    // Lines and waves share one name.
    case MATRIX_LINES:
    case MATRIX_WAVE: return QStringLiteral("Lines");
    case MATRIX_ELLIPSE: return QStringLiteral("Ellipse");
    case MATRIX_BUBBLES: return QStringLiteral("Bubbles");
    case MATRIX_CHECKERBOARD: return QStringLiteral("Checkerboard");
    default: return QStringLiteral("Matrix");
    }
}

void CMatrixAnimEffect::ReadEffect(CEffectsFile& file)
{
    CMatrixColorEffect::ReadEffect(file);
    ReadHead(file, QStringLiteral("OBEMatrixType"), matrixType);
    // Without a stored space the gap equals the size just read, before Validate has corrected it.
    // A stored size of 0 thus gives a space of 0, which the last line raises to 1.
    if (!file.GetParam(QStringLiteral("OBESpace"), space))
        space = size;
    ReadTail(file);
    file.GetParam(QStringLiteral("OBEVertical"), vertical);
    ReadColors(file);
    Validate();
    space = qMax(space, 1);  // the grid patterns take positions modulo size + space
}

void CMatrixAnimEffect::WriteEffect(CEffectsFile& file)
{
    CMatrixColorEffect::WriteEffect(file);
    // Keep the space between head and tail, where ReadEffect asks for it.
    WriteHead(file, QStringLiteral("OBEMatrixType"), matrixType);
    file.AddParam(QStringLiteral("OBESpace"), space);
    WriteTail(file);
    file.AddParam(QStringLiteral("OBEVertical"), vertical);
    WriteColors(file);
}
