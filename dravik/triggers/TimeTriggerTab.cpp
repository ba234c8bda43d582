/*
 * Edits a schedule in timeTrigger, the tab's own copy. A user's change enters a slot, which stores
 * it, corrects the end if it no longer follows the start, and refreshes the summary. The other
 * way, UpdateTimeTrigger and UpdateRepeatMode fill the controls from the schedule; bUpdating is
 * set meanwhile so that the slots ignore the signals this causes, apart from OnCheckRepeat, which
 * works in both cases. Single and repeating schedules share timeStart and timeStop but show them
 * in different edits, and the edits of the mode not in use are locked.
 */
#include "triggers/TimeTriggerTab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "frame/OBClock.h"
#include "frame/OBTranslate.h"
#include "frame/TimeTrigger.h"
#include "triggers/TimeTriggerSummary.h"
#include "widgets/CalendarDlg.h"
#include "widgets/HMTimeEdit.h"
#include "widgets/SkinManager.h"

namespace {

QLabel* Picture32(int index, QWidget* parent)
{
    auto* label = new QLabel(parent);
    // An index beyond the icon list leaves the label empty, but it keeps its 32 by 32 place in the
    // layout.
    if (pSkinManager && index < pSkinManager->m_listIcons32.size())
        label->setPixmap(pSkinManager->m_listIcons32.at(index));
    label->setFixedSize(32, 32);
    return label;
}

// Shows `time` without reporting it as the user's change.
void ShowTime(CHMTimeEdit* edit, const QTime& time, bool enabled)
{
    // bUpdating alone would not do: CheckValidDateTime and OnCheckReleaseTime call this while it
    // is false, and the edit's signal would come back as a new entry.
    const QSignalBlocker block(edit);
    edit->setTime(time.isValid() ? time : QTime(0, 0));
    edit->setEnabled(enabled);
}

}

CTimeTriggerTab::DatePicker& CTimeTriggerTab::DatePickerHook()
{
    // One hook for all tabs, handed out by reference so that it can be set from outside. While it
    // is empty, PickDate opens the calendar dialog.
    static DatePicker hook;
    return hook;
}

