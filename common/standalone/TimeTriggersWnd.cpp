// The time-trigger pane: its controls, layout and texts, and how it shows the current scene.

#include "standalone/TimeTriggersWnd.h"
#include "frame/SATrigger.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "devices/DeviceManager.h"
#include "devices/SaModel.h"
#include "devices/SaShow.h"
#include "frame/OBClock.h"
#include "frame/OBTranslate.h"
#include "frame/OBTrigger.h"
#include "standalone/SaPictures.h"
#include "widgets/HMTimeEdit.h"
#include "widgets/OBMessageBox.h"

#include <algorithm>

namespace {

// Letters repeat, so a month is known by its position alone, which is also its index in monthBoxes
// and in the trigger's bMonths.
const char* const kMonthLetters[12] = {"J", "F", "M", "A", "M", "J", "J", "A", "S", "O", "N", "D"};
// Monday first, as the record keeps them.
constexpr int kWeekDayWords[7] = {199, 200, 201, 202, 203, 204, 198};
// Upper limit of both sensor spin boxes; QSpinBox clamps a larger value to it.
constexpr int MaxSensor = 4096;

// With no current device the sensor counts as present, so the controls are not locked for lack of
// a device.
bool HasLightSensor() { return !g_pCurDevice || g_pCurDevice->bLightSensor; }

} // namespace

