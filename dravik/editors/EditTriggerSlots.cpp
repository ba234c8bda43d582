// The trigger-button editor's other controls: colour, binding, picture, time line and help.

#include "editors/EditTriggerWnd.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "editors/EditTriggerIds.h"
#include "frame/MainWndHost.h"
#include "frame/OBTranslate.h"
#include "frame/ShowSkin.h"
#include "patch/OBFileDialogs.h"
#include "show/TriggerButton.h"
#include "widgets/ColorLabel.h"
#include "widgets/HMSMsTimeEdit.h"
#include "widgets/OBMessageBox.h"

using namespace EditTriggerIds;

namespace {

// The folder of the last picture chosen, for the whole run.
QString s_pictureFolder;

}

void CEditTriggerWnd::OnColor()
{
    // The colour stays in the label until OnOk copies it to the button.
    pColorLabel->ChooseColor(this);
}

void CEditTriggerWnd::OnDefaultColor()
{
    pColorLabel->SetColor(GetShowSkinColor(SKIN_NEW_BUTTON, QColor(Qt::darkGray)));
}

void CEditTriggerWnd::OnTriggers()
{
    // The dialog gets the button's own trigger, not a copy, which is why OnCancel has a schedule
    // to put back. A false result leaves the shown texts alone.
    if (!m_pButton || !MainWndHost().EditTrigger(m_pButton->trigger, this))
        return;
    pTriggerBtn->setText(m_pButton->trigger.GetStrTrigger());
    UpdateTimeSummary();
}

// Runs during SetTrigger too, as it doesn't look at m_bBusy. It then sets the same state
// SetTrigger sets itself, which still has to do so because stateChanged is not emitted when the
// tick stays the same.
void CEditTriggerWnd::OnCheckDefaultButPic(int state)
{
    const bool own = state != Qt::Checked;
    pBrowseBtn->setEnabled(own);
    pPicturePath->setEnabled(own);
}

// The process's working folder stays as it is while the dialog is open: the tick and the
// output thread resolve relative paths against it meanwhile.
void CEditTriggerWnd::OnBrowseButtonPic()
{
    const QString file = GetOpenFileName(this, QStringLiteral("Images"), s_pictureFolder,
                                         QStringLiteral("Images (*.jpg *.bmp *.png)"));
    // An empty result keeps the path already entered.
    if (!file.isEmpty())
        pPicturePath->setText(file);
}

// Time and marker exclude each other, though both may be off. Unticking the marker here runs
// OnCheckMarker, which blanks and disables its combo; the off branches never touch the other box,
// so the two slots can't call each other endlessly.
void CEditTriggerWnd::OnCheckGo(int state)
{
    if (m_bBusy)
        return;
    const bool on = state == Qt::Checked;
    if (on)
        pMarkerCheck->setChecked(false);
    // Ticking brings back the time stored in the button, not one typed before the box was cleared.
    pGoTimeEdit->setTime(on && m_pButton ? m_pButton->goTime : 0);
    pGoTimeEdit->setEnabled(on);
}

void CEditTriggerWnd::OnCheckMarker(int state)
{
    if (m_bBusy)
        return;
    const bool on = state == Qt::Checked;
    if (on) {
        pGoCheck->setChecked(false);
        // Offers the button's stored marker again, or the blank item if it has none. With the
        // blank item left selected, OnOk stores no marker.
        SelectButtonMarker();
    } else {
        pMarkerCombo->setCurrentIndex(0);
    }
    pMarkerCombo->setEnabled(on);
}

void CEditTriggerWnd::OnHelp()
{
    OBInformation(this, GetOBWord(WORD_HELP),
                  QStringLiteral("- Start / Stop : Default mode, button is activated for a short time to start or stop "
                                 "scenes from the list and start timeline events.\n"
                                 "- On / Off : Button is activated as long as a scene from the list is playing.\n"
                                 "- Auto Release : Play and stop scenes from the list as long as the button is "
                                 "activated.\n"
                                 "- Release All : Release all activated buttons except the scenes started by the "
                                 "trigger.\n"));
}
