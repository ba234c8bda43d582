// The default effects offered when fixtures join the patch: which ones suit the patched
// profiles and do not exist yet, which of them the user wants, and their creation in rows
// of their own on the effects grid. The makers are in DravikEffectMakers.cpp.

#include <QDialog>

#include "effects/PresetEffect.h"
#include "fixtures/FixtureProfile.h"
#include "fixtures/OBChannel.h"
#include "fixtures/OBPreset.h"
#include "mainwindow/AddEffectsDlg.h"
#include "mainwindow/DefaultEffects.h"
#include "mainwindow/Dravik.h"
#include "pages/PageWnd.h"
#include "pages/PagesWnd.h"
#include "playback/EffectScene.h"
#include "widgets/OBBoxHook.h"
#include "widgets/OBMessageBox.h"

// EnableChannelEffect loops up to the class's own constant and writes into an array sized by the
// table's constant. If the two counts differed, it could write past the end of
// SEffectScan::channels.
static_assert(int(Dravik::NB_CHANNEL_EFFECTS) == int(NB_CHANNEL_EFFECTS),
              "EnableChannelEffect marks the channel effects of the name table");

namespace {

// A channel with presets also gets a channel effect (a fader over its whole range) when
// more than this many DMX values lie outside its presets in one piece.
constexpr int FREE_RANGE = 10;

const COBColor BLACK(0, 0, 0, 0);
const COBColor RED(255, 0, 0, 0);
const COBColor GREEN(0, 255, 0, 0);
const COBColor BLUE(0, 0, 255, 0);
const COBColor WHITE(255, 255, 255, 0);
const COBColor DEEP_BLUE(0, 57, 229, 0);

// What the patched profiles call for.
struct SEffectScan {
    // A scan raises these flags and does not lower them again, so one suitable profile among many
    // is enough to offer a group.
    bool colour = false;
    bool panTilt = false;
    bool matrix = false;
    // Indexed like PRESET_EFFECT_DEFS; the index is also the id of the preset effect.
    bool presets[NB_PRESET_EFFECTS] = {};
    // Indexed like CHANNEL_EFFECT_TYPES; anyChannel becomes true together with the first entry
    // set.
    bool channels[NB_CHANNEL_EFFECTS] = {};
    bool anyChannel = false;

