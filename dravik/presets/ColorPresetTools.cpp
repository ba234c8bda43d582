// The colour control's quick colours (static and saved) and the plan's paint tools.
#include "frame/OBColorConv.h"
#include "presets/ColorPresetCtrl.h"

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QToolBar>
#include <QToolButton>

#include "fixtureplan/FixturesView.h"
#include "fixtures/FixtureProfile.h"
#include "fixtures/Matrix.h"
#include "frame/IniFile.h"
#include "frame/OBTranslate.h"
#include "patch/OBFileDialogs.h"
#include "widgets/ColorPresetPicker.h"
#include "show/Group.h"
#include "show/Show.h"
#include "widgets/DrvSlider.h"
#include "widgets/MenuBar.h"
#include "widgets/SkinManager.h"
#include "widgets/TBButtonStyle.h"
#include "widgets/ToolBarDragDrop.h"

namespace {

enum { k16BitOffIcon = 138, kSaveIcon = 3 };

// The picture a colour action shows.
QIcon Swatch(const QColor& color)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(color);
    return QIcon(pixmap);
}

// The folder of the last imported picture, for the program's run.
QString& LastImportFolder()
{
    // A function-local static, so the folder is shared by all colour controls and starts empty at
    // each run.
    static QString folder;
    return folder;
}

} // namespace

IEffectColorPicker* CColorPresetCtrl::GetPickerFace() const
{
    return m_pFace;
}

// On a control with white the swatch blends the white level into the RGB, so two presets that
// differ only in white can look different. Without white the stored white level is ignored.
QColor CColorPresetCtrl::SavedIconColor(const COBColor& color) const
{
    if (!m_bWhite)
        return QColor(color.r, color.g, color.b);
    const RGBColor shown = WhiteBlended(RGBColor{color.r, color.g, color.b}, color.w);
    return QColor(shown.r, shown.g, shown.b);
}

// Must run before CreateToolBars, which puts these actions on the bars. The 16-bit action is made
// only for a 16-bit control, hence the test for it there.
void CColorPresetCtrl::CreateActions()
{
    if (m_b16Bit) {
        m_pTool16BitAct =
            new QAction(pSkinManager ? QIcon(pSkinManager->m_listIcons16.value(k16BitOffIcon)) : QIcon(), QString(), this);
        connect(m_pTool16BitAct, &QAction::triggered, this, &CPresetCtrl::OnShow16Bit);
    }
    for (int i = 0; i < NB_STATIC; i++) {
        m_pStaticActs[i] = new QAction(Swatch(m_staticColors[i]), QString(), this);
        // The index travels with the action; one slot serves all static colours and reads it back
        // from the sender.
        m_pStaticActs[i]->setData(i);
        connect(m_pStaticActs[i], &QAction::triggered, this, &CColorPresetCtrl::OnStaticColor);
    }
    m_pSavedGroup = new QActionGroup(this);
    for (int i = 0; i < NB_SAVED; i++) {
        // An action built with a QActionGroup as its parent joins that group by itself.
        m_pSavedActs[i] = new QAction(QString(), m_pSavedGroup);
        m_pSavedActs[i]->setData(i);
        // The action has to be stored in m_pSavedActs first, because UpdateSavedIcon reaches it
        // through that array.
        UpdateSavedIcon(i);
        connect(m_pSavedActs[i], &QAction::triggered, this, &CColorPresetCtrl::OnDynamicColor);
        connect(m_pSavedActs[i], &QAction::hovered, this, &CColorPresetCtrl::OnDynamicColorHovered);
    }
    CreatePresetCtrlActions();
}

void CColorPresetCtrl::UpdateSavedIcon(int i)
{
    // Without an ini file the swatch falls back to a default-built colour, the same one
    // OnDynamicColor would apply.
    const COBColor color = pIniFile ? pIniFile->m_clrPresets[i] : COBColor();
    m_pSavedActs[i]->setIcon(Swatch(SavedIconColor(color)));
}

void CColorPresetCtrl::CreateToolBars()
{
    m_pTopBar = new CMenuBar;
    m_pTopBar->setIconSize(QSize(16, 16));
    m_pTopBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    if (pSkinManager)
        m_pTopBar->setStyleSheet(pSkinManager->m_listStyles.value(3));
    for (QAction* act : m_pSavedActs)
        m_pTopBar->addAction(act);
    if (m_pTool16BitAct)
        m_pTopBar->addAction(m_pTool16BitAct);
    m_pHandle = new CToolBarDragDrop(m_nId, m_bMaster ? tr("Master") : tr("Trichro"), this);
    m_pTopBar->addWidget(m_pHandle);
    m_pTopBar->addAction(m_pMinimizeAct);
    // Without a panel there is nothing to minimise, so the action is hidden, and the bar's menu
    // for saving a colour is not connected either.
    if (m_pPanel)
        connect(m_pTopBar, &CMenuBar::menuBar, this, &CColorPresetCtrl::OnMenuBar);
    else
        m_pMinimizeAct->setVisible(false);

    m_pBottomBar = new QToolBar;
    m_pBottomBar->setIconSize(QSize(16, 16));
    m_pBottomBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (QAction* act : m_pStaticActs)
        m_pBottomBar->addAction(act);
    // The expanding filler takes the rest of the bar's width.
    auto* filler = new QWidget;
    filler->setFixedHeight(16);
    filler->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pBottomBar->addWidget(filler);
}

