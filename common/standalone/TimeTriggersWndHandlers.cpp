// The time-trigger pane's change handlers: each writes into the current scene's record.

#include "standalone/TimeTriggersWnd.h"
#include "frame/SATrigger.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>

#include "devices/DeviceManager.h"
#include "devices/SaModel.h"
#include "devices/SaShow.h"
#include "frame/MainWndHost.h"
#include "frame/OBClock.h"
#include "frame/OBTranslate.h"
#include "frame/OBTrigger.h"
#include "standalone/SaDateCheck.h"
#include "standalone/StandAloneWnd.h"
#include "widgets/CalendarDlg.h"
#include "widgets/HMTimeEdit.h"
#include "widgets/OBMessageBox.h"

namespace {

// A threshold of 0 means the light sensor is off, so the value a ticked sensor box starts with
// must not be 0.
constexpr int SensorDefault = 500;
// One help text number for each index that OnHelp accepts; its upper bound of 4 has to follow the
// size of this table.
constexpr int kHelpTexts[4] = {16, 17, 18, 26};
constexpr int HelpDayWarning = 27;
constexpr int HelpHourWarning = 28;

// Sets the lock for the scope and clears it at the end, as the handlers that lock do.
class CHandlerLock
{
public:
    // The lock is a plain flag, not a counter: an inner CHandlerLock would clear it for the outer
    // scope too. The handlers therefore take it only once Idle() has found it clear, and never
    // nest two.
    CHandlerLock() { g_bLocked = true; }
    ~CHandlerLock() { g_bLocked = false; }
    CHandlerLock(const CHandlerLock&) = delete;
    CHandlerLock& operator=(const CHandlerLock&) = delete;
};

// True when a handler must leave at once: either code is setting the controls under the lock, or
// there is no current scene. It has to come before Trigger(), which dereferences the scene
// unchecked.
bool Idle() { return g_bLocked || !g_pCurScene; }
CSATrigger& Trigger() { return g_pCurScene->GetSaTrigger(); }
bool Checked(int state) { return state == Qt::Checked; }

} // namespace

void CTimeTriggersWnd::OnCheckStartTime(int state)
{
    if (Idle())
        return;
    {
        CHandlerLock lock;
        CSATrigger& t = Trigger();
        // The whole record is kept, not just bStart, because the steps below also change the start
        // date and time, and CheckValidDateTime may move the end.
        const CSATrigger before = t;
        t.bStart = Checked(state);
        if (t.bStart) {
            const QDateTime now = OBClock().CurrentDateTime();
            t.timeStart = now.time();
            t.dateStart = now.date();
            CheckValidDateTime(false);
            // Two scenes of one area may not start at the same minute: the next free hour.
            for (int hours = 0; !IsTriggerAvailable() && hours < 24 * 366; ++hours)
                CDeviceManager::AddHour(t.dateStart, t.timeStart);
            // A day the interface cannot hold: the trigger stays off, as it was.
            if (!AcceptSaDate(this, t.dateStart))
                t = before;
        } else {
            // An end has no meaning without a start, so switching the start off takes the stop
            // with it.
            t.bStop = false;
        }
        // bStart is read again here because a refused date has just put the old record back; such
        // a scene takes the plain update instead of being given a memory.
        if (!g_pCurScene->GetSaMemory() && t.bStart) {
            m_wnd->EnsureCurSceneMemory();
        } else {
            m_wnd->UpdateScenesTriggers(g_pCurScene);
            m_wnd->Refresh();
        }
    }
    // Shown under the lock: the controls' own signals would store what they show again.
    CHandlerLock lock;
    // Shows the record as it now stands, so the box falls back to its earlier state when the date
    // was refused.
    UpdateCurrentScene();
}

void CTimeTriggersWnd::OnStartTimeChanged(const QTime& time)
{
    if (Idle())
        return;
    {
        CHandlerLock lock;
        Trigger().timeStart = time;
    }
    // The check is given no time, so the new one must already be in the record.
    CheckValidDateTime(true);
    m_wnd->Refresh();
}

