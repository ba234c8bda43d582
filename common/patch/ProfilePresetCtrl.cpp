/*
 * Shows one preset of a channel as an editable row and writes each edit straight into the preset.
 * A DMX edit is clamped first, then pushes neighbouring presets aside where they are in the way,
 * and finally asks the parent list to refresh the numbers of all rows. The panels of the 3D
 * display are built when first needed and their signals are told apart by sender. A busy flag,
 * shared by those handlers, keeps a refill of the controls from being taken for an edit. The row
 * does not delete its preset, so it must be detached from its controls once the preset is gone.
 */
#include "patch/ProfilePresetCtrl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

#include "fixtures/OBChannel.h"
#include "frame/OBClock.h"
#include "frame/OBOem.h"
#include "frame/OBTranslate.h"
#include "patch/GoboParamsWnd.h"
#include "patch/PatchSkin.h"
#include "patch/ThreeDParamsWnd.h"
#include "patch/TimeEdit.h"
#include "patch/ProfilePresetsWnd.h"

namespace {

enum { WORD_DEFAULT_PRESET = 84 };

// A DMX field's value: clamped to a byte, a text that is no number counts as 0.
int FieldValue(const QLineEdit* field)
{
    return qBound(0, field->text().toInt(), 255);
}

QLineEdit* DmxField(QWidget* parent, const QValidator* validator)
{
    auto* field = new QLineEdit(parent);
    field->setValidator(validator);
    field->setMaximumWidth(30);
    field->setAlignment(Qt::AlignCenter);
    // Three fields stand in the 60-pixel row: a small font keeps "255" whole.
    QFont small = field->font();
    small.setPixelSize(10);
    field->setFont(small);
    field->setFixedHeight(16);
    field->setTextMargins(0, 0, 0, 0);
    return field;
}

// Outlines and frames: Orbena's skin keeps them in another entry of its colour table.
QColor OutlineColor()
{
    return IsOrbena() ? PatchSkinColor(9, Qt::black) : PatchSkinColor(12, Qt::black);
}

// Returns one of five shared pictures, loaded together and kept until the skin's folder changes.
// The file order must match the OVERLAY_ values, which are used as indexes. Folder and file name
// are joined without a separator, so the folder string has to end with one.
const QPixmap& Overlay(int which)
{
    static const char* const files[] = {"CW.png", "CCW.png", "Rotary.png", "Index.png", "Shake.png"};
    static QString loadedFrom;
    static QPixmap pictures[5];
    const QString folder = pSkinManager ? pSkinManager->m_strChannelsPath : QString();
    if (folder != loadedFrom) {
        loadedFrom = folder;
        for (int i = 0; i < 5; i++)
            pictures[i] = QPixmap(folder + QString::fromLatin1(files[i]));
    }
    return pictures[which];
}

enum { OVERLAY_CW, OVERLAY_CCW, OVERLAY_ROTARY, OVERLAY_INDEX, OVERLAY_SHAKE };
// Values of the preset's function that paintEvent marks with an overlay; other values leave the
// gobo picture bare.
enum { FUNCTION_ROTARY = 1, FUNCTION_INDEX = 2, FUNCTION_SHAKE = 3 };

} // namespace

