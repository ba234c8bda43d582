#ifndef SADEVICECLOCKTAB_H
#define SADEVICECLOCKTAB_H

#include <QDate>
#include <QTime>
#include <QWidget>

class CHMTimeEdit;
class COBDevice;
class CStandAloneWnd;
class QCheckBox;
class QLabel;
class QPushButton;

// The clock page of the stand-alone window: the current interface's clock and its summer
// time. Edits stay in the interface's configuration until a clock or configuration write.
class CSaDeviceClockTab : public QWidget
{
    Q_OBJECT

public:
    CSaDeviceClockTab(CStandAloneWnd* wnd, QWidget* parent = nullptr);

    void UpdateLanguage();
    // Shows the current interface's clock, read from it (with the summer table when asked).
    void UpdateCurrentDevice(bool withTable);
    // Clock (and summer table) between an interface and its configuration. False for a
    // limited interface, on a failed exchange, and (writing) for a clock before 2010.
    static bool ReadSaClock(COBDevice* device, bool withTable);
    static bool WriteSaClock(COBDevice* device, bool withTable);
    void SetDeviceDate(const QDate& date);

    CHMTimeEdit* timeEdit = nullptr;
    QPushButton* readButton = nullptr;
    QPushButton* applyButton = nullptr;
    QPushButton* calendarButton = nullptr;
    QPushButton* dateButton = nullptr;
    QPushButton* currentButton = nullptr;
    QCheckBox* summerBox = nullptr;
    QPushButton* summerDatesButton = nullptr;

public slots:
    void ReadDateTime();
    void OnTimeDeviceChanged(const QTime& time);
    void OnDeviceDate();
    void ApplyDateTime();
    void ApplyCurrentDateTime();
    void OnCheckSummerTime(int state);
    void SetSummerDates();

private:
    void EnableDeviceControls(bool on);
    // Whether the interface exchanges the summer table with its clock.
    static bool HasSummerTable(const COBDevice* device);
    void WriteWithWarning();

    CStandAloneWnd* m_wnd;
    QLabel* m_timeLabel = nullptr;
};

#endif
