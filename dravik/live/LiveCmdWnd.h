#ifndef LIVECMDWND_H
#define LIVECMDWND_H

#include <QPixmap>
#include <QWidget>

class COBTrigger;
class CSliderTriggerCtrl;
class CToolBarDragDrop;
class QAction;
class QToolBar;

// One panel of the live commands window: a title bar with the panel's icon, a handle that
// drags the panel to another place and a button that minimises it into the strip. The
// type names the panel in drags and in the strip: -1 colour, -2 speed, -3 dimmer, -4 live
// buttons, -5 release buttons, 0 and up the custom channel of that index.
class CLiveCmdWnd : public QWidget
{
    Q_OBJECT
public:
    CLiveCmdWnd(int nType, const QString& title, const QPixmap& icon, QWidget* parent);

    int GetType() const { return m_nType; }
    void SetType(int nType);
    QString GetTitle() const;
    void SetTitle(const QString& title);
    QPixmap GetIcon() const { return m_icon; }
    void SetIcon(const QPixmap& icon);
    bool IsHighlighted() const { return m_bHighlighted; }
    void SetHighlighted(bool bHighlighted);
    CToolBarDragDrop* DragHandle() const { return m_pDragHandle; }
    QToolBar* TitleBar() const { return m_pTitleBar; }

    // Panel type numbers of the five fixed panels.
    enum { TYPE_COLOR = -1, TYPE_SPEED = -2, TYPE_DIMMER = -3, TYPE_LIVE_BUTTONS = -4, TYPE_RELEASE = -5 };

signals:
    void minimize(int nType);

public slots:
    // The arrangement of the live commands is behind the user lock.
    void OnMinimize();

protected:
    void paintEvent(QPaintEvent* event) override;
    // The handle's resizes: the title may need the icon's room, or give it back.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The binding button's marks: MIDI in or out, DMX in; repainted only on a change.
    static void ShowBindingMarks(CSliderTriggerCtrl* button, const COBTrigger& binding);

private:
    QToolBar* CreateToolBar(const QString& title, const QPixmap& icon);
    // A title that does not fit beside the icon at the handle's smallest size (a long word of
    // some languages in a 100-pixel panel) takes the icon's room; the icon comes back when the
    // title fits beside it.
    void FitTitle();

    int m_nType;
    bool m_bHighlighted = false;
    QPixmap m_icon;
    QToolBar* m_pTitleBar;
    QAction* m_pIconAction = nullptr;
    CToolBarDragDrop* m_pDragHandle = nullptr;
};

#endif