CProfilePresetCtrl::CProfilePresetCtrl(COBPreset* preset, COBChannel* channel, const QPixmap& picture,
                                       bool display3D, QWidget* parent)
    : QWidget(parent), m_pixmap(picture), m_pPreset(preset), m_pChannel(channel)
{
    // Display3D below may build and fill panels whose handlers check this flag; it stays set until
    // the row is complete.
    m_bBusy = true;
    setFixedHeight(60);
    m_pName = new QLineEdit(preset->name, this);
    m_pName->setFixedHeight(20);
    auto* validator = new QIntValidator(0, 255, this);
    m_pStart = DmxField(this, validator);
    m_pDefault = DmxField(this, validator);
    m_pEnd = DmxField(this, validator);
    m_pDefaultBox = new QCheckBox(GetOBWord(WORD_DEFAULT_PRESET), this);
    m_pDefaultBox->setChecked(preset->defaultPreset);
    m_pDelete = new QToolButton(this);
    m_pDelete->setFixedSize(22, 22);
    m_pDelete->setIcon(QIcon(PatchSkinIcon32(11)));
    UpdateDmxLevels();

    auto* nameRow = new QHBoxLayout;
    nameRow->setContentsMargins(0, 0, 0, 0);
    nameRow->addWidget(m_pName);
    nameRow->addWidget(m_pDelete);
    auto* middle = new QVBoxLayout;
    middle->setContentsMargins(0, 0, 0, 0);
    middle->setSpacing(0);
    middle->addLayout(nameRow);
    middle->addWidget(m_pDefaultBox);
    auto* dmx = new QVBoxLayout;
    dmx->setContentsMargins(0, 0, 0, 0);
    dmx->setSpacing(2);
    // The end stands on top and the start at the bottom, in line with the list, which puts the
    // highest preset first.
    dmx->addWidget(m_pEnd);
    dmx->addWidget(m_pDefault);
    dmx->addWidget(m_pStart);
    m_pLayout = new QHBoxLayout(this);
    m_pLayout->setContentsMargins(4, 4, 4, 4);
    m_pLayout->setSpacing(4);
    // Keeps the left side free for the picture, which is painted and not a widget: with the margin
    // of 4 the free space reaches x = 60, and paintEvent uses 6 to 53.
    m_pLayout->addSpacing(56);
    m_pLayout->addLayout(middle, 1);
    m_pLayout->addLayout(dmx);

    // Connected after the controls were filled, so the initial values do not come back as edits.
    connect(m_pName, &QLineEdit::editingFinished, this, &CProfilePresetCtrl::OnNameChanged);
    connect(m_pStart, &QLineEdit::editingFinished, this, &CProfilePresetCtrl::OnStartChanged);
    connect(m_pDefault, &QLineEdit::editingFinished, this, &CProfilePresetCtrl::OnDefaultChanged);
    connect(m_pEnd, &QLineEdit::editingFinished, this, &CProfilePresetCtrl::OnEndChanged);
    connect(m_pDefaultBox, &QCheckBox::stateChanged, this, &CProfilePresetCtrl::OnDefaultPresetChanged);
    // The button acts on the press, not on the release, which is why OnPresetDelete needs its time
    // guard.
    connect(m_pDelete, &QToolButton::pressed, this, &CProfilePresetCtrl::OnPresetDelete);

    m_createdMs = OBClock().NowMs();
    Display3D(display3D);
    m_bBusy = false;
}

// Must be called before the row is hidden when its preset has been deleted: hiding a focused field
// takes its focus, and the resulting editingFinished would write through the dead pointer.
void CProfilePresetCtrl::Detach()
{
    for (QObject* control : std::initializer_list<QObject*>{m_pName, m_pStart, m_pDefault, m_pEnd, m_pDefaultBox,
                                                            m_pDelete})
        control->disconnect(this);
}

// Gives null when the direct parent is not a preset list; callers check for that and then act on
// this row alone or not at all.
CProfilePresetsWnd* CProfilePresetCtrl::List() const
{
    return qobject_cast<CProfilePresetsWnd*>(parentWidget());
}

// Looks the preset up by pointer at each call, because insertions and deletions shift the indexes.
// A preset that is not in the channel gives -1, and the range edits then do nothing.
int CProfilePresetCtrl::IndexInChannel() const
{
    return m_pChannel->presets.indexOf(m_pPreset);
}

void CProfilePresetCtrl::SetSelected(bool on)
{
    if (m_bSelected != on) {
        m_bSelected = on;
        update();
    }
}

