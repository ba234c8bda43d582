#ifndef TIMETRIGGERSWND_H
#define TIMETRIGGERSWND_H

#include <QDate>
#include <QWidget>

class CHMTimeEdit;
class CStandAloneWnd;
class ISaScene;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

// The calendar part of the current scene's stand-alone trigger: a single start (and stop)
// at a date and time, or a yearly schedule of months, a day range, week days and a daily
// time or light-sensor threshold with an optional release. Every change goes straight
// into the scene's record; the pane keeps no copy.
class CTimeTriggersWnd : public QWidget
{
    Q_OBJECT

public:
    explicit CTimeTriggersWnd(CStandAloneWnd* wnd, QWidget* parent = nullptr);

    void UpdateCurrentScene();
    void UpdateCurrentDevice();
    void UpdateLanguage();
    void UpdateRepeatMode(ISaScene* scene);
    void UpdateLightSensor(ISaScene* scene);
    // Keeps the end after the start; with `warn`, says so when another memory scene of
    // the area starts at the same minute.
    void CheckValidDateTime(bool warn);
    bool IsTriggerAvailable() const;
    void ShowWarningDay(bool show);
    void ShowWarningHour(bool show);
    void SetStartDate(const QDate& date);
    void SetStopDate(const QDate& date);
    void DisableStartDate();
    void DisableStopDate();
    QDate GetStopDate() const;

    QCheckBox* startBox = nullptr;
    CHMTimeEdit* startTime = nullptr;
    QPushButton* startDate = nullptr;
    QCheckBox* stopBox = nullptr;
    CHMTimeEdit* stopTime = nullptr;
    QPushButton* stopDate = nullptr;
    QCheckBox* repeatBox = nullptr;
    QCheckBox* monthBoxes[12] = {};
    QComboBox* dayStart = nullptr;
    QComboBox* dayStop = nullptr;
    QPushButton* dayWarning = nullptr;
    QCheckBox* weekDayBoxes[7] = {};
    QCheckBox* timeStartBox = nullptr;
    QCheckBox* releaseBox = nullptr;
    CHMTimeEdit* timeStart = nullptr;
    CHMTimeEdit* timeRelease = nullptr;
    QPushButton* hourWarning = nullptr;
    QCheckBox* startSensorBox = nullptr;
    QPushButton* startSenseButton = nullptr;
    QSpinBox* startSensorValue = nullptr;
    QPushButton* startRefresh = nullptr;
    QCheckBox* stopSensorBox = nullptr;
    QPushButton* stopSenseButton = nullptr;
    QSpinBox* stopSensorValue = nullptr;
    QPushButton* stopRefresh = nullptr;
    QPushButton* helpButtons[4] = {};

public slots:
    void OnCheckStartTime(int state);
    void OnStartTimeChanged(const QTime& time);
    void OnStartDate();
    void OnCheckStopTime(int state);
    void OnStopTimeChanged(const QTime& time);
    void OnStopDate();
    void OnCheckRepeat(int state);
    void OnCheckMonth(int month, int state);
    void OnDayStartChanged(int index);
    void OnDayStopChanged(int index);
    void OnCheckWeekDay(int day, int state);
    void OnCheckTimeStart(int state);
    void OnCheckTimeRelease(int state);
    void OnTimeStartChanged(const QTime& time);
    void OnTimeReleaseChanged(const QTime& time);
    void OnCheckStartLightSensor(int state);
    void OnCheckStopLightSensor(int state);
    void SwitchStartLightSensorSens();
    void SwitchStopLightSensorSens();
    void OnStartLightSensorChanged(int value);
    void OnStopLightSensorChanged(int value);
    void RefreshStartLightSensor();
    void RefreshStopLightSensor();
    void OnHelp(int index);
    void OnWarningDay();
    void OnWarningHour();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void BuildLayout();
    void Connect();
    void DisableAll();
    // A date from the calendar dialog preset to `date`; invalid on Cancel.
    QDate PickDate(const QDate& date);
    // The light sensor's reading with the output paused around it; false on failure.
    bool ReadLightSensor(int& value);
    // Sense button picture: 58 when set, 57 when clear.
    static void ShowSense(QPushButton* button, bool sense);

    CStandAloneWnd* m_wnd;
    QLabel* m_dayStartLabel = nullptr;
    QLabel* m_dayStopLabel = nullptr;
    QLabel* m_startSection = nullptr;
    QLabel* m_endSection = nullptr;
    QLabel* m_calendarLabels[2] = {};
};

#endif
