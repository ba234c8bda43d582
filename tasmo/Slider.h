#ifndef TASMO_SLIDER_H
#define TASMO_SLIDER_H

#include <QPixmap>
#include <QRect>
#include <QWidget>

namespace tasmo {

// The colour of a slider's level bar, label and buttons.
enum eSliderLevelClr { SLIDER_GREY = 0, SLIDER_RED = 1, SLIDER_GREEN = 2, SLIDER_BLUE = 3 };

// A vertical level strip, 34 pixels wide, drawn from pictures: 0 at the bottom of its
// track, 255 above its top.
class CSlider : public QWidget
{
    Q_OBJECT
public:
    explicit CSlider(eSliderLevelClr clr, QWidget* parent = nullptr);

    void SetLevelColor(eSliderLevelClr clr);
    QRect GetSliderRect() const;
    // The value of a height in the widget; emitted even when it did not change.
    void UpdateValue(int y);

    int value = 0;

signals:
    void valueChanged(int value);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_bTracking = false;
    QPixmap m_bottom;
    QPixmap m_centre;
};

} // namespace tasmo

#endif
