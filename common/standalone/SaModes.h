#ifndef SAMODES_H
#define SAMODES_H

#include <QList>
#include <QMenu>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>

class CStandAloneWnd;
class QDrag;

// The strip of six places where the user chooses which modes a stand-alone interface offers
// and in which order (the settings' six mode bytes). A mode is added into an empty place
// from a menu, removed from its own menu (never the last one) and moved by dragging it onto
// another place; the filled places then close up in order.
class CSaModes : public QWidget
{
    Q_OBJECT

public:
    enum { NB_PLACES = 6, PLACE_SIZE = 48 };

    CSaModes(CStandAloneWnd* owner, QWidget* parent);

    // "Zones" is offered only with areas; the strip reloads.
    void EnableAreas(bool areas);
    // The places from the settings' bytes, written back cleaned.
    void Init();
    // The places into the settings' bytes.
    void Update();
    // The filled places to the front in their order; writes and enables "Update SA Config".
    void Sort();
    // The add menu at a screen position: every mode not placed yet.
    void ShowMenu(const QPoint& position);

    // The code (the mode's 32-pixel skin picture) of a mode number 0..5, -1 for others.
    static int ModeCode(int mode);
    // The mode number of a code, 255 for none.
    static int CodeMode(int code);
    // The tool tip over place i, by the settings byte there; empty over an empty place.
    QString TipFor(int place) const;

    const QList<int>& Places() const { return m_places; }
    QMenu* Menu() const { return m_menu; }
    // Runs a drag; the tests replace it (a real drag runs its own event loop).
    std::function<Qt::DropAction(QDrag*)> dragRunner;

public slots:
    void OnAddMode();
    void OnRemoveMode();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    int PlaceAt(const QPoint& position) const;
    QMenu* NewMenu();

    int m_menuPlace = -1;
    int m_dragSource = -1;
    int m_dropTarget = -1;
    bool m_areas = false;
    QRect m_rects[NB_PLACES];
    CStandAloneWnd* m_owner;
    QList<int> m_places;
    QPointer<QMenu> m_menu;
};

#endif
