#ifndef SUMMERDATESDLG_H
#define SUMMERDATESDLG_H

#include <QDate>
#include <QDialog>

class CCustomButtonBox;
class CDeviceManager;
class QCalendarWidget;
class QComboBox;
class QPushButton;
struct SSaWorkArea;

// The start and end of summer time for each year an interface knows (2010 to 2025), edited
// on a copy of the device manager's table that the caller takes back after OK.
class CSummerDatesDlg : public QDialog
{
    Q_OBJECT

public:
    enum { FIRST_YEAR = 2010, YEARS = 16 };

    CSummerDatesDlg(CDeviceManager* manager, QWidget* parent = nullptr);

    // The dialog's table into the work area.
    void CopyTo(SSaWorkArea& sa) const;

    int yearIndex = 0;
    QCalendarWidget* summerCalendar = nullptr;
    QCalendarWidget* winterCalendar = nullptr;
    QDate summerStart[YEARS];
    QDate summerEnd[YEARS];
    QComboBox* yearList = nullptr;
    QPushButton* applyDefaultsButton = nullptr;
    QPushButton* saveDefaultsButton = nullptr;
    CCustomButtonBox* buttons = nullptr;

public slots:
    void OnYearChanged(int index);
    void OnDateSummerChanged();
    void OnPageSummerChanged(int year, int month);
    void OnDateWinterChanged();
    void OnPageWinterChanged(int year, int month);
    void OnApplyDates();
    void OnSaveDates();

private:
    // The same day in the page the user turned to, or the month's last.
    static void FollowPage(QCalendarWidget* calendar, int year, int month);
    bool m_filling = false;
};

#endif
