#ifndef TASMO_POPUPTAB_H
#define TASMO_POPUPTAB_H

#include <QWidget>

namespace tasmo {

// The small tab on the tablet's left edge that opens the page menu.
class CPopupTab : public QWidget
{
    Q_OBJECT
public:
    explicit CPopupTab(QWidget* parent = nullptr);

signals:
    void tabPressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tasmo

#endif
