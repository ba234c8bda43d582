/*
 * Runs the wizard's dialog: a start page, a device page and a warning page, one visible at a time,
 * above a shared row of buttons. The current page is kept in m_iPage, and Next acts on it: it
 * opens the interfaces from the start page and finishes from the other two. The device page
 * reports the result of an opening by signal, which leads to the review, to the warning or
 * straight to the end. While m_bLocked is set, the buttons that move between pages and closing
 * have no effect. The dialog ends with ok or cancel, and the choices go into the global settings
 * object.
 */
#include "wizard/WizardDlg.h"

#include "devices/DeviceManager.h"
#include "frame/IniFile.h"
#include "frame/OBTranslate.h"
#include "widgets/SkinManager.h"
#include "wizard/WizardButton.h"
#include "wizard/WizardDevicesWnd.h"
#include "wizard/WizardStartWnd.h"
#include "wizard/WizardWarningWnd.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>

namespace
{
// The layout size, used both to fix the dialog and to centre it in Show.
constexpr int WizardWidth = 720;
constexpr int WizardHeight = 500;

QPixmap Icon52(int index)
{
    return pSkinManager ? pSkinManager->m_listIcons52[index] : QPixmap();
}
} // namespace

// The window flags leave out the title bar, so the mouse handlers below move the dialog and its
// own button closes it.
CWizardDlg::CWizardDlg(eSoftwareType softwareType, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint)
{
    setWindowTitle(_OEM_APP_NAME_);
    setAutoFillBackground(true);
    if (pSkinManager) {
        const QColor background = pSkinManager->m_listColors[2];
        QPalette palette(background);
        setPalette(palette);
    }
    // Makes combo boxes open a scrolling list instead of a menu-like popup.
    QString style = QStringLiteral("QComboBox { combobox-popup: 0; }");
    // The dark skins' background would swallow the default black texts (a style sheet on
    // the dialog keeps its palette from reaching the children, hence a rule): the pages'
    // group titles, labels, check boxes and radio buttons all stand on that background.
    // The device table keeps its light cells: its check boxes keep dark marks.
    if (pSkinManager && pSkinManager->m_listColors[2].lightness() < 128)
        style += QStringLiteral(" QLabel, QGroupBox, QCheckBox, QRadioButton { color: rgb(230, 230, 230); }"
                                " QAbstractItemView QCheckBox { color: black; }");
    setStyleSheet(style);
    setFixedSize(WizardWidth, WizardHeight);

    // All three pages exist from the start and are only hidden or shown, so their state lasts when
    // the user moves between them.
    m_pStartWnd = new CWizardStartWnd(softwareType, this);
    m_pDevicesWnd = new CWizardDevicesWnd(softwareType, this);
    m_pWarningWnd = new CWizardWarningWnd(this);
    connect(m_pStartWnd, &CWizardStartWnd::updateLanguage, this, &CWizardDlg::OnUpdateLanguage);
    connect(m_pDevicesWnd, &CWizardDevicesWnd::lockWizard, this, &CWizardDlg::OnLockWizard);
    connect(m_pDevicesWnd, &CWizardDevicesWnd::warning, this, &CWizardDlg::OnWarning);
    connect(m_pDevicesWnd, &CWizardDevicesWnd::open, this, &CWizardDlg::OnDevicesOpen);
    connect(m_pWarningWnd, &CWizardWarningWnd::openAgain, this, &CWizardDlg::OnOpenAgain);

    m_pDontShow = new QCheckBox(GetOBWord(492), this);
    m_pDontShow->setObjectName(QStringLiteral("dontShow"));
    const bool orbena = softwareType == SOFT_ORBENA;
    m_pTitle = new QLabel(QStringLiteral("<b>%1</b><br>").arg(_OEM_APP_NAME_.toHtmlEscaped())
                              + QStringLiteral("Version %1.%2.%3").arg(1).arg(orbena ? 8 : 6).arg(2),
                          this);
    m_pTitle->setAlignment(Qt::AlignCenter);
    m_pHelp = new CWizardButton(Icon52(2), this);
    m_pPrevious = new CWizardButton(Icon52(0), this);
    m_pNext = new CWizardButton(Icon52(1), this);
    m_pClose = new CWizardButton(Icon52(3), this);
    connect(m_pHelp, &CWizardButton::pressed, this, &CWizardDlg::OnHelp);
    connect(m_pPrevious, &CWizardButton::pressed, this, &CWizardDlg::OnPrevious);
    connect(m_pNext, &CWizardButton::pressed, this, &CWizardDlg::OnNext);
    connect(m_pClose, &CWizardButton::pressed, this, &CWizardDlg::OnClose);

    auto* pages = new QHBoxLayout;
    pages->setContentsMargins(0, 0, 0, 0);
    pages->setSpacing(0);
    pages->addWidget(m_pStartWnd);
    pages->addWidget(m_pDevicesWnd);
    pages->addWidget(m_pWarningWnd);

    auto* dontShow = new QVBoxLayout;
    dontShow->addStretch();
    dontShow->addWidget(m_pDontShow);
    auto* title = new QVBoxLayout;
    title->addStretch();
    title->addWidget(m_pTitle);
    title->addSpacing(20);

    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(10, 10, 10, 10);
    bottom->setSpacing(10);
    bottom->addLayout(dontShow);
    bottom->addStretch();
    bottom->addLayout(title);
    bottom->addStretch();
    for (CWizardButton* button : {m_pHelp, m_pPrevious, m_pNext, m_pClose})
        bottom->addWidget(button);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(pages);
    layout->addStretch();
    layout->addLayout(bottom);

    // Chooses only the first page. Interfaces are opened later, by Next on the start page or by a
    // call to OpenInterfaces.
    if (pIniFile->m_bWizardStart)
        SetInitConfig();
    else
        SetDeviceConfig();
}

