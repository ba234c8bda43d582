#ifndef OBSPLASHSCREEN_H
#define OBSPLASHSCREEN_H

#include <QEventLoop>
#include <QPixmap>
#include <QSplashScreen>

// The branded splash window: the picture with the program version and a progress message
// drawn into the branding's rectangles.
class COBSplashScreen : public QSplashScreen
{
    Q_OBJECT
public:
    // aboutMode: the window stands for the about box (no message; a click closes and deletes
    // it). smallFont: the version is written in the small font.
    COBSplashScreen(const QPixmap& picture, bool aboutMode, bool smallFont, QWidget* parent = nullptr);

    // Shows the text at once. Only paint events run meanwhile: the callers are in the middle
    // of reading or writing a document, so clicks and keys must not re-enter the program.
    void ShowMessage(const QString& message);
    // The events ShowMessage lets through.
    static constexpr QEventLoop::ProcessEventsFlags MessageEventFlags()
    {
        return QEventLoop::ExcludeUserInputEvents;
    }
    QString GetMessage() const { return m_strMessage; }
    QString GetVersionText() const { return m_strVersion; }
    bool IsAboutMode() const { return m_bAboutMode; }

protected:
    void drawContents(QPainter* painter) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool m_bAboutMode;
    bool m_bSmallFont;
    QString m_strVersion;
    QString m_strMessage;
};

// The main window's progress splash while it reads or writes a project: made at the first
// message over the window, the branding's picture loaded once, and gone at Restore.
class CSplashHolder
{
public:
    explicit CSplashHolder(QWidget* window) : m_window(window) {}
    ~CSplashHolder() { Restore(); }
    CSplashHolder(const CSplashHolder&) = delete;
    CSplashHolder& operator=(const CSplashHolder&) = delete;

    // Shows `message`, making the splash first when none is showing.
    void Show(const QString& message);
    // Takes the splash away: finished on the window when that is visible, else closed.
    void Restore();
    bool IsShowing() const { return m_splash != nullptr; }
    // The splash while it shows, else null (the owner's view of it).
    COBSplashScreen* const& Screen() const { return m_splash; }

private:
    QWidget* m_window;
    QPixmap m_picture;
    COBSplashScreen* m_splash = nullptr;
};

#endif