// Runs in a fixed order: the widgets must exist before BuildLayout places them and UpdateLanguage
// names them, and Connect comes last so that filling the lists and setting ranges does not call
// the handlers.
CTimeTriggersWnd::CTimeTriggersWnd(CStandAloneWnd* wnd, QWidget* parent) : QWidget(parent), m_wnd(wnd)
{
    startBox = new QCheckBox(this);
    startTime = new CHMTimeEdit(this);
    startDate = new QPushButton(QStringLiteral("..."), this);
    startDate->setFixedHeight(32);
    stopBox = new QCheckBox(this);
    stopTime = new CHMTimeEdit(this);
    stopDate = new QPushButton(QStringLiteral("..."), this);
    stopDate->setFixedHeight(32);
    repeatBox = new QCheckBox(this);
    for (int m = 0; m < 12; ++m)
        monthBoxes[m] = new QCheckBox(this);
    m_dayStartLabel = new QLabel(this);
    m_dayStopLabel = new QLabel(this);
    dayStart = new QComboBox(this);
    dayStop = new QComboBox(this);
    dayWarning = SaFlatButton(SaIcon(SA_ICON32_WARNING), 24, this);
    dayWarning->hide();
    for (int d = 0; d < 7; ++d)
        weekDayBoxes[d] = new QCheckBox(this);
    m_startSection = new QLabel(this);
    m_endSection = new QLabel(this);
    m_startSection->setAlignment(Qt::AlignCenter);
    m_endSection->setAlignment(Qt::AlignCenter);
    timeStartBox = new QCheckBox(this);
    releaseBox = new QCheckBox(this);
    timeStart = new CHMTimeEdit(this);
    timeRelease = new CHMTimeEdit(this);
    hourWarning = SaFlatButton(SaIcon(SA_ICON32_WARNING), 24, this);
    hourWarning->hide();
    startSensorBox = new QCheckBox(this);
    startSenseButton = SaFlatButton(SaIcon(SA_ICON16_SENSOR_RISING), 16, this);
    startSensorValue = new QSpinBox(this);
    startRefresh = SaFlatButton(SaIcon(SA_ICON32_REFRESH), 16, this);
    stopSensorBox = new QCheckBox(this);
    stopSenseButton = SaFlatButton(SaIcon(SA_ICON16_SENSOR_RISING), 16, this);
    stopSensorValue = new QSpinBox(this);
    stopRefresh = SaFlatButton(SaIcon(SA_ICON32_REFRESH), 16, this);
    for (QSpinBox* spin : {startSensorValue, stopSensorValue}) {
        spin->setRange(0, MaxSensor);
        spin->setFixedWidth(56);
    }
    for (QPushButton*& help : helpButtons)
        help = SaFlatButton(SaIcon(SA_ICON52_HELP), 24, this);
    for (QLabel*& label : m_calendarLabels) {
        label = new QLabel(this);
        label->setPixmap(SaPixmap(SA_ICON32_CALENDAR).scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    for (QLabel* label : {m_dayStartLabel, m_dayStopLabel})
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The items run from 01 to 31, so index i stands for day i + 1. The trigger's ucDayStart and
    // ucDayStop use the same zero-based count, which lets UpdateRepeatMode pass them on as
    // indexes.
    for (QComboBox* days : {dayStart, dayStop}) {
        days->setFixedWidth(80);
        for (int i = 1; i <= 31; ++i)
            days->addItem(i < 10 ? tr("0%1").arg(i) : tr("%1").arg(i));
    }
    BuildLayout();
    UpdateLanguage();
    Connect();
}

// Stacks the rows in one column, the pane's own layout, between two stretches that keep them
// centred vertically. The nested layouts are owned by that column once added.
void CTimeTriggersWnd::BuildLayout()
{
    auto dateRow = [this](QLabel* calendar, QPushButton* button) {
        auto* row = new QHBoxLayout;
        row->setSpacing(2);
        row->addWidget(calendar);
        row->addWidget(button);
        return row;
    };
    auto* top = new QGridLayout;
    top->addWidget(startBox, 0, 0);
    top->addWidget(startTime, 1, 0);
    top->addLayout(dateRow(m_calendarLabels[0], startDate), 2, 0);
    top->addItem(new QSpacerItem(16, 10), 0, 1);
    top->addWidget(stopBox, 0, 2);
    top->addWidget(stopTime, 1, 2);
    top->addLayout(dateRow(m_calendarLabels[1], stopDate), 2, 2);
    top->addWidget(helpButtons[0], 1, 3, 2, 1);

    // Twelve boxes and a help button on the pane's width: no room for spacing.
    auto* months = new QHBoxLayout;
    months->setSpacing(0);
    for (QCheckBox* box : monthBoxes) {
        months->addStretch();
        months->addWidget(box);
    }
    months->addStretch();
    // 4 pixels: with 10 the row was a few pixels wider than the pane and cut its boxes.
    months->addSpacing(4);
    months->addWidget(helpButtons[1]);

    auto* days = new QHBoxLayout;
    days->addStretch();
    days->addWidget(m_dayStartLabel);
    days->addWidget(dayStart);
    days->addStretch();
    days->addWidget(m_dayStopLabel);
    days->addWidget(dayStop);
    days->addStretch();
    days->addSpacing(10);
    days->addWidget(dayWarning);

    auto* weekDays = new QHBoxLayout;
    weekDays->setSpacing(0);
    for (QCheckBox* box : weekDayBoxes) {
        weekDays->addStretch();
        weekDays->addWidget(box);
    }
    weekDays->addStretch();
    weekDays->addSpacing(4);
    weekDays->addWidget(helpButtons[2]);

    // Columns 0 to 3 hold the start half, 4 is the gap, 5 to 8 hold the end half, and 9 takes the
    // hour warning and the help button.
    auto* daily = new QGridLayout;
    daily->setHorizontalSpacing(2);
    daily->setVerticalSpacing(2);
    daily->addWidget(m_startSection, 0, 0, 1, 4);
    daily->addItem(new QSpacerItem(10, 16), 0, 4);
    daily->addWidget(m_endSection, 0, 5, 1, 4);
    // Each half's rows packed on their own: a shared grid would give the boxes the width
    // of the time editors.
    auto pack = [](std::initializer_list<QWidget*> widgets) {
        auto* row = new QHBoxLayout;
        row->setSpacing(2);
        for (QWidget* w : widgets)
            row->addWidget(w);
        // The stretch takes the spare width, so the widgets stay together at the left of their
        // half.
        row->addStretch();
        return row;
    };
    daily->addLayout(pack({timeStartBox, timeStart}), 1, 0, 1, 4);
    daily->addLayout(pack({releaseBox, timeRelease}), 1, 5, 1, 4);
    daily->addWidget(hourWarning, 1, 9);
    daily->addLayout(pack({startSensorBox, startSenseButton, startSensorValue, startRefresh}), 2, 0, 1, 4);
    daily->addLayout(pack({stopSensorBox, stopSenseButton, stopSensorValue, stopRefresh}), 2, 5, 1, 4);
    daily->addWidget(helpButtons[3], 2, 9);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 6);
    column->addStretch();
    column->addLayout(top);
    column->addWidget(repeatBox);
    column->addLayout(months);
    column->addLayout(days);
    column->addLayout(weekDays);
    column->addLayout(daily);
    column->addStretch();
}

// The check boxes, lists, spin boxes and time editors report changes made by code as well as by
// the user, so the Update methods can trigger these handlers too. Months, week days and help
// buttons share one handler each, with the index captured by the lambda.
void CTimeTriggersWnd::Connect()
{
    connect(startBox, &QCheckBox::stateChanged, this, &CTimeTriggersWnd::OnCheckStartTime);
    connect(startTime, &CHMTimeEdit::timeChanged, this, &CTimeTriggersWnd::OnStartTimeChanged);
    connect(startDate, &QPushButton::pressed, this, &CTimeTriggersWnd::OnStartDate);
    connect(stopBox, &QCheckBox::stateChanged, this, &CTimeTriggersWnd::OnCheckStopTime);
    connect(stopTime, &CHMTimeEdit::timeChanged, this, &CTimeTriggersWnd::OnStopTimeChanged);
    connect(stopDate, &QPushButton::pressed, this, &CTimeTriggersWnd::OnStopDate);
    connect(repeatBox, &QCheckBox::stateChanged, this, &CTimeTriggersWnd::OnCheckRepeat);
    for (int m = 0; m < 12; ++m)
        connect(monthBoxes[m], &QCheckBox::stateChanged, this, [this, m](int state) { OnCheckMonth(m, state); });
    using Index = void (QComboBox::*)(int);
    // The casts select the int overload of signals that also exist with a text argument.
    connect(dayStart, static_cast<Index>(&QComboBox::currentIndexChanged), this, &CTimeTriggersWnd::OnDayStartChanged);
    connect(dayStop, static_cast<Index>(&QComboBox::currentIndexChanged), this, &CTimeTriggersWnd::OnDayStopChanged);
    connect(dayWarning, &QPushButton::pressed, this, &CTimeTriggersWnd::OnWarningDay);
    for (int d = 0; d < 7; ++d)
        connect(weekDayBoxes[d], &QCheckBox::stateChanged, this, [this, d](int state) { OnCheckWeekDay(d, state); });
    connect(timeStartBox, &QCheckBox::stateChanged, this, &CTimeTriggersWnd::OnCheckTimeStart);
    connect(releaseBox, &QCheckBox::stateChanged, this, &CTimeTriggersWnd::OnCheckTimeRelease);
    connect(timeStart, &CHMTimeEdit::timeChanged, this, &CTimeTriggersWnd::OnTimeStartChanged);
    connect(timeRelease, &CHMTimeEdit::timeChanged, this, &CTimeTriggersWnd::OnTimeReleaseChanged);
    connect(hourWarning, &QPushButton::pressed, this, &CTimeTriggersWnd::OnWarningHour);
    connect(startSensorBox, &QCheckBox::stateChanged, this, &CTimeTriggersWnd::OnCheckStartLightSensor);
    connect(stopSensorBox, &QCheckBox::stateChanged, this, &CTimeTriggersWnd::OnCheckStopLightSensor);
    connect(startSenseButton, &QPushButton::pressed, this, &CTimeTriggersWnd::SwitchStartLightSensorSens);
    connect(stopSenseButton, &QPushButton::pressed, this, &CTimeTriggersWnd::SwitchStopLightSensorSens);
    using Value = void (QSpinBox::*)(int);
    connect(startSensorValue, static_cast<Value>(&QSpinBox::valueChanged), this,
            &CTimeTriggersWnd::OnStartLightSensorChanged);
    connect(stopSensorValue, static_cast<Value>(&QSpinBox::valueChanged), this,
            &CTimeTriggersWnd::OnStopLightSensorChanged);
    connect(startRefresh, &QPushButton::pressed, this, &CTimeTriggersWnd::RefreshStartLightSensor);
    connect(stopRefresh, &QPushButton::pressed, this, &CTimeTriggersWnd::RefreshStopLightSensor);
    for (int i = 0; i < 4; ++i)
        connect(helpButtons[i], &QPushButton::pressed, this, [this, i] { OnHelp(i); });
}

// Changes only texts and the minimum widths derived from them, so it can run again after a
// language change without disturbing the values shown.
void CTimeTriggersWnd::UpdateLanguage()
{
    const QString colon = tr(" :");
    startBox->setText(GetOBWord(205) + colon);
    stopBox->setText(GetOBWord(206) + colon);
    repeatBox->setText(GetOBWord(530));
    for (int m = 0; m < 12; ++m)
        monthBoxes[m]->setText(tr(kMonthLetters[m]));
    m_dayStartLabel->setText(GetOBWord(531) + colon);
    m_dayStopLabel->setText(GetOBWord(532) + colon);
    for (int d = 0; d < 7; ++d)
        weekDayBoxes[d]->setText(GetOBWord(kWeekDayWords[d]));
    m_startSection->setText(tr("---  ") + GetOBWord(409) + tr("  ---"));
    m_endSection->setText(tr("---  ") + GetOBWord(410) + tr("  ---"));
    timeStartBox->setText(GetOBWord(138) + colon);
    releaseBox->setText(GetOBWord(138) + colon);
    startSensorBox->setText(GetOBWord(674) + colon);
    stopSensorBox->setText(GetOBWord(674) + colon);
    // The grid would squeeze these first: they keep their whole word.
    for (QCheckBox* box : {timeStartBox, releaseBox, startSensorBox, stopSensorBox}) {
        box->setMinimumWidth(0);
        // Must follow the setText calls above, since the size hint depends on the text.
        box->setMinimumWidth(box->sizeHint().width());
    }
}

void CTimeTriggersWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(SaColor(SA_CLR_FRAME));
    painter.drawRect(0, 0, width() - 1, height() - 1);
}