// An invalid date covers both Cancel and a day the interface cannot hold; the callers then leave
// the record as it was.
QDate CTimeTriggersWnd::PickDate(const QDate& date)
{
    CCalendarDlg dlg(date, this);
    dlg.setWindowModality(Qt::ApplicationModal);
    if (dlg.exec() != QDialog::Accepted)
        return QDate();
    // A day the shown month lacks becomes its last day: an invalid start date would go to
    // the interface as its first possible date. So would one past its last year: refused.
    const QDate chosen = dlg.ChosenDate();
    return AcceptSaDate(this, chosen) ? chosen : QDate();
}

void CTimeTriggersWnd::OnStartDate()
{
    if (!g_pCurScene)
        return;
    const QDate date = PickDate(Trigger().dateStart);
    if (!date.isValid())
        return;
    Trigger().dateStart = date;
    CheckValidDateTime(true);
    SetStartDate(date);
    m_wnd->Refresh();
}

void CTimeTriggersWnd::OnCheckStopTime(int state)
{
    if (Idle())
        return;
    {
        CHandlerLock lock;
        CSATrigger& t = Trigger();
        const bool on = Checked(state);
        // An end today, on a day the interface cannot hold: the end stays off.
        if (on && !AcceptSaDate(this, GetStopDate())) {
            UpdateCurrentScene();
            return;
        }
        t.bStop = on;
        // With a yearly schedule, timeStop holds the daily release time. The single-stop editor
        // must then neither be enabled nor overwrite it.
        if (!t.bRepeat)
            stopTime->setEnabled(on);
        if (on) {
            if (!t.bRepeat)
                t.timeStop = stopTime->time();
            t.dateStop = GetStopDate();
            SetStopDate(t.dateStop);
            // Runs after both the stop time and the stop date are stored, as it compares the end
            // with the start.
            CheckValidDateTime(false);
        } else {
            stopDate->setEnabled(false);
        }
    }
    m_wnd->Refresh();
}

void CTimeTriggersWnd::OnStopTimeChanged(const QTime& time)
{
    if (Idle())
        return;
    {
        CHandlerLock lock;
        Trigger().timeStop = time;
        CheckValidDateTime(false);
    }
    m_wnd->Refresh();
}

void CTimeTriggersWnd::OnStopDate()
{
    if (!g_pCurScene)
        return;
    const QDate date = PickDate(Trigger().dateStop);
    if (!date.isValid())
        return;
    Trigger().dateStop = date;
    CheckValidDateTime(false);
    // Shows the date from the record rather than the chosen one: the check above may have moved
    // the end to keep it after the start.
    SetStopDate(Trigger().dateStop);
    m_wnd->Refresh();
}

void CTimeTriggersWnd::OnCheckRepeat(int state)
{
    if (Idle())
        return;
    CSATrigger& t = Trigger();
    t.bRepeat = Checked(state);
    // A schedule without a single month could never start, so an empty set becomes all twelve. One
    // ticked month is enough to leave the set alone.
    if (std::none_of(std::begin(t.bMonths), std::end(t.bMonths), [](bool m) { return m; }))
        std::fill(std::begin(t.bMonths), std::end(t.bMonths), true);
    {
        CHandlerLock lock;
        UpdateRepeatMode(g_pCurScene);
    }
    m_wnd->Refresh();
}

void CTimeTriggersWnd::OnCheckMonth(int month, int state)
{
    // Besides the usual test, the month must be 0 to 11, as it indexes the array directly.
    if (Idle() || month < 0 || month >= 12)
        return;
    Trigger().bMonths[month] = Checked(state);
    m_wnd->UpdateCurSceneRepeatMode();
}

