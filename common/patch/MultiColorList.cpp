/*
 * Keeps one draggable preset whose picture shows its two to four colours. Each change is written
 * both to the members, from which the picture is drawn, and to the item's data roles, from which a
 * drag is built.
 */
#include "patch/MultiColorList.h"

#include <QDrag>
#include <QPainter>

#include "frame/OBTranslate.h"
#include "patch/PatchSkin.h"
#include "patch/PresetColors.h"
#include "patch/PresetDragData.h"

namespace {
enum { WORD_HALF_COLOR = 101 };
}

CMultiColorList::CMultiColorList(QWidget* parent)
    : CPresetsList(48, parent)
{
    SetSwatchLook();
    QListWidgetItem* item = NewItem(this, PRESET_HALF_COLOR, QStringLiteral("Half color"), QString(), m_nColors);
    // The four colour roles are consecutive, and all four are filled even though two colours are
    // shown at first.
    for (int i = 0; i < 4; i++)
        item->setData(ROLE_COLOR1 + i, static_cast<int>(m_colors[i].rgba()));
    item->setToolTip(GetOBWord(WORD_HALF_COLOR));
    Redraw();
}

void CMultiColorList::DrawPixmap(QPixmap& picture) const
{
    picture = QPixmap(48, 48);
    // A new pixmap has undefined contents until it is filled.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    DrawPresetColors(&painter, QRect(0, 0, 48, 48), PatchSkinColor(12, Qt::black), m_nColors, m_colors);
}

void CMultiColorList::Redraw()
{
    QListWidgetItem* it = item(0);
    if (!it)
        return;
    QPixmap picture;
    DrawPixmap(picture);
    it->setData(ROLE_PICTURE, picture);
    it->setIcon(QIcon(picture));
}

// The count is also the item's effect value. It must not exceed 4, the size of m_colors.
void CMultiColorList::SetNbColors(int count)
{
    m_nColors = count;
    if (QListWidgetItem* it = item(0)) {
        it->setData(ROLE_EFFECT, count);
        Redraw();
    }
}

// Nothing is stored here; the colour comes back through OnColorChanged with the index of its
// square.
void CMultiColorList::SetCurrentColor(const QColor& color)
{
    emit currentColorChanged(color);
}

void CMultiColorList::OnColorChanged(int iColor, const QColor& color)
{
    QListWidgetItem* it = item(0);
    if (!it || iColor < 0 || iColor > 3)
        return;
    m_colors[iColor] = color;
    it->setData(ROLE_COLOR1 + iColor, static_cast<int>(color.rgba()));
    Redraw();
}

void CMultiColorList::startDrag(Qt::DropActions)
{
    const QListWidgetItem* it = currentItem();
    if (!it)
        return;
    const SPresetDragData data = ItemData(it);
    auto* drag = new QDrag(this);
    drag->setMimeData(NewPresetMimeData(data));
    drag->setPixmap(data.picture);
    drag->setHotSpot(QPoint(data.picture.width() / 2, data.picture.height() / 2));
    dragRunner(drag);
}
