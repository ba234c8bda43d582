/*
 * Holds one pair of dates per year in summerStart and summerEnd and shows the pair of the selected
 * year in two calendars. Choosing a year loads its pair through OnYearChanged, and a new selection
 * in a calendar is written straight back to the entry at yearIndex. The defaults buttons copy the
 * whole table from or to pIniFile. Nothing reaches the device manager from here: the edits stay in
 * the dialog until CopyTo is called.
 */
#include "standalone/SummerDatesDlg.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "devices/DeviceManager.h"
#include "devices/SaModel.h"
#include "frame/IniFile.h"
#include "frame/OBClock.h"
#include "frame/OBTranslate.h"
#include "widgets/CustomButtonBox.h"

namespace {

QCalendarWidget* Calendar(QWidget* parent)
{
    auto* calendar = new QCalendarWidget(parent);
    calendar->setFixedSize(265, 200);
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    return calendar;
}

} // namespace

CSummerDatesDlg::CSummerDatesDlg(CDeviceManager* manager, QWidget* parent) : QDialog(parent, Qt::Tool)
{
    // Without a manager the dates stay null until the user picks some or applies the defaults.
    if (manager)
        for (int y = 0; y < YEARS; ++y) {
            summerStart[y] = manager->sa.summerStart[y];
            summerEnd[y] = manager->sa.summerEnd[y];
        }
    setWindowTitle(GetOBWord(210));

    auto* yearLabel = new QLabel(GetOBWord(297) + QStringLiteral(" :"), this);
    yearLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    yearList = new QComboBox(this);
    for (int y = 0; y < YEARS; ++y)
        yearList->addItem(QStringLiteral("%1").arg(FIRST_YEAR + y));
    applyDefaultsButton = new QPushButton(GetOBWord(300), this);
    saveDefaultsButton = new QPushButton(GetOBWord(301), this);
    summerCalendar = Calendar(this);
    winterCalendar = Calendar(this);

    auto* top = new QHBoxLayout;
    top->addWidget(yearLabel);
    top->addWidget(yearList);
    top->addStretch();
    top->addWidget(applyDefaultsButton);
    top->addWidget(saveDefaultsButton);
    auto* group = new QGroupBox(this);
    group->setFlat(true);
    auto* calendars = new QHBoxLayout(group);
    const std::pair<int, QCalendarWidget*> columns[] = {{298, summerCalendar}, {299, winterCalendar}};
    for (const auto& column : columns) {
        auto* box = new QVBoxLayout;
        box->addWidget(new QLabel(GetOBWord(column.first) + QStringLiteral(" :"), group));
        box->addWidget(column.second);
        calendars->addLayout(box);
    }
    buttons = CreateDialogButtonBox(true, true, false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(top);
    layout->addWidget(group);
    layout->addWidget(buttons);

    // Connected after the list is filled, because adding the first item already changes the
    // current index and would call OnYearChanged too early.
    connect(yearList, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CSummerDatesDlg::OnYearChanged);
    connect(summerCalendar, &QCalendarWidget::selectionChanged, this, &CSummerDatesDlg::OnDateSummerChanged);
    connect(winterCalendar, &QCalendarWidget::selectionChanged, this, &CSummerDatesDlg::OnDateWinterChanged);
    connect(summerCalendar, &QCalendarWidget::currentPageChanged, this, &CSummerDatesDlg::OnPageSummerChanged);
    connect(winterCalendar, &QCalendarWidget::currentPageChanged, this, &CSummerDatesDlg::OnPageWinterChanged);
    connect(applyDefaultsButton, &QPushButton::pressed, this, &CSummerDatesDlg::OnApplyDates);
    connect(saveDefaultsButton, &QPushButton::pressed, this, &CSummerDatesDlg::OnSaveDates);
    connect(buttons->m_pOk, &QPushButton::pressed, this, &QDialog::accept);
    connect(buttons->m_pCancel, &QPushButton::pressed, this, &QDialog::reject);

    // Years outside the table fall on its nearest end: 2030 gives 20, clamped to 15, which is
    // 2025.
    const int index = std::clamp(OBClock().CurrentDateTime().date().year() - FIRST_YEAR, 0, YEARS - 1);
    yearList->setCurrentIndex(index);
    // The explicit call is needed for index 0: the list already stands there, so setCurrentIndex
    // emits nothing and the calendars would stay unfilled.
    OnYearChanged(index);
}

void CSummerDatesDlg::CopyTo(SSaWorkArea& sa) const
{
    for (int y = 0; y < YEARS; ++y) {
        sa.summerStart[y] = summerStart[y];
        sa.summerEnd[y] = summerEnd[y];
    }
}

void CSummerDatesDlg::OnYearChanged(int index)
{
    if (index < 0 || index >= YEARS)
        return;
    yearIndex = index;
    // Narrowing the range can move a calendar's selection and emit selectionChanged. As yearIndex
    // already points to the new year, the slots would then overwrite its stored dates with that
    // interim selection, so they ignore signals while this flag is set.
    m_filling = true;
    const int year = FIRST_YEAR + index;
    for (QCalendarWidget* calendar : {summerCalendar, winterCalendar})
        calendar->setDateRange(QDate(year, 1, 1), QDate(year, 12, 31));
    summerCalendar->setSelectedDate(summerStart[index]);
    winterCalendar->setSelectedDate(summerEnd[index]);
    m_filling = false;
}

void CSummerDatesDlg::OnDateSummerChanged()
{
    if (!m_filling)
        summerStart[yearIndex] = summerCalendar->selectedDate();
}

void CSummerDatesDlg::OnDateWinterChanged()
{
    if (!m_filling)
        summerEnd[yearIndex] = winterCalendar->selectedDate();
}

// Turning a page therefore edits the date: the new selection emits selectionChanged, which stores
// it. With 31 January 2015 selected, turning to February takes min(31, 28) and selects the 28th.
void CSummerDatesDlg::FollowPage(QCalendarWidget* calendar, int year, int month)
{
    const QDate first(year, month, 1);
    const int day = std::min(calendar->selectedDate().day(), first.daysInMonth());
    calendar->setSelectedDate(QDate(year, month, day));
}

void CSummerDatesDlg::OnPageSummerChanged(int year, int month)
{
    if (!m_filling)
        FollowPage(summerCalendar, year, month);
}

void CSummerDatesDlg::OnPageWinterChanged(int year, int month)
{
    if (!m_filling)
        FollowPage(winterCalendar, year, month);
}

// Replaces all years, not just the one on view, then reloads the calendars for the current year
// under the m_filling guard.
void CSummerDatesDlg::OnApplyDates()
{
    if (!pIniFile)
        return;
    for (int y = 0; y < YEARS; ++y) {
        summerStart[y] = pIniFile->m_summerStart[y];
        summerEnd[y] = pIniFile->m_summerStop[y];
    }
    OnYearChanged(yearIndex);
}

void CSummerDatesDlg::OnSaveDates()
{
    if (!pIniFile)
        return;
    for (int y = 0; y < YEARS; ++y) {
        pIniFile->m_summerStart[y] = summerStart[y];
        pIniFile->m_summerStop[y] = summerEnd[y];
    }
}