    // The matrix flag is left out because matrix effects are offered only together with colour, so
    // a matrix alone gives nothing to ask about.
    bool Any() const
    {
        if (colour || panTilt || anyChannel)
            return true;
        for (bool preset : presets)
            if (preset)
                return true;
        return false;
    }
};

// Measures the gaps between presets and relies on their ascending DMX order. Presets 0-10 and
// 20-255 leave a step of 20 - 10 = 10, which is not above FREE_RANGE; if the second starts at 21,
// the step is 11 and the answer is true.
bool HasFreeRange(const COBChannel* channel)
{
    int previousEnd = 0;
    for (const COBPreset* preset : channel->presets) {
        if (preset->dmxStart - previousEnd > FREE_RANGE)
            return true;
        previousEnd = preset->dmxEnd;
    }
    // The piece above the last preset: an end at 244 leaves 11 and counts, an end at 245 leaves 10
    // and does not.
    return 255 - previousEnd > FREE_RANGE;
}

SEffectScan Scan(const QList<CFixtureProfile*>& profiles, bool hasMatrix)
{
    SEffectScan scan;
    scan.matrix = hasMatrix;
    for (const CFixtureProfile* profile : profiles) {
        if (!profile)
            continue;
        scan.colour = scan.colour || profile->HasColorMixing();
        scan.panTilt = scan.panTilt || profile->HasPanTilt();
        for (int i = 0; i < profile->GetNbChannels(); ++i) {
            const COBChannel* channel = profile->GetChannel(i);
            if (!channel)
                continue;
            // Without presets the whole channel is free, so it needs no gap test.
            if (channel->presets.isEmpty()) {
                Dravik::EnableChannelEffect(channel, scan.channels, scan.anyChannel);
                continue;
            }
            // The inner loop goes on after a match, so that rows of the table sharing one preset
            // type are all marked.
            for (const COBPreset* preset : channel->presets)
                for (int k = 0; k < NB_PRESET_EFFECTS; ++k)
                    if (preset->type == PRESET_EFFECT_DEFS[k].preset)
                        scan.presets[k] = true;
            if (HasFreeRange(channel))
                Dravik::EnableChannelEffect(channel, scan.channels, scan.anyChannel);
        }
    }
    return scan;
}

// One check per entry of a group: offered and not in the show yet.
QList<bool> Offer(const CShow& show, int firstId, int count, const bool* offered, bool groupOffered)
{
    // With an array, each entry has its own flag and groupOffered is ignored; with a null array,
    // the group flag holds for the whole group. Entry i stands for id firstId + i.
    QList<bool> checks;
    for (int i = 0; i < count; ++i)
        checks << ((offered ? offered[i] : groupOffered) && !show.GetEffectId(firstId + i));
    return checks;
}

// The case number is the position in TRICHRO_EFFECTS and also gives the id, so cases and names
// must stay in the same order.
void CreateColourEntry(Dravik& w, int k, int& col, int& row, int perRow)
{
    const int id = TRICHRO_EFFECT_ID + k;
    const QString& name = TRICHRO_EFFECTS[k];
    // If this list stays empty, the maker keeps the effect class's own colours.
    QList<COBColor> colours;
    switch (k) {
    case 0:
        // The maker spaces these at 0, 1/3 and 2/3 and repeats red at 1.0.
        colours = {RED, GREEN, BLUE};
        w.CreateGradientEffect(id, colours, name, col, row, perRow);
        break;
    case 1:
        colours = {RED, GREEN, BLUE, WHITE};
        w.CreateGradientEffect(id, colours, name, col, row, perRow);
        break;
    // The number before the name counts fade steps of 40 ms: 11 gives 440 ms here, 2 gives 80 ms
    // in the next case.
    case 2: w.CreateTrichroEffect(id, TRICHRO_RAINBOW, colours, 1, 8, 11, name, col, row, perRow); break;
    case 3: w.CreateTrichroEffect(id, TRICHRO_RAINBOW, colours, 40, 8, 2, name, col, row, perRow); break;
    // For TRICHRO_RANDOM without colours, the maker turns the first of the class's colours black.
    case 4: w.CreateTrichroEffect(id, TRICHRO_RANDOM, colours, 5, 8, 2, name, col, row, perRow); break;
    case 5:
        colours = {BLACK, WHITE};
        w.CreateTrichroEffect(id, TRICHRO_RANDOM, colours, 5, 2, 2, name, col, row, perRow);
        break;
    case 6:
        colours = {BLACK, DEEP_BLUE};
        w.CreateTrichroEffect(id, TRICHRO_WAVE, colours, 10, 2, 2, name, col, row, perRow);
        break;
    default: break;
    }
}

void CreateMatrixEntry(Dravik& w, CMatrix* matrix, int k, int& col, int& row, int perRow)
{
    const int id = MATRIX_EFFECT_ID + k;
    const QString& name = MATRIX_EFFECTS[k];
    QList<COBColor> colours;
    switch (k) {
    case 0: w.CreateMatrixEffect(matrix, id, MATRIX_CIRCLE, colours, 2, 8, 2, false, name, col, row, perRow); break;
    case 1: w.CreateMatrixEffect(matrix, id, MATRIX_LINES, colours, 4, 8, 2, false, name, col, row, perRow); break;
    case 2:
        colours = {BLACK, DEEP_BLUE};
        w.CreateMatrixEffect(matrix, id, MATRIX_RAIN, colours, 4, 2, 2, true, name, col, row, perRow);
        break;
    case 3:
        w.CreateTextEffect(matrix, id, 2, QStringLiteral("WELCOME"), DEEP_BLUE, BLACK, name, col, row, perRow);
        break;
    case 4:
        w.CreateGifEffect(matrix, id, 2, QString::fromUtf8(DEFAULT_GIF_EFFECT_FILE), name, col, row, perRow);
        break;
    default: break;
    }
}

void CreatePanTiltEntry(Dravik& w, int k, int& col, int& row, int perRow)
{
    struct SFigure {
        eShapeType shape;
        int controls;
        int phase;
    };
    // Rows follow the order of PANTILT_EFFECTS. Rows 7 and 8 repeat the lines and the circle with
    // phase 20; row 9 has a single control point, which the maker puts in the middle, 32767, on
    // both axes.
    static const SFigure figures[NB_PANTILT_EFFECTS] = {
        {PT_SHAPE_LINES, 4, 0},  {PT_SHAPE_CIRCLE, 4, 0}, {PT_SHAPE_STAR, 5, 0},   {PT_SHAPE_CROSS, 5, 0},
        {PT_SHAPE_FLOWER, 5, 0}, {PT_SHAPE_VORTEX, 4, 0}, {PT_SHAPE_RANDOM, 5, 0}, {PT_SHAPE_LINES, 4, 20},
        {PT_SHAPE_CIRCLE, 4, 20}, {PT_SHAPE_LINES, 1, 0},
    };
    const SFigure& f = figures[k];
    w.CreatePanTiltEffect(PANTILT_EFFECT_ID + k, f.shape, f.controls, f.phase, PANTILT_EFFECTS[k], col, row, perRow);
}

// Creates the ticked entries, group after group, each group from column 0 of a row of its
// own below the effects already on the grid; true when it created any.
bool CreateTicked(Dravik& w, const SEffectScan& scan, CMatrix* matrix, const CAddEffectsDlg& dlg)
{
    CShow& show = w.show;
    // Without a page window the grid counts as one cell wide.
    const int perRow = w.pPagesWnd && w.pPagesWnd->pPageWnd ? w.pPagesWnd->pPageWnd->GetNbButPerRow() : 1;
    int col = 0;
    int row = show.GetIniEffectPos();
    const int before = show.effectScenes.size();
    // Moves down only from a row already begun: column 3 of row 5 becomes column 0 of row 6, while
    // a group that made nothing leaves no blank row.
    auto endGroup = [&col, &row]() {
        if (col != 0) {
            col = 0;
            ++row;
        }
    };
    for (int k = 0; k < NB_PRESET_EFFECTS; ++k) {
        if (!dlg.presetChecks.at(k))
            continue;
        const SPresetEffectDef& def = PRESET_EFFECT_DEFS[k];
        w.CreatePresetEffect(k, def.channel, def.preset, def.type2, def.cursor, PRESET_EFFECTS[k], col, row, perRow);
        // Channel effects have no tick of their own: they come along with a ticked preset whose
        // channelEffect names them. A negative index means none and is tested first, as it would
        // read before the start of scan.channels.
        const int c = def.channelEffect;
        // A channel effect left from an earlier patch is not made twice.
        if (c >= 0 && scan.channels[c] && !show.GetEffectId(CHANNEL_EFFECT_ID + c))
            w.CreateChannelEffect(CHANNEL_EFFECT_ID + c, CHANNEL_EFFECT_TYPES[c], CHANNEL_EFFECTS[c], col, row, perRow);
    }
    endGroup();
    for (int k = 0; k < NB_TRICHRO_EFFECTS; ++k)
        if (dlg.trichroChecks.at(k))
            CreateColourEntry(w, k, col, row, perRow);
    endGroup();
    // The offer had the same two conditions; testing them again keeps a null matrix away from the
    // makers.
    if (matrix && scan.colour) {
        for (int k = 0; k < NB_MATRIX_EFFECTS; ++k)
            if (dlg.matrixChecks.at(k))
                CreateMatrixEntry(w, matrix, k, col, row, perRow);
        endGroup();
    }
    for (int k = 0; k < NB_PANTILT_EFFECTS; ++k)
        if (dlg.panTiltChecks.at(k))
            CreatePanTiltEntry(w, k, col, row, perRow);
    endGroup();
    return show.effectScenes.size() != before;
}

// The dimmer (at full) and the open shutter start on the current selection.
void StartDefaultEffects(CShow& show)
{
    // Ids 0 and 1 are the first two rows of the preset table. They are looked up in the show, so
    // effects from an earlier patch start too, and an absent one is skipped.
    if (CEffectScene* dimmer = show.GetEffectFromId(0)) {
        if (auto* preset = dynamic_cast<CPresetEffect*>(dimmer->GetEffect()))
            preset->value = 100;
        show.StartPlaying(dimmer, -1, -1);
    }
    if (CEffectScene* shutter = show.GetEffectFromId(1))
        show.StartPlaying(shutter, -1, -1);
}

} // namespace

