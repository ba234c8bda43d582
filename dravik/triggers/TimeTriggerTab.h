#ifndef TIMETRIGGERTAB_H
#define TIMETRIGGERTAB_H

#include <QDate>
#include <QWidget>

#include <functional>

#include "frame/OBTrigger.h"
#include "frame/TimeTrigger.h"

class CHMTimeEdit;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

// The trigger dialog's "Time" tab: edits a copy of a binding's schedule, once at a date
// and time or every year on chosen months, days and week days, and says it back in short
// words. The code that opened the dialog copies the schedule back after OK.
class CTimeTriggerTab : public QWidget
{
    Q_OBJECT

public:
    // Asks for a date starting at `current`; false when the user cancelled.
    using DatePicker = std::function<bool(QWidget* parent, const QDate& current, QDate& chosen)>;

    CTimeTriggerTab(const CTimeTrigger* pSchedule, QWidget* parent);

    // Writes nothing: the schedule is copied back by the caller.
    void Apply() {}

    // The date picker of every tab; empty: the calendar dialog.
    static DatePicker& DatePickerHook();

    CTimeTrigger timeTrigger;
    bool bUpdating = false;

    QCheckBox* pCheckStart;
    CHMTimeEdit* pTimeStart;
    QPushButton* pButtonStartDate;
    QCheckBox* pCheckStop;
    CHMTimeEdit* pTimeStop;
    QPushButton* pButtonStopDate;
    QCheckBox* pCheckRepeat;
    QCheckBox* pCheckMonths[12];
    QComboBox* pComboDayStart;
    QComboBox* pComboDayStop;
    QLabel* pDayMarker;
    QCheckBox* pCheckDays[7];
    CHMTimeEdit* pTimeYearStart;
    QCheckBox* pCheckReleaseTime;
    CHMTimeEdit* pTimeRelease;
    QLabel* pSummaryPicture[5];
    QLabel* pSummaryText[5];

public slots:
    void OnCheckStartTime(int state);
    void OnTimeStartChanged(const QTime& time);
    void OnStartDate();
    void OnCheckStopTime(int state);
    void OnTimeStopChanged(const QTime& time);
    void OnStopDate();
    void OnCheckRepeat(int state);
    void OnCheckMonth(int month, int state);
    void OnDayStartChanged(int nIndex);
    void OnDayStopChanged(int nIndex);
    void OnCheckDay(int day, int state);
    void OnCheckReleaseTime(int state);
    void OnStartTimeChanged(const QTime& time);
    void OnReleaseTimeChanged(const QTime& time);

private:
    void UpdateTimeTrigger();
    void UpdateRepeatMode();
    void ClearRepeatControls();
    void UpdateTriggerRepeatMode();
    void UpdateSummary();
    void CheckValidDateTime();
    void SetStartDate(const QDate& date);
    void SetStopDate(const QDate& date);
    void DisableStopDate();
    QDate GetStopDate() const;
    void UpdateDayMarker();
    bool PickDate(const QDate& current, QDate& chosen);
};

#endif
