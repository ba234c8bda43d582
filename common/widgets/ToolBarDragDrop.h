#ifndef TOOLBARDRAGDROP_H
#define TOOLBARDRAGDROP_H

#include <QPixmap>
#include <QWidget>

// The handle of a docked tool window's tool bar: a press starts the drag of the window
// that `m_nType` names. It shows the window's icon and, where there is room, its title.
class CToolBarDragDrop : public QWidget
{
    Q_OBJECT
public:
    CToolBarDragDrop(int nType, const QString& strTitle, QWidget* pParent = nullptr);

    // Loads the icon from a file or resource path; the next paint shows it.
    void SetIcon(const QString& strFile);
    void SetTitle(const QString& strTitle);

    int m_nType;
    QString m_strTitle;
    QPixmap m_pixIcon;

signals:
    void startDrag(int nType);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

#endif
