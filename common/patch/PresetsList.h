#ifndef PRESETSLIST_H
#define PRESETSLIST_H

#include <functional>

#include <QListWidget>

#include "fixtures/OBTypes.h"

class QDrag;
struct SPresetDragData;

// A list of preset pictures, each item carrying the values of one preset; items are
// dragged onto a channel's preset list in the "ob-preset" format.
class CPresetsList : public QListWidget
{
    Q_OBJECT
public:
    enum {
        ROLE_PICTURE = Qt::UserRole, ROLE_TYPE, ROLE_NAME, ROLE_PATH, ROLE_EFFECT,
        ROLE_COLOR1, ROLE_COLOR2, ROLE_COLOR3, ROLE_COLOR4
    };

    CPresetsList(int iconSize, QWidget* parent = nullptr);

    void AddPreset(obPresetType type, QIcon& icon, const QPixmap& picture, const QString& name, const QString& path);
    // The picture and icon are loaded from `path`.
    void AddPreset(obPresetType type, const QString& name, const QString& path, int effect);
    // False, leaving the arguments, without a current item.
    bool GetCurrentParams(QPixmap& picture, obPresetType& type, QString& name, QString& path, int& effect,
                          int& color1, int& color2, int& color3, int& color4) const;
    // The nine values an item carries.
    static SPresetDragData ItemData(const QListWidgetItem* item);

    // Runs a drag the list started; tests replace it to read the drag or send its events.
    std::function<Qt::DropAction(QDrag*)> dragRunner;

protected:
    void startDrag(Qt::DropActions supportedActions) override;
    // The look of the Colors tab's one-item lists: skin colour 4 behind, no frame, 80 x 80.
    void SetSwatchLook();
    static QListWidgetItem* NewItem(QListWidget* list, obPresetType type, const QString& name, const QString& path,
                                    int effect);
};

#endif
