/*
 * Shows and edits a preset's function, direction and range. The widget keeps no preset: the caller
 * passes one to each call. UpdateParams carries the preset to the controls and the slots carry a
 * control's change to the preset. A change of function comes back through UpdateParams, because
 * labels, combo entries and enabled boxes all depend on it, while a change of direction only flips
 * the opposite box.
 */
#include "patch/GoboParamsWnd.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>

#include "fixtures/OBPreset.h"
#include "patch/PresetValueLists.h"

namespace {

enum { FUNCTION_NONE, FUNCTION_ROTARY, FUNCTION_INDEX, FUNCTION_SHAKE };

}  // namespace

CGoboParamsWnd::CGoboParamsWnd(COBPreset* preset, QWidget* parent)
    : QWidget(parent)
    , m_pMinLabel(new QLabel(QStringLiteral("Min :")))
    , m_pMaxLabel(new QLabel(QStringLiteral("Max :")))
    , m_pRotary(new QCheckBox(QStringLiteral("Rotary")))
    , m_pIndex(new QCheckBox(QStringLiteral("Index")))
    , m_pShake(new QCheckBox(QStringLiteral("Shake")))
    , m_pCW(new QCheckBox(QStringLiteral("CW")))
    , m_pCCW(new QCheckBox(QStringLiteral("CCW")))
    , m_pMinCombo(new QComboBox)
    , m_pMaxCombo(new QComboBox)
{
    for (QLabel* l : {m_pMinLabel, m_pMaxLabel})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(2);
    grid->addWidget(m_pMaxLabel, 0, 0);
    grid->addWidget(m_pMaxCombo, 0, 1);
    grid->addWidget(m_pIndex, 0, 2);
    grid->addWidget(m_pCW, 1, 0);
    grid->addWidget(m_pCCW, 1, 1);
    grid->addWidget(m_pRotary, 1, 2);
    grid->addWidget(m_pMinLabel, 2, 0);
    grid->addWidget(m_pMinCombo, 2, 1);
    grid->addWidget(m_pShake, 2, 2);
    // Without a preset the combos stay empty until UpdateParams is called.
    if (preset)
        UpdateParams(preset);
    // 180 pixels, wider only where the words of a language or font would be cut.
    setFixedWidth(std::max(180, layout()->sizeHint().width()));
}

void CGoboParamsWnd::UpdateParams(COBPreset* p)
{
    // Blocked to the end of the method. Filling an empty combo makes entry 0 current, and the
    // row's slots would write that into the preset before its own values are shown.
    const QSignalBlocker b1(m_pRotary), b2(m_pIndex), b3(m_pShake), b4(m_pCW), b5(m_pCCW), b6(m_pMinCombo),
        b7(m_pMaxCombo);
    // Shaking is offered for gobos only, not for prisms.
    m_pShake->setEnabled(p->type == PRESET_GOBO);
    m_pMinCombo->clear();
    m_pMaxCombo->clear();
    m_pRotary->setChecked(p->function == FUNCTION_ROTARY);
    m_pIndex->setChecked(p->function == FUNCTION_INDEX);
    m_pShake->setChecked(p->function == FUNCTION_SHAKE);
    QStringList entries;
    QString label = QStringLiteral("Freq :");
    int divisor = 1;
    switch (p->function) {
    case FUNCTION_ROTARY:
        entries = TenthsOfHertz(50);
        break;
    case FUNCTION_INDEX:
        entries = Degrees(720, 10);
        label = QStringLiteral("Angle :");
        // Angles are stored in degrees but listed in steps of 10, so 90 is entry 9. The frequency
        // lists use the stored value itself as the entry.
        divisor = 10;
        break;
    case FUNCTION_SHAKE:
        entries = TenthsOfHertz(100);
        break;
    default:
        label = QStringLiteral("... :");
        break;
    }
    m_pMinLabel->setText(label);
    m_pMaxLabel->setText(label);
    const bool lists = !entries.isEmpty();
    m_pMinCombo->addItems(entries);
    m_pMaxCombo->addItems(entries);
    m_pMinCombo->setEnabled(lists);
    m_pMaxCombo->setEnabled(lists);
    if (lists) {
        // A negative value or one past the list gives -1, which leaves the combo without a choice
        // and the preset untouched.
        auto entry = [&entries, divisor](int v) { return v >= 0 && v / divisor < entries.size() ? v / divisor : -1; };
        m_pMinCombo->setCurrentIndex(entry(p->paramMin));
        m_pMaxCombo->setCurrentIndex(entry(p->paramMax));
    }
    // Only rotary and index have a direction; otherwise both boxes are unticked and disabled,
    // though rotationEffect keeps its value.
    const bool turns = p->function == FUNCTION_ROTARY || p->function == FUNCTION_INDEX;
    m_pCW->setChecked(turns && p->rotationEffect == 0);
    m_pCCW->setChecked(turns && p->rotationEffect != 0);
    m_pCW->setEnabled(turns);
    m_pCCW->setEnabled(turns);
}

// The function is a single field, so ticking one box replaces the former function and unticking it
// leaves none. UpdateParams then clears the other boxes without signals.
void CGoboParamsWnd::SetFunction(COBPreset* p, int function, int state)
{
    p->function = state == Qt::Checked ? function : FUNCTION_NONE;
    UpdateParams(p);
}

void CGoboParamsWnd::OnGoboRotaryChanged(COBPreset* p, int state)
{
    SetFunction(p, FUNCTION_ROTARY, state);
}

void CGoboParamsWnd::OnGoboIndexChanged(COBPreset* p, int state)
{
    SetFunction(p, FUNCTION_INDEX, state);
}

void CGoboParamsWnd::OnGoboShakeChanged(COBPreset* p, int state)
{
    SetFunction(p, FUNCTION_SHAKE, state);
}

// 0 is clockwise and 1 counter-clockwise. Unticking one box ticks the other, so a direction is
// always set; the blocker stops the other box's slot from running in answer.
void CGoboParamsWnd::OnCheckGoboCW(COBPreset* p, int state)
{
    p->rotationEffect = state == Qt::Checked ? 0 : 1;
    const QSignalBlocker block(m_pCCW);
    m_pCCW->setChecked(state != Qt::Checked);
}

void CGoboParamsWnd::OnCheckGoboCCW(COBPreset* p, int state)
{
    p->rotationEffect = state == Qt::Checked ? 1 : 0;
    const QSignalBlocker block(m_pCW);
    m_pCW->setChecked(state != Qt::Checked);
}

// Reverses the division in UpdateParams: entry 9 is stored as 90 for an index and as 9 for a
// frequency. A combo reports -1 when it has no current entry, which must not be stored.
void CGoboParamsWnd::OnGoboParamMinChanged(COBPreset* p, int entry)
{
    if (entry < 0 || p->function == FUNCTION_NONE)
        return;
    p->paramMin = p->function == FUNCTION_INDEX ? 10 * entry : entry;
}

void CGoboParamsWnd::OnGoboParamMaxChanged(COBPreset* p, int entry)
{
    if (entry < 0 || p->function == FUNCTION_NONE)
        return;
    p->paramMax = p->function == FUNCTION_INDEX ? 10 * entry : entry;
}
