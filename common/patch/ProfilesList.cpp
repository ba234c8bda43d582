#include "patch/ProfilesList.h"

#include <QDataStream>
#include <QDrag>
#include <QMimeData>

#include "patch/PatchSkin.h"

namespace {

enum { ICON16_FOLDER = 1, ICON16_PROFILE = 118, ICON32_DRAG = 38 };

}  // namespace

const char* const CProfilesList::MIME_PROFILE = "ob-profile";

CProfilesList::CProfilesList(QWidget* parent) : QListWidget(parent)
{
    setDragEnabled(true);
    setDropIndicatorShown(true);
    setAlternatingRowColors(true);
    dragRunner = [](QDrag* drag) { return drag->exec(Qt::MoveAction); };
}

void CProfilesList::AddFolder(const QString& name)
{
    auto* item = new QListWidgetItem(QIcon(PatchSkinIcon16(ICON16_FOLDER)), name, this);
    item->setData(ROLE_NAME, name);
}

void CProfilesList::AddProfile(const QString& name, const QString& path)
{
    auto* item = new QListWidgetItem(QIcon(PatchSkinIcon16(ICON16_PROFILE)), name, this);
    item->setData(ROLE_NAME, name);
    item->setData(ROLE_PATH, path);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled);
}

QMimeData* CProfilesList::MakeDragData(const QListWidgetItem* item)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << item->data(ROLE_NAME).toString() << item->data(ROLE_PATH).toString();
    auto* data = new QMimeData;
    data->setData(QLatin1String(MIME_PROFILE), bytes);
    return data;
}

bool CProfilesList::ReadDragData(const QMimeData* data, QString& name, QString& path)
{
    if (!data || !data->hasFormat(QLatin1String(MIME_PROFILE)))
        return false;
    QDataStream stream(data->data(QLatin1String(MIME_PROFILE)));
    stream >> name >> path;
    return stream.status() == QDataStream::Ok;
}

void CProfilesList::startDrag(Qt::DropActions)
{
    const QListWidgetItem* item = currentItem();
    if (!item)
        return;
    auto* drag = new QDrag(this);
    drag->setMimeData(MakeDragData(item));
    const QPixmap picture = PatchSkinIcon32(ICON32_DRAG);
    if (!picture.isNull()) {
        drag->setPixmap(picture);
        drag->setHotSpot(QPoint(picture.width() / 2, picture.height() / 2));
    }
    dragRunner(drag);
}
