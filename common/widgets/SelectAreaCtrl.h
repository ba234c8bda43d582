#ifndef SELECTAREACTRL_H
#define SELECTAREACTRL_H

#include <QWidget>

#include "widgets/AreaSelection.h"

// A viewer surface on which the user draws the area of a picture a media effect plays.
class CSelectAreaCtrl : public QWidget, public CAreaSelection
{
    Q_OBJECT
public:
    explicit CSelectAreaCtrl(QWidget* pParent = nullptr);

signals:
    void areaChanged();

protected:
    void resizeEvent(QResizeEvent* pEvent) override;
    QWidget* AreaWidget() override { return this; }
    void EmitAreaChanged() override { emit areaChanged(); }
};

#endif