CTimeTriggerTab::CTimeTriggerTab(const CTimeTrigger* pSchedule, QWidget* parent) : QWidget(parent)
{
    // The caller's schedule is only read. Without one, the tab starts from a default CTimeTrigger.
    if (pSchedule)
        timeTrigger = *pSchedule;

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);
    auto* grid = new QGridLayout;
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setSpacing(6);
    outer->addLayout(grid);

    pCheckStart = new QCheckBox(GetOBWord(205) + QStringLiteral(" :"), this);
    pTimeStart = new CHMTimeEdit(this);
    pCheckStop = new QCheckBox(GetOBWord(206) + QStringLiteral(" :"), this);
    pTimeStop = new CHMTimeEdit(this);
    pButtonStartDate = new QPushButton(QStringLiteral("..."), this);
    pButtonStopDate = new QPushButton(QStringLiteral("..."), this);
    pButtonStartDate->setFixedHeight(32);
    pButtonStopDate->setFixedHeight(32);
    // One row per end of the schedule (box, time, date): side by side, the two ends leave
    // the boxes' words too little of the dialog's fixed width.
    grid->addWidget(pCheckStart, 0, 0);
    grid->addWidget(pTimeStart, 0, 1);
    grid->addWidget(Picture32(41, this), 0, 2);
    grid->addWidget(pButtonStartDate, 0, 3);
    grid->addWidget(pCheckStop, 1, 0);
    grid->addWidget(pTimeStop, 1, 1);
    grid->addWidget(Picture32(41, this), 1, 2);
    grid->addWidget(pButtonStopDate, 1, 3);
    grid->setColumnStretch(3, 1);
    pCheckRepeat = new QCheckBox(GetOBWord(530), this);
    grid->addWidget(pCheckRepeat, 2, 0, 1, 4);

    auto* yearly = new QGridLayout;
    yearly->setSpacing(6);
    auto* months = new QHBoxLayout;
    months->setSpacing(2);
    const char* const letters[12] = {"J", "F", "M", "A", "M", "J", "J", "A", "S", "O", "N", "D"};
    for (int i = 0; i < 12; ++i) {
        pCheckMonths[i] = new QCheckBox(QString::fromLatin1(letters[i]), this);
        months->addWidget(pCheckMonths[i]);
    }
    yearly->addLayout(months, 0, 0, 1, 4);
    pComboDayStart = new QComboBox(this);
    pComboDayStop = new QComboBox(this);
    yearly->addWidget(new QLabel(GetOBWord(531) + QStringLiteral(" :"), this), 1, 0);
    yearly->addWidget(pComboDayStart, 1, 1);
    yearly->addWidget(new QLabel(GetOBWord(532) + QStringLiteral(" :"), this), 1, 2);
    yearly->addWidget(pComboDayStop, 1, 3);
    pDayMarker = Picture32(31, this);
    pDayMarker->hide();
    yearly->addWidget(pDayMarker, 0, 4, 2, 1);
    auto* days = new QHBoxLayout;
    days->setSpacing(2);
    // Box i edits bDaysOfWeek[i], which the summary names starting with Monday. The order of these
    // words has to match that.
    const int dayWords[7] = {199, 200, 201, 202, 203, 204, 198};
    for (int i = 0; i < 7; ++i) {
        pCheckDays[i] = new QCheckBox(GetOBWord(dayWords[i]), this);
        days->addWidget(pCheckDays[i]);
    }
    yearly->addLayout(days, 2, 0, 1, 4);
    grid->addLayout(yearly, 3, 0, 1, 4);

    pTimeYearStart = new CHMTimeEdit(this);
    pCheckReleaseTime = new QCheckBox(GetOBWord(534) + QStringLiteral(" :"), this);
    pTimeRelease = new CHMTimeEdit(this);
    grid->addWidget(new QLabel(GetOBWord(533) + QStringLiteral(" :"), this), 4, 0);
    grid->addWidget(pTimeYearStart, 4, 1);
    grid->addWidget(pCheckReleaseTime, 5, 0);
    grid->addWidget(pTimeRelease, 5, 1);

    auto* summary = new QGroupBox(GetOBWord(552), this);
    auto* rows = new QGridLayout(summary);
    rows->setContentsMargins(10, 10, 10, 10);
    rows->setSpacing(10);
    // The days-and-months and week-days pictures stand at 104 and 105: 112 and 113 of the
    // sheet are the patch's invert pan and tilt marks.
    const int pictures[5] = {22, 15, 16, 104, 105};
    for (int i = 0; i < 5; ++i) {
        pSummaryPicture[i] = Picture32(pictures[i], summary);
        pSummaryText[i] = new QLabel(summary);
        rows->addWidget(pSummaryPicture[i], i, 0);
        rows->addWidget(pSummaryText[i], i, 1);
    }
    rows->setColumnStretch(1, 1);
    rows->setRowStretch(5, 1);
    outer->addWidget(summary, 1);

    connect(pCheckStart, &QCheckBox::stateChanged, this, &CTimeTriggerTab::OnCheckStartTime);
    connect(pTimeStart, &CHMTimeEdit::timeChanged, this, &CTimeTriggerTab::OnTimeStartChanged);
    connect(pButtonStartDate, &QPushButton::pressed, this, &CTimeTriggerTab::OnStartDate);
    connect(pCheckStop, &QCheckBox::stateChanged, this, &CTimeTriggerTab::OnCheckStopTime);
    connect(pTimeStop, &CHMTimeEdit::timeChanged, this, &CTimeTriggerTab::OnTimeStopChanged);
    connect(pButtonStopDate, &QPushButton::pressed, this, &CTimeTriggerTab::OnStopDate);
    connect(pCheckRepeat, &QCheckBox::stateChanged, this, &CTimeTriggerTab::OnCheckRepeat);
    // Each box gets its own lambda with i copied into it, so one slot can serve all twelve months.
    for (int i = 0; i < 12; ++i)
        connect(pCheckMonths[i], &QCheckBox::stateChanged, this, [this, i](int state) { OnCheckMonth(i, state); });
    connect(pComboDayStart, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CTimeTriggerTab::OnDayStartChanged);
    connect(pComboDayStop, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CTimeTriggerTab::OnDayStopChanged);
    for (int i = 0; i < 7; ++i)
        connect(pCheckDays[i], &QCheckBox::stateChanged, this, [this, i](int state) { OnCheckDay(i, state); });
    connect(pCheckReleaseTime, &QCheckBox::stateChanged, this, &CTimeTriggerTab::OnCheckReleaseTime);
    connect(pTimeYearStart, &CHMTimeEdit::timeChanged, this, &CTimeTriggerTab::OnStartTimeChanged);
    connect(pTimeRelease, &CHMTimeEdit::timeChanged, this, &CTimeTriggerTab::OnReleaseTimeChanged);

    // The slots are already connected here, so this first filling relies on bUpdating to keep the
    // schedule from being overwritten by half-filled controls.
    UpdateTimeTrigger();
    UpdateSummary();
}

// ---- Showing the schedule ----

