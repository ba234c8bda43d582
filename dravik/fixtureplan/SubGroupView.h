#ifndef SUBGROUPVIEW_H
#define SUBGROUPVIEW_H

#include <QList>
#include <QPixmap>
#include <QRect>
#include <QWidget>

class CGroup;
class CShow;

// The current group's sub-groups as a grid of 80 x 40 coloured buttons: a click selects
// one, Ctrl or the menu edits it, a Shift drag moves its button to another cell.
class CSubGroupView : public QWidget
{
    Q_OBJECT

public:
    enum { CELL_WIDTH = 80, CELL_HEIGHT = 40 };
    static const char* const MIME_TYPE;

    CSubGroupView(CShow& show, QWidget* parent = nullptr);
    ~CSubGroupView() override;

    void UpdateGroup();
    void UpdateSelection();
    void SwitchReleaseMode();
    void AddSubGroup();
    void AddSingleFixtures();
    void AddFixturesFamily();
    void RemoveSelected();
    void UpdateRects();
    void UpdateBackground();
    void UpdateFixturesSelection(CGroup* pGroup, int nSubGroup);
    void UpdateSubGroupsSelection(CGroup* pGroup, int nSubGroup, int nCount);
    int GetNbButPerRow() const;
    // The sub-group whose cell `rect` is, -2 when it overlaps one partly, -1 when none.
    int FindItem(int nExcluded, const QRect& rect) const;
    // The whole cell under `pt`, null when it does not lie wholly in the view.
    QRect TargetSquare(const QPoint& pt) const;
    static bool ReleaseMode();
    // The show's current group, whose sub-groups the view shows.
    CGroup* Group() const;

    int m_iPressed = -1;
    bool m_bDragging = false;
    QRect m_DropTarget;
    QList<QRect> m_Rects;
    QPixmap* m_pBackground = nullptr;
    bool m_bAnySelected = false;
    QList<bool> m_ShownSelected;
    QList<int> m_Containing;
    // A drag this view started: only such a drop moves a button.
    bool m_bOwnDrag = false;

signals:
    void selectSubGroup(int iSubGroup);

public slots:
    void Edit();
    void Remove();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void StartDrag(const QPoint& pos);
    void SetModified();

    CShow& m_show;
};

#endif
