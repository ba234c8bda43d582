#ifndef MINICMDLIST_H
#define MINICMDLIST_H

#include "widgets/MiniStrip.h"

class CLiveCmdWnd;

// The strip of minimised live command panels at the right edge of the live commands
// window, behind the lock of the live commands' arrangement.
class CMiniCmdList : public CMiniStrip
{
    Q_OBJECT
public:
    enum { ENTRY_HEIGHT = ROW_HEIGHT };

    explicit CMiniCmdList(QWidget* parent = nullptr) : CMiniStrip(EA_CHANNELS_CONFIG, parent) {}

    void AddCmd(CLiveCmdWnd* panel);
    CLiveCmdWnd* At(int i) const;

protected:
    QString PanelTitle(const QWidget* panel) const override;
    int PanelId(const QWidget* panel) const override;
};

#endif
