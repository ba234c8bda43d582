#ifndef OBSLIDER_H
#define OBSLIDER_H

#include <QSlider>

// A slider whose handle jumps to the pressed point (instead of paging towards it) and
// follows the pointer while the button is held.
class COBSlider : public QSlider
{
    Q_OBJECT
public:
    explicit COBSlider(QWidget* pParent = nullptr);
    COBSlider(Qt::Orientation orientation, QWidget* pParent = nullptr);

    // The value whose handle starts at pixel `nPos` along the groove (the style's groove
    // and handle; an upside-down slider counts from the other end).
    int pixelToValue(int nPos) const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int EventPos(QMouseEvent* event) const;
};

#endif
