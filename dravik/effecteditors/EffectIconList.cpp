/*
 * Collects entries in type order without repeats and turns them into selectable icons. AddEntry
 * fills the list and AddItems then makes an item of each entry in that order, so entries must be
 * complete before AddItems runs.
 */
#include "effecteditors/EffectIconList.h"

#include <QIcon>
#include <QPainter>

#include "widgets/OBListItemDelegate.h"

CEffectIconList::CEffectIconList(QWidget* parent) : QListWidget(parent)
{
    setViewMode(QListView::IconMode);
    setIconSize(QSize(48, 48));
    setResizeMode(QListView::Adjust);
    // Icon mode lets items be dragged about by default; static movement keeps them in their sorted
    // places.
    setMovement(QListView::Static);
    setSpacing(5);
    setSelectionRectVisible(false);
    setSelectionMode(QAbstractItemView::MultiSelection);
    setItemDelegate(new COBListItemDelegate(this));
}

void CEffectIconList::AddEntry(const SEntry& entry, bool withValue)
{
    int insertAt = entries.size();
    for (int i = 0; i < entries.size(); ++i) {
        const SEntry& e = entries.at(i);
        if (e.type == entry.type && (e.index == entry.index || e.index == -1) && (!withValue || e.value == entry.value))
            return;
        // Only the first higher type sets the place: with types 1, 1, 3 a new 1 goes in at 2,
        // before the 3, and a new 4 at the end.
        if (e.type > entry.type && insertAt == entries.size())
            insertAt = i;
    }
    entries.insert(insertAt, entry);
}

namespace {

// An entry whose picture file is missing still shows: a disc with its name's first letters.
QPixmap StandInIcon(const QString& name)
{
    QPixmap picture(48, 48);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::darkGray, 1.5));
    p.setBrush(QColor(200, 200, 200));
    p.drawEllipse(QRectF(3, 3, 42, 42));
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(14);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(picture.rect(), Qt::AlignCenter, name.left(2).toUpper());
    return picture;
}

} // namespace

void CEffectIconList::AddItems(bool withIndex)
{
    for (const SEntry& e : entries) {
        auto* item = new QListWidgetItem(QIcon(e.icon.isNull() ? StandInIcon(e.name) : e.icon), QString(), this);
        item->setData(TypeRole, e.type);
        // Without the index role, the value role carries the channel's rank instead of the preset
        // value.
        item->setData(ValueRole, withIndex ? e.value : e.index);
        if (withIndex)
            item->setData(IndexRole, e.index);
        // Ranks count from 0, so index 1 reads "#2"; indexes 0 and -1 show the bare name.
        item->setToolTip(e.index >= 1 ? e.name + QStringLiteral(" #%1").arg(e.index + 1) : e.name);
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        item->setSelected(e.selected);
    }
}
