#ifndef ARROWWND_H
#define ARROWWND_H

#include <QWidget>

// The arrow beside a channel's preset list, pointing up towards the higher DMX values.
class CArrowWnd : public QWidget
{
    Q_OBJECT
public:
    explicit CArrowWnd(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

#endif
