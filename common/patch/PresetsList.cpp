/*
 * Shows presets as icons and keeps each preset's values in the data roles of its item. NewItem and
 * the AddPreset overloads write the roles; ItemData reads them back for both GetCurrentParams and
 * startDrag, so a new value has to be added on both sides. A drag is handed to dragRunner, which
 * must therefore hold a callable.
 */
#include "patch/PresetsList.h"

#include <QDrag>
#include <QMimeData>

#include "patch/PatchSkin.h"
#include "patch/PresetDragData.h"
#include "widgets/OBListItemDelegate.h"

CPresetsList::CPresetsList(int iconSize, QWidget* parent)
    : QListWidget(parent)
{
    setViewMode(QListView::IconMode);
    setIconSize(QSize(iconSize, iconSize));
    setResizeMode(QListView::Adjust);
    setSpacing(5);
    setDragEnabled(true);
    setDropIndicatorShown(true);
    setAcceptDrops(false);
    setMovement(QListView::Static);
    setItemDelegate(new COBListItemDelegate(this));
    // exec returns only when the drag has ended, so startDrag does not return before then either.
    dragRunner = [](QDrag* drag) { return drag->exec(Qt::MoveAction); };
}

void CPresetsList::SetSwatchLook()
{
    // Changing a copy of the present palette leaves its other colours as they are.
    QPalette pal = palette();
    pal.setColor(QPalette::Base, PatchSkinColor(4, Qt::white));
    setPalette(pal);
    setFrameShape(QFrame::NoFrame);
    setFixedSize(80, 80);
}

QListWidgetItem* CPresetsList::NewItem(QListWidget* list, obPresetType type, const QString& name,
                                       const QString& path, int effect)
{
    // Constructing the item with the list as parent appends it at once and gives the list
    // ownership; callers must not delete the pointer they get back.
    auto* item = new QListWidgetItem(list);
    item->setData(ROLE_TYPE, int(type));
    item->setData(ROLE_NAME, name);
    item->setData(ROLE_PATH, path);
    item->setData(ROLE_EFFECT, effect);
    // The colour roles must stay consecutive in the enum: this loop and ItemData's ROLE_COLOR1 + i
    // both step through them.
    for (int role = ROLE_COLOR1; role <= ROLE_COLOR4; role++)
        item->setData(role, 0);
    item->setToolTip(name);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled);
    return item;
}

void CPresetsList::AddPreset(obPresetType type, QIcon& icon, const QPixmap& picture, const QString& name,
                             const QString& path)
{
    // This overload has no effect argument, so its items carry effect 0.
    QListWidgetItem* item = NewItem(this, type, name, path, 0);
    item->setData(ROLE_PICTURE, picture);
    item->setIcon(icon);
}

void CPresetsList::AddPreset(obPresetType type, const QString& name, const QString& path, int effect)
{
    QListWidgetItem* item = NewItem(this, type, name, path, effect);
    // A relative path is resolved against the current directory. If no picture loads, the item is
    // still added, with a null pixmap.
    const QPixmap picture(path);
    item->setData(ROLE_PICTURE, picture);
    item->setIcon(QIcon(picture));
}

SPresetDragData CPresetsList::ItemData(const QListWidgetItem* item)
{
    SPresetDragData data;
    const QVariant stored = item->data(ROLE_PICTURE);
    // Without a stored picture the pixmap stays null and the other values are still read.
    if (stored.canConvert<QPixmap>())
        data.picture = stored.value<QPixmap>();
    data.type = item->data(ROLE_TYPE).toInt();
    data.name = item->data(ROLE_NAME).toString();
    data.path = item->data(ROLE_PATH).toString();
    data.effect = item->data(ROLE_EFFECT).toInt();
    for (int i = 0; i < 4; i++)
        data.colors[i] = item->data(ROLE_COLOR1 + i).toInt();
    return data;
}

bool CPresetsList::GetCurrentParams(QPixmap& picture, obPresetType& type, QString& name, QString& path, int& effect,
                                    int& color1, int& color2, int& color3, int& color4) const
{
    const QListWidgetItem* item = currentItem();
    if (!item)
        return false;
    const SPresetDragData data = ItemData(item);
    picture = data.picture;
    type = PresetTypeOf(data.type);
    name = data.name;
    path = data.path;
    effect = data.effect;
    color1 = data.colors[0];
    color2 = data.colors[1];
    color3 = data.colors[2];
    color4 = data.colors[3];
    return true;
}

void CPresetsList::startDrag(Qt::DropActions)
{
    QListWidgetItem* item = currentItem();
    // Clearing the selection does not change the current item, which GetCurrentParams goes by. It
    // happens even when there is nothing to drag.
    clearSelection();
    if (!item)
        return;
    const SPresetDragData data = ItemData(item);
    auto* drag = new QDrag(this);
    drag->setMimeData(NewPresetMimeData(data));
    // The drag picture is forced to 48 x 48, whatever its proportions, so that the hot spot below
    // is its centre. The MIME data keeps the picture at its own size: a 96 x 96 one travels as 96
    // x 96.
    drag->setPixmap(data.picture.size() == QSize(48, 48) ? data.picture
                                                         : data.picture.scaled(48, 48, Qt::IgnoreAspectRatio));
    drag->setHotSpot(QPoint(24, 24));
    // The returned action is not used: even after a move the item stays in the list.
    dragRunner(drag);
}
