#ifndef TASMO_SWITCHCTRL_H
#define TASMO_SWITCHCTRL_H

#include <QWidget>

namespace tasmo {

// An on/off switch drawn from two pictures (70 x 26). Setting `state` directly emits
// nothing; a press flips it and says so.
class CSwitchCtrl : public QWidget
{
    Q_OBJECT
public:
    explicit CSwitchCtrl(QWidget* parent = nullptr);

    bool state = false;

signals:
    void stateChanged(bool bState);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// The two pictures of every switch of the parameters page, loaded once.
const QPixmap& SwitchPicture(bool on);

} // namespace tasmo

#endif
