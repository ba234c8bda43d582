#ifndef OBSPLITBAR_H
#define OBSPLITBAR_H

#include <QRect>
#include <QWidget>

// The thin bar beside a main window's docked pane: a press on its grip emits
// obSplitPressed. Dravik's bar (a small grip over a filled strip, either orientation)
// switches the window between its two arrangements; Orbena's (an arrow over the window's
// background, always a 14-pixel strip) shows or hides its effects pane, the arrow turning
// with each press. The program kind chooses which.
class COBSplitBar : public QWidget
{
    Q_OBJECT

public:
    enum { GRIP = 9, PRESS_MARGIN = 10 };
    // Orbena's arrow: its strip's width, its height, and the offset its top is centred by.
    enum { ARROW_BAR_WIDTH = 14, ARROW_HEIGHT = 15, ARROW_CENTRE = 14 };

    explicit COBSplitBar(QWidget* parent);

    // A vertical strip: the window is in the vertical configuration (Dravik's; Orbena's
    // strip is always vertical).
    bool bVertical = true;
    // The grip, or Orbena's arrow rectangle.
    QRect rcHandle = QRect(0, 0, -1, -1);
    // Orbena's arrow points the other way after each press.
    bool bToggled = false;

signals:
    void obSplitPressed(bool bVertical);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    const bool m_bArrow;
};

#endif
