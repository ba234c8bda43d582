/*
 * A small fixed-size dialog around a calendar, closed by its OK and Cancel buttons; the caller
 * reads ChosenDate for the result.
 */
#include "widgets/CalendarDlg.h"

#include <QCalendarWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "widgets/CustomButtonBox.h"
#include "widgets/ToolDialogKeys.h"

CCalendarDlg::CCalendarDlg(const QDate& date, QWidget* pParent) : QDialog(pParent, Qt::Tool)
{
    setFixedSize(285, 246);
    m_pCalendar = new QCalendarWidget(this);
    m_pCalendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_pCalendar->setFixedHeight(200);
    m_pCalendar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pCalendar->setSelectedDate(date);

    CCustomButtonBox* pButtons = CreateDialogButtonBox(true, true, false);
    connect(pButtons->m_pOk, &QPushButton::pressed, this, &QDialog::accept);
    connect(pButtons->m_pCancel, &QPushButton::pressed, this, &QDialog::reject);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->addWidget(m_pCalendar);
    pLayout->addStretch();
    pLayout->addWidget(pButtons);
    pLayout->addSpacing(6);
}

QDate CCalendarDlg::ChosenDate() const
{
    // Turning the page does not move the selection, so month and year come from the page shown and
    // only the day from the selected date. The day is capped at the month's length: the 31st with
    // February 2023 shown gives the 28th.
    const QDate first(m_pCalendar->yearShown(), m_pCalendar->monthShown(), 1);
    const int day = qMin(m_pCalendar->selectedDate().day(), first.daysInMonth());
    return QDate(first.year(), first.month(), day);
}

void CCalendarDlg::keyPressEvent(QKeyEvent* pEvent)
{
    HandleToolDialogKey(this, pEvent);
}
