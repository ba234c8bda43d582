// The makers of the default effects: each builds one effect with the values it is given
// and appends it to the show as an effect scene of its own. Every other field keeps the
// default of its effect class.

#include "effects/Effect.h"
#include "effects/EffectGenerator.h"
#include "effects/PresetEffect.h"
#include "fixtures/Matrix.h"
#include "mainwindow/Dravik.h"
#include "playback/EffectScene.h"

namespace {

// The makers count fades in steps of 40 ms.
constexpr int FADE_STEP_MS = 40;
// Gradients run over 10 s.
constexpr int GRADIENT_LENGTH_MS = 10000;
// The control points of a pan/tilt figure are 16-bit; a one-point figure stands in the middle.
constexpr int PANTILT_MIDDLE = 32767;

// Appends an effect scene at the next grid cell holding `effect` (taken) as its only effect.
void AddEffectScene(CShow& show, CEffect* effect, int id, const QString& name, int& col, int& row, int perRow)
{
    effect->defaultId = id;
    CEffectScene* scene = show.AddEffectScene(col, row, perRow);
    scene->name = name;
    scene->effects.append(effect);
}

} // namespace

void Dravik::CreatePresetEffect(int id, obChannelType channel, obPresetType preset, int type2, bool bCursor,
                                const QString& name, int& col, int& row, int perRow)
{
    auto* effect = new CPresetEffect;
    effect->channelTypes << channel;
    effect->channelIndexes << -1;
    effect->presetTypes << preset;
    effect->presetEffectTypes << type2;
    effect->presetIndexes << -1;
    effect->cursor = bCursor;
    if (!bCursor)
        effect->value = 50;
    AddEffectScene(show, effect, id, name, col, row, perRow);
}

void Dravik::CreateChannelEffect(int id, obChannelType channel, const QString& name, int& col, int& row, int perRow)
{
    auto* effect = new CPresetEffect;
    effect->channelTypes << channel;
    effect->channelIndexes << -1;
    effect->cursor = true;
    AddEffectScene(show, effect, id, name, col, row, perRow);
}

void Dravik::CreateGradientEffect(int id, QList<COBColor>& colours, const QString& name, int& col, int& row,
                                  int perRow)
{
    auto* effect = new CGradientEffect(GRADIENT_LENGTH_MS);
    effect->gradType = 1;
    if (!colours.isEmpty()) {
        effect->pegColors.clear();
        effect->pegPositions.clear();
        const int n = colours.size();
        for (int i = 0; i < n; ++i) {
            effect->pegColors << colours.at(i);
            effect->pegPositions << double(i) / n;
        }
        // The first colour again at the end, so that a moving gradient wraps round smoothly.
        effect->pegColors << colours.first();
        effect->pegPositions << 1.0;
    }
    AddEffectScene(show, effect, id, name, col, row, perRow);
}

void Dravik::CreateTrichroEffect(int id, eTrichroEffect type, QList<COBColor>& colours, int size, int number,
                                 int fadeSteps, const QString& name, int& col, int& row, int perRow)
{
    auto* effect = new CTrichroEffect(fadeSteps * FADE_STEP_MS);
    effect->trichroType = type;
    effect->size = size;
    effect->number = number;
    if (!colours.isEmpty())
        effect->colors = colours;
    else if (type == TRICHRO_RANDOM && !effect->colors.isEmpty())
        effect->colors[0] = COBColor(0, 0, 0, 0);
    AddEffectScene(show, effect, id, name, col, row, perRow);
}

void Dravik::CreateMatrixEffect(CMatrix* matrix, int id, eMatrixEffect type, QList<COBColor>& colours, int size,
                                int number, int fadeSteps, bool bVertical, const QString& name, int& col, int& row,
                                int perRow)
{
    auto* effect = new CMatrixAnimEffect(fadeSteps * FADE_STEP_MS);
    effect->SetMatrix(matrix);
    effect->matrixType = type;
    effect->size = size;
    effect->number = number;
    effect->vertical = bVertical;
    if (!colours.isEmpty())
        effect->colors = colours;
    AddEffectScene(show, effect, id, name, col, row, perRow);
}

void Dravik::CreateTextEffect(CMatrix* matrix, int id, int fadeSteps, const QString& text,
                              const COBColor& textColour, const COBColor& backColour, const QString& name, int& col,
                              int& row, int perRow)
{
    auto* effect = new CMatrixTextEffect(fadeSteps * FADE_STEP_MS, text, QFont(QStringLiteral("Arial"), 8), 0, 2,
                                         DIR_LEFT, textColour, backColour);
    effect->SetMatrix(matrix);
    effect->fadeTime = false;
    AddEffectScene(show, effect, id, name, col, row, perRow);
}

void Dravik::CreateGifEffect(CMatrix* matrix, int id, int fadeSteps, const QString& file, const QString& name,
                             int& col, int& row, int perRow)
{
    auto* effect = new CMatrixGifEffect(fadeSteps * FADE_STEP_MS);
    effect->SetMatrix(matrix);
    effect->file = file;
    AddEffectScene(show, effect, id, name, col, row, perRow);
}

void Dravik::CreatePanTiltEffect(int id, eShapeType shape, int nbControls, int phase, const QString& name, int& col,
                                 int& row, int perRow)
{
    auto* effect = new CPanTiltEffect;
    effect->shapeType = shape;
    effect->nbControls = nbControls;
    effect->phase = phase;
    effect->nbPtsPerCtrl = 4;
    if (nbControls == 1) {
        effect->ctrlX = {PANTILT_MIDDLE};
        effect->ctrlY = {PANTILT_MIDDLE};
    }
    // The show's figure generator builds the figure; it must not keep the effect, which
    // the effect scene owns and the user may delete.
    CPanTiltGenerator& figures = show.effectGenerator.panTiltGenerator;
    CPanTiltEffect* const edited = figures.effect;
    figures.SetEffect(effect);
    figures.effect = edited;
    AddEffectScene(show, effect, id, name, col, row, perRow);
}