// Sense true shows the falling icon, false the rising one. UpdateLightSensor calls this from a
// lambda that captures nothing, which works only while the method is static.
void CTimeTriggersWnd::ShowSense(QPushButton* button, bool sense)
{
    button->setIcon(SaIcon(sense ? SA_ICON16_SENSOR_FALLING : SA_ICON16_SENSOR_RISING));
}

void CTimeTriggersWnd::ShowWarningDay(bool show) { dayWarning->setVisible(show); }

void CTimeTriggersWnd::ShowWarningHour(bool show) { hourWarning->setVisible(show); }

// Updates the button alone; the trigger's date is the caller's business. The month comes first: 5
// March 2015 reads 03.05.2015.
void CTimeTriggersWnd::SetStartDate(const QDate& date)
{
    startDate->setText(date.toString(QStringLiteral("MM.dd.yyyy")));
    startDate->setEnabled(true);
}

void CTimeTriggersWnd::SetStopDate(const QDate& date)
{
    stopDate->setText(date.toString(QStringLiteral("MM.dd.yyyy")));
    stopDate->setEnabled(true);
}

void CTimeTriggersWnd::DisableStartDate()
{
    startDate->setText(QStringLiteral("..."));
    startDate->setEnabled(false);
}

void CTimeTriggersWnd::DisableStopDate()
{
    stopDate->setText(QStringLiteral("..."));
    stopDate->setEnabled(false);
}

