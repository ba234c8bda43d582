/*
 * Edits a sub-group's name, colour and trigger in a small tool window. Name and colour live in the
 * widgets until OnOk copies them to the sub-group, so Cancel and Escape drop them, whereas the
 * trigger is edited directly on the sub-group. The default colour is worked out by a free
 * function, so code outside the dialog can use the same one.
 */
#include "fixtureplan/SubGroupOptionsDlg.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "plan/FixtureItem.h"
#include "frame/MainWndHost.h"
#include "frame/OBTranslate.h"
#include "show/Group.h"
#include "frame/ShowSkin.h"
#include "widgets/ColorLabel.h"
#include "widgets/CustomButtonBox.h"
#include "widgets/SkinManager.h"

namespace {
const int SKIN_NEW_SUBGROUP = 52;
const int ICON_DEFAULT_COLOR = 13;

QLabel* FieldLabel(int word, QWidget* parent)
{
    return new QLabel(GetOBWord(word) + QStringLiteral(" :"), parent);
}
}

// The show's skin is asked first, with the plan skin's colour as its fallback, and that in turn
// falls back to 100, 140, 200.
QColor DefaultSubGroupColor()
{
    return GetShowSkinColor(SKIN_NEW_SUBGROUP, PlanSkinColor(SKIN_NEW_SUBGROUP, QColor(100, 140, 200)));
}

// The sub-group is read at once and kept as a plain pointer until OK, so it must not be null and
// must outlive the dialog.
CSubGroupOptionsDlg::CSubGroupOptionsDlg(CSubGroup* pSubGroup, QWidget* parent)
    : QDialog(parent, Qt::Tool), m_pSubGroup(pSubGroup)
{
    setWindowTitle(GetOBWord(146));
    setFixedSize(200, 130);

    m_pName = new QLineEdit(pSubGroup->name, this);
    m_pColor = new CColorLabel(pSubGroup->color, this);
    m_pDefaultColor = new QPushButton(this);
    m_pDefaultColor->setFlat(true);
    m_pDefaultColor->setFixedSize(20, 20);
    // Without a skin manager the button stays blank but still works.
    if (pSkinManager)
        m_pDefaultColor->setIcon(pSkinManager->m_listIcons16.value(ICON_DEFAULT_COLOR));
    m_pTrigger = new QPushButton(pSubGroup->trigger.GetStrTrigger(), this);

    auto* colorRow = new QHBoxLayout;
    colorRow->setContentsMargins(0, 0, 0, 0);
    colorRow->setSpacing(4);
    colorRow->addWidget(m_pColor);
    colorRow->addWidget(m_pDefaultColor);

    auto* grid = new QGridLayout;
    grid->addWidget(FieldLabel(1, this), 0, 0);
    grid->addWidget(m_pName, 0, 1);
    grid->addWidget(FieldLabel(32, this), 1, 0);
    grid->addLayout(colorRow, 1, 1);
    grid->addWidget(FieldLabel(209, this), 2, 0);
    grid->addWidget(m_pTrigger, 2, 1);

    connect(m_pColor, &CColorLabel::pressed, this, &CSubGroupOptionsDlg::OnColor);
    connect(m_pDefaultColor, &QPushButton::clicked, this, &CSubGroupOptionsDlg::OnDefaultColor);
    connect(m_pTrigger, &QPushButton::clicked, this, &CSubGroupOptionsDlg::OnTriggers);

    // OK goes through OnOk, which writes before it accepts; Cancel goes straight to reject and
    // writes nothing.
    CCustomButtonBox* buttons = CreateDialogButtonBox(true, true, false);
    connect(buttons->m_pOk, &QPushButton::clicked, this, &CSubGroupOptionsDlg::OnOk);
    connect(buttons->m_pCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(grid);
    layout->addStretch();
    layout->addWidget(buttons);
}

// The choice stays in the colour label, and the sub-group sees it only at OK.
void CSubGroupOptionsDlg::OnColor()
{
    m_pColor->ChooseColor(this);
}

void CSubGroupOptionsDlg::OnDefaultColor()
{
    // Asked anew at each click, so it follows the skin in use at that moment. Like a chosen
    // colour, it can still be cancelled.
    m_pColor->SetColor(DefaultSubGroupColor());
}

void CSubGroupOptionsDlg::OnTriggers()
{
    // EditTrigger works on the sub-group's own trigger, so the text is read back from there once a
    // change is accepted.
    if (MainWndHost().EditTrigger(m_pSubGroup->trigger, this))
        m_pTrigger->setText(m_pSubGroup->trigger.GetStrTrigger());
}

void CSubGroupOptionsDlg::OnOk()
{
    // The trigger is not copied here, as it already stands in the sub-group.
    m_pSubGroup->name = m_pName->text();
    m_pSubGroup->color = m_pColor->m_clr;
    accept();
}

// Keys are not passed on to QDialog, so a Return that reaches the dialog accepts through OnOk
// alone, without pressing a default button as well.
void CSubGroupOptionsDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return)
        OnOk();
    else if (event->key() == Qt::Key_Escape)
        reject();
}