// Changes the preset and picture shown. The name, the DMX fields and the default box keep their
// contents; UpdateDmxLevels refreshes the numbers.
void CProfilePresetCtrl::Update(COBPreset* preset, const QPixmap& picture)
{
    m_bBusy = true;
    m_pPreset = preset;
    m_pixmap = picture;
    Display3D(m_bDisplay3D);
    update();
    m_bBusy = false;
}

// Setting text from code does not emit editingFinished, so a refresh cannot start another range
// edit.
void CProfilePresetCtrl::UpdateDmxLevels()
{
    m_pStart->setText(QStringLiteral("%1").arg(m_pPreset->dmxStart));
    m_pDefault->setText(QStringLiteral("%1").arg(m_pPreset->dmxDefault));
    m_pEnd->setText(QStringLiteral("%1").arg(m_pPreset->dmxEnd));
}

void CProfilePresetCtrl::SetDefaultPreset(bool on)
{
    m_pPreset->defaultPreset = on;
    // Without the blocker the box would call OnDefaultPresetChanged, which goes through the list
    // and back to this method.
    const QSignalBlocker block(m_pDefaultBox);
    m_pDefaultBox->setChecked(on);
}

// Picks the panel that suits the preset's type: gobos and prisms get the gobo panel, listed types
// the 3D panel, others none. As the two conditions exclude each other, both panels are never shown
// together. A panel no longer needed is hidden and kept, so its connections are made once.
void CProfilePresetCtrl::Display3D(bool on)
{
    m_bDisplay3D = on;
    const int t = m_pPreset->type;
    const bool gobo = t == PRESET_GOBO || t == PRESET_PRISM;
    static const QList<int> withParams = {3, 4, 6, 8, 9, 10, 11, 12, 14, 15, 21, 22, 24, 26, 28, 29, 32, 33,
                                          36, 37, 39, 40, 45, 46, 47, 48, 49, 50, 51, 55, 56};
    const bool params = on && !gobo && withParams.contains(t);
    if (params && !m_p3DParams) {
        m_p3DParams = new C3DParamsWnd(m_pPreset, this);
        // Plain member slots, as for every control of the row: GCC 12 under the sanitizers
        // read a capturing lambda's `this` from a dead frame here.
        for (QComboBox* combo : {m_p3DParams->TargetCombo(), m_p3DParams->MinCombo(), m_p3DParams->MaxCombo()})
            connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                    &CProfilePresetCtrl::On3DComboChanged);
        for (CTimeEdit* time : {m_p3DParams->MinTime(), m_p3DParams->MaxTime()})
            connect(time, &CTimeEdit::timeChanged, this, &CProfilePresetCtrl::On3DTimeChanged);
        m_pLayout->addWidget(m_p3DParams);
    }
    if (on && gobo && !m_pGoboParams) {
        m_pGoboParams = new CGoboParamsWnd(m_pPreset, this);
        // Plain member slots: GCC 12 under the sanitizers read a capturing lambda's `this`
        // from a dead frame here, so these boxes take no closure at all.
        for (QCheckBox* box : {m_pGoboParams->Rotary(), m_pGoboParams->Index(), m_pGoboParams->Shake(),
                               m_pGoboParams->CW(), m_pGoboParams->CCW()})
            connect(box, &QCheckBox::stateChanged, this, &CProfilePresetCtrl::OnGoboBoxChanged);
        for (QComboBox* combo : {m_pGoboParams->MinCombo(), m_pGoboParams->MaxCombo()})
            connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                    &CProfilePresetCtrl::OnGoboComboChanged);
        m_pLayout->addWidget(m_pGoboParams);
    }
    if (m_p3DParams) {
        m_p3DParams->setVisible(params);
        if (params) {
            // Refilling the combo boxes emits their change signals; the flag makes the handlers
            // return before they write to the preset.
            m_bBusy = true;
            m_p3DParams->UpdateParams(m_pPreset);
            m_bBusy = false;
        }
    }
    if (m_pGoboParams)
        m_pGoboParams->setVisible(on && gobo);
}

