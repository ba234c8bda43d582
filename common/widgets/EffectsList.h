#ifndef EFFECTSLIST_H
#define EFFECTSLIST_H

#include <QListWidget>

// The list of effect kinds: one icon per kind, a press starts a new effect of that kind.
// Nothing may be dragged onto it or out of it, since an item stands for a kind, not for an
// effect. It starts as the strip under Dravik's step table (46 pixels high, one row from
// left to right); an owner may give it the look of a window of its own.
class CEffectsList : public QListWidget
{
    Q_OBJECT

public:
    explicit CEffectsList(QWidget* parent = nullptr);

    // Icons of 49 x 49, 10 apart, in rows laid out again on a resize, the height left to the
    // owner.
    void UseWindowLook();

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
