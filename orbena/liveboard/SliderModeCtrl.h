#ifndef SLIDERMODECTRL_H
#define SLIDERMODECTRL_H

#include <QColor>
#include <QWidget>

namespace orbena {

// The activ switch above a level slider: whether the slider's channel is activ in the
// current program. A press toggles it only while the show lets the program's activ marks
// change (`IShowQuery::CanMarkActiv`); the owner sets `m_bActiv` from the show and repaints.
class CSliderModeCtrl : public QWidget
{
    Q_OBJECT
public:
    explicit CSliderModeCtrl(QWidget* parent = nullptr);

    bool m_bActiv;
    // The face's gradient, top to bottom: the skin's colours 6 and 7 when built.
    QColor m_clrTop;
    QColor m_clrBottom;

signals:
    void modeChanged(bool bActiv);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace orbena

#endif