void CTimeTriggersWnd::OnDayStartChanged(int index)
{
    if (Idle() || !Trigger().bRepeat)
        return;
    {
        CHandlerLock lock;
        CSATrigger& t = Trigger();
        // A combo box without a selection reports -1, which is stored as 0 instead of wrapping to
        // 255.
        t.ucDayStart = static_cast<unsigned char>(std::max(index, 0));
        // A reversed range is stored all the same and only raises the warning: start index 20 with
        // stop index 10 shows it, while equal days do not.
        ShowWarningDay(t.ucDayStart > t.ucDayStop);
    }
    m_wnd->Refresh();
}

void CTimeTriggersWnd::OnDayStopChanged(int index)
{
    if (Idle() || !Trigger().bRepeat)
        return;
    {
        CHandlerLock lock;
        CSATrigger& t = Trigger();
        t.ucDayStop = static_cast<unsigned char>(std::max(index, 0));
        ShowWarningDay(t.ucDayStop < t.ucDayStart);
    }
    m_wnd->Refresh();
}

void CTimeTriggersWnd::OnCheckWeekDay(int day, int state)
{
    if (Idle() || day < 0 || day >= 7)
        return;
    Trigger().bDaysOfWeek[day] = Checked(state);
    m_wnd->Refresh();
}

// Chooses between clock and light sensor for both ends at once. Ticked, both thresholds become 0,
// which means no sensor; unticked, both become 500 and the schedule follows the light.
void CTimeTriggersWnd::OnCheckTimeStart(int state)
{
    if (Idle() || !Trigger().bRepeat)
        return;
    CSATrigger& t = Trigger();
    const unsigned short value = Checked(state) ? 0 : SensorDefault;
    t.usStartLSValue = value;
    t.usStopLSValue = value;
    UpdateLightSensor(g_pCurScene);
    m_wnd->Refresh();
}

void CTimeTriggersWnd::OnCheckTimeRelease(int state)
{
    if (Idle() || !Trigger().bRepeat)
        return;
    CSATrigger& t = Trigger();
    t.bReleaseTime = Checked(state);
    const bool locked = g_bLocked;
    g_bLocked = true;
    // The 0:00 is only for display. timeStop stays in the record, so ticking the box again brings
    // the old release time back.
    timeRelease->setTime(t.bReleaseTime ? t.timeStop : QTime(0, 0));
    timeRelease->setEnabled(t.bReleaseTime);
    g_bLocked = locked;
    // The release must be strictly later than the start: start 20:00 with release 08:00 warns, and
    // so do two equal times.
    ShowWarningHour(t.bReleaseTime && !(t.timeStop > t.timeStart));
    m_wnd->Refresh();
}

void CTimeTriggersWnd::OnTimeStartChanged(const QTime& time)
{
    if (Idle())
        return;
    CSATrigger& t = Trigger();
    // Without the yearly schedule the start time belongs to OnStartTimeChanged, so nothing is
    // stored here and a leftover warning is hidden.
    if (!t.bRepeat) {
        ShowWarningHour(false);
        return;
    }
    t.timeStart = time;
    ShowWarningHour(t.bReleaseTime && !(t.timeStop > time));
    m_wnd->Refresh();
}

void CTimeTriggersWnd::OnTimeReleaseChanged(const QTime& time)
{
    if (Idle())
        return;
    CSATrigger& t = Trigger();
    // The time counts only while the schedule and its release are both on; otherwise timeStop
    // keeps its value, which may be the single stop's.
    if (!t.bRepeat || !t.bReleaseTime) {
        ShowWarningHour(false);
        return;
    }
    t.timeStop = time;
    ShowWarningHour(!(time > t.timeStart));
    m_wnd->Refresh();
}

void CTimeTriggersWnd::OnCheckStartLightSensor(int state)
{
    if (Idle() || !Trigger().bRepeat)
        return;
    // Changes the start threshold only, so the start can follow the sensor while the stop does
    // not, or the other way round.
    Trigger().usStartLSValue = Checked(state) ? SensorDefault : 0;
    UpdateLightSensor(g_pCurScene);
    m_wnd->Refresh();
}