// Serves five boxes with one slot: the sender selects the panel method, and an unknown sender is
// ignored.
void CProfilePresetCtrl::OnGoboBoxChanged(int state)
{
    if (m_bBusy || !m_pGoboParams)
        return;
    CGoboParamsWnd* panel = m_pGoboParams;
    const QObject* box = sender();
    void (CGoboParamsWnd::*write)(COBPreset*, int) = nullptr;
    if (box == panel->Rotary())
        write = &CGoboParamsWnd::OnGoboRotaryChanged;
    else if (box == panel->Index())
        write = &CGoboParamsWnd::OnGoboIndexChanged;
    else if (box == panel->Shake())
        write = &CGoboParamsWnd::OnGoboShakeChanged;
    else if (box == panel->CW())
        write = &CGoboParamsWnd::OnCheckGoboCW;
    else if (box == panel->CCW())
        write = &CGoboParamsWnd::OnCheckGoboCCW;
    if (!write)
        return;
    // The write may switch other boxes of the panel; their signals arrive here while the flag is
    // set and are dropped.
    m_bBusy = true;
    (panel->*write)(m_pPreset, state);
    m_bBusy = false;
    // The overlay that paintEvent draws depends on the function and rotation, so the picture is
    // repainted.
    update();
}

// Every write waits while the row itself refills: a refill never changes the preset.
void CProfilePresetCtrl::OnGoboComboChanged(int entry)
{
    if (m_bBusy || !m_pGoboParams)
        return;
    const QObject* combo = sender();
    if (combo == m_pGoboParams->MinCombo())
        CGoboParamsWnd::OnGoboParamMinChanged(m_pPreset, entry);
    else if (combo == m_pGoboParams->MaxCombo())
        CGoboParamsWnd::OnGoboParamMaxChanged(m_pPreset, entry);
}

void CProfilePresetCtrl::On3DComboChanged(int entry)
{
    if (m_bBusy || !m_p3DParams)
        return;
    const QObject* combo = sender();
    if (combo == m_p3DParams->TargetCombo())
        m_p3DParams->On3DTargetChanged(m_pPreset, entry);
    else if (combo == m_p3DParams->MinCombo())
        C3DParamsWnd::On3DParamMinChanged(m_pPreset, entry);
    else if (combo == m_p3DParams->MaxCombo())
        C3DParamsWnd::On3DParamMaxChanged(m_pPreset, entry);
}

void CProfilePresetCtrl::On3DTimeChanged(const QTime& time)
{
    if (m_bBusy || !m_p3DParams)
        return;
    const QObject* edit = sender();
    if (edit == m_p3DParams->MinTime())
        C3DParamsWnd::On3DSpeedMinChanged(m_pPreset, time);
    else if (edit == m_p3DParams->MaxTime())
        C3DParamsWnd::On3DSpeedMaxChanged(m_pPreset, time);
}

// Ignores a press that comes too soon after the row was made: at 499 ms it is dropped, at 500 ms
// it counts. The list removes the row with deleteLater, so the row still exists when this slot
// returns.
void CProfilePresetCtrl::OnPresetDelete()
{
    if (OBClock().NowMs() - m_createdMs < PRESS_GUARD_MS)
        return;
    if (CProfilePresetsWnd* list = List())
        list->DeletePreset(this);
}

void CProfilePresetCtrl::OnNameChanged()
{
    m_pPreset->name = m_pName->text();
}

// Last step of a start or end edit. The list refreshes all rows, since neighbours may have moved
// too, and remembers the edited width for the next insertion. A row without a list refreshes just
// itself.
void CProfilePresetCtrl::AfterRangeEdit()
{
    m_pPreset->SetDefaultValue();
    if (CProfilePresetsWnd* list = List())
        list->UpdateDmxLevels(m_pPreset, true);
    else
        UpdateDmxLevels();
}

