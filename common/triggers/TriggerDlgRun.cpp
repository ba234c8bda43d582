/*
 * Runs a trigger dialog modally and publishes it as the learn target for exactly that long.
 */
#include "triggers/TriggerDlgRun.h"

#include "frame/OBTrigger.h"
#include "frame/TimeTrigger.h"
#include "widgets/OBBoxHook.h"

const CTimeTrigger& ITriggerDlg::EditedTimeTrigger() const
{
    // Static, because the caller receives a reference that must outlive this call.
    static const CTimeTrigger none;
    return none;
}

bool RunTriggerDlg(ITriggerDlg& dlg, ITriggerLearn*& learn, bool boxHook)
{
    QDialog* dialog = dlg.Dialog();
    learn = &dlg;
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
    dialog->activateWindow();
    const int result = boxHook ? RunOBBox(*dialog, {OB_BOX_DIALOG, dialog->windowTitle(), QString()}) : dialog->exec();
    // Cleared before returning, so no input reaches a finished dialog.
    learn = nullptr;
    return result == QDialog::Accepted;
}
