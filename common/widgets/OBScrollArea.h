#ifndef OBSCROLLAREA_H
#define OBSCROLLAREA_H

#include <QScrollArea>

// A scroll area that leaves the mouse wheel to the window around it: panels of controls
// inside a scrolled window must not catch the wheel while the window scrolls past them.
class COBScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit COBScrollArea(QWidget* pParent = nullptr);

    bool eventFilter(QObject* pObject, QEvent* event) override;

protected:
    void wheelEvent(QWheelEvent* event) override;
};

#endif
