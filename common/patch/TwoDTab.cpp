/*
 * Lays out a narrow list of shape icons beside a scrollable view of the beams. UpdateProfile loads
 * both from the edited profile, UpdateBeamNumber hands the picked shape to the view, and
 * GetBeamPositions has the view write its layout back to the profile.
 */
#include "patch/TwoDTab.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QScrollArea>

#include "fixtures/FixtureProfile.h"
#include "frame/OBTranslate.h"
#include "patch/BeamsView.h"
#include "patch/PatchSkin.h"
#include "patch/PatchTab.h"
#include "widgets/OBListItemDelegate.h"

C2DTab::C2DTab(QWidget* parent)
    : QWidget(parent), m_pBeamsView(new CBeamsView), m_pShapeList(new QListWidget(this)), m_pArea(new QScrollArea(this))
{
    m_pShapeList->setViewMode(QListView::IconMode);
    m_pShapeList->setIconSize(QSize(24, 24));
    m_pShapeList->setResizeMode(QListView::Adjust);
    m_pShapeList->setItemDelegate(new COBListItemDelegate(m_pShapeList));
    m_pShapeList->setFixedWidth(32);
    m_pShapeList->setMovement(QListView::Static);
    // Positions 20 to 23 of the sheet hold the scene editor's skin-2 tools here.
    for (int icon : {66, 67, 68, 69}) {
        // The name is the row's tool tip, not its text: the icon says it.
        auto* item = new QListWidgetItem(QIcon(PatchSkinIcon24(icon)), QString(), m_pShapeList);
        item->setTextAlignment(Qt::AlignCenter);
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    }
    // Sets the tool tips on existing rows, so it has to follow the loop that adds them.
    UpdateLanguage();
    m_pShapeList->setCurrentRow(0);
    m_pArea->setWidgetResizable(true);
    m_pArea->setAlignment(Qt::AlignCenter);
    // The scroll area takes ownership of the view, which was created without a parent.
    m_pArea->setWidget(m_pBeamsView);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pShapeList);
    layout->addWidget(m_pArea, 1);
}

void C2DTab::UpdateLanguage()
{
    // Rect, Circle, Hexa, Triangle; the table has no word for a hexagon.
    const int words[] = {488, 389, 0, 213};
    // The bound of 4 keeps the row inside the words table; an entry of 0 selects the literal text.
    for (int row = 0; row < m_pShapeList->count() && row < 4; ++row)
        m_pShapeList->item(row)->setData(Qt::ToolTipRole,
                                         words[row] ? GetOBWord(words[row]) : QStringLiteral("Hexa"));
}

void C2DTab::UpdateProfile()
{
    // The shape's number is used as the row, so the icons must stay in the order of obShapeType. A
    // number outside the list falls back to row 0.
    const int row = pEditProfile ? int(pEditProfile->shape) : 0;
    m_pShapeList->setCurrentRow(row >= 0 && row < m_pShapeList->count() ? row : 0);
    m_pBeamsView->UpdateProfile(pEditProfile);
}

void C2DTab::ResetProfile()
{
    m_pShapeList->setCurrentRow(0);
    UpdateProfile();
}

void C2DTab::UpdateBeamNumber(int index)
{
    // currentRow() is -1 when no row is current; the first shape is taken then.
    m_pBeamsView->UpdateBeamNumber(index, obShapeType(std::max(m_pShapeList->currentRow(), 0)));
}

void C2DTab::GetBeamPositions()
{
    m_pBeamsView->GetBeamPositions(pEditProfile);
}
