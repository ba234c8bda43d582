#ifndef GRADIENTCOLORCTRL_H
#define GRADIENTCOLORCTRL_H

#include <QColor>
#include <QRect>
#include <QWidget>

// The colour dimmer's bar: the high colour's swatch at the top, the low colour's at the
// foot and the gradient between them; one end is selected for the picker.
class CGradientColorCtrl : public QWidget
{
    Q_OBJECT
public:
    enum { END_LOW = 0, END_HIGH = 1 };

    CGradientColorCtrl(const QColor& low, const QColor& high, QWidget* parent = nullptr);

    void SetSelectedColor(const QColor& color);
    int SelectedEnd() const { return m_nSelected; }
    QColor Low() const { return m_low; }
    QColor High() const { return m_high; }
    QRect HighSwatch() const { return m_rcHigh; }
    QRect LowSwatch() const { return m_rcLow; }
    QRect Bar() const { return m_rcBar; }

signals:
    void selChanged(const QColor& color);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void UpdateRects();

    int m_nSelected = END_HIGH;
    QRect m_rcHigh;
    QRect m_rcBar;
    QRect m_rcLow;
    QColor m_low;
    QColor m_high;
};

#endif