void CTimeTriggerTab::SetStartDate(const QDate& date)
{
    pButtonStartDate->setText(TimeTriggerDate(date));
    pButtonStartDate->setEnabled(true);
}

void CTimeTriggerTab::SetStopDate(const QDate& date)
{
    pButtonStopDate->setText(TimeTriggerDate(date));
    pButtonStopDate->setEnabled(true);
}

void CTimeTriggerTab::DisableStopDate()
{
    pButtonStopDate->setText(QStringLiteral("..."));
    pButtonStopDate->setEnabled(false);
}

QDate CTimeTriggerTab::GetStopDate() const
{
    // Gives the clock's current date, not the stored stop date. It is the starting value for a
    // newly switched on stop and for a calendar opened without a valid date.
    return OBClock().CurrentDateTime().date();
}

void CTimeTriggerTab::UpdateDayMarker()
{
    // The marker shows when the range of days does not run forwards, for example from index 24 to
    // index 4. Equal days show it as well.
    pDayMarker->setVisible(timeTrigger.ucDayStop <= timeTrigger.ucDayStart);
}

void CTimeTriggerTab::UpdateTimeTrigger()
{
    // From here to the end of the method, the changes made to the controls must not be taken for
    // the user's.
    bUpdating = true;
    CTimeTrigger& t = timeTrigger;
    if (t.bStart) {
        pCheckStart->setChecked(true);
        SetStartDate(t.dateStart);
        pCheckStop->setEnabled(true);
        if (t.bStop) {
            pCheckStop->setChecked(true);
            SetStopDate(t.dateStop);
        } else {
            pCheckStop->setChecked(false);
            DisableStopDate();
        }
        pCheckRepeat->setEnabled(true);
        pCheckRepeat->setChecked(t.bRepeat);
        // Called directly because setChecked sends no signal when the box already has the wanted
        // state, and then OnCheckRepeat would not refresh the controls.
        UpdateRepeatMode();
    } else {
        pCheckStart->setChecked(false);
        // First: leaving yearly mode refreshes the plain controls, which are then switched off.
        pCheckRepeat->setChecked(false);
        pCheckRepeat->setEnabled(false);
        ShowTime(pTimeStart, QTime(0, 0), false);
        ShowTime(pTimeStop, QTime(0, 0), false);
        pButtonStartDate->setEnabled(false);
        pButtonStopDate->setEnabled(false);
        pCheckStop->setChecked(false);
        pCheckStop->setEnabled(false);
        ClearRepeatControls();
    }
    bUpdating = false;
}

// The repeat part (months, days, yearly block, release time) empty and locked.
void CTimeTriggerTab::ClearRepeatControls()
{
    // Must run with bUpdating set, as both paths to it ensure. Otherwise each box cleared here
    // would reach OnCheckMonth or OnCheckDay and erase the flag in the schedule.
    for (QCheckBox* box : pCheckMonths) {
        box->setChecked(false);
        box->setEnabled(false);
    }
    for (QCheckBox* box : pCheckDays) {
        box->setChecked(false);
        box->setEnabled(false);
    }
    pComboDayStart->clear();
    pComboDayStop->clear();
    pComboDayStart->setEnabled(false);
    pComboDayStop->setEnabled(false);
    pDayMarker->hide();
    ShowTime(pTimeYearStart, QTime(0, 0), false);
    ShowTime(pTimeRelease, QTime(0, 0), false);
    pCheckReleaseTime->setChecked(false);
    pCheckReleaseTime->setEnabled(false);
}