void CColorPresetCtrl::InitButton(QToolButton* pButton, const QIcon& icon, const QString& strTip)
{
    pButton->setIcon(icon);
    pButton->setFixedSize(24, 24);
    pButton->setIconSize(QSize(20, 20));
    pButton->setToolTip(strTip);
}

// Builds the row of paint buttons. Until it has run, m_pToolBox is the sign that tells the tool
// methods to do nothing.
void CColorPresetCtrl::CreateToolBox()
{
    if (pFixtView)
        connect(pFixtView, &CFixturesView::colorPicked, this, &CColorPresetCtrl::OnColorPicked);
    m_pToolBox = new QGroupBox(this);
    auto* row = new QHBoxLayout(m_pToolBox);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(1);
    // The three tables run in parallel, and a button's place must equal its ePaintToolType value,
    // since SelectPaintTool uses the tool as an index into m_pToolButtons. Place 0 is the picture
    // import, which is not a tool: place 1 is the pen.
    const int words[7] = {136, 486, 487, 488, 389, 489, 490};
    const int icons[7] = {64, 61, 66, 67, 65, 62, 63};
    using Slot = void (CColorPresetCtrl::*)();
    const Slot handlers[7] = {&CColorPresetCtrl::OnImport,    &CColorPresetCtrl::OnPenMode,  &CColorPresetCtrl::OnLineMode,
                           &CColorPresetCtrl::OnRectMode,  &CColorPresetCtrl::OnCircleMode,
                           &CColorPresetCtrl::OnPickMode, &CColorPresetCtrl::OnFillMode};
    static CTBButtonStyle* style = new CTBButtonStyle;  // shared, lives with the program
    for (int i = 0; i < 7; i++) {
        auto* button = new QToolButton(m_pToolBox);
        button->setStyle(style);
        InitButton(button, pSkinManager ? QIcon(pSkinManager->m_listIcons32.value(icons[i])) : QIcon(),
                   GetOBWord(words[i]));
        // Import acts once and has no state to hold, so it alone is not checkable.
        button->setCheckable(i > 0);
        // On a click Qt toggles a checkable button before it emits released, so SelectPaintTool
        // has the last word on which button stays checked.
        connect(button, &QToolButton::released, this, handlers[i]);
        row->addWidget(button);
        m_pToolButtons[i] = button;
    }
    UpdatePaintToolSelection();
}

QToolButton* CColorPresetCtrl::GetToolButton(int eTool) const
{
    return eTool >= 0 && eTool < 7 ? m_pToolButtons[eTool] : nullptr;
}

// The sender's data gives the colour; a call from anything but a QAction yields -1 and is ignored.
void CColorPresetCtrl::OnStaticColor()
{
    auto* act = qobject_cast<QAction*>(sender());
    const int i = act ? act->data().toInt() : -1;
    if (i < 0 || i >= NB_STATIC)
        return;
    // While the pick tool is active a click on a quick colour only ends picking. With the pen
    // chosen before it, the pen comes back and the wheel keeps its colour.
    if (m_ePaintTool == PAINT_PICK) {
        SelectPaintTool(m_eLastPaintTool);
        return;
    }
    m_pWheel->SetColor(m_staticColors[i], false);
}

void CColorPresetCtrl::OnDynamicColor()
{
    auto* act = qobject_cast<QAction*>(sender());
    const int i = act ? act->data().toInt() : -1;
    if (i < 0 || i >= NB_SAVED)
        return;
    if (m_ePaintTool == PAINT_PICK) {
        SelectPaintTool(m_eLastPaintTool);
        return;
    }
    // A saved colour is a COBColor and so brings its white level along, where a static colour is a
    // plain QColor.
    m_pWheel->SetOBColor(pIniFile ? pIniFile->m_clrPresets[i] : COBColor(), false);
}

// The bar's menu signal brings no index to OnMenuBar, so the last hovered saved colour is
// remembered here as the menu's target.
void CColorPresetCtrl::OnDynamicColorHovered()
{
    if (auto* act = qobject_cast<QAction*>(sender()))
        m_iHoveredSaved = act->data().toInt();
}

void CColorPresetCtrl::OnMenuBar()
{
    if (m_iHoveredSaved < 0 || m_iHoveredSaved >= NB_SAVED)
        return;
    RunSaveMenu(this, m_iHoveredSaved, QCursor::pos(), &CColorPresetCtrl::OnSaveColor, menuRunner);
}

