/*
 * Keeps a channel's presets and their rows in two lists with the same indexes, shown with the
 * highest preset on top. An insertion finds a DMX range first, in a gap or by narrowing a
 * neighbour, and only then enters both lists; it can be refused, and then the caller still owns
 * what it passed in. A deletion takes the same index out of both. Rows call back after a range
 * edit, and the width stored then sets the size of presets inserted later.
 */
#include "patch/ProfilePresetsWnd.h"

#include <QDrag>
#include <QMessageBox>
#include <QVBoxLayout>

#include "fixtures/ChannelPixmaps.h"
#include "fixtures/FixtureProfile.h"
#include "frame/OBTranslate.h"
#include "patch/PatchTab.h"
#include "patch/ProfilePresetCtrl.h"
#include "widgets/OBBoxHook.h"

namespace {

enum { WORD_ERROR = 70, WORD_CANNOT_INSERT = 79 };

// Limits before the cast, so that a value outside 0 to 255 stops at the border and does not wrap.
unsigned char Byte(int v)
{
    return static_cast<unsigned char>(qBound(0, v, 255));
}

// Types whose dropped preset becomes the channel's default if the channel has none yet.
bool TakesDefaultFlag(obPresetType type)
{
    return type == PRESET_DIMMER || type == PRESET_IRIS || type == PRESET_ZOOM || type == PRESET_LAMP_ON ||
           type == PRESET_SHUTTER_OPEN || type == PRESET_FOCUS;
}

// The channel type a preset of `type` works on, CHANNEL_UNDEF when none is looked for,
// and whether the preset takes a target at all.
bool TargetKind(obPresetType type, obChannelType& holder)
{
    switch (type) {
    case PRESET_COLOR_WHEEL_ROT: holder = CHANNEL_COLOR_WHEEL; return true;
    case PRESET_GOBO_ROT:
    case PRESET_GOBO_INDEX:
    case PRESET_GOBO_SHAKE:
    case PRESET_GOBO_WHEEL_ROT: holder = CHANNEL_GOBO_WHEEL; return true;
    case PRESET_SPEED: holder = CHANNEL_UNDEF; return true;
    case PRESET_PRISM_ROT:
    case PRESET_PRISM_INDEX: holder = CHANNEL_PRISM; return true;
    default: return false;
    }
}

QColor ArgbColor(int value)
{
    // Keeps the alpha part of the value, which the QColor constructor taking a QRgb would ignore.
    return QColor::fromRgba(static_cast<QRgb>(value));
}

} // namespace

CProfilePresetsWnd::CProfilePresetsWnd(COBChannel* channel, QWidget* owner)
    : QWidget(owner), m_pLayout(new QVBoxLayout(this)), m_pOwner(owner), m_pChannel(channel)
{
    m_pLayout->setSpacing(1);
    m_pLayout->setContentsMargins(4, 4, 4, 4);
    // The stretch stays the last item: Relayout inserts the rows before it, which holds them at
    // the top.
    m_pLayout->addStretch(1);
    setAcceptDrops(true);
    dragRunner = [](QDrag* drag) { return drag->exec(Qt::MoveAction); };
    for (COBPreset* preset : channel->presets)
        m_lstRows.append(new CProfilePresetCtrl(preset, channel, CChannelPixmaps::LoadPicture(preset->picture), false, this));
    Relayout();
}

// A held preset that is in no list has no other owner, so it is deleted here; one found in the
// channel is left to it.
CProfilePresetsWnd::~CProfilePresetsWnd()
{
    if (m_pHeldPreset && !m_pChannel->presets.contains(m_pHeldPreset))
        delete m_pHeldPreset;
}

void CProfilePresetsWnd::Relayout()
{
    for (CProfilePresetCtrl* row : m_lstRows)
        m_pLayout->removeWidget(row);
    // Rows go in from the last index to the first: of three, row 2 takes slot 0 and row 0 takes
    // slot 2.
    for (int i = m_lstRows.size() - 1; i >= 0; i--) {
        m_pLayout->insertWidget(m_lstRows.size() - 1 - i, m_lstRows.at(i));
        m_lstRows.at(i)->show();
    }
}