bool CWizardDlg::IsOpened() const
{
    return m_pDevicesWnd->IsOpened();
}

void CWizardDlg::Show()
{
    QScreen* screen = this->screen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        // Centres within the area free of task bars: in 1920 by 1040 at the origin, the dialog
        // goes to x = 600, y = 270.
        move(area.left() + (area.width() - WizardWidth) / 2, area.top() + (area.height() - WizardHeight) / 2);
    }
    show();
}

void CWizardDlg::ShowButtons(bool bottomTexts, bool help, bool previous, bool nextAndClose)
{
    m_pDontShow->setVisible(bottomTexts);
    m_pTitle->setVisible(bottomTexts);
    m_pHelp->setVisible(help);
    m_pPrevious->setVisible(previous);
    m_pNext->setVisible(nextAndClose);
    m_pClose->setVisible(nextAndClose);
}

void CWizardDlg::OpenInterfaces()
{
    // Every button is hidden during the opening. The slot that receives its result shows those
    // that fit the next step.
    ShowButtons(false, false, false, false);
    m_bLocked = true;
    m_pDevicesWnd->OpenInterfaces();
    m_bLocked = false;
}

void CWizardDlg::SetInitConfig()
{
    m_iPage = PAGE_START;
    m_pDevicesWnd->hide();
    m_pWarningWnd->hide();
    m_pStartWnd->show();
    // The box says the opposite of the setting: it is checked when the page is not to be shown
    // again.
    m_pDontShow->setChecked(!pIniFile->m_bWizardStart);
    ShowButtons(true, false, false, true);
}

void CWizardDlg::SetDeviceConfig()
{
    m_iPage = PAGE_DEVICES;
    m_pStartWnd->hide();
    m_pWarningWnd->hide();
    m_pDevicesWnd->show();
    m_pDontShow->setChecked(!pIniFile->m_bWizardDevices);
    ShowButtons(true, false, true, true);
    // Refilled on each entry, so the combos follow the machine's present addresses and the stored
    // choice.
    m_pDevicesWnd->InitNetworkInterfaces();
}

void CWizardDlg::SetWarningConfig(int nType)
{
    Q_UNUSED(nType);
    m_iPage = PAGE_WARNING;
    m_pStartWnd->hide();
    m_pDevicesWnd->hide();
    m_pWarningWnd->show();
    const CDeviceManager& manager = *pDeviceManager;
    // A kind of connection is reported as missing only if the user asked to search for it. For
    // USB, both device lists must be empty.
    const bool noUsb = pIniFile->m_bSearchUsb && manager.GetFtdiDevices().isEmpty() && manager.GetUsbDevices().isEmpty();
    const bool noNetwork = (pIniFile->m_bSearchEthernet || pIniFile->m_bSearchWifi)
        && manager.GetNetworkDevices().isEmpty();
    m_pWarningWnd->ShowWarning(noUsb, noNetwork);
    m_pWarningWnd->InitNetworkInterfaces();
    ShowButtons(false, true, true, true);
    // Without the device page the dialog was never shown.
    if (!pIniFile->m_bWizardDevices)
        showNormal();
}