// Scans the profiles, turns the result into one check per default effect, lets the user decide in
// a dialog and creates what is ticked. Refusing the dialog creates nothing, but bStart is still
// obeyed.
void Dravik::CreateEffects(QList<CFixtureProfile*>& profiles, CMatrix* matrix, bool bStart)
{
    // The effects window edits the show's effects in DMX edit mode: nothing may change
    // under it.
    if (bEditMode && pPagesWnd && pPagesWnd->iEditMode == CPagesWnd::EDIT_EFFECT)
        return;

    const SEffectScan scan = Scan(profiles, matrix != nullptr);
    const QList<bool> presetChecks = Offer(show, 0, NB_PRESET_EFFECTS, scan.presets, false);
    const QList<bool> trichroChecks = Offer(show, TRICHRO_EFFECT_ID, NB_TRICHRO_EFFECTS, nullptr, scan.colour);
    const QList<bool> matrixChecks =
        Offer(show, MATRIX_EFFECT_ID, NB_MATRIX_EFFECTS, nullptr, scan.colour && scan.matrix);
    const QList<bool> panTiltChecks = Offer(show, PANTILT_EFFECT_ID, NB_PANTILT_EFFECTS, nullptr, scan.panTilt);
    const bool ask = scan.Any()
        && (presetChecks.contains(true) || trichroChecks.contains(true) || matrixChecks.contains(true)
            || panTiltChecks.contains(true));

    if (ask) {
        CAddEffectsDlg dlg(this);
        // The check lists carry the offer into the dialog, and CreateTicked reads the user's
        // choice from the same lists.
        dlg.presetChecks = presetChecks;
        dlg.trichroChecks = trichroChecks;
        dlg.matrixChecks = matrixChecks;
        dlg.panTiltChecks = panTiltChecks;
        dlg.InitTable();
        dlg.setWindowModality(Qt::ApplicationModal);
        dlg.show();
        dlg.activateWindow();
        LockOnTopWnds();
        const bool accepted = RunOBBox(dlg, {OB_BOX_DIALOG, dlg.windowTitle(), QString()}) == QDialog::Accepted;
        RestoreOnTopWnds();
        // The order matters: CreateTicked changes the show, so it runs only after acceptance, and
        // the project counts as modified only if a scene was really added.
        if (accepted && dlg.bHasRows && CreateTicked(*this, scan, matrix, dlg)) {
            show.mainWndFlags.modified = true;
            if (pPagesWnd && pPagesWnd->iEditMode == CPagesWnd::EDIT_GRID)
                pPagesWnd->UpdateRects();
        }
    }

    if (bStart)
        StartDefaultEffects(show);
}
