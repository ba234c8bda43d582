#ifndef PROFILESLIST_H
#define PROFILESLIST_H

#include <QListWidget>

#include <functional>

class QDrag;
class QMimeData;

// The fixture library of the patch tab: folders and profiles of one library folder. A
// profile is dragged onto a universe grid to patch it there.
class CProfilesList : public QListWidget
{
    Q_OBJECT
public:
    enum { ROLE_NAME = Qt::UserRole, ROLE_PATH = Qt::UserRole + 1 };
    static const char* const MIME_PROFILE;

    explicit CProfilesList(QWidget* parent = nullptr);

    void AddFolder(const QString& name);
    void AddProfile(const QString& name, const QString& path);
    // The drag payload of an entry: its name, then its path (empty for a folder).
    static QMimeData* MakeDragData(const QListWidgetItem* item);
    static bool ReadDragData(const QMimeData* data, QString& name, QString& path);

    // Drags the current entry (public: the list's drag can be started without a mouse).
    void startDrag(Qt::DropActions supportedActions) override;

    // Runs a drag; replaced in tests, which have no user to drop it.
    std::function<Qt::DropAction(QDrag*)> dragRunner;
};

#endif