void CProfilePresetsWnd::ShowRefusal()
{
    QMessageBox box(QMessageBox::Warning, GetOBWord(WORD_ERROR), GetOBWord(WORD_CANNOT_INSERT), QMessageBox::Ok, this);
    RunOBBox(box, {OB_BOX_WARNING, box.windowTitle(), box.text()});
}

// Finds a DMX range for the preset at the given place and enters it with its row; B is the preset
// below, A the one above. A negative W means no width was stored yet, and a neighbour that must
// give way is then halved. A position out of range becomes the end, and the caller sees the
// corrected value. On refusal the result is 0 and the neighbours are unchanged.
int CProfilePresetsWnd::InsertPreset(int& position, COBPreset* preset, CProfilePresetCtrl* row)
{
    for (CProfilePresetCtrl* r : m_lstRows)
        r->SetSelected(false);
    m_lstSelection.clear();
    row->SetSelected(true);
    const bool autoHalf = preset->type == PRESET_HALF_COLOR && preset->effectType == -2;
    QList<COBPreset*>& presets = m_pChannel->presets;
    const int n = presets.size();
    if (position < 0 || position > n)
        position = n;
    const int p = position;
    m_lstSelection.append(p);
    COBPreset* B = p >= 1 ? presets.at(p - 1) : nullptr;
    COBPreset* A = p < n ? presets.at(p) : nullptr;
    const int W = m_nLastWidth;
    int start = 0, end = 0;
    bool refused = false;
    if (!A && !B) {
        start = 0;
        end = W < 0 ? 255 : qMin(W, 255);
    } else if (!A) {
        if (B->dmxEnd == 255) {
            if (B->dmxStart == 255) {
                refused = true;
            } else {
                // B of 100-255 is cut to 100-177 without a stored width, and the new preset gets
                // 178-255. With W = 9 B ends at 245 and the new one gets 246-255.
                B->dmxEnd = Byte(W < 0 ? (B->dmxStart + 255) / 2 : qMax(int(B->dmxStart), 254 - W));
                B->SetDefaultValue();
            }
        }
        if (!refused) {
            start = B->dmxEnd + 1;
            end = W < 0 ? 255 : qMin(255, start + W);
        }
    } else if (!B) {
        if (A->dmxStart == 0) {
            if (A->dmxEnd == 0) {
                refused = true;
            } else {
                // With A at 0-255 and W = 9, A moves to 10-255 and the new preset gets 0-9.
                A->dmxStart = Byte(W < 0 ? A->dmxEnd / 2 : qMin(int(A->dmxEnd), W + 1));
                A->SetDefaultValue();
            }
        }
        if (!refused) {
            start = 0;
            end = A->dmxStart - 1;
        }
    } else if (B->dmxEnd < A->dmxStart - 1) {
        // A gap between the neighbours is filled whole, whatever the stored width.
        start = B->dmxEnd + 1;
        end = A->dmxStart - 1;
    } else if (A->dmxStart == A->dmxEnd) {
        if (B->dmxStart == B->dmxEnd) {
            refused = true;
        } else {
            // B's old end is saved before B shrinks. With B at 0-99 and W = 9, B becomes 0-89 and
            // the new preset takes 90-99.
            end = B->dmxEnd;
            B->dmxEnd = Byte(W < 0 ? (B->dmxStart + B->dmxEnd) / 2 : qMax(int(B->dmxStart), B->dmxEnd - W - 1));
            start = B->dmxEnd + 1;
            B->SetDefaultValue();
        }
    } else {
        // The new preset takes over A's old start, so it is read before A moves: with A at 100-199
        // and W = 9 the new range is 100-109 and A starts at 110.
        start = A->dmxStart;
        A->dmxStart = Byte(W < 0 ? (A->dmxStart + A->dmxEnd) / 2 : qMin(int(A->dmxEnd), A->dmxStart + W + 1));
        end = A->dmxStart - 1;
        A->SetDefaultValue();
    }
    if (refused) {
        row->SetSelected(false);
        ShowRefusal();
        ClearSelection();
        return 0;
    }
    preset->dmxStart = Byte(start);
    preset->dmxEnd = Byte(end);
    // An effect type of -2 takes its halves from the plain colours next to it, the first from
    // below and the second from above; beside another type the given colour stays.
    if (autoHalf) {
        if (B && B->type == PRESET_COLOR)
            preset->colors[0] = B->colors[0];
        if (A && A->type == PRESET_COLOR)
            preset->colors[1] = A->colors[0];
    }
    presets.insert(p, preset);
    m_pChannel->UpdatePresetIndexes();
    m_lstRows.insert(p, row);
    Relayout();
    // A gobo or prism placed after one of its own kind takes over that one's function, and the row
    // is updated to show the overlay.
    if ((preset->type == PRESET_GOBO || preset->type == PRESET_PRISM) && B && B->type == preset->type &&
        B->function > 0) {
        preset->function = B->function;
        row->Update(preset, row->Picture());
    }
    preset->SetDefaultValue();
    // The width is not stored here: a size computed by an insertion must not replace the one set
    // by hand.
    UpdateDmxLevels(preset, false);
    return 1;
}

