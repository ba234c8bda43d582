#ifndef TASMO_SLIDERCTRL_H
#define TASMO_SLIDERCTRL_H

#include <QPen>
#include <QPixmap>
#include <QRect>
#include <QWidget>

#include "Slider.h"

namespace tasmo {

// A level slider under its value and a maximum button, optionally over a "50%" button.
// The owner sets it from the server with SetValue, which emits nothing.
class CSliderCtrl : public QWidget
{
    Q_OBJECT
public:
    CSliderCtrl(eSliderLevelClr clr, bool bDefault, QWidget* parent = nullptr);

    QRect GetDefaultRect() const;
    QRect GetMaxRect() const { return m_maxRect; }
    void SetValue(int nValue);
    int GetValue() const { return m_pSlider->value; }
    void SetShowPercent(bool bPercent);
    void SetIcon(const QString& path);
    // The label as drawn: percent or the raw value.
    QString LabelText() const;
    CSlider* Slider() const { return m_pSlider; }

signals:
    void valueChanged(int value);

public slots:
    void OnSliderValueChanged(int value);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Press(int value);

    bool m_bShowPercent = true;
    bool m_bIcon = false;
    bool m_bDefault;
    QRect m_maxRect{QPoint(7, 25), QPoint(45, 44)};
    QPen m_pen;
    QPixmap m_button;
    QPixmap m_icon;
    CSlider* m_pSlider = nullptr;
};

} // namespace tasmo

#endif
