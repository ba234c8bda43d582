#ifndef ONOFFCTRL_H
#define ONOFFCTRL_H

#include <QWidget>

// An on/off switch painted in the skin's face; every press toggles it.
class COnOffCtrl : public QWidget
{
    Q_OBJECT
public:
    explicit COnOffCtrl(QWidget* pParent = nullptr);

    bool m_bState;

signals:
    void stateChanged(bool bState);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

#endif