void CTimeTriggerTab::UpdateRepeatMode()
{
    const CTimeTrigger& t = timeTrigger;
    if (!t.bRepeat) {
        ShowTime(pTimeStart, t.timeStart, true);
        // Without a stop the edit shows 00:00 and is locked, while t.timeStop keeps its value.
        ShowTime(pTimeStop, t.bStop ? t.timeStop : QTime(0, 0), t.bStop);
        ClearRepeatControls();
        return;
    }
    ShowTime(pTimeStart, QTime(0, 0), false);
    ShowTime(pTimeStop, QTime(0, 0), false);
    for (int i = 0; i < 12; ++i) {
        pCheckMonths[i]->setChecked(t.bMonths[i]);
        pCheckMonths[i]->setEnabled(true);
    }
    for (int i = 0; i < 7; ++i) {
        pCheckDays[i]->setChecked(t.bDaysOfWeek[i]);
        pCheckDays[i]->setEnabled(true);
    }
    for (QComboBox* combo : {pComboDayStart, pComboDayStop}) {
        // ClearRepeatControls empties the lists, so they are filled again when yearly mode
        // returns, and not twice while it lasts.
        if (combo->count() == 0)
            for (int day = 1; day <= 31; ++day)
                combo->addItem(QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0')));
        combo->setEnabled(true);
    }
    // Set after filling, since the first entry added to an empty list becomes its current one. Day
    // indices count from 0, so 0 selects "01".
    pComboDayStart->setCurrentIndex(t.ucDayStart);
    pComboDayStop->setCurrentIndex(t.ucDayStop);
    UpdateDayMarker();
    ShowTime(pTimeYearStart, t.timeStart, true);
    pCheckReleaseTime->setEnabled(true);
    pCheckReleaseTime->setChecked(t.bReleaseTime);
    // The release time is kept in timeStop, the field the plain stop time uses in a single
    // schedule.
    ShowTime(pTimeRelease, t.bReleaseTime ? t.timeStop : QTime(0, 0), t.bReleaseTime);
}

void CTimeTriggerTab::UpdateTriggerRepeatMode()
{
    bool any = false;
    for (unsigned char month : timeTrigger.bMonths)
        any = any || month;
    // Yearly mode lasts as long as one month is flagged. Clearing the last one makes
    // UpdateTimeTrigger uncheck the repeat box; that runs OnCheckRepeat, which locks the yearly
    // controls and flags all twelve months again for the next time.
    timeTrigger.bRepeat = any;
    if (!any)
        UpdateTimeTrigger();
    UpdateSummary();
}

void CTimeTriggerTab::CheckValidDateTime()
{
    CTimeTrigger& t = timeTrigger;
    if (!t.bStart || !t.bStop)
        return;
    // The date is corrected first, because the time test below applies only when both ends fall on
    // the same day.
    if (t.dateStop < t.dateStart) {
        t.dateStop = t.dateStart;
        SetStopDate(t.dateStop);
    }
    // On a single day the end must come after the start: start 14:10 with stop 13:00 gives 14:11.
    // Repeating schedules skip this, as their timeStop is the release time.
    if (!t.bRepeat && t.dateStop == t.dateStart && !(t.timeStop > t.timeStart)) {
        t.timeStop = t.timeStart.addSecs(60);
        ShowTime(pTimeStop, t.timeStop, pTimeStop->isEnabled());
        // addSecs wraps at midnight. A start at 23:59 gives a stop at 00:00, which lies after the
        // start only if the date moves on by a day.
        if (t.timeStop.hour() == 0 && t.timeStop.minute() == 0) {
            t.dateStop = t.dateStop.addDays(1);
            SetStopDate(t.dateStop);
        }
    }
}

void CTimeTriggerTab::UpdateSummary()
{
    ShowTimeTriggerSummary(timeTrigger, pSummaryPicture, pSummaryText);
}

// ---- Slots ----

void CTimeTriggerTab::OnCheckStartTime(int state)
{
    if (bUpdating)
        return;
    CTimeTrigger& t = timeTrigger;
    t.bStart = state == Qt::Checked;
    if (t.bStart) {
        const QDateTime now = OBClock().CurrentDateTime();
        // Switching the start on always begins from the clock's present time and date, whatever
        // the schedule held before.
        t.timeStart = now.time();
        t.dateStart = now.date();
        CheckValidDateTime();
    } else {
        // The stop goes with the start. UpdateTimeTrigger below then unchecks the repeat box, and
        // through OnCheckRepeat this clears bRepeat too.
        t.bStop = false;
    }
    UpdateTimeTrigger();
    UpdateSummary();
}

void CTimeTriggerTab::OnTimeStartChanged(const QTime& time)
{
    if (bUpdating)
        return;
    timeTrigger.timeStart = time;
    // Moving the start past the end pushes the end along, both in the schedule and in its
    // controls.
    CheckValidDateTime();
    UpdateSummary();
}

bool CTimeTriggerTab::PickDate(const QDate& current, QDate& chosen)
{
    // The hook takes the dialog's place and follows the same rule: false means no date was chosen,
    // and the callers then leave the schedule as it is.
    if (DatePickerHook())
        return DatePickerHook()(this, current, chosen);
    CCalendarDlg dlg(current.isValid() ? current : GetStopDate(), this);
    dlg.setWindowModality(Qt::ApplicationModal);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    chosen = dlg.ChosenDate();
    return true;
}

void CTimeTriggerTab::OnStartDate()
{
    QDate chosen;
    if (!PickDate(timeTrigger.dateStart, chosen))
        return;
    timeTrigger.dateStart = chosen;
    CheckValidDateTime();
    SetStartDate(timeTrigger.dateStart);
    UpdateSummary();
}

void CTimeTriggerTab::OnStopDate()
{
    QDate chosen;
    if (!PickDate(timeTrigger.dateStop, chosen))
        return;
    timeTrigger.dateStop = chosen;
    CheckValidDateTime();
    // Shown after the check, which may have raised a date before the start to the start date.
    SetStopDate(timeTrigger.dateStop);
    UpdateSummary();
}

void CTimeTriggerTab::OnCheckStopTime(int state)
{
    if (bUpdating)
        return;
    CTimeTrigger& t = timeTrigger;
    const bool on = state == Qt::Checked;
    // In yearly mode the plain stop edit stays locked and timeStop is left alone, since it holds
    // the release time there. Only the stop date is switched.
    if (!t.bRepeat)
        pTimeStop->setEnabled(on);
    pButtonStopDate->setEnabled(on);
    t.bStop = on;
    if (on) {
        if (!t.bRepeat)
            t.timeStop = pTimeStop->time();
        // The end starts out as today. If the start lies later, CheckValidDateTime moves the end
        // up to it.
        t.dateStop = GetStopDate();
        SetStopDate(t.dateStop);
        CheckValidDateTime();
    }
    UpdateSummary();
}

void CTimeTriggerTab::OnTimeStopChanged(const QTime& time)
{
    if (bUpdating)
        return;
    timeTrigger.timeStop = time;
    CheckValidDateTime();
    UpdateSummary();
}

void CTimeTriggerTab::OnCheckRepeat(int state)
{
    // Also while the tab fills itself: leaving yearly mode there must reach the schedule.
    CTimeTrigger& t = timeTrigger;
    t.bRepeat = state == Qt::Checked;
    bool any = false;
    for (unsigned char month : t.bMonths)
        any = any || month;
    // Yearly mode without a month would be switched off again by the next change in
    // UpdateTriggerRepeatMode, so an empty choice becomes all twelve.
    if (!any)
        for (unsigned char& month : t.bMonths)
            month = 1;
    // Restored rather than set to false, because this slot can run inside UpdateTimeTrigger, whose
    // remaining changes still need the guard.
    const bool wasUpdating = bUpdating;
    bUpdating = true;
    UpdateRepeatMode();
    bUpdating = wasUpdating;
    UpdateSummary();
}

void CTimeTriggerTab::OnCheckMonth(int month, int state)
{
    if (bUpdating)
        return;
    timeTrigger.bMonths[month] = state == Qt::Checked;
    UpdateTriggerRepeatMode();
}

void CTimeTriggerTab::OnDayStartChanged(int nIndex)
{
    if (bUpdating || !timeTrigger.bRepeat)
        return;
    // An emptied list reports index -1, which is stored as 0, the first day.
    timeTrigger.ucDayStart = static_cast<unsigned char>(qMax(0, nIndex));
    UpdateDayMarker();
    UpdateSummary();
}

void CTimeTriggerTab::OnDayStopChanged(int nIndex)
{
    if (bUpdating || !timeTrigger.bRepeat)
        return;
    timeTrigger.ucDayStop = static_cast<unsigned char>(qMax(0, nIndex));
    UpdateDayMarker();
    UpdateSummary();
}

void CTimeTriggerTab::OnCheckDay(int day, int state)
{
    if (bUpdating)
        return;
    // Unlike the months, the week days have no say in the mode: with all of them cleared, the
    // schedule still repeats.
    timeTrigger.bDaysOfWeek[day] = state == Qt::Checked;
    UpdateSummary();
}

void CTimeTriggerTab::OnCheckReleaseTime(int state)
{
    if (bUpdating || !timeTrigger.bRepeat)
        return;
    CTimeTrigger& t = timeTrigger;
    t.bReleaseTime = state == Qt::Checked;
    // Switching the release off only shows 00:00. The time stays in timeStop and comes back when
    // the box is checked again.
    ShowTime(pTimeRelease, t.bReleaseTime ? t.timeStop : QTime(0, 0), t.bReleaseTime);
    UpdateSummary();
}

void CTimeTriggerTab::OnStartTimeChanged(const QTime& time)
{
    if (bUpdating || !timeTrigger.bRepeat)
        return;
    timeTrigger.timeStart = time;
    UpdateSummary();
}

void CTimeTriggerTab::OnReleaseTimeChanged(const QTime& time)
{
    // timeStop takes the edit's value only while the release time is in use, so a locked edit
    // cannot replace the stored one.
    if (bUpdating || !timeTrigger.bRepeat || !timeTrigger.bReleaseTime)
        return;
    timeTrigger.timeStop = time;
    UpdateSummary();
}
