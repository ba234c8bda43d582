/*
 * Joins the time scale, the date boxes and one line per area into a calendar and keeps them on the
 * same date. The scale holds the shown date and view: an edit in a box goes to the scale, and a
 * change in the scale comes back into the boxes. The m_updating flag marks box changes made by the
 * code, and the edit handlers return at once while it is set. After a change of date or zoom the
 * area lines repaint, as they take their range from the scale.
 */
#include "standalone/SaTimeLine.h"

#include <QDate>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

#include "frame/OBClock.h"
#include "standalone/SaPictures.h"
#include "standalone/SaTimeLineCtrl.h"
#include "standalone/SaTimeScaleCtrl.h"

namespace {

QPushButton* ZoomButton(eSaSkinRole icon, QWidget* parent)
{
    auto* button = new QPushButton(SaIcon(icon), QString(), parent);
    button->setFixedSize(77, 34);
    button->setIconSize(QSize(24, 24));
    return button;
}

// Sets a spin box without its handlers hearing it.
class CUpdating
{
public:
    // Keeps the flag's earlier value, so that a guard inside another one does not lift the outer
    // one when it ends.
    explicit CUpdating(bool& flag) : m_flag(flag), m_old(flag) { flag = true; }
    ~CUpdating() { m_flag = m_old; }
    CUpdating(const CUpdating&) = delete;
    CUpdating& operator=(const CUpdating&) = delete;

private:
    bool& m_flag;
    bool m_old;
};

} // namespace

CSaTimeLine::CSaTimeLine(int areas, QWidget* parent) : QWidget(parent)
{
    setMaximumHeight(200);
    const QDate today = OBClock().CurrentDateTime().date();
    scale = new CSaTimeScaleCtrl(this);
    zoomOut = ZoomButton(SA_ICON32_ZOOM_OUT, this);
    zoomIn = ZoomButton(SA_ICON32_ZOOM_IN, this);
    m_dateGroup = new QGroupBox(this);
    daySpin = new QSpinBox(m_dateGroup);
    monthSpin = new QSpinBox(m_dateGroup);
    yearSpin = new QSpinBox(m_dateGroup);
    // The ranges come before the values: a spin box starts with 0 to 99 and would clamp a year
    // such as 2024.
    daySpin->setRange(1, today.daysInMonth());
    monthSpin->setRange(1, 12);
    yearSpin->setRange(2010, 2025);
    daySpin->setValue(today.day());
    monthSpin->setValue(today.month());
    yearSpin->setValue(today.year());
    // Two digits and the arrows need 46 pixels at the desktop's font (at 42 they were cut):
    // the three fill the group's 160 pixels from edge to edge, and all grow with a larger font.
    // Beside its digits a spin box takes about 20 pixels for its arrows and frame.
    const QFontMetrics digits(daySpin->font());
    const int arrows = 20;
    daySpin->setFixedWidth(qMax(46, arrows + digits.horizontalAdvance(QStringLiteral("00")) + 6));
    monthSpin->setFixedWidth(qMax(46, arrows + digits.horizontalAdvance(QStringLiteral("00")) + 6));
    yearSpin->setFixedWidth(qMax(68, arrows + digits.horizontalAdvance(QStringLiteral("0000")) + 6));
    m_dateGroup->setFixedWidth(qMax(160, daySpin->width() + monthSpin->width() + yearSpin->width()));
    dateLabel = new QLabel(m_dateGroup);
    dateLabel->setAlignment(Qt::AlignCenter);
    // A long month name takes a second line rather than losing its ends.
    dateLabel->setWordWrap(true);

    auto* spins = new QHBoxLayout;
    spins->setSpacing(0);
    spins->addWidget(daySpin);
    spins->addWidget(monthSpin);
    spins->addWidget(yearSpin);
    auto* group = new QVBoxLayout(m_dateGroup);
    group->setContentsMargins(0, 6, 0, 4);
    group->addLayout(spins);
    group->addWidget(dateLabel);

    auto* zooms = new QHBoxLayout;
    zooms->setSpacing(6);
    zooms->addWidget(zoomOut);
    zooms->addWidget(zoomIn);
    auto* left = new QVBoxLayout;
    left->setContentsMargins(4, 4, 4, 4);
    left->addLayout(zooms);
    left->addWidget(m_dateGroup);
    left->addStretch();

    m_linesLayout = new QVBoxLayout;
    m_linesLayout->setSpacing(0);
    m_linesLayout->addWidget(scale);
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(1, 1, 1, 1);
    outer->setSpacing(2);
    outer->addLayout(left);
    outer->addLayout(m_linesLayout, 1);

    // The state UpdateZoom gives the year view: no zooming out, and only the year open to editing.
    zoomOut->setEnabled(false);
    daySpin->setEnabled(false);
    monthSpin->setEnabled(false);

    // Connected after the starting values are set, so that those reach no handler.
    connect(zoomIn, &QPushButton::clicked, this, &CSaTimeLine::OnZoomIn);
    connect(zoomOut, &QPushButton::clicked, this, &CSaTimeLine::OnZoomOut);
    connect(scale, &CSaTimeScaleCtrl::dateChanged, this, &CSaTimeLine::OnDateChanged);
    using Value = void (QSpinBox::*)(int);
    // The cast picks the int signal where QSpinBox overloads valueChanged.
    connect(daySpin, static_cast<Value>(&QSpinBox::valueChanged), this, &CSaTimeLine::OnEditDayChanged);
    connect(monthSpin, static_cast<Value>(&QSpinBox::valueChanged), this, &CSaTimeLine::OnEditMonthChanged);
    connect(yearSpin, static_cast<Value>(&QSpinBox::valueChanged), this, &CSaTimeLine::OnEditYearChanged);
    UpdateLanguage();
    dateLabel->setText(scale->GetCurrentDate(false));
    Update(areas);
}

