#ifndef OBSPLASHSCREEN_H
#define OBSPLASHSCREEN_H

#include <QEventLoop>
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

#endif
