/*
 * Lays out, paints and edits one or two rows of colour swatches. Rectangles, colours and selection
 * are tied together by the swatch index: the first two lists start with one entry per colour,
 * while only indexes below the visible count are painted or can be clicked. A press changes the
 * selection and reports it through selChanged; SetSelectedColor and ColorSelectedSwatches then
 * colour whatever is selected.
 */
#include "widgets/ColorChooser.h"

#include <QMouseEvent>
#include <QPainter>

#include "frame/OBColorConv.h"
#include "widgets/ColorMix.h"
#include "widgets/PaintedFace.h"

CColorChooser::CColorChooser(bool bWhite, int nColors, int nVisible, QWidget* pParent)
    : QWidget(pParent), m_bWhite(bWhite), m_nColors(nColors), m_nVisible(nVisible)
{
    for (int i = 0; i < nColors; i++)
        m_listSwatchColors.append(COBColor(255, 255, 255, 0));
    // Swatch 0 starts selected even when there are no colours; IsShown and SelectedSwatches then
    // skip it.
    m_listSelected.append(0);
    UpdateRects();
}

void CColorChooser::UpdateRects()
{
    m_listSwatchRects.clear();
    const int step = SWATCH_WIDTH + GAP;
    if (m_nColors > ONE_ROW_MAX) {
        // Two rows of h swatches. With 12 colours h is 6, so swatch 7 lands in column 1 of the
        // second row at x 26, y 31, and the widget is 131 wide. It is 57 high once more than 6
        // swatches are visible, otherwise 31, which hides the second row.
        const int h = m_nColors / 2;
        for (int i = 0; i < m_nColors; i++) {
            const int column = i < h ? i : i - h;
            const int top = i < h ? GAP : GAP + SWATCH_HEIGHT + GAP;
            m_listSwatchRects.append(QRect(GAP + step * column, top, SWATCH_WIDTH, SWATCH_HEIGHT));
        }
        setFixedSize(step * h + GAP, m_nVisible > h ? 2 * (SWATCH_HEIGHT + GAP) + GAP : SWATCH_HEIGHT + 2 * GAP);
    } else if (m_nColors > 0) {
        for (int i = 0; i < m_nColors; i++)
            m_listSwatchRects.append(QRect(GAP + step * i, GAP, SWATCH_WIDTH, SWATCH_HEIGHT));
        setFixedSize(step * m_nColors + GAP, SWATCH_HEIGHT + 2 * GAP);
    } else {
        setFixedSize(GAP, SWATCH_HEIGHT + 2 * GAP);
    }
}

bool CColorChooser::IsShown(int iSwatch) const
{
    // Both list sizes are checked too, because the colour list is public and its length can differ
    // from the number of rectangles.
    return iSwatch >= 0 && iSwatch < m_nVisible && iSwatch < m_listSwatchRects.size() &&
           iSwatch < m_listSwatchColors.size();
}

void CColorChooser::SetVisibleColors(int nVisible)
{
    m_nVisible = qMin(m_nColors, nVisible);
    // Walks from the back so that a removal does not shift the entries still to be checked.
    for (int i = m_listSelected.size() - 1; i >= 0; i--)
        if (m_listSelected[i] >= m_nVisible)
            m_listSelected.removeAt(i);
    // The selection is not left empty: it falls back to swatch 0, and only this case emits the
    // signal.
    if (m_listSelected.isEmpty()) {
        m_listSelected.append(0);
        emit selChanged(0);
    }
    UpdateRects();
    update();
}

void CColorChooser::SetSelectedColor(const COBColor& clr)
{
    for (int iSwatch : m_listSelected)
        if (IsShown(iSwatch))
            m_listSwatchColors[iSwatch] = clr;
    update();
}

void CColorChooser::mousePressEvent(QMouseEvent* event)
{
    const QPoint pt = event->localPos().toPoint();
    for (int i = 0; i < m_nVisible && i < m_listSwatchRects.size(); i++) {
        if (!m_listSwatchRects[i].contains(pt))
            continue;
        // Ctrl adds to the selection without looking for the index first, so the list can hold it
        // twice; SelectedSwatches drops such repeats.
        if (event->modifiers() & Qt::ControlModifier)
            m_listSelected.append(i);
        else
            m_listSelected = {i};
        emit selChanged(i);
        update();
        return;
    }
}

void CColorChooser::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor outline = KitColor(12);
    for (int i = 0; i < m_nVisible; i++) {
        if (!IsShown(i))
            break;
        const QRect& r = m_listSwatchRects[i];
        const COBColor& c = m_listSwatchColors[i];
        painter.fillRect(r, m_bWhite ? WhiteMixedColor(c) : QColor(c.r, c.g, c.b));
        DrawKitFrame(painter, r.topLeft(), r.bottomRight(), outline);
    }
    painter.setPen(QPen(Qt::black, 2, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    for (int iSwatch : m_listSelected) {
        if (!IsShown(iSwatch))
            continue;
        const QRect& r = m_listSwatchRects[iSwatch];
        // The top left corner moves in by one pixel because a 2-pixel pen is centred on its line
        // and would spill over the swatch's edge there.
        painter.drawRect(QRect(r.topLeft() + QPoint(1, 1), r.bottomRight()));
    }
}

void CColorChooser::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    UpdateRects();
}

QList<int> SelectedSwatches(const CColorChooser* chooser)
{
    QList<int> selected;
    if (!chooser)
        return selected;
    const int shown = qMin(chooser->m_nVisible, chooser->m_listSwatchColors.size());
    for (int i : chooser->m_listSelected)
        if (i >= 0 && i < shown && !selected.contains(i))
            selected.append(i);
    return selected;
}

QList<int> ColorSelectedSwatches(CColorChooser* chooser, const COBColor& color)
{
    // A null chooser gives an empty list, so the loop below never touches the pointer.
    const QList<int> selected = SelectedSwatches(chooser);
    for (int i : selected)
        chooser->m_listSwatchColors[i] = color;
    if (chooser)
        chooser->update();
    return selected;
}

COBColor PickerColor(obColorType model, unsigned char r, unsigned char g, unsigned char b, unsigned char w)
{
    // The conversions rewrite r, g and b in place; these are the function's own copies, so the
    // caller's values stay as they were.
    switch (model) {
    case COLOR_CMY:
        CMYtoRGB(r, g, b);
        break;
    case COLOR_HSV:
        HSVtoRGB(r, g, b);
        break;
    default:
        break;
    }
    return COBColor(r, g, b, w);
}
