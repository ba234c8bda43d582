#ifndef EFFECTSLIST_H
#define EFFECTSLIST_H

#include <QListWidget>

// The strip of effect kinds under the scene editor's step table: one icon per kind, a
// press starts a new effect of that kind. Nothing may be dragged onto it or out of it,
// since an item stands for a kind, not for an effect.
class CEffectsList : public QListWidget
{
    Q_OBJECT

public:
    explicit CEffectsList(QWidget* parent = nullptr);

signals:
    // A press on a kind, enabled or not (the view reports presses on enabled items only).
    void kindPressed(QListWidgetItem* item);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;
};

#endif
