#include "widgets/CompactTimeEdit.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "frame/OBOem.h"
#include "widgets/FocusSpinBox.h"
#include "widgets/SkinManager.h"

namespace {

QString Suffix(int unit)
{
    switch (unit) {
    case 3600000: return QStringLiteral(" h");
    case 60000: return QStringLiteral(" m");
    case 1000: return QStringLiteral(" s");
    default: return QString();
    }
}

QPushButton* StepButton(int icon, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setFixedSize(16, 16);
    button->setIconSize(QSize(16, 16));
    button->setFlat(true);
    // Taking the focus would finish the entry in the box and report the time twice.
    button->setFocusPolicy(Qt::NoFocus);
    if (pSkinManager)
        button->setIcon(QIcon(pSkinManager->m_listIcons16.value(icon)));
    return button;
}

} // namespace

CCompactTimeEdit::CCompactTimeEdit(const QList<int>& units, int firstMax, int maxTime, QWidget* parent)
    : QWidget(parent), m_iMaxTime(maxTime), m_units(units)
{
    m_units.append(1);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* boxes = new QHBoxLayout;
    boxes->setContentsMargins(0, 0, 0, 0);
    boxes->setSpacing(0);
    for (int i = 0; i < m_units.size(); i++) {
        auto* box = new CFocusSpinBox(this);
        const bool ms = i == m_units.size() - 1;
        box->setRange(0, ms ? 960 : i == 0 ? firstMax : m_units.at(i - 1) / m_units.at(i) - 1);
        box->setSingleStep(ms ? 40 : 1);
        box->setSuffix(Suffix(m_units.at(i)));
        box->setWrapping(true);
        box->setButtonSymbols(QAbstractSpinBox::NoButtons);
        box->setFixedHeight(18);
        boxes->addWidget(box);
        m_boxes.append(box);
        connect(box, &QAbstractSpinBox::editingFinished, this,
                ms ? &CCompactTimeEdit::OnEditMsFinished : &CCompactTimeEdit::OnEditTimeFinished);
        connect(box, &CFocusSpinBox::focusChanged, this, &CCompactTimeEdit::OnFocusChanged);
    }
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    // The arrows of the 16-pixel sheet: Orbena numbers its sheet its own way (its 40 and 41
    // are the button marks).
    const bool orbena = IsOrbena();
    m_pUp = StepButton(orbena ? 20 : 40, this);
    m_pDown = StepButton(orbena ? 21 : 41, this);
    buttons->addSpacing(6);
    buttons->addWidget(m_pUp);
    buttons->addSpacing(12);
    buttons->addWidget(m_pDown);
    layout->addLayout(boxes);
    layout->addLayout(buttons);
    connect(m_pUp, &QPushButton::pressed, this, &CCompactTimeEdit::OnTimeUp);
    connect(m_pDown, &QPushButton::pressed, this, &CCompactTimeEdit::OnTimeDown);

    m_iFocus = MsIndex() - 1;  // seconds
    for (int i = 0; i < m_boxes.size(); i++)
        m_boxes[i]->SetFocusColor(i == FieldBox(m_iFocus));
}

CCompactTimeEdit::~CCompactTimeEdit()
{
    // A box that still has the focus finishes its entry while the widget base hides it,
    // after this editor's members are gone: it must not reach the editor any more.
    for (CFocusSpinBox* box : m_boxes)
        box->disconnect(this);
}

int CCompactTimeEdit::time() const
{
    int t = 0;
    for (int i = 0; i < m_boxes.size(); i++)
        t += m_boxes[i]->value() * m_units[i];
    return t;
}

QTime CCompactTimeEdit::qtime() const
{
    const int t = time();
    return QTime(t / 3600000, t / 60000 % 60, t / 1000 % 60, t % 1000);
}

void CCompactTimeEdit::setTime(int ms)
{
    m_bLocked = true;
    // The first box takes all that its unit holds; the others what is left below the
    // unit above them. The milliseconds box shows the rest as it is.
    for (int i = 0; i < m_boxes.size(); i++) {
        int v = ms / m_units[i];
        if (i > 0)
            v %= m_units[i - 1] / m_units[i];
        m_boxes[i]->setValue(v);
    }
    m_bLocked = false;
}

void CCompactTimeEdit::setTime(const QTime& t)
{
    // Hours count only where there is an hours box; the others start from the minutes.
    int ms = t.minute() * 60000 + t.second() * 1000 + t.msec();
    if (m_units.first() == 3600000)
        ms += t.hour() * 3600000;
    setTime(ms);
}

void CCompactTimeEdit::setRange(int min, int max)
{
    m_iMinTime = min;
    m_iMaxTime = max;
}

void CCompactTimeEdit::Deselect()
{
    for (CFocusSpinBox* box : m_boxes)
        box->Deselect();
}

void CCompactTimeEdit::UpdateFocus(int field)
{
    if (field == m_iFocus)
        return;
    m_iFocus = field;
    for (int i = 0; i < m_boxes.size(); i++)
        m_boxes[i]->SetFocusColor(i == FieldBox(field));
}

void CCompactTimeEdit::OnFocusChanged()
{
    auto* box = qobject_cast<CFocusSpinBox*>(sender());
    // Only a click chooses the stepped field: tabbing through the boxes leaves it alone.
    if (!box || !box->underMouse())
        return;
    Deselect();
    const int index = m_boxes.indexOf(box);
    UpdateFocus(index == MsIndex() ? -1 : index);
}

void CCompactTimeEdit::Finish(int t)
{
    if (t < m_iMinTime) {
        setTime(m_iMinTime);
        emit timeChanged(m_iMinTime);
    } else if (t > m_iMaxTime) {
        setTime(m_iMaxTime);
        emit timeChanged(m_iMaxTime);
    } else {
        emit timeChanged(t);
    }
}

void CCompactTimeEdit::OnEditTimeFinished()
{
    if (m_bLocked)
        return;
    Finish(time());
}

void CCompactTimeEdit::OnEditMsFinished()
{
    if (m_bLocked)
        return;
    CFocusSpinBox* ms = m_boxes.at(MsIndex());
    m_bLocked = true;
    ms->setValue(ms->value() / 40 * 40);
    m_bLocked = false;
    Finish(time());
}

void CCompactTimeEdit::Step(int index, bool up)
{
    for (; index >= 0; index--) {
        CFocusSpinBox* box = m_boxes[index];
        const int v = box->value() + (up ? box->singleStep() : -box->singleStep());
        if (v > box->maximum()) {
            box->setValue(box->minimum());
        } else if (v < box->minimum()) {
            box->setValue(box->maximum());
        } else {
            box->setValue(v);
            return;
        }
    }
}

void CCompactTimeEdit::OnTimeUp()
{
    m_bLocked = true;
    const int old = time();
    Step(FieldBox(m_iFocus), true);
    m_bLocked = false;
    const int now = time();
    int result = now;
    if (now < old) {
        // The largest box wrapped: a step never turns a long time into a short one.
        setTime(old);
        result = old;
    } else if (now > m_iMaxTime) {
        setTime(m_iMaxTime);
        result = m_iMaxTime;
    }
    Deselect();
    emit timeChanged(result);
}

void CCompactTimeEdit::OnTimeDown()
{
    m_bLocked = true;
    const int old = time();
    Step(FieldBox(m_iFocus), false);
    m_bLocked = false;
    const int now = time();
    int result = now;
    if (now > old) {
        setTime(old);
        result = old;
    } else if (now < m_iMinTime) {
        setTime(m_iMinTime);
        result = m_iMinTime;
    }
    Deselect();
    emit timeChanged(result);
}