// Gives the clock's current day, not the stop date stored in the scene.
QDate CTimeTriggersWnd::GetStopDate() const { return OBClock().CurrentDateTime().date(); }

// Used when there is no scene to edit or the devices are limited. It zeroes the two upper time
// editors and disables the rest, but leaves check marks as they were.
void CTimeTriggersWnd::DisableAll()
{
    startTime->setTime(QTime(0, 0));
    stopTime->setTime(QTime(0, 0));
    // Only direct children are visited: the inner parts of a composite editor are disabled along
    // with it. Labels, the two warnings and the help buttons are skipped, so help stays reachable
    // while the pane is locked.
    for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<QLabel*>(w) || w == dayWarning || w == hourWarning)
            continue;
        if (std::find(std::begin(helpButtons), std::end(helpButtons), w) != std::end(helpButtons))
            continue;
        w->setEnabled(false);
    }
}

// Entry point for showing a scene. It sets the start box, the dates and the repeat box itself,
// then hands the rest to UpdateRepeatMode, which in turn ends in UpdateLightSensor for the daily
// section. With bStart off, stored dates are not shown and repeating cannot be chosen.
void CTimeTriggersWnd::UpdateCurrentScene()
{
    if (g_bLimitedSaDevices || !g_pCurScene) {
        DisableAll();
        return;
    }
    const CSATrigger& t = g_pCurScene->GetSaTrigger();
    startBox->setEnabled(true);
    startBox->setChecked(t.bStart);
    if (t.bStart) {
        SetStartDate(t.dateStart);
        if (t.bStop)
            SetStopDate(t.dateStop);
        else
            DisableStopDate();
        repeatBox->setChecked(t.bRepeat);
        repeatBox->setEnabled(true);
    } else {
        DisableStartDate();
        DisableStopDate();
        repeatBox->setChecked(false);
        repeatBox->setEnabled(false);
    }
    UpdateRepeatMode(g_pCurScene);
}

