/*
 * Fills the palette of draggable channel types and starts their drags. Each entry stores its
 * picture and its type under item roles, and both GetCurrentParams and startDrag read them back
 * from there. The drag itself runs through dragRunner, which the constructor sets to a blocking
 * move.
 */
#include "patch/ChannelsList.h"

#include <QDrag>
#include <QMimeData>

#include "patch/ProfileChannelsWnd.h"
#include "widgets/OBListItemDelegate.h"
#include "widgets/SkinManager.h"

namespace {

// The group entries: their name and their own picture in the skin's channel folder.
struct SGroupEntry {
    // The one channel type that stands for the whole group in the palette and in the drag data, so
    // the RGB entry carries CHANNEL_RED.
    obChannelType type;
    const char* name;
    const char* file;
};
const SGroupEntry kGroups[] = {
    {CHANNEL_RED, "RGB", "RGB.png"},     {CHANNEL_WHITE, "RGBW", "RGBW.png"},
    {CHANNEL_CYAN, "CMY", "CMY.png"},    {CHANNEL_HUE, "HSV", "HSV.png"},
    {CHANNEL_PAN, "Pan / Tilt", "XY.png"},
};

} // namespace

CChannelsList::CChannelsList(QWidget* parent)
    : QListWidget(parent)
{
    setViewMode(QListView::IconMode);
    setIconSize(QSize(24, 24));
    setResizeMode(QListView::Adjust);
    setSpacing(5);
    setDragEnabled(true);
    setDropIndicatorShown(true);
    setItemDelegate(new COBListItemDelegate(this));
    dragRunner = [](QDrag* drag) { return drag->exec(Qt::MoveAction); };
    CreateIcons();
}

void CChannelsList::CreateIcons()
{
    for (obChannelType type : {CHANNEL_DIMMER, CHANNEL_SHUTTER, CHANNEL_RED, CHANNEL_WHITE, CHANNEL_CYAN, CHANNEL_HUE,
                               CHANNEL_COLOR_DIMMER, CHANNEL_SPEED, CHANNEL_PAN, CHANNEL_IRIS, CHANNEL_FOCUS,
                               CHANNEL_ZOOM, CHANNEL_FROST, CHANNEL_GOBO_WHEEL, CHANNEL_GOBO_WHEEL_ROT,
                               CHANNEL_GOBO_ROT, CHANNEL_GOBO_INDEX, CHANNEL_GOBO_SHAKE, CHANNEL_COLOR_WHEEL,
                               CHANNEL_COLOR_WHEEL_ROT, CHANNEL_PRISM, CHANNEL_PRISM_ROT, CHANNEL_PRISM_INDEX,
                               CHANNEL_UNDEF})
        AddChannel(type);
}

void CChannelsList::AddChannel(obChannelType type)
{
    // Folder and file name are joined without a separator, so the path has to end with one.
    // Without a skin manager it is empty.
    const QString folder = pSkinManager ? pSkinManager->m_strChannelsPath : QString();
    QString name = GetChannelName(type);
    QString path = GetChannelIconPath(type, folder);
    for (const SGroupEntry& g : kGroups)
        if (g.type == type) {
            // A group entry replaces both the name and the icon of its type: CHANNEL_HUE appears
            // as HSV with HSV.png.
            name = QString::fromLatin1(g.name);
            path = folder + QString::fromLatin1(g.file);
        }
    const QPixmap picture(path);
    auto* item = new QListWidgetItem(this);
    item->setData(ROLE_PICTURE, picture);
    item->setData(ROLE_TYPE, int(type));
    item->setIcon(QIcon(path));
    item->setToolTip(name);
    // Setting the flags outright leaves out dropping and editing, so an entry can only be selected
    // and dragged.
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled);
}

bool CChannelsList::GetCurrentParams(QPixmap& picture, obChannelType& type) const
{
    const QListWidgetItem* item = currentItem();
    if (!item)
        return false;
    picture = item->data(ROLE_PICTURE).value<QPixmap>();
    type = ChannelTypeOf(item->data(ROLE_TYPE).toInt());
    return true;
}

void CChannelsList::startDrag(Qt::DropActions)
{
    // Removes the highlight but not the current item, which is what the drag is built from.
    clearSelection();
    const QListWidgetItem* item = currentItem();
    if (!item)
        return;
    const QVariant stored = item->data(ROLE_PICTURE);
    const QPixmap picture = stored.canConvert<QPixmap>() ? stored.value<QPixmap>() : QPixmap();
    auto* mime = new QMimeData;
    mime->setData(QString::fromLatin1(kChannelMimeFormat),
                  EncodeChannelDrag(picture, ChannelTypeOf(item->data(ROLE_TYPE).toInt())));
    auto* drag = new QDrag(this);
    // The drag takes ownership of the mime data.
    drag->setMimeData(mime);
    drag->setPixmap(picture);
    // Centres the picture under the pointer.
    drag->setHotSpot(QPoint(picture.width() / 2, picture.height() / 2));
    dragRunner(drag);
}
