#ifndef BENCHWIZARD_H
#define BENCHWIZARD_H

#include <QWidget>

#include "wizard/StartWizard.h"

// A start wizard that asks nothing: a bench initialises the main window itself.
class CBenchWizard : public QWidget, public IStartWizard
{
    Q_OBJECT
public:
    explicit CBenchWizard(QWidget* parent) : QWidget(parent) {}
    QWidget* Widget() override { return this; }
    void Show() override {}
    void OpenInterfaces() override {}
    bool DevicesOpened() const override { return false; }
signals:
    void ok();
    void cancel();
};

#endif
