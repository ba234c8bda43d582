#ifndef GETNUMBERCTRL_H
#define GETNUMBERCTRL_H

#include <QWidget>

class QPushButton;
class QSpinBox;

// A compact number entry: a wrapping spin box between its own step buttons, up at the
// left and down at the right.
class CGetNumberCtrl : public QWidget
{
    Q_OBJECT
public:
    CGetNumberCtrl(int nMin, int nMax, int nValue, QWidget* pParent = nullptr);

    enum { ICON_UP = 40, ICON_DOWN = 41 };

    int m_nMin;
    int m_nMax;
    QSpinBox* m_pSpin;
    QPushButton* m_pUp;
    QPushButton* m_pDown;

signals:
    void valueChanged(int value);

public slots:
    void OnEditNumChanged(int value);
    void OnNumUp();
    void OnNumDown();
};

#endif