// Clamps the typed start to the preset's own end and to the room needed below, then moves the
// lower neighbours if they are in the way.
void CProfilePresetCtrl::OnStartChanged()
{
    const int k = IndexInChannel();
    if (k < 0)
        return;
    int start = qMin(FieldValue(m_pStart), int(m_pPreset->dmxEnd));
    if (k > 0) {
        // Each of the k presets below needs at least one value. With k = 2 a typed 0 becomes 2,
        // which leaves 0 and 1 for them.
        start = qMax(start, k);
        // Stored before the push, because UpdatePreviousPresets reads the new start from the
        // preset itself.
        m_pPreset->dmxStart = static_cast<unsigned char>(start);
        if (start < m_pChannel->presets.at(k - 1)->dmxEnd)
            UpdatePreviousPresets(k);
    }
    m_pPreset->dmxStart = static_cast<unsigned char>(start);
    AfterRangeEdit();
}

// Counterpart of OnStartChanged towards higher values: the end cannot go below the preset's own
// start, and the presets above keep their room.
void CProfilePresetCtrl::OnEndChanged()
{
    const int k = IndexInChannel();
    if (k < 0)
        return;
    const int n = m_pChannel->presets.size();
    int end = qMax(FieldValue(m_pEnd), int(m_pPreset->dmxStart));
    if (k < n - 1) {
        // With n = 4 and k = 1 two presets lie above, so the end is at most 253 and they can still
        // have 254 and 255.
        end = qMin(end, 255 - (n - 1 - k));
        m_pPreset->dmxEnd = static_cast<unsigned char>(end);
        if (end > m_pChannel->presets.at(k + 1)->dmxStart)
            UpdateNextPresets(k);
    }
    m_pPreset->dmxEnd = static_cast<unsigned char>(end);
    AfterRangeEdit();
}

// Walks down from preset k, ending each lower preset just before the one above it. The walk stops
// at the first that still has a valid range; one that does not shrinks to a single value and
// pushes the next. With 0-9, 10-19 and 20-29, a start of 5 on the last gives 0-3, 4-4 and 5-29.
void CProfilePresetCtrl::UpdatePreviousPresets(int k)
{
    const QList<COBPreset*>& presets = m_pChannel->presets;
    for (int j = k; j >= 1; j--) {
        COBPreset* p = presets.at(j - 1);
        const int end = presets.at(j)->dmxStart - 1;
        if (end != p->dmxEnd) {
            p->dmxEnd = static_cast<unsigned char>(qMax(end, 0));
            p->SetDefaultValue();
        }
        if (p->dmxStart <= p->dmxEnd)
            return;
        p->dmxStart = p->dmxEnd;
        p->dmxDefault = p->dmxEnd;
    }
}

// Walks up in the same way, starting each higher preset just after the one below it. With 0-9,
// 10-19 and 20-29, an end of 25 on the first gives 0-25, 26-26 and 27-29.
void CProfilePresetCtrl::UpdateNextPresets(int k)
{
    const QList<COBPreset*>& presets = m_pChannel->presets;
    for (int j = k; j <= presets.size() - 2; j++) {
        COBPreset* p = presets.at(j + 1);
        const int start = presets.at(j)->dmxEnd + 1;
        if (start != p->dmxStart) {
            p->dmxStart = static_cast<unsigned char>(qMin(start, 255));
            p->SetDefaultValue();
        }
        if (p->dmxEnd >= p->dmxStart)
            return;
        // The pushed start has passed the end, so the preset keeps one value, which is also its
        // default.
        p->dmxEnd = p->dmxStart;
        p->dmxDefault = p->dmxStart;
    }
}

void CProfilePresetCtrl::OnDefaultChanged()
{
    // The default stays inside the preset's range and does not move it: with 10-19 a typed 50
    // becomes 19, and the field is rewritten to show that.
    const int value = qBound(int(m_pPreset->dmxStart), FieldValue(m_pDefault), int(m_pPreset->dmxEnd));
    m_pPreset->dmxDefault = static_cast<unsigned char>(value);
    m_pDefault->setText(QStringLiteral("%1").arg(value));
}

