#ifndef CALENDARDLG_H
#define CALENDARDLG_H

#include <QDate>
#include <QDialog>

class QCalendarWidget;

// Picks a date on a month calendar. The caller takes the selected day with the month and
// year the calendar shows once exec() returns Accepted.
class CCalendarDlg : public QDialog
{
    Q_OBJECT
public:
    CCalendarDlg(const QDate& date, QWidget* pParent = nullptr);

    // The chosen date as the caller reads it: the selected day in the month shown (the
    // day is cut to the month's length).
    QDate ChosenDate() const;

    QCalendarWidget* m_pCalendar;

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
};

#endif
