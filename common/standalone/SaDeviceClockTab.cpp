/*
 * Shows and edits the clock, date and summer time of the current interface. Values pass between
 * the controls, the interface's saConfig record and the device manager's work area sa. A read goes
 * through the work area into the record and then to the controls. Edits of the time and date stay
 * in the record until one of the two apply buttons writes them. The lock flag g_bLocked keeps
 * controls filled by the program from being taken for user edits.
 */
#include "standalone/SaDeviceClockTab.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "devices/DeviceManager.h"
#include "devices/SaModel.h"
#include "devices/SaSkin.h"
#include "frame/OBClock.h"
#include "frame/OBTranslate.h"
#include "standalone/SaDateCheck.h"
#include "standalone/SaPageLayout.h"
#include "standalone/SaPictures.h"
#include "standalone/StandAloneWnd.h"
#include "standalone/SummerDatesDlg.h"
#include "widgets/CalendarDlg.h"
#include "widgets/HMTimeEdit.h"
#include "widgets/OBMessageBox.h"

namespace {

const QString kDateFormat = QStringLiteral("MM.dd.yyyy");

QPushButton* WideButton(QWidget* parent)
{
    auto* button = new QPushButton(parent);
    // Wider where a translation needs it.
    button->setMinimumWidth(280);
    button->setFixedHeight(32);
    return button;
}

} // namespace

CSaDeviceClockTab::CSaDeviceClockTab(CStandAloneWnd* wnd, QWidget* parent) : QWidget(parent), m_wnd(wnd)
{
    readButton = SaFlatButton(SaIcon(SA_ICON32_REFRESH), 32, this);
    m_timeLabel = new QLabel(this);
    m_timeLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    timeEdit = new CHMTimeEdit(this);
    timeEdit->setFixedWidth(200);
    applyButton = WideButton(this);
    calendarButton = SaFlatButton(SaIcon(SA_ICON32_CALENDAR), 32, this);
    dateButton = new QPushButton(QStringLiteral("..."), this);
    dateButton->setFixedHeight(32);
    currentButton = WideButton(this);
    QPushButton* summerPicture = SaFlatButton(SaIcon(SA_ICON32_SUMMER_TIME), 32, this);
    summerBox = new QCheckBox(this);
    summerDatesButton = WideButton(this);

    auto* grid = new QGridLayout;
    grid->setSpacing(6);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(readButton, 0, 0);
    grid->addWidget(m_timeLabel, 0, 1);
    grid->addWidget(timeEdit, 0, 2);
    grid->addWidget(applyButton, 0, 3);
    grid->addWidget(calendarButton, 1, 0);
    grid->addWidget(dateButton, 1, 1, 1, 2);
    grid->addWidget(currentButton, 1, 3);
    grid->addWidget(summerPicture, 2, 0);
    // The summer-time text is long: it takes the row, its dates button goes below it, so
    // the page fits the window's tab area.
    grid->addWidget(summerBox, 2, 1, 1, 3);
    grid->addWidget(summerDatesButton, 3, 3);
    SaPageLayout(this, grid);

    connect(readButton, &QPushButton::pressed, this, &CSaDeviceClockTab::ReadDateTime);
    connect(timeEdit, &CHMTimeEdit::timeChanged, this, &CSaDeviceClockTab::OnTimeDeviceChanged);
    connect(applyButton, &QPushButton::pressed, this, &CSaDeviceClockTab::ApplyDateTime);
    connect(calendarButton, &QPushButton::pressed, this, &CSaDeviceClockTab::OnDeviceDate);
    connect(dateButton, &QPushButton::pressed, this, &CSaDeviceClockTab::OnDeviceDate);
    connect(currentButton, &QPushButton::pressed, this, &CSaDeviceClockTab::ApplyCurrentDateTime);
    connect(summerBox, &QCheckBox::stateChanged, this, &CSaDeviceClockTab::OnCheckSummerTime);
    connect(summerDatesButton, &QPushButton::pressed, this, &CSaDeviceClockTab::SetSummerDates);
    // Comes last because it sets texts on controls that must already exist.
    UpdateLanguage();
}

// The button widths are worked out again at each language change: a size hint of 310 gives 310,
// and a shorter word later brings the minimum back to 280.
void CSaDeviceClockTab::UpdateLanguage()
{
    m_timeLabel->setText(GetOBWord(138) + QStringLiteral(" :"));
    readButton->setToolTip(GetOBWord(86));
    applyButton->setText(GetOBWord(257));
    currentButton->setText(GetOBWord(281));
    summerBox->setText(GetOBWord(210));
    summerDatesButton->setText(GetOBWord(107));
    // A long word or a larger font widens the buttons' column rather than cut the text.
    for (QPushButton* button : {applyButton, currentButton, summerDatesButton})
        button->setMinimumWidth(qMax(280, button->sizeHint().width()));
}

