#ifndef ORBENA_STANDIN_TRIGGERDLG_H
#define ORBENA_STANDIN_TRIGGERDLG_H

#include <QDialog>

#include "triggers/TriggerDlgRun.h"

namespace orbena {

// Stand-in for Orbena's trigger dialog until it lands: it learns nothing and answers
// "cancelled" as soon as it runs, so no binding changes.
class CTriggerDlgStandIn : public QDialog, public ITriggerDlg
{
public:
    explicit CTriggerDlgStandIn(QWidget* parent) : QDialog(parent) { setObjectName(QStringLiteral("TriggerDlg")); }
    QDialog* Dialog() override { return this; }
    void DmxInEvent(int) override {}
    void CheckSaTriggers(unsigned char, unsigned char, unsigned char) override {}
    void MidiEvent(int, int, int, int) override {}
    int exec() override
    {
        hide();
        return Rejected;
    }
};

} // namespace orbena

#endif
