// The trigger-button editor's ends: OK writes the fields into the button, Cancel asks
// about a real change and otherwise puts the button's schedule back; and the keys.

#include "editors/EditTriggerWnd.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>

#include "editors/EditTriggerIds.h"
#include "frame/OBOem.h"
#include "frame/OBTranslate.h"
#include "playback/ButtonGrid.h"
#include "show/Show.h"
#include "show/TriggerButton.h"
#include "widgets/ColorLabel.h"
#include "widgets/HMSMsTimeEdit.h"
#include "widgets/OBMessageBox.h"

using namespace EditTriggerIds;

void CEditTriggerWnd::OnOk()
{
    CTriggerButton* button = m_pButton;
    if (!button) {
        emit closeWnd();
        return;
    }
    button->name = pNameEdit->text();
    button->displayColor = pColorLabel->m_clr;
    button->playInCurPage = !pCurrentTabCheck->isChecked();

    button->mode = pModeCombo->currentIndex();
    button->releaseAll = pReleaseAllCheck->isChecked();
    const int size = pSizeCombo->currentIndex();
    if (size >= 0 && size < BUTTON_SIZE_COUNT)
        button->buttonSize = LUT_ButSizes[size];
    button->displayInfos = pDisplayInfoCheck->isChecked();
    button->defaultButPic = pDefaultPicCheck->isChecked();
    button->butPicFile = pPicturePath->text();
    button->UpdateButtonPic();

    button->pages = m_pages;
    button->scenes = m_scenes;
    button->startFlags = m_startFlags;

    button->go = pGoCheck->isChecked();
    if (button->go)
        button->goTime = pGoTimeEdit->time();
    // The item stands for a marker of the tab the time line shows now, if it still has it.
    const QList<CTimeMarker*> markers = Markers();
    const int item = pMarkerCombo->currentIndex();
    if (!button->go && pMarkerCheck->isChecked() && item >= 1 && item - 1 < markers.size()) {
        button->marker = markers.at(item - 1);
        button->timeTab = m_show.timeShow.curTab;
        button->markerIndex = item - 1;
    } else {
        button->marker = nullptr;
        button->timeTab = -1;
        button->markerIndex = -1;
    }

    m_show.mainWndFlags.modified = true;
    emit closeWnd();
}

bool CEditTriggerWnd::IsModified() const
{
    const CTriggerButton* button = m_pButton;
    if (!button)
        return false;
    return pNameEdit->text() != button->name || pColorLabel->m_clr != button->displayColor
           || pCurrentTabCheck->isChecked() == button->playInCurPage || m_scenes != button->scenes
           || pGoCheck->isChecked() != button->go || (button->go && pGoTimeEdit->time() != button->goTime);
}

void CEditTriggerWnd::OnCancel()
{
    if (IsModified() && OBQuestion(this, _OEM_APP_NAME_, GetOBWord(WORD_SAVE_CHANGES)) == QMessageBox::Yes) {
        OnOk();
        return;
    }
    // The trigger dialog wrote the schedule into the button; the binding stays as it wrote.
    if (m_pButton)
        m_pButton->timeTrigger.Copy(m_timeTrigger);
    emit closeWnd();
}

void CEditTriggerWnd::keyPressEvent(QKeyEvent* event)
{
    KeyPressEvent(event->key());
}

void CEditTriggerWnd::KeyPressEvent(int nKey)
{
    if (nKey == Qt::Key_Return)
        OnOk();
    else if (nKey == Qt::Key_Escape)
        OnCancel();
}
