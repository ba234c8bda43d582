#include "widgets/OBSplashScreen.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include "frame/OBOem.h"
#include "frame/OBVersion.h"
#include "widgets/SkinManager.h"

COBSplashScreen::COBSplashScreen(const QPixmap& picture, bool aboutMode, bool smallFont, QWidget* parent)
    : QSplashScreen(picture, Qt::WindowStaysOnTopHint)
    , m_bAboutMode(aboutMode)
    , m_bSmallFont(smallFont)
    , m_strVersion(QStringLiteral("Version ") + GetProgramVersion())
{
    // The main window owns the splash; it stays a window of its own.
    if (parent)
        setParent(parent, windowFlags());
    if (m_bAboutMode)
        setAttribute(Qt::WA_DeleteOnClose);
}

void COBSplashScreen::ShowMessage(const QString& message)
{
    if (m_bAboutMode)
        return;
    m_strMessage = message;
    repaint();
    QCoreApplication::processEvents(MessageEventFlags());
}

void COBSplashScreen::drawContents(QPainter* painter)
{
    // Both texts are drawn as plain text: a message may carry a file or interface name.
    QFont font(QStringLiteral("Arial"), m_bSmallFont ? 8 : 11);
    painter->setFont(font);
    painter->setPen(Qt::white);
    if (_OEM_VERSION_RECT_.isValid())
        painter->drawText(_OEM_VERSION_RECT_, Qt::AlignLeft | Qt::AlignVCenter, m_strVersion);
    if (!m_bAboutMode && _OEM_MESSAGE_RECT_.isValid()) {
        painter->setFont(QFont(QStringLiteral("Arial"), 9));
        painter->drawText(_OEM_MESSAGE_RECT_, Qt::AlignLeft | Qt::AlignVCenter, m_strMessage);
    }
}

void COBSplashScreen::mousePressEvent(QMouseEvent* event)
{
    // A progress splash stays until its owner finishes it; the about picture closes on a click.
    if (m_bAboutMode)
        close();
    else
        event->ignore();
}

void CSplashHolder::Show(const QString& message)
{
    if (!m_splash) {
        if (m_picture.isNull())
            m_picture = CSkinManager::Picture(_OEM_SPLASHCREEN_);   // decoded with the skin
        m_splash = new COBSplashScreen(m_picture, false, true, m_window);
        m_splash->show();
    }
    m_splash->ShowMessage(message);
}

void CSplashHolder::Restore()
{
    if (!m_splash)
        return;
    COBSplashScreen* splash = m_splash;
    m_splash = nullptr;
    // finish() waits up to a second for the window to appear: at start the window shows
    // only after the splash has gone.
    if (m_window && m_window->isVisible())
        splash->finish(m_window);
    else
        splash->close();
    delete splash;
}
