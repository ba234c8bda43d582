#ifndef BEATVIEWERCTRL_H
#define BEATVIEWERCTRL_H

#include <QColor>
#include <QTimer>
#include <QWidget>

// A lamp that flashes red for 100 ms at each beat; beats closer together give one flash.
class CBeatViewerCtrl : public QWidget
{
    Q_OBJECT
public:
    enum { FLASH_MS = 100 };

    explicit CBeatViewerCtrl(QWidget* parent = nullptr);

    void SetFrameColor(const QColor& color) { m_frameColor = color; update(); }
    void DrawBeat();
    bool IsLit() const { return m_bLit; }
    const QTimer& GetTimer() const { return m_timer; }

public slots:
    void OnTimer();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_frameColor;
    QTimer m_timer;
    bool m_bLit = false;
};

#endif
