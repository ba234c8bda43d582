/*
 * Draws a grid of colour squares and turns mouse actions on them into picks, saves and drags.
 * m_colors and m_rects run in parallel, one entry per square, and m_iCurrent links the events: a
 * press sets it, OnSaveColor stores the picker's colour at it, and a move drags its square out.
 * Colours come from the fixed table or from the settings.
 */
#include "patch/ColorPresetBar.h"

#include <QDrag>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include "frame/IniFile.h"
#include "frame/OBColorConv.h"
#include "frame/OBOem.h"
#include "frame/OBTranslate.h"
#include "patch/ColorPickerOwner.h"
#include "patch/PresetDragData.h"
#include "widgets/PaintedFace.h"
#include "widgets/SkinManager.h"

namespace {

constexpr int kPerRow = 8;
constexpr int kSaveIcon = 3;  // of the 16-pixel sheet

// The white byte is 0 throughout, so picking a fixed colour also takes the white slider of a
// picker that has one to 0.
const COBColor kFixedColors[16] = {
    {255, 0, 0, 0},   {255, 0, 255, 0}, {0, 0, 255, 0},   {0, 255, 255, 0},     {0, 255, 0, 0},    {255, 255, 0, 0},
    {255, 255, 255, 0}, {192, 192, 192, 0}, {128, 0, 0, 0}, {128, 0, 128, 0},  {0, 0, 128, 0},    {0, 128, 128, 0},
    {0, 128, 0, 0},   {128, 128, 0, 0}, {160, 160, 164, 0}, {128, 128, 128, 0},
};

QColor Shown(const COBColor& c, bool bWhiteDisplay)
{
    if (!bWhiteDisplay)
        return QColor(c.r, c.g, c.b);
    const RGBColor blended = WhiteBlended(RGBColor{c.r, c.g, c.b}, c.w);
    return QColor(blended.r, blended.g, blended.b);
}

} // namespace

CColorPresetBar::CColorPresetBar(int nCount, bool bEditable, bool bDrag, bool bWhiteDisplay, IColorPickerOwner* pPicker,
                                 QWidget* pParent)
    : QWidget(pParent),
      m_iCurrent(-1),
      m_iCount(qMax(0, nCount)),
      m_bEditable(bEditable),
      m_bDrag(bDrag),
      m_bWhiteDisplay(bWhiteDisplay),
      m_pPicker(pPicker)
{
    menuRunner = [](QMenu* menu, const QPoint& pos) { menu->exec(pos); };
    dragRunner = [](QDrag* drag) { return drag->exec(Qt::MoveAction); };
    // Squares that neither SetFixedColors nor LoadSavedColors fills stay white with a full white
    // level.
    for (int i = 0; i < m_iCount; i++)
        m_colors.append(COBColor(255, 255, 255, 255));
    const int columns = qMin(m_iCount, kPerRow);
    const int rows = (m_iCount + kPerRow - 1) / kPerRow;
    // Orbena's bars are one row, only a pixel above and below their squares.
    if (IsOrbena())
        setFixedSize(26 * m_iCount + 5, 23);
    else
        setFixedSize(26 * columns + 5, 26 * rows + 5);
    UpdateRects();
}

void CColorPresetBar::SetColor(int i, const COBColor& color)
{
    if (i < 0 || i >= m_colors.size())
        return;
    m_colors[i] = color;
    update();
}

void CColorPresetBar::SetFixedColors()
{
    // A shorter bar takes the first colours: SetColor ignores indices beyond its end.
    for (int i = 0; i < 16; i++)
        SetColor(i, kFixedColors[i]);
}

void CColorPresetBar::LoadSavedColors()
{
    if (!pIniFile)
        return;
    const int n = qMin(m_iCount, static_cast<int>(CIniFile::NB_CLR_PRESETS));
    for (int i = 0; i < n; i++)
        SetColor(i, pIniFile->m_clrPresets[i]);
}

void CColorPresetBar::UpdateRects()
{
    m_rects.clear();
    const int columns = IsOrbena() ? m_iCount : qMin(m_iCount, kPerRow);
    // An empty bar has no columns, and the row count below divides by them.
    if (columns == 0)
        return;
    const int rows = (m_iCount + columns - 1) / columns;
    // The spare width is shared among the gaps, one more than the columns. Sixteen squares in a
    // bar of 213 by 57 pixels: (213 - 168) / 9 = 5 and (57 - 42) / 3 = 5, so the square at index 9
    // starts at 31, 31.
    const int gapX = (width() - 21 * columns) / (columns + 1);
    const int gapY = (height() - 21 * rows) / (rows + 1);
    for (int i = 0; i < m_iCount; i++) {
        const int col = i % columns;
        const int row = i / columns;
        const int x = gapX + col * (gapX + 21);
        const int y = gapY + row * (gapY + 21);
        m_rects.append(QRect(QPoint(x, y), QPoint(x + 20, y + 20)));
    }
}

void CColorPresetBar::OnSaveColor()
{
    if (m_iCurrent < 0 || m_iCurrent >= m_colors.size() || !m_pPicker)
        return;
    const COBColor color = m_pPicker->GetBarColor();
    m_colors[m_iCurrent] = color;
    if (pIniFile && m_iCurrent < CIniFile::NB_CLR_PRESETS)
        pIniFile->m_clrPresets[m_iCurrent] = color;
    update();
}

void CColorPresetBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    for (int i = 0; i < m_rects.size(); i++) {
        const QRect& r = m_rects[i];
        painter.fillRect(r, Shown(m_colors[i], m_bWhiteDisplay));
        DrawKitFrame(painter, r.topLeft(), r.bottomRight(), KitFrameColor());
    }
}

void CColorPresetBar::resizeEvent(QResizeEvent*)
{
    UpdateRects();
}

void CColorPresetBar::mousePressEvent(QMouseEvent* event)
{
    int hit = -1;
    for (int i = 0; i < m_rects.size() && hit < 0; i++)
        if (m_rects[i].contains(event->pos()))
            hit = i;
    if (hit < 0)
        return;
    // Set before the menu opens, because OnSaveColor saves to this index.
    m_iCurrent = hit;
    // On a bar that is not editable, a right press picks the colour like any other button.
    if (m_bEditable && event->button() == Qt::RightButton) {
        QMenu menu(this);
        QAction* save = menu.addAction(GetOBWord(8));
        if (pSkinManager)
            save->setIcon(QIcon(pSkinManager->m_listIcons16.value(kSaveIcon)));
        connect(save, &QAction::triggered, this, &CColorPresetBar::OnSaveColor);
        // The menu is a local object, so menuRunner must be done with it when it returns.
        menuRunner(&menu, event->globalPos());
        return;
    }
    if (!m_pPicker)
        return;
    m_pPicker->TakeBarColor(m_colors[hit]);
    update();
}

void CColorPresetBar::mouseMoveEvent(QMouseEvent*)
{
    if (!m_bDrag || m_iCurrent < 0 || m_iCurrent >= m_colors.size())
        return;
    const COBColor c = m_colors[m_iCurrent];
    // Cleared before the drag runs, so the moves that follow start no second one until a square is
    // pressed again.
    m_iCurrent = -1;
    dragRunner(NewColorPresetDrag(this, QColor(c.r, c.g, c.b)));
}