void CProfilePresetsWnd::InsertDropPreset(int position, obPresetType type, const QString& name, const QString& path,
                                          int param, int c1, int c2, int c3, int c4, const QPixmap& picture)
{
    auto* preset = new COBPreset;
    preset->type = type;
    preset->name = name;
    preset->picture = path;
    // Asked before the insertion, while the new preset is not yet among those the channel looks
    // through.
    if (TakesDefaultFlag(type) && !m_pChannel->GetDefaultPreset())
        preset->defaultPreset = true;
    if (type == PRESET_HALF_COLOR) {
        const int colors[4] = {c1, c2, c3, c4};
        for (int i = 0; i < (param == -2 ? 2 : 4); i++)
            preset->colors[i] = ArgbColor(colors[i]);
    } else if (type == PRESET_COLOR) {
        preset->colors[0] = ArgbColor(c1);
    }
    preset->effectType = param;
    preset->UpdateParams(pEditProfile ? pEditProfile->beamOpening : int(OB_DEFAULT_BEAM_OPENING));
    SetDefaultTarget(preset);
    auto* row = new CProfilePresetCtrl(preset, m_pChannel, picture, m_bDisplay3D, this);
    if (!InsertPreset(position, preset, row)) {
        // A refused preset still belongs to this method. The row is detached before it is hidden,
        // since its preset is already gone.
        delete preset;
        row->Detach();
        row->hide();
        row->deleteLater();
    }
    emit selChanged();
}

// Changes what an existing preset shows but keeps its DMX range, default flag and name; the name
// passed in is not used. An index out of range is ignored.
void CProfilePresetsWnd::UpdateCurrentPreset(int index, obPresetType type, const QString&, const QString& path,
                                             int param, int c1, int c2, int c3, int c4, const QPixmap& picture)
{
    if (index < 0 || index >= m_pChannel->presets.size())
        return;
    COBPreset* preset = m_pChannel->presets.at(index);
    preset->type = type;
    preset->picture = path;
    if (type == PRESET_COLOR) {
        preset->colors[0] = ArgbColor(c1);
    } else if (type == PRESET_HALF_COLOR) {
        const int colors[4] = {c1, c2, c3, c4};
        for (int i = 0; i < 4; i++)
            preset->colors[i] = ArgbColor(colors[i]);
        if (param == -2) {
            const COBPreset* below = index > 0 ? m_pChannel->presets.at(index - 1) : nullptr;
            const COBPreset* above = index + 1 < m_pChannel->presets.size() ? m_pChannel->presets.at(index + 1) : nullptr;
            if (below && below->type == PRESET_COLOR)
                preset->colors[0] = below->colors[0];
            if (above && above->type == PRESET_COLOR)
                preset->colors[1] = above->colors[0];
        }
    }
    preset->effectType = param;
    preset->UpdateParams(OB_DEFAULT_BEAM_OPENING);
    m_lstRows.at(index)->Update(preset, picture);
}