// The device matters here only for its light sensor, so the daily section alone is redrawn, still
// for the current scene.
void CTimeTriggersWnd::UpdateCurrentDevice() { UpdateLightSensor(g_pCurScene); }

// Switches the pane between its two modes. A repeating trigger uses months, days of the month,
// week days and the daily section; a single one uses the upper time editors, with the calendar
// filters cleared and disabled. Both paths finish with UpdateLightSensor, which relies on the same
// two flags, bStart and bRepeat.
void CTimeTriggersWnd::UpdateRepeatMode(ISaScene* scene)
{
    if (!scene)
        return;
    const CSATrigger& t = scene->GetSaTrigger();
    if (t.bStart && t.bRepeat) {
        stopBox->setChecked(t.bStop);
        stopBox->setEnabled(true);
        // The trigger has one timeStart and one timeStop for both modes. When repeating,
        // UpdateLightSensor shows them in the daily editors, so the upper ones are zeroed and
        // locked to avoid two editors for one value.
        for (CHMTimeEdit* edit : {startTime, stopTime}) {
            edit->setTime(QTime(0, 0));
            edit->setEnabled(false);
        }
        for (int m = 0; m < 12; ++m) {
            monthBoxes[m]->setChecked(t.bMonths[m]);
            monthBoxes[m]->setEnabled(true);
        }
        for (int d = 0; d < 7; ++d) {
            weekDayBoxes[d]->setChecked(t.bDaysOfWeek[d]);
            weekDayBoxes[d]->setEnabled(true);
        }
        // A value of 31 or more is no day in the list and leaves the box empty: 30 selects day 31,
        // while 31 gives index -1.
        dayStart->setCurrentIndex(t.ucDayStart < 31 ? t.ucDayStart : -1);
        dayStop->setCurrentIndex(t.ucDayStop < 31 ? t.ucDayStop : -1);
        dayStart->setEnabled(true);
        dayStop->setEnabled(true);
        // Warns when the stop day comes before the start day: start index 27 (day 28) with stop
        // index 4 (day 5) shows it, equal days do not.
        ShowWarningDay(t.ucDayStop < t.ucDayStart);
        UpdateLightSensor(scene);
        return;
    }
    if (t.bStart) {
        startTime->setTime(t.timeStart);
        startTime->setEnabled(true);
        stopBox->setChecked(t.bStop);
        stopBox->setEnabled(true);
        // Without bStop a stored stop time is kept in the trigger but shown as 0:00 in a disabled
        // editor.
        stopTime->setTime(t.bStop ? t.timeStop : QTime(0, 0));
        stopTime->setEnabled(t.bStop);
    } else {
        startTime->setTime(QTime(0, 0));
        startTime->setEnabled(false);
        startDate->setEnabled(false);
        stopBox->setChecked(false);
        stopBox->setEnabled(false);
        stopTime->setTime(QTime(0, 0));
        stopTime->setEnabled(false);
        stopDate->setEnabled(false);
    }
    // Clears the view only: the trigger keeps its months and days, which show again if repeating
    // is switched back on.
    for (QCheckBox* box : monthBoxes) {
        box->setChecked(false);
        box->setEnabled(false);
    }
    for (QCheckBox* box : weekDayBoxes) {
        box->setChecked(false);
        box->setEnabled(false);
    }
    for (QComboBox* days : {dayStart, dayStop}) {
        days->setCurrentIndex(-1);
        days->setEnabled(false);
    }
    ShowWarningDay(false);
    UpdateLightSensor(scene);
}