void CWizardDlg::UpdateLanguage()
{
    m_pDontShow->setText(GetOBWord(492));
    m_pStartWnd->UpdateLanguage();
    m_pDevicesWnd->UpdateLanguage();
    m_pWarningWnd->UpdateLanguage();
}

void CWizardDlg::Finish()
{
    // OnNext calls this with the lock set and returns at once, so the lock has to be released
    // here.
    m_bLocked = false;
    accept();
    emit ok();
}

void CWizardDlg::OnLockWizard()
{
    // Unlike the other places that set the lock, this one does not release it again.
    m_bLocked = true;
}

void CWizardDlg::OnHelp()
{
    if (pDeviceManager)
        pDeviceManager->Host().StartManual(0);
}

void CWizardDlg::OnWarning(int nType)
{
    SetWarningConfig(nType);
}

void CWizardDlg::OnDevicesOpen(int opened)
{
    // Stays open only if the review page is wanted and something was opened. Otherwise the wizard
    // ends here, even with nothing opened.
    if (pIniFile->m_bWizardDevices && opened > 0) {
        // The user reviews the table and goes on with Next.
        ShowButtons(true, false, true, true);
        return;
    }
    accept();
    emit ok();
}

void CWizardDlg::OnOpenAgain()
{
    // Goes back to close everything, then forward to search again. Going back sets the box from
    // the stored setting and Next stores it again, so that setting is unchanged.
    OnPrevious();
    OnNext();
}

void CWizardDlg::OnUpdateLanguage()
{
    UpdateLanguage();
}

void CWizardDlg::OnPrevious()
{
    if (m_bLocked || m_iPage == PAGE_START)
        return;
    // Locked so that no other button acts while devices are closing. They are closed first and the
    // manager is disconnected after.
    m_bLocked = true;
    m_pDevicesWnd->CloseAllDevices();
    pDeviceManager->Disconnect();
    SetInitConfig();
    m_bLocked = false;
}

void CWizardDlg::OnNext()
{
    if (m_bLocked)
        return;
    // Set before any work, because the event processing below could deliver a second click or
    // Return key.
    m_bLocked = true;
    switch (m_iPage) {
    case PAGE_START:
        pIniFile->m_bWizardStart = !m_pDontShow->isChecked();
        // With nothing to search for, the wizard finishes without showing the device page.
        if (!pIniFile->m_bSearchUsb && !pIniFile->m_bSearchEthernet && !pIniFile->m_bSearchWifi) {
            Finish();
            return;
        }
        SetDeviceConfig();
        // Lets the device page be painted before the opening keeps this thread busy.
        QCoreApplication::processEvents();
        OpenInterfaces();
        m_bLocked = false;
        return;
    case PAGE_DEVICES:
        // Without the review page the user made no choices, so no device is closed and the stored
        // universe count stays.
        if (pIniFile->m_bWizardDevices) {
            m_pDevicesWnd->CloseUncheckedDevices();
            m_pDevicesWnd->ApplyMidiSelection();
            pIniFile->m_iNbUniverses = m_pDevicesWnd->GetNbUniverses();
            pIniFile->m_bWizardDevices = !m_pDontShow->isChecked();
        }
        Finish();
        return;
    default:
        // From the warning page, Next goes on with whatever is there.
        Finish();
        return;
    }
}

void CWizardDlg::OnClose()
{
    if (!m_bLocked)
        close();
}

void CWizardDlg::mousePressEvent(QMouseEvent* event)
{
    m_bDragging = true;
    m_dialogPos = pos();
    // Screen coordinates are needed because the dialog moves under the pointer, which would shift
    // local ones.
    m_pressPos = mapToGlobal(event->localPos().toPoint());
}

void CWizardDlg::mouseReleaseEvent(QMouseEvent*)
{
    m_bDragging = false;
}

void CWizardDlg::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bDragging)
        move(m_dialogPos + mapToGlobal(event->localPos().toPoint()) - m_pressPos);
}

void CWizardDlg::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
        OnNext();
        break;
    case Qt::Key_Escape:
        // Calls close rather than the dialog's usual reject, so Escape also respects the lock and
        // emits cancel.
        close();
        break;
    default:
        event->ignore();
        break;
    }
}

void CWizardDlg::closeEvent(QCloseEvent* event)
{
    // No way out while interfaces are being opened or updated.
    if (m_bLocked) {
        event->ignore();
        return;
    }
    event->accept();
    // Sent only when the close is accepted; a refused one leaves the wizard running.
    emit cancel();
}
