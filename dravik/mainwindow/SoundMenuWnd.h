#ifndef SOUNDMENUWND_H
#define SOUNDMENUWND_H

#include <QDialog>

class COBSlider;
class QPushButton;

// The volume pop-up under the tool bar's sound button: the sound switch above a vertical
// volume slider. It holds the mouse while the pointer is outside it, so the first press
// anywhere else closes it, as a menu would.
class CSoundMenuWnd : public QDialog
{
    Q_OBJECT

public:
    enum { POPUP_WIDTH = 20, POPUP_HEIGHT = 160 };

    explicit CSoundMenuWnd(QWidget* parent);

    // Shows the pop-up with its top-left corner at `point` (screen coordinates).
    void Show(const QPoint& point);

    QPushButton* pButton;
    COBSlider* pSlider;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
};

#endif