// Puts the daily section in one of three states: all off unless the trigger both starts and
// repeats, driven by the light sensor when a sensor value is set and the device has one, or driven
// by times otherwise. Times and sensor exclude each other on screen, so each branch clears the
// other's controls.
void CTimeTriggersWnd::UpdateLightSensor(ISaScene* scene)
{
    // The controls set below emit change signals into this class's handlers, so the flag is raised
    // meanwhile. The earlier value is put back on every exit instead of false, so a caller that
    // had already raised it keeps it raised.
    const bool locked = g_bLocked;
    g_bLocked = true;
    auto sensorOff = [this] {
        for (QCheckBox* box : {startSensorBox, stopSensorBox})
            box->setChecked(false);
        for (QSpinBox* spin : {startSensorValue, stopSensorValue})
            spin->setValue(0);
        for (QWidget* w : std::initializer_list<QWidget*>{startSenseButton, startSensorValue, startRefresh,
                                                          stopSenseButton, stopSensorValue, stopRefresh})
            w->setEnabled(false);
    };
    auto timesOff = [this] {
        timeStartBox->setChecked(false);
        releaseBox->setChecked(false);
        timeStart->setTime(QTime(0, 0));
        timeRelease->setTime(QTime(0, 0));
    };
    if (!scene || !scene->GetSaTrigger().bStart || !scene->GetSaTrigger().bRepeat) {
        timesOff();
        for (QWidget* w : std::initializer_list<QWidget*>{timeStartBox, releaseBox, timeStart, timeRelease})
            w->setEnabled(false);
        ShowWarningHour(false);
        sensorOff();
        startSensorBox->setEnabled(false);
        stopSensorBox->setEnabled(false);
        g_bLocked = locked;
        return;
    }
    const CSATrigger& t = scene->GetSaTrigger();
    const bool capability = HasLightSensor();
    timeStartBox->setEnabled(capability);
    startSensorBox->setEnabled(capability);
    stopSensorBox->setEnabled(capability);
    // A value of 0 means that side has no sensor trigger, and one non-zero side is enough for
    // sensor mode. timeStartBox stays enabled but unchecked, the one control of the time half
    // still open to the user.
    if (capability && (t.usStartLSValue != 0 || t.usStopLSValue != 0)) {
        timesOff();
        releaseBox->setEnabled(false);
        timeStart->setEnabled(false);
        timeRelease->setEnabled(false);
        ShowWarningHour(false);
        // Fills one half from its value. With a start value of 300 and a stop value of 0, the
        // start box is checked and its spin box shows 300, while the stop box is unchecked and its
        // button, spin box and refresh are disabled, with the rising icon whatever sense is
        // stored.
        auto side = [](unsigned short value, bool sense, QCheckBox* box, QPushButton* senseButton, QSpinBox* spin,
                       QPushButton* refresh) {
            spin->setValue(value);
            box->setChecked(value != 0);
            ShowSense(senseButton, value != 0 && sense);
            for (QWidget* w : std::initializer_list<QWidget*>{senseButton, spin, refresh})
                w->setEnabled(value != 0);
        };
        side(t.usStartLSValue, t.ucStartLSSens, startSensorBox, startSenseButton, startSensorValue, startRefresh);
        side(t.usStopLSValue, t.ucStopLSSens, stopSensorBox, stopSenseButton, stopSensorValue, stopRefresh);
    } else {
        // Also reached on a device without the sensor, even if sensor values are stored. In that
        // case timeStartBox is checked but disabled, as set above, so times are the only choice.
        timeStartBox->setChecked(true);
        releaseBox->setEnabled(true);
        timeStart->setEnabled(true);
        timeStart->setTime(t.timeStart);
        if (t.bReleaseTime) {
            releaseBox->setChecked(true);
            timeRelease->setTime(t.timeStop);
            timeRelease->setEnabled(true);
            // Equal times warn as well: 08:00 to 08:00 and 22:00 to 06:00 both show the warning,
            // 08:00 to 08:01 does not. The times themselves are left unchanged.
            ShowWarningHour(!(t.timeStop > t.timeStart));
        } else {
            releaseBox->setChecked(false);
            timeRelease->setTime(QTime(0, 0));
            timeRelease->setEnabled(false);
            ShowWarningHour(false);
        }
        // Clears the sensor values and their controls but not the enabled state of the two sensor
        // boxes, so on a capable device they can still be checked.
        sensorOff();
    }
    g_bLocked = locked;
}