// Models 11 to 14 and 16 have the table outright; model 15 has it only if the firmware check for
// 2, 1, 0, 4 passes. No device means no table.
bool CSaDeviceClockTab::HasSummerTable(const COBDevice* device)
{
    if (!device)
        return false;
    const int kind = device->nModel;
    if ((kind >= 11 && kind <= 14) || kind == 16)
        return true;
    return kind == 15 && CDeviceManager::IsFirmwareHigherOrEqual(device, 2, 1, 0, 4);
}

// Reads the summer table first if it is asked for and the model has one, then the clock. A failed
// table read ends the call before the clock is tried; a failed clock read leaves the record's date
// and time as they were, though the summer switch may already be new.
bool CSaDeviceClockTab::ReadSaClock(COBDevice* device, bool withTable)
{
    if (!CDeviceManager::IsFullSaDevice(device) || !pDeviceManager)
        return false;
    SSaWorkArea& sa = pDeviceManager->sa;
    if (withTable && HasSummerTable(device)) {
        if (!pDeviceManager->ReadStandAloneDates(device))
            return false;
        // Byte 6 of the options is the summer-time switch, the same byte the check box shows and
        // sets.
        device->saConfig.ucOptions[6] = sa.summerTime ? 1 : 0;
    }
    if (!pDeviceManager->ReadStandAloneClock(device))
        return false;
    CDeviceManager::GetSaDate(sa.clockDate, device->saConfig.dClock);
    QTime time;
    CDeviceManager::GetSaTime(sa.clockTime, time);
    // Seconds are dropped, so 14:05:37 is kept as 14:05:00.
    device->saConfig.tClock = QTime(time.hour(), time.minute(), 0);
    return true;
}

// The date is tested before anything goes out, so a refused date also holds back the summer table.
// The table goes before the clock, and if it fails the clock is not written.
bool CSaDeviceClockTab::WriteSaClock(COBDevice* device, bool withTable)
{
    // A date the interface cannot hold would reach it as another day: none is sent.
    if (!CDeviceManager::IsFullSaDevice(device) || !pDeviceManager
        || !CDeviceManager::CanHoldSaDate(device->saConfig.dClock))
        return false;
    SSaWorkArea& sa = pDeviceManager->sa;
    if (withTable && HasSummerTable(device)) {
        sa.summerTime = device->saConfig.ucOptions[6] != 0;
        if (!pDeviceManager->WriteStandAloneDates(device))
            return false;
    }
    const CSaConfig& config = device->saConfig;
    CDeviceManager::SetSaDate(sa.clockDate, config.dClock);
    CDeviceManager::SetSaTime(sa.clockTime, config.tClock);
    // The weekday is derived from the date being sent, so the two cannot disagree. Qt counts
    // Monday as 1 and Sunday as 7.
    CDeviceManager::SetSaDayOfWeek(sa.clockDays, config.dClock.dayOfWeek());
    return pDeviceManager->WriteStandAloneClock(device);
}

void CSaDeviceClockTab::SetDeviceDate(const QDate& date) { dateButton->setText(date.toString(kDateFormat)); }

// The read and calendar buttons are not switched here; OnDeviceDate makes its own check of the
// interface. The summer box is left to UpdateCurrentDevice.
void CSaDeviceClockTab::EnableDeviceControls(bool on)
{
    for (QWidget* w : std::initializer_list<QWidget*>{timeEdit, applyButton, dateButton, currentButton})
        w->setEnabled(on);
}

// Without an interface the summer box shows the default configuration and stays editable. An
// interface that is not fully stand-alone gets midnight and an empty, disabled box. Any other is
// read first and then shown from its record.
void CSaDeviceClockTab::UpdateCurrentDevice(bool withTable)
{
    COBDevice* device = g_pCurDevice;
    if (!device) {
        timeEdit->setTime(QTime(0, 0));
        summerBox->setChecked(g_defaultSaConfig.ucOptions[6] != 0);
        summerBox->setEnabled(true);
        EnableDeviceControls(false);
        return;
    }
    if (!CDeviceManager::IsFullSaDevice(device)) {
        timeEdit->setTime(QTime(0, 0));
        summerBox->setChecked(false);
        summerBox->setEnabled(false);
        EnableDeviceControls(false);
        return;
    }
    // The result is not needed to fill the page: whatever the read did not replace is shown as the
    // record had it.
    ReadSaClock(device, withTable);
    timeEdit->setTime(device->saConfig.tClock);
    SetDeviceDate(device->saConfig.dClock);
    summerBox->setChecked(device->saConfig.ucOptions[6] != 0);
    summerBox->setEnabled(true);
    EnableDeviceControls(true);
}

