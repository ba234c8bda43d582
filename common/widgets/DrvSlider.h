#ifndef DRVSLIDER_H
#define DRVSLIDER_H

#include <QColor>
#include <QString>

#include "widgets/PrecisionSlider.h"

class CDrvSliderSpinBox;

// The labelled vertical channel fader: a number box on top, arrow zones at both ends that
// step by one, an optional display of the range, a vertical title and a coloured fill
// below the knob. The number box and the fader always show the same value.
class CDrvSlider : public CPrecisionSlider
{
    Q_OBJECT
public:
    CDrvSlider(const QString& title, bool showRange, QWidget* parent = nullptr);

    void SetTitle(const QString& title);
    QString GetTitle() const { return m_strTitle; }

    QRect GetSliderRect() const override;
    void UpdateCurPos() override;
    void UpdateCurValue(int pos) override;
    void SetValue(int value, bool bEmit) override;
    using CPrecisionSlider::SetMinMaxValue;
    void SetMinMaxValue(int value, bool bEmit);
    void SetRange(int min, int max) override;

    CDrvSliderSpinBox* SpinBox() const { return m_pSpinBox; }

    bool m_bShowRange;
    bool m_bLocked = false;
    bool m_bUpPressed = false;
    bool m_bDownPressed = false;
    QString m_strTitle;
    // Fill colour below the knob: 0 plain, 1 red, 2 green, 3 blue, 4 cyan, 5 magenta,
    // 6 yellow, 7 white. The owner writes it.
    int m_iColorKind = 0;
    QColor m_colorTitle;

public slots:
    void OnSpinBoxValueChanged(int value);

signals:
    void sliderMoved(int value);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Writes the number box without hearing it back.
    void WriteSpinBoxLocked(int value);
    // Moves the value through the number box, which notifies like a typed value.
    void WriteSpinBox(int value);
    bool UpDown(const QPoint& point);
    void PaintTitle(class QPainter& painter, bool skin2);

    CDrvSliderSpinBox* m_pSpinBox;
};

#endif