void CTimeTriggersWnd::OnCheckStopLightSensor(int state)
{
    if (Idle() || !Trigger().bRepeat)
        return;
    Trigger().usStopLSValue = Checked(state) ? SensorDefault : 0;
    UpdateLightSensor(g_pCurScene);
    m_wnd->Refresh();
}

void CTimeTriggersWnd::SwitchStartLightSensorSens()
{
    if (Idle())
        return;
    CSATrigger& t = Trigger();
    // Flips between 0 and 1; the button picture is set by hand because the window is not refreshed
    // here, only the show marked as modified.
    t.ucStartLSSens = t.ucStartLSSens ? 0 : 1;
    ShowSense(startSenseButton, t.ucStartLSSens);
    MainWndHost().SetModified();
}

void CTimeTriggersWnd::SwitchStopLightSensorSens()
{
    if (Idle())
        return;
    CSATrigger& t = Trigger();
    t.ucStopLSSens = t.ucStopLSSens ? 0 : 1;
    ShowSense(stopSenseButton, t.ucStopLSSens);
    MainWndHost().SetModified();
}

void CTimeTriggersWnd::OnStartLightSensorChanged(int value)
{
    if (Idle())
        return;
    Trigger().usStartLSValue = static_cast<unsigned short>(value);
    MainWndHost().SetModified();
}

void CTimeTriggersWnd::OnStopLightSensorChanged(int value)
{
    if (Idle())
        return;
    Trigger().usStopLSValue = static_cast<unsigned short>(value);
    MainWndHost().SetModified();
}

bool CTimeTriggersWnd::ReadLightSensor(int& value)
{
    // On failure `value` is left untouched, so callers must test the result before using it.
    if (!pDeviceManager || !CDeviceManager::IsFullSaDevice(g_pCurDevice))
        return false;
    DisableDmx(g_pCurDevice);
    const bool ok = pDeviceManager->ReadLightSensorValue(g_pCurDevice);
    if (ok)
        value = pDeviceManager->nLightSensor;
    // Runs after a failed reading as well, otherwise the output would stay paused; the result is
    // returned only afterwards.
    RestoreDmx(g_pCurDevice);
    return ok;
}

void CTimeTriggersWnd::RefreshStartLightSensor()
{
    int value = 0;
    if (!ReadLightSensor(value))
        return;
    // Without a scene the reading is still shown, just not stored.
    if (g_pCurScene)
        Trigger().usStartLSValue = static_cast<unsigned short>(value);
    // This method does not ask Idle(), so it may run with the lock already set; the earlier state
    // is put back instead of simply clearing it. The lock keeps setValue from storing the value a
    // second time through the change handler.
    const bool locked = g_bLocked;
    g_bLocked = true;
    startSensorValue->setValue(value);
    g_bLocked = locked;
}

void CTimeTriggersWnd::RefreshStopLightSensor()
{
    int value = 0;
    if (!ReadLightSensor(value))
        return;
    if (g_pCurScene)
        Trigger().usStopLSValue = static_cast<unsigned short>(value);
    const bool locked = g_bLocked;
    g_bLocked = true;
    stopSensorValue->setValue(value);
    g_bLocked = locked;
}

void CTimeTriggersWnd::OnHelp(int index)
{
    if (index >= 0 && index < 4)
        OBInformation(this, GetOBWord(22), COBTranslate::GetOBHelp(kHelpTexts[index]));
}

void CTimeTriggersWnd::OnWarningDay() { OBInformation(this, GetOBWord(22), COBTranslate::GetOBHelp(HelpDayWarning)); }

void CTimeTriggersWnd::OnWarningHour() { OBInformation(this, GetOBWord(22), COBTranslate::GetOBHelp(HelpHourWarning)); }
