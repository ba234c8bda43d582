#ifndef TIMESCALEHEADER_H
#define TIMESCALEHEADER_H

#include <QWidget>

class CHSlider;
class CTimeScaleCtrl;

// The cell beside the ruler: the zoom slider.
class CTimeScaleHeader : public QWidget
{
    Q_OBJECT

public:
    CTimeScaleHeader(CTimeScaleCtrl* ruler, QWidget* parent = nullptr);
    // The slider's value (0..100), left alone while the user drags it.
    void SetZoom(int value);
    CHSlider* Slider() const { return m_slider; }

signals:
    void zoomChanged(int nPercent);

private slots:
    void OnSliderMoved(int value);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CTimeScaleCtrl* m_ruler;
    CHSlider* m_slider;
};

#endif