void CProfilePresetCtrl::OnDefaultPresetChanged(int state)
{
    const bool on = state == Qt::Checked;
    m_pPreset->defaultPreset = on;
    // Switching on goes through the list, which clears the flag on the other rows. Switching off
    // concerns this preset alone, so a channel may have no default preset.
    if (on)
        if (CProfilePresetsWnd* list = List())
            list->OnDefaultPresetChanged(this, true);
}

void CProfilePresetCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), PatchSkinColor(m_bSelected ? 7 : 6, m_bSelected ? QColor(200, 210, 230) : QColor(235, 235, 235)));
    const QColor outline = OutlineColor();
    const QRect square(6, (height() - 48) / 2, 48, 48);
    // One pixel smaller than the square, because a one-pixel outline reaches one pixel past the
    // rectangle it is given.
    const QRect circle(square.topLeft(), square.bottomRight() - QPoint(1, 1));
    const QColor* colors = m_pPreset->colors;
    switch (m_pPreset->type) {
    case PRESET_COLOR:
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(outline);
        painter.setBrush(colors[0]);
        painter.drawEllipse(circle);
        // The colour types are drawn from the preset's colours without a pixmap, and return before
        // the frame around the row is drawn.
        return;
    case PRESET_HALF_COLOR:
        switch (m_pPreset->effectType) {
        case -2:
        case 2:
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(outline);
            painter.setBrush(colors[0]);
            // Angles count in sixteenths of a degree, counter-clockwise from three o'clock, so
            // this chord is the left half and the next one the right half.
            painter.drawChord(circle, 90 * 16, 180 * 16);
            painter.setBrush(colors[1]);
            painter.drawChord(circle, 270 * 16, 180 * 16);
            break;
        case 1:
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(outline);
            painter.setBrush(colors[0]);
            painter.drawEllipse(circle);
            break;
        case 3:
            for (int i = 0; i < 3; i++)
                painter.fillRect(QRect(square.left() + 16 * i, square.top(), 16, 48), colors[i]);
            painter.setPen(outline);
            painter.drawRect(circle);
            break;
        case 4:
            // The first two colours fill whole columns and the next two then cover the lower
            // halves, which leaves colours 0 and 1 on top and 2 and 3 below.
            painter.fillRect(QRect(square.left(), square.top(), 24, 48), colors[0]);
            painter.fillRect(QRect(square.left() + 24, square.top(), 24, 48), colors[1]);
            painter.fillRect(QRect(square.left(), square.top() + 24, 24, 24), colors[2]);
            painter.fillRect(QRect(square.left() + 24, square.top() + 24, 24, 24), colors[3]);
            painter.setPen(outline);
            painter.drawRect(circle);
            break;
        default:
            break;
        }
        return;
    case PRESET_GOBO:
    case PRESET_PRISM:
        painter.drawPixmap(square, m_pixmap);
        switch (m_pPreset->function) {
        case FUNCTION_INDEX: painter.drawPixmap(square, Overlay(OVERLAY_INDEX)); break;
        case FUNCTION_SHAKE: painter.drawPixmap(square, Overlay(OVERLAY_SHAKE)); break;
        case FUNCTION_ROTARY:
            painter.drawPixmap(square, Overlay(m_pPreset->rotationEffect == 0   ? OVERLAY_CW
                                               : m_pPreset->rotationEffect == 1 ? OVERLAY_CCW
                                                                                : OVERLAY_ROTARY));
            break;
        default: break;
        }
        break;
    default:
        painter.drawPixmap(square, m_pixmap);
        break;
    }
    painter.setPen(outline);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(QPoint(0, 0), QPoint(width() - 2, height() - 2)));
}
