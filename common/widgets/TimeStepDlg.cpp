/*
 * Builds a dialog with two time editors, one row each for fade and hold, above OK and Cancel. The
 * caller's times fill the editors in the constructor. The getters read the editors directly, so
 * they give edited values even after a cancel; a caller has to look at the dialog's result first.
 */
#include "widgets/TimeStepDlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "frame/OBOem.h"
#include "frame/OBTranslate.h"
#include "widgets/CustomButtonBox.h"
#include "widgets/MSMsTimeEdit.h"
#include "widgets/OBHelpers.h"

namespace {

// Word numbers for GetOBWord: the two row labels and the window title.
enum { WORD_HOLD = 4, WORD_FADE = 5, WORD_TIME = 138 };
enum { LABEL_WIDTH = 80 };

}

CTimeStepDlg::CTimeStepDlg(int fadeTime, int holdTime, QWidget* parent) : QDialog(parent, Qt::Tool)
{
    setWindowTitle(GetOBWord(WORD_TIME));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* grid = new QGridLayout;
    // Orbena's steps are at most 43 minutes long.
    const bool maxMinutes43 = IsOrbena();
    pFadeEdit = new CMSMsTimeEdit(this, maxMinutes43);
    pHoldEdit = new CMSMsTimeEdit(this, maxMinutes43);
    // Orbena's labels take the colon without Dravik's blank.
    const QString colon = IsOrbena() ? QStringLiteral(":") : QStringLiteral(" :");
    // The list order is the row order: fade on top, hold beneath.
    const QList<QPair<int, CMSMsTimeEdit*>> rows = {{WORD_FADE, pFadeEdit}, {WORD_HOLD, pHoldEdit}};
    for (int i = 0; i < rows.size(); ++i) {
        auto* label = new QLabel(GetOBWord(rows.at(i).first) + colon, this);
        label->setMinimumWidth(LABEL_WIDTH);
        grid->addWidget(label, i, 0);
        grid->addWidget(rows.at(i).second, i, 1);
    }
    pFadeEdit->setTime(fadeTime);
    pHoldEdit->setTime(holdTime);
    layout->addLayout(grid);
    CCustomButtonBox* box = CreateDialogButtonBox(true, true, false);
    pOkBtn = box->m_pOk;
    pCancelBtn = box->m_pCancel;
    // `pressed` fires as the button goes down, so the dialog closes without waiting for the
    // release.
    connect(box->m_pOk, &QPushButton::pressed, this, &QDialog::accept);
    connect(box->m_pCancel, &QPushButton::pressed, this, &QDialog::reject);
    layout->addWidget(box);
    FixSizeAtLeast(this, QSize(260, 100));
}

int CTimeStepDlg::FadeTime() const
{
    return pFadeEdit->time();
}

int CTimeStepDlg::HoldTime() const
{
    return pHoldEdit->time();
}
