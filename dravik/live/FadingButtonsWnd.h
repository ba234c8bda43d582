#ifndef FADINGBUTTONSWND_H
#define FADINGBUTTONSWND_H

#include <QList>
#include <QRect>
#include <QWidget>

class CFadingButton;
class CPage;
class CScene;
class CShow;
class QPainter;

// The fading buttons under the crossfader: each stores which scenes are checked in the two
// crossfade lists. A click recalls (or, when recalled, clears) a button's selection, a
// click on its play picture recalls it and starts the crossfade; Shift and a drag move a
// button to another cell. The show owns the buttons; the window lays them out in cells of
// 200 x 60 pixels and keeps which are selected: those whose scenes are all checked.
class CFadingButtonsWnd : public QWidget
{
    Q_OBJECT
public:
    enum { CELL_WIDTH = 200, CELL_HEIGHT = 60 };

    CFadingButtonsWnd(CShow& show, QWidget* parent);

    // Asks for a name; a new button holding the current check marks.
    void AddButton();
    // The selected buttons again from the check marks, their feedback following.
    void UpdateSelected();
    // After New or Open: the loaded buttons placed and the selection recomputed.
    void UpdateShow();
    void RemoveScene(CScene* scene);
    void UpdateScene(CScene* old, CScene* replacement);
    void UpdateScenePage(CScene* scene, CPage* page);
    void UpdateLanguage() {}

    // The button's scene lists from the current check marks.
    void SaveSelection(CFadingButton* button);
    void UpdateRects(bool repaint);
    // The smallest position no other button holds.
    int InitButtonPos(int index) const;
    // The cell a point lies in; null when the cell does not fit wholly in the window.
    QRect TargetSquare(const QPoint& point) const;
    QRect GetPlayRect(const CFadingButton* button) const;
    QRect ButtonRect(const CFadingButton* button) const;
    int FindItem(const QRect& rect) const;

    const QList<CFadingButton*>& Selected() const { return m_selected; }
    bool IsSelected(const CFadingButton* button) const;
    int PressedButton() const { return m_pressed; }

public slots:
    void OnRenameButton();
    void OnSaveButton();
    void OnRemoveButton();
    void OnTriggerButton();

signals:
    void buttonSelected(int iBut, bool bPlay);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void DrawButton(QPainter* painter, CFadingButton* button, bool selected);
    void ShowMenu(int index, const QPoint& globalPos);
    CFadingButton* Pressed() const;
    int Columns() const { return width() / CELL_WIDTH; }

    CShow& m_show;
    int m_pressed = -1;
    bool m_dragOver = false;
    QList<CFadingButton*> m_selected;
    QRect m_dropTarget;
};

#endif