void CSaDeviceClockTab::ReadDateTime()
{
    // The old lock state is kept and put back, so a caller that had already locked stays locked.
    // Without the lock, filling the time field would run OnTimeDeviceChanged as if the user had
    // typed.
    const bool locked = g_bLocked;
    g_bLocked = true;
    DisableDmx(g_pCurDevice);
    UpdateCurrentDevice(true);
    RestoreDmx(g_pCurDevice);
    g_bLocked = locked;
}

void CSaDeviceClockTab::OnTimeDeviceChanged(const QTime& time)
{
    // Changes the record only; the interface gets the new time when it is applied.
    if (g_bLocked || !CDeviceManager::IsFullSaDevice(g_pCurDevice))
        return;
    g_pCurDevice->saConfig.tClock = time;
}

void CSaDeviceClockTab::OnDeviceDate()
{
    if (!CDeviceManager::IsFullSaDevice(g_pCurDevice))
        return;
    CCalendarDlg dlg(g_pCurDevice->saConfig.dClock, this);
    dlg.setWindowModality(Qt::ApplicationModal);
    if (dlg.exec() != QDialog::Accepted)
        return;
    const QDate date = dlg.ChosenDate();
    // Tested before the record is touched, so a refused date leaves both the record and the button
    // text as they were.
    if (!AcceptSaDate(this, date))
        return;
    g_pCurDevice->saConfig.dClock = date;
    SetDeviceDate(date);
}

void CSaDeviceClockTab::WriteWithWarning()
{
    // The pointer is taken once, so DisableDmx, the write and RestoreDmx all get the same
    // interface. The warning waits until after RestoreDmx and does not fall between the pair.
    COBDevice* device = g_pCurDevice;
    DisableDmx(device);
    const bool ok = WriteSaClock(device, true);
    RestoreDmx(device);
    // A write the interface did not take is said, so the user does not trust its clock.
    if (!ok)
        OBWarning(this, GetOBWord(71), GetOBWord(277));
}

void CSaDeviceClockTab::ApplyDateTime()
{
    // WriteSaClock would refuse such a date as well, but the user would then see only the general
    // write warning and not the reason.
    if (CDeviceManager::IsFullSaDevice(g_pCurDevice) && AcceptSaDate(this, g_pCurDevice->saConfig.dClock))
        WriteWithWarning();
}

void CSaDeviceClockTab::ApplyCurrentDateTime()
{
    if (!CDeviceManager::IsFullSaDevice(g_pCurDevice))
        return;
    // Date and time come from one reading; two readings around midnight could pair the old day
    // with the new time.
    const QDateTime now = OBClock().CurrentDateTime();
    // A computer past the interface's last year: the clock keeps what it had.
    if (!AcceptSaDate(this, now.date()))
        return;
    CSaConfig& config = g_pCurDevice->saConfig;
    config.tClock = QTime(now.time().hour(), now.time().minute(), 0);
    config.dClock = now.date();
    // The record already holds the computer's time here and keeps it even if the write fails; the
    // controls are then set from the record.
    WriteWithWarning();
    const bool locked = g_bLocked;
    // Setting the time field would otherwise reach the record again through OnTimeDeviceChanged.
    g_bLocked = true;
    timeEdit->setTime(config.tClock);
    SetDeviceDate(config.dClock);
    g_bLocked = locked;
}

void CSaDeviceClockTab::OnCheckSummerTime(int state)
{
    CSaConfig* config = GetFullSaConfig();
    if (!config)
        return;
    // Nothing is sent from here. WriteSaClock copies this byte to the work area for models with a
    // summer table.
    config->ucOptions[6] = state == Qt::Checked ? 1 : 0;
    if (m_wnd)
        m_wnd->EnableSaConfig(true);
}

void CSaDeviceClockTab::SetSummerDates()
{
    // The configuration is only a gate here: without one there is nothing to set dates for, and
    // without the manager there is no work area.
    if (!GetFullSaConfig() || !pDeviceManager)
        return;
    CSummerDatesDlg dlg(pDeviceManager, this);
    dlg.setWindowModality(Qt::ApplicationModal);
    if (dlg.exec() != QDialog::Accepted)
        return;
    // Only OK copies the dates to the work area, so Cancel leaves it as it was. This method does
    // not send them itself.
    dlg.CopyTo(pDeviceManager->sa);
    if (m_wnd)
        m_wnd->EnableSaConfig(true);
}
