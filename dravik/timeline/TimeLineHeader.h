#ifndef TIMELINEHEADER_H
#define TIMELINEHEADER_H

#include <QList>
#include <QRect>
#include <QWidget>

#include <functional>

class CTimeLine;
class CTimeLineCtrl;
class CShow;
class QDrag;

// The column of line headers beside the block editor: names, add and remove boxes, the
// media lines' switches, renaming and reordering by drag and drop. Adding and removing
// lines and the switches are the window's: the headers only signal them.
class CTimeLineHeader : public QWidget
{
    Q_OBJECT

public:
    enum { WIDTH = 200, BOX = 16 };

    CTimeLineHeader(CShow& show, CTimeLineCtrl* editor, QWidget* parent = nullptr);

    void UpdateRects();
    void AddLine(int line);
    void RemoveLine(int line);
    void RenameLine(int line);
    void ShowMenu(int line, const QPoint& globalPos);
    // The row under a point, -1 none.
    int DropLine(const QPoint& p) const;

    int pressedLine = -1;
    int dropLine = -1;
    bool dragging = false;
    QRect musicSound, musicWave, videoVisible, videoSound, videoWave;
    QList<QRect> rows, removeBoxes, addBoxes;

    // Runs a built drag and answers how it ended (tests replace it).
    std::function<Qt::DropAction(QDrag* drag)> dragRunner;

signals:
    void addLine(int iLine);
    void removeLine(int iLine);
    void musicSoundChanged();
    void musicWaveChanged();
    void videoSoundChanged();
    void videoWaveChanged();
    void videoVisibleChanged(bool bInitPos);

public slots:
    void Add();
    void Remove();
    void Rename();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void StartDragging();
    void DrawDragLine(QPainter* p, CTimeLine* line, const QRect& row, int sceneIndex, bool drop);
    void WithWaitCursor(void (CTimeLineHeader::*signal)());

    CShow& m_show;
    CTimeLineCtrl* m_editor;
};

#endif
