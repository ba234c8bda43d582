/*
 * Picks the row's scene from the memory or the other list and paints the cell by column kind: text
 * cells through the base class, composite ones through the shared cell painters.
 */
#include "standalone/SaSceneDelegate.h"

#include <QPainter>

#include "devices/SaModel.h"
#include "standalone/SaSceneCells.h"

CSaSceneDelegate::CSaSceneDelegate(bool memoryTable, eCell cell, QObject* parent)
    : QStyledItemDelegate(parent), m_memoryTable(memoryTable), m_cell(cell)
{
}

void CSaSceneDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    ISaScene* scene = m_memoryTable ? GetSaMemScene(index.row()) : GetSaNoMemScene(index.row());
    const QColor color = GetSaSceneColor(scene);
    switch (m_cell) {
    case CELL_COLOR:
        // The fill comes first, as the base class draws text and selection over it.
        painter->fillRect(option.rect, color);
        QStyledItemDelegate::paint(painter, option, index);
        break;
    case CELL_PROPERTIES:
        DrawProperties(scene, painter, option, color);
        break;
    case CELL_TRIGGERS:
        DrawTriggers(scene, painter, option, color);
        break;
    }
}
