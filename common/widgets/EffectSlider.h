#ifndef EFFECTSLIDER_H
#define EFFECTSLIDER_H

#include "widgets/EffectControl.h"

class CEffectSliderSpinBox;
class CPrecisionSlider;

// A number tile with minus and plus buttons. Its value is dragged on the editor's one
// large fader, which the editor attaches to the tile that was pressed last.
class CEffectSlider : public CEffectControl
{
    Q_OBJECT
public:
    CEffectSlider(const QString& caption, int icon, QWidget* parent = nullptr);

    // Without emit neither the attached fader nor valueChanged hears of the change.
    void SetValue(int value, bool bEmit);
    // The value shown already gives the minimum.
    void SetMinMaxValue(int value, bool bEmit);
    void SetRange(int min, int max);
    int GetValue() const;
    int GetMin() const;
    int GetMax() const;

    CEffectSliderSpinBox* m_pSpinBox;
    // The editor's fader while it is attached to this tile; the editor writes it.
    CPrecisionSlider* m_pAttachedSlider = nullptr;
    bool m_bLocked = false;
    QRect m_rectPlus;
    QRect m_rectMinus;

public slots:
    void OnSpinBoxValueChanged(int value);

signals:
    void valueChanged(int value);
    void sliderPressed(CEffectSlider* pSlider, bool bStartSliding);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

#endif