void CSaTimeLine::UpdateLanguage() { m_dateGroup->setTitle(tr("Current date")); }

void CSaTimeLine::Update(int areas)
{
    const int wanted = std::clamp(areas, 0, int(MaxLines));
    for (int a = 0; a < wanted; ++a) {
        // A line that exists is kept, so a repeated call makes only the missing ones.
        if (lines[a])
            continue;
        lines[a] = new CSaTimeLineCtrl(a, scale, this);
        connect(scale, &CSaTimeScaleCtrl::timeChanged, lines[a], &CSaTimeLineCtrl::OnTimeChanged);
        // The scale is item 0 of the layout, so line a goes to a + 1 and the areas stay in order
        // below it.
        m_linesLayout->insertWidget(a + 1, lines[a], 1);
    }
    for (int a = wanted; a < MaxLines; ++a) {
        // Deleting a line also takes it out of the layout and ends its connection to the scale;
        // the null lets a later call make it again.
        delete lines[a];
        lines[a] = nullptr;
    }
    nbLines = wanted;
}

void CSaTimeLine::UpdateTimeLines()
{
    for (CSaTimeLineCtrl* line : lines)
        if (line)
            line->update();
}

void CSaTimeLine::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(SaColor(SA_CLR_FRAME));
    // The outline of drawRect reaches one pixel beyond the rectangle, so the 2 puts the right and
    // bottom edges on the widget's last pixels.
    painter.drawRect(QRect(QPoint(0, 0), QPoint(width() - 2, height() - 2)));
    painter.drawRect(QRect(QPoint(0, 0), QPoint(scale->x() - 2, height() - 2)));
}

void CSaTimeLine::OnZoomIn()
{
    scale->ZoomIn();
    UpdateZoom();
}

void CSaTimeLine::OnZoomOut()
{
    scale->ZoomOut();
    UpdateZoom();
}

void CSaTimeLine::SetDayRange(int month, int year)
{
    const QDate first(year, month, 1);
    // Narrowing the range clamps the day and can send valueChanged, so the callers set m_updating
    // first. A year and month that form no date leave 31 days.
    daySpin->setRange(1, first.isValid() ? first.daysInMonth() : 31);
}

void CSaTimeLine::UpdateZoom()
{
    {
        // Held over all box changes below: otherwise the first one would send the scale a date
        // made of one new part and two old ones.
        CUpdating updating(m_updating);
        const int mode = scale->TimeMode();
        zoomIn->setEnabled(mode != CSaTimeScaleCtrl::TIME_DAY);
        zoomOut->setEnabled(mode != CSaTimeScaleCtrl::TIME_YEAR);
        if (mode == CSaTimeScaleCtrl::TIME_DAY) {
            SetDayRange(monthSpin->value(), yearSpin->value());
        } else {
            // Opened fully outside the day view, so that any day of the scale's date fits in.
            daySpin->setRange(1, 31);
        }
        daySpin->setEnabled(mode == CSaTimeScaleCtrl::TIME_DAY);
        monthSpin->setEnabled(mode != CSaTimeScaleCtrl::TIME_YEAR);
        // The spin boxes keep the date the scale had in the view left.
        daySpin->setValue(scale->Day());
        monthSpin->setValue(scale->Month());
        yearSpin->setValue(scale->Year());
        // The boxes may have clamped a value to their range, so the date they now show goes back
        // to the scale.
        scale->SetCurDate(daySpin->value(), monthSpin->value(), yearSpin->value());
    }
    dateLabel->setText(scale->GetCurrentDate(false));
    UpdateTimeLines();
}

void CSaTimeLine::OnDateChanged()
{
    UpdateTimeLines();
    // In the day view only the lines follow; the boxes and the label stay as they are.
    if (scale->TimeMode() == CSaTimeScaleCtrl::TIME_DAY)
        return;
    CUpdating updating(m_updating);
    dateLabel->setText(scale->GetCurrentDate(true));
    daySpin->setValue(scale->Day());
    monthSpin->setValue(scale->Month());
    yearSpin->setValue(scale->Year());
}

void CSaTimeLine::OnEditDayChanged(int day)
{
    if (m_updating)
        return;
    scale->SetCurDate(day, monthSpin->value(), yearSpin->value());
    UpdateTimeLines();
    dateLabel->setText(scale->GetCurrentDate(true));
}

void CSaTimeLine::OnEditMonthChanged(int month)
{
    if (m_updating)
        return;
    {
        CUpdating updating(m_updating);
        // The day is fitted to the new month before the scale gets the date: from 31 January to
        // April the day box drops to 30, and the scale is then set once, to 30 April.
        SetDayRange(month, yearSpin->value());
    }
    scale->SetCurDate(daySpin->value(), month, yearSpin->value());
    UpdateTimeLines();
    dateLabel->setText(scale->GetCurrentDate(true));
}

void CSaTimeLine::OnEditYearChanged(int year)
{
    if (m_updating)
        return;
    {
        CUpdating updating(m_updating);
        // The year matters for February: 29 February 2024 becomes 28 when the year goes to 2025.
        SetDayRange(monthSpin->value(), year);
    }
    scale->SetCurDate(daySpin->value(), monthSpin->value(), year);
    UpdateTimeLines();
    dateLabel->setText(scale->GetCurrentDate(true));
}
