/*
 * Shows the program's about information in one of three forms: a version box while Ctrl is held,
 * the branding's picture as a splash, or the CAboutDlg dialog. ShowAbout makes the choice and puts
 * it between LockOnTopWnds and RestoreOnTopWnds, which must stay paired on every path. The dialog
 * only displays the interface names it is handed; InterfaceNames collects them from the device
 * manager.
 */
#include "widgets/AboutDlg.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QMessageBox>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "devices/DeviceManager.h"
#include "devices/OBDevice.h"
#include "frame/OBOem.h"
#include "frame/OBTranslate.h"
#include "frame/OBVersion.h"
#include "widgets/OBBoxHook.h"
#include "widgets/OBMessageBox.h"
#include "widgets/OBSplashScreen.h"

namespace {
enum { WORD_ABOUT = 12, WORD_VERSION = 243 };

QString Word(int n, const char* english)
{
    // The English text stands in when the language has no word for this number.
    const QString w = GetOBWord(n);
    return w.isEmpty() ? QString::fromLatin1(english) : w;
}

QLabel* PlainLabel(const QString& text, QWidget* parent)
{
    // Interface names come from the devices: never let them be read as rich text.
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignHCenter);
    return label;
}
}

CAboutDlg::CAboutDlg(QWidget* parent, const QStringList& interfaces)
    : QDialog(parent)
{
    setWindowTitle(Word(WORD_ABOUT, "About") + QLatin1Char(' ') + _OEM_APP_NAME_);
    auto* layout = new QVBoxLayout(this);

    auto* logo = new QLabel(this);
    logo->setAlignment(Qt::AlignHCenter);
    const QPixmap picture(_OEM_LOGO_);
    // A logo that cannot be loaded leaves an empty label, and the rest of the box is built as
    // usual.
    if (!picture.isNull())
        logo->setPixmap(picture);
    layout->addWidget(logo);

    QLabel* name = PlainLabel(_OEM_APP_NAME_, this);
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    layout->addWidget(name);

    m_pVersion = PlainLabel(Word(WORD_VERSION, "Version") + QLatin1Char(' ') + GetProgramVersion(), this);
    layout->addWidget(m_pVersion);

    m_pInterfaces = PlainLabel(interfaces.join(QLatin1Char('\n')), this);
    // With no open interface the label is hidden but still exists, so GetInterfacesText can read
    // it and returns an empty text.
    m_pInterfaces->setVisible(!interfaces.isEmpty());
    layout->addWidget(m_pInterfaces);

    if (!_OEM_WEBSITE_.isEmpty()) {
        auto* web = new QPushButton(_OEM_WEBSITE_, this);
        web->setObjectName(QStringLiteral("webSite"));
        connect(web, &QPushButton::clicked, this, &CAboutDlg::OnWebSite);
        layout->addWidget(web);
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}

QString CAboutDlg::GetVersionText() const { return m_pVersion->text(); }
QString CAboutDlg::GetInterfacesText() const { return m_pInterfaces->text(); }

void CAboutDlg::OnWebSite()
{
    QDesktopServices::openUrl(QUrl(_OEM_WEBSITE_));
}

void ShowAbout(QWidget* window, const QString& showVersion, const QStringList& interfaces, QRect& geometry)
{
    LockOnTopWnds();
    if (QGuiApplication::keyboardModifiers() & Qt::ControlModifier) {
        const QString title = _OEM_APP_NAME_;
        // The text is rich text, so the program name and the show's version are escaped to appear
        // literally. The three values go into one arg call, which fills the places in a single
        // pass: a "%1" inside the show's version is not replaced in turn.
        const QString text = QStringLiteral("<b>%1</b><br>%2<br><br><b>Show</b><br>%3")
                                 .arg(_OEM_APP_NAME_.toHtmlEscaped(),
                                      QStringLiteral("Version ") + GetProgramVersion(),
                                      (QStringLiteral("Version ") + showVersion).toHtmlEscaped());
        QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, window);
        box.setTextFormat(Qt::RichText);
        if (window)
            box.setIconPixmap(window->windowIcon().pixmap(64, 64));
        RunOBBox(box, {OB_BOX_INFORMATION, title, text});
    } else if (IsOrbena() && !_OEM_ABOUT_.isEmpty()) {
        // The splash deletes itself on the click that closes it.
        auto* splash = new COBSplashScreen(QPixmap(_OEM_ABOUT_), true, true, window);
        splash->show();
    } else {
        CAboutDlg dlg(window, interfaces);
        // A default QRect has left 0 and right -1 and fails this test, so a caller that has no
        // geometry yet leaves the placing to Qt.
        if (geometry.left() <= geometry.right() && geometry.top() <= geometry.bottom())
            dlg.setGeometry(geometry);
        // Set before show(), because Qt does not apply a new modality to a window that is already
        // visible.
        dlg.setWindowModality(Qt::ApplicationModal);
        dlg.show();
        dlg.activateWindow();
        RunOBBox(dlg, {OB_BOX_DIALOG, dlg.windowTitle(), QString()});
        // Read after the box has run, so that a move or resize by the user is there at the next
        // call.
        geometry = dlg.geometry();
    }
    RestoreOnTopWnds();
}

QStringList InterfaceNames(const CDeviceManager& devices)
{
    QStringList names;
    // The names keep the order of the manager's list, and null entries are skipped.
    for (const COBDevice* device : devices.GetDevices())
        if (device)
            names << (device->strDescription.isEmpty() ? device->strSerial : device->strDescription);
    return names;
}