// Puts the held pair back into the list. If the insertion is refused, the pair stays held and
// nothing is lost. If one half is missing, the other is discarded.
void CProfilePresetsWnd::InsertExistingPreset(int position)
{
    if (m_pHeldPreset && m_pHeldRow) {
        if (InsertPreset(position, m_pHeldPreset, m_pHeldRow)) {
            m_pHeldRow->show();
            m_pHeldPreset = nullptr;
            m_pHeldRow = nullptr;
        }
        return;
    }
    delete m_pHeldPreset;
    if (m_pHeldRow)
        m_pHeldRow->deleteLater();
    m_pHeldPreset = nullptr;
    m_pHeldRow = nullptr;
}

// Takes the row and preset at index k out of their lists together, then renumbers the presets. The
// row may be the sender of the signal being handled, so its deletion is deferred.
void CProfilePresetsWnd::DeleteRow(int k)
{
    CProfilePresetCtrl* row = m_lstRows.takeAt(k);
    m_pLayout->removeWidget(row);
    delete m_pChannel->presets.takeAt(k);
    m_pChannel->UpdatePresetIndexes();
    row->Detach();
    row->hide();
    row->deleteLater();
    // The selection names presets by index: the ones above the deleted preset move down.
    m_lstSelection.removeAll(k);
    for (int& i : m_lstSelection)
        if (i > k)
            i--;
}

void CProfilePresetsWnd::DeletePreset(CProfilePresetCtrl* row)
{
    const int k = m_lstRows.indexOf(row);
    if (k < 0)
        return;
    DeleteRow(k);
    emit selChanged();
}

void CProfilePresetsWnd::DeleteSelectedPresets()
{
    // Pointers are collected first, because each deletion shifts the indexes: removing 1 and then
    // 2 by index would hit the old 3. A preset selected twice is no longer found the second time
    // and is skipped.
    QList<COBPreset*> doomed;
    for (int i : m_lstSelection)
        if (i >= 0 && i < m_pChannel->presets.size())
            doomed.append(m_pChannel->presets.at(i));
    for (COBPreset* p : doomed) {
        const int k = m_pChannel->presets.indexOf(p);
        if (k >= 0)
            DeleteRow(k);
    }
    m_lstSelection.clear();
    emit selChanged();
}

void CProfilePresetsWnd::ClearSelection()
{
    m_lstSelection.clear();
    emit selChanged();
    update();
}

void CProfilePresetsWnd::Display3D(bool on)
{
    // Remembered for rows that are dropped in later.
    m_bDisplay3D = on;
    for (CProfilePresetCtrl* row : m_lstRows)
        row->Display3D(on);
}

void CProfilePresetsWnd::UpdateDmxLevels(COBPreset* edited, bool storeWidth)
{
    if (storeWidth && edited)
        m_nLastWidth = edited->dmxEnd - edited->dmxStart;
    for (CProfilePresetCtrl* row : m_lstRows)
        row->UpdateDmxLevels();
}

// Gives a new preset its target unless it has one. The channel's own target comes first and brings
// its parameter limits along; otherwise the first channel of the wanted type in the current mode
// is taken. When no type is looked for, the channel's target is the only source.
void CProfilePresetsWnd::SetDefaultTarget(COBPreset* preset)
{
    obChannelType holder = CHANNEL_UNDEF;
    if (!pEditProfile || preset->target || !TargetKind(preset->type, holder))
        return;
    if (m_pChannel->target) {
        preset->target = m_pChannel->target;
        preset->targetIndex = m_pChannel->target->index;
        preset->paramMin = m_pChannel->paramMin;
        preset->paramMax = m_pChannel->paramMax;
        return;
    }
    const COBMode* mode = pEditProfile->GetCurrentMode();
    if (!mode || holder == CHANNEL_UNDEF)
        return;
    for (COBChannel* c : mode->channels)
        if (c->type == holder) {
            preset->target = c;
            preset->targetIndex = c->index;
            return;
        }
}

// Switching a preset on clears the flag on the other rows, so the rows end with one default.
// SetDefaultPreset blocks the boxes' signals, so this does not call itself again.
void CProfilePresetsWnd::OnDefaultPresetChanged(CProfilePresetCtrl* row, bool on)
{
    row->SetDefaultPreset(on);
    if (!on)
        return;
    for (CProfilePresetCtrl* other : m_lstRows)
        if (other != row)
            other->SetDefaultPreset(false);
}
