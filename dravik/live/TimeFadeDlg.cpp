/*
 * Shows two time editors, filled with the caller's delay and fade, above OK and Cancel. The
 * buttons only end the dialog as accepted or rejected; the caller then reads the times through the
 * accessors.
 */
#include "live/TimeFadeDlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "frame/OBTranslate.h"
#include "widgets/CustomButtonBox.h"
#include "widgets/OBHelpers.h"
#include "widgets/MSMsTimeEdit.h"

CTimeFadeDlg::CTimeFadeDlg(int delay, int fade, QWidget* parent)
    : QDialog(parent, Qt::Tool), m_delay(new CMSMsTimeEdit(this)), m_fade(new CMSMsTimeEdit(this))
{
    setWindowTitle(GetOBWord(5));
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    const int words[2] = {253, 5};
    CMSMsTimeEdit* edits[2] = {m_delay, m_fade};
    // Row i pairs words[i] with edits[i]. Word 5 serves both as the fade label and as the window
    // title.
    for (int i = 0; i < 2; ++i) {
        auto* label = new QLabel(GetOBWord(words[i]) + QStringLiteral(" :"), this);
        label->setMinimumWidth(80);
        grid->addWidget(label, i, 0);
        grid->addWidget(edits[i], i, 1);
    }
    m_delay->setTime(delay);
    m_fade->setTime(fade);
    CCustomButtonBox* buttons = CreateDialogButtonBox(true, true, false);
    connect(buttons->m_pOk, &QPushButton::pressed, this, &QDialog::accept);
    connect(buttons->m_pCancel, &QPushButton::pressed, this, &QDialog::reject);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->addLayout(grid);
    column->addWidget(buttons);
    FixSizeAtLeast(this, QSize(260, 100));
}

// Reads the editor as it stands, even after Cancel, so the caller must check the dialog's result
// first.
int CTimeFadeDlg::Delay() const
{
    return m_delay->time();
}

int CTimeFadeDlg::Fade() const
{
    return m_fade->time();
}
