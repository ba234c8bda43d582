#ifndef ORBENA_FIXTURESVIEW_H
#define ORBENA_FIXTURESVIEW_H

#include <QColor>
#include <QPen>
#include <QPixmap>
#include <QString>

#include <memory>

#include "engine/ShowWindows.h"
#include "frame/WindowLink.h"
#include "plan/PlanView.h"
#include "widgets/PresetMenus.h"

namespace orbena {

class CShow;

// Orbena's 2D plan of the whole patch: the shared plan (items, gestures, tool tips,
// selection) over a cached background of colour, picture and grid. Orbena's plan has no
// groups, crop or paint tools. The engine reads its parameters before a save and has it
// grow its scene after a patch import.
//
// A view pixel p shows the plan point p / zoom, rounded half away from zero.
class CFixturesView : public CPlanView, public IFixturesView
{
    Q_OBJECT

public:
    explicit CFixturesView(CShow& show, QWidget* parent = nullptr);
    ~CFixturesView() override;

    // The scene from (0, 0) to (width - 1, height - 1); the widget follows.
    void SetSceneSize(int nWidth, int nHeight);
    void SetSceneRect(const QRect& rect) override;
    // The widget's fixed size from the scene and the zoom, and the background; an invalid
    // scene changes nothing. The window calls it after each zoom change.
    void UpdateSceneSize();
    // Reads the picture file; one that does not load is not drawn.
    void LoadImageBack();
    // Renders the background cache (fill, picture, grid) and repaints.
    void UpdateBackground();
    QPoint ToPlan(const QPoint& pixel) const override;

    // Selects the fixtures and matrix cells with a channel in the current scene's activ map.
    void SelectActiv();

    void ShowFixturesMenu(const QPoint& pixel) override;
    void ShowDefaultMenu(const QPoint& pixel) override;

    // What paintEvent paints, on any painter (the benchmarks paint an image); with `exposed`
    // the items only that may reach it.
    void Paint(QPainter* pPainter, const QRegion* exposed = nullptr);
    // The file work that kept the view to its background is over. A repaint the screen
    // asked for meanwhile (the splash, a device message) drew the background alone and
    // took the update the new items had requested: the size, the background and the whole
    // view are made again, so the plan shows without waiting for the next change.
    void FileWorkEnded();

    // IFixturesView
    SFixtViewParams GetViewParams() const override;
    void CheckSceneSize() override { CPlanView::CheckSceneSize(); }

    bool m_bPicture = false;
    QColor m_BackColor = Qt::white;
    QString m_PicturePath;
    eDisplayMode m_ePictureMode = DISPLAY_STRETCH;
    QPixmap m_Picture;
    QPixmap m_Background;  // widget-sized; null before the first render
    SPlanMenuActions m_MenuActions;  // the fixtures window's four
    MenuRunner menuRunner = ExecMenuRunner();

protected:
    bool IsBusy() const override;
    void SetModified() override;
    QList<CFixtureItem*> BoundingItems() const override { return GetSelectedItems(); }
    void paintEvent(QPaintEvent* event) override;
    // The cached background (colour, picture, grid).
    void PaintBackground(QPainter* pPainter) const override;
    qint64 BackgroundKey() const override;

private:
    CShow& m_show;
    std::weak_ptr<char> m_ShowLife;  // the show's fixtures may be gone when the view goes
    CWindowLink<IFixturesView> m_ViewLink;
    QPen m_FramePen;  // kept: a repaint builds no pen
    QPen m_BandPen;
};

} // namespace orbena

#endif
