#ifndef DRVSLIDERCTRL_H
#define DRVSLIDERCTRL_H

#include <QWidget>

class CDrvSlider;

// A channel fader above an optional 32-pixel icon, for the effect editors' rows of faders.
class CDrvSliderCtrl : public QWidget
{
    Q_OBJECT
public:
    CDrvSliderCtrl(const QString& title, int icon, QWidget* parent = nullptr);

    int m_iIcon;             // entry of the 32x32 icons; negative for none
    CDrvSlider* m_pSlider;   // the owner reads and sets its value and range

public slots:
    void OnSliderValueChanged(int value);

signals:
    void valueChanged(int value);

protected:
    void paintEvent(QPaintEvent* event) override;
};

#endif
