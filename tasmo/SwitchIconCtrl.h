#ifndef TASMO_SWITCHICONCTRL_H
#define TASMO_SWITCHICONCTRL_H

#include <QPixmap>
#include <QRect>
#include <QWidget>

namespace tasmo {

// A 320 x 32 row: a picture on the left, a switch on the right. Only the switch answers
// a press.
class CSwitchIconCtrl : public QWidget
{
    Q_OBJECT
public:
    explicit CSwitchIconCtrl(const QString& iconPath, QWidget* parent = nullptr);

    bool state = true;

signals:
    void stateChanged(bool bState);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QRect m_iconArea{QPoint(0, 0), QPoint(49, 31)};
    QRect m_switchArea{QPoint(250, 0), QPoint(319, 25)};
    QPixmap m_icon;
};

} // namespace tasmo

#endif