// Writes the wheel's colour over the preset whose index the menu action carries. The preset is
// stored before the icon is redrawn, because UpdateSavedIcon reads it back from the ini file.
void CColorPresetCtrl::OnSaveColor()
{
    auto* act = qobject_cast<QAction*>(sender());
    const int i = act ? act->data().toInt() : -1;
    if (i < 0 || i >= NB_SAVED || !pIniFile)
        return;
    pIniFile->m_clrPresets[i] = m_pWheel->GetOBColor();
    UpdateSavedIcon(i);
}

// Choosing the active tool again switches it off. The pick tool does not replace the remembered
// tool when it is switched on: pen, then pick, leaves m_eLastPaintTool at the pen, so the quick
// colours can return to it.
void CColorPresetCtrl::SelectPaintTool(ePaintToolType eTool)
{
    if (!m_pToolBox)
        return;
    if (eTool == m_ePaintTool) {
        m_ePaintTool = PAINT_NONE;
        m_eLastPaintTool = eTool;
    } else {
        m_ePaintTool = eTool;
        if (eTool != PAINT_PICK)
            m_eLastPaintTool = eTool;
    }
    // The new tool is set before the colour is sent, so the view already has the tool when the
    // paint colour arrives.
    if (pFixtView) {
        pFixtView->SetPaintTool(m_ePaintTool);
        UpdatePaintColor();
    }
    // Starts at 1 because the import button is never checked. The buttons are not exclusive by
    // themselves, so the others are cleared here.
    for (int i = 1; i < 7; i++)
        if (i != m_ePaintTool)
            m_pToolButtons[i]->setChecked(false);
    if (m_ePaintTool != PAINT_NONE)
        m_pToolButtons[m_ePaintTool]->setChecked(true);
}

// Works through the toggle in SelectPaintTool: selecting the active tool again turns it off and
// keeps it as the last tool. The PAINT_NONE test also keeps the index below valid.
void CColorPresetCtrl::ResetPaintTool()
{
    if (!m_pToolBox || m_ePaintTool == PAINT_NONE)
        return;
    m_pToolButtons[m_ePaintTool]->setChecked(false);
    SelectPaintTool(m_ePaintTool);
}

// Import is enabled only when exactly one matrix is selected in the current group, its profile has
// colour beams, and the selection takes in beam colour, dimmer or colour dimmer. Two selected
// matrices disable it; the paint tools themselves are not affected.
void CColorPresetCtrl::UpdatePaintToolSelection()
{
    if (!m_pToolBox)
        return;
    bool enable = false;
    if (pShow && pShow->curGroup && pShow->curGroup->selectedMatrices.size() == 1) {
        const CSelection& sel = pShow->selection;
        const CMatrix* matrix = pShow->curGroup->selectedMatrices.first();
        enable = (sel.beamColor || sel.dimmer || sel.colorDimmer) && matrix && matrix->profile &&
                 !matrix->profile->colorBeams.isEmpty();
    }
    m_pToolButtons[0]->setEnabled(enable);
}

void CColorPresetCtrl::OnImport()
{
    // A remembered folder that is not found as named is taken from the working folder; the
    // working folder itself never changes for the dialog.
    QString& last = LastImportFolder();
    QString dir = last;
    if (!last.isEmpty() && !QDir(last).exists())
        dir = QDir::currentPath() + QStringLiteral("/") + last;
    const QString filter =
        tr("Images (") + QStringLiteral("*.jpg *.jpeg *.bmp *.png *.gif *.tif *.tiff") + tr(")");
    const QString file = GetOpenFileName(this, tr("Open image"), dir, filter);
    // An empty name means the dialog was cancelled; the remembered folder and the plan stay as
    // they were.
    if (file.isEmpty())
        return;
    last = dir;
    if (pFixtView)
        pFixtView->ApplyPaintToolPicture(file);
}

void CColorPresetCtrl::OnColorPicked()
{
    if (!pFixtView)
        return;
    // The view leaves the picked colour in its paint colour, and this slot copies it back into the
    // control.
    const COB16BitColor& picked = pFixtView->m_PaintColor;
    // The fine bytes first: the echo of the picked colour carries them.
    if (m_b16Bit) {
        const unsigned char fines[NB_COMPONENTS] = {picked.rFine, picked.gFine, picked.bFine, picked.wFine};
        for (int i = 0; i < NB_COMPONENTS; i++) {
            m_ucFine[i] = fines[i];
            // A component may have no fine slider; its fine byte is stored all the same.
            if (m_pFineSliders[i])
                m_pFineSliders[i]->SetValue(fines[i], false);
        }
    }
    m_pWheel->SetOBColor(COBColor(picked.r, picked.g, picked.b, picked.w), true);
}