// Repairs the current scene's trigger in place so that its stop does not precede its start, and
// updates the pane to match. The repair runs whatever warn says; warn only adds the search for a
// clashing scene and its message. Without a scene or with bStart off nothing happens.
void CTimeTriggersWnd::CheckValidDateTime(bool warn)
{
    if (!g_pCurScene || !g_pCurScene->GetSaTrigger().bStart)
        return;
    CSATrigger& t = g_pCurScene->GetSaTrigger();
    const bool locked = g_bLocked;
    g_bLocked = true;
    if (t.bStop) {
        // Dates go first, because this step can make them equal and so bring the time check below
        // into play: a start on 10 May with a stop on 8 May becomes 10 May for both, and then the
        // times decide.
        if (t.dateStop < t.dateStart) {
            t.dateStop = t.dateStart;
            SetStopDate(t.dateStop);
        }
        // Repeating triggers are exempt: their times belong to the daily section, where a stop
        // that is not later only raises the hour warning.
        if (!t.bRepeat && t.dateStop == t.dateStart && !(t.timeStop > t.timeStart)) {
            // The stop moves to one minute after the start: 10:15 with a stop at 09:00 gives
            // 10:16.
            t.timeStop = t.timeStart.addSecs(60);
            stopTime->setTime(t.timeStop);
            // QTime wraps at midnight, so a start at 23:59 gives 00:00, which on the same date
            // would lie before the start; the stop date therefore moves on a day. Seconds are
            // ignored, as 23:59:30 wraps to 00:00:30.
            if (t.timeStop.hour() == 0 && t.timeStop.minute() == 0) {
                t.dateStop = t.dateStop.addDays(1);
                SetStopDate(t.dateStop);
            }
        }
    }
    g_bLocked = locked;
    // The flag is restored first, so it is not held for the sake of this message. A clash is only
    // reported; the trigger keeps its start.
    if (warn && !IsTriggerAvailable())
        OBWarning(this, GetOBWord(71), GetOBWord(271));
}

// Looks for another started scene in the same area with the same start date, hour and minute.
// Seconds do not count, so 08:00:05 and 08:00:40 clash. Repeat settings and stop times are not
// compared, nor is the current scene's own bStart, which CheckValidDateTime tests before calling.
bool CTimeTriggersWnd::IsTriggerAvailable() const
{
    if (!g_pCurScene)
        return true;
    const int area = g_pCurScene->GetSaArea();
    // An area outside the array has no scenes to clash with, and the test keeps the index passed
    // to at() in range.
    if (area < 0 || area >= g_pMemSceneArray.size())
        return true;
    const CSATrigger& mine = g_pCurScene->GetSaTrigger();
    for (ISaScene* scene : g_pMemSceneArray.at(area)) {
        // The current scene may be in the list itself and would otherwise match its own start.
        if (scene == g_pCurScene)
            continue;
        const CSATrigger& t = scene->GetSaTrigger();
        if (t.bStart && t.dateStart == mine.dateStart && t.timeStart.hour() == mine.timeStart.hour()
            && t.timeStart.minute() == mine.timeStart.minute())
            return false;
    }
    return true;
}
