/*
 * Draws the fixture plan over a cached background and answers the show's questions about the view.
 * A change of scene rectangle goes through UpdateSceneSize, which fixes the widget's size from the
 * plan size and the zoom and then has UpdateBackground render the cache at that size. Paint lays
 * the plan over that cache, then the selection band and the frame. While the show is busy with a
 * file, items are left out, and FileWorkEnded makes up for it afterwards.
 */
#include "fixtureview/FixturesView.h"

#include <QMenu>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "engine/Scene.h"
#include "engine/Show.h"
#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "fixtures/Matrix.h"
#include "frame/NamedFile.h"
#include "plan/MatrixItem.h"
#include "plan/PlanSkin.h"

namespace orbena {

namespace {
const int SKIN_FRAME = 9;
const int SKIN_BAND = 12;

int RoundAway(double v)
{
    return int(std::lround(v));
}

// Whether a channel of `f` is marked in the scene's activ map.
bool HasActivChannel(const CScene* scene, const CFixture* f)
{
    // A fixture without profile counts no channels and so is never reported as activ.
    const int count = f->profile ? f->profile->GetNbChannels() : 0;
    for (int i = 0; i < count; ++i)
        if (scene->IsActiv(f->universe, f->address + i))
            return true;
    return false;
}
}

CFixturesView::CFixturesView(CShow& show, QWidget* parent)
    : CPlanView(parent), m_show(show), m_ShowLife(show.links.lifetime.Watch())
{
    SetSceneSize(600, 400);
    // The link is tied to the show's lifetime, as is m_ShowLife, which the destructor asks before
    // it lets Release touch the fixtures.
    m_ViewLink.Install(show.links.lifetime, show.links.fixturesView, static_cast<IFixturesView*>(this));
}

CFixturesView::~CFixturesView()
{
    // Without the show the base frees the items without touching their fixtures.
    if (!m_ShowLife.expired())
        Release();
}

bool CFixturesView::IsBusy() const
{
    return m_show.mainWndFlags.fileBusy;
}

void CFixturesView::SetModified()
{
    m_show.mainWndFlags.modified = true;
}

void CFixturesView::SetSceneSize(int nWidth, int nHeight)
{
    SetSceneRect(QRect(0, 0, nWidth, nHeight));
}

void CFixturesView::SetSceneRect(const QRect& rect)
{
    m_SceneRect = rect;
    UpdateSceneSize();
}

void CFixturesView::UpdateSceneSize()
{
    if (!m_SceneRect.isValid())
        return;
    // The widget and its background picture take this size: bounded by the largest view the
    // options and the zoom commands make, whatever the rectangle and the zoom hold.
    // In single precision as the zoom is kept, so that a view's size stays what it was.
    const float most = float(CShow::kMaxViewSide) * CShow::kMaxViewZoom / 100.0f;
    // The product is cut to a whole pixel after the clamp: a plan 600 wide at zoom 1.5 gives a
    // widget 900 wide.
    const auto side = [this, most](int plan) { return int(std::clamp(float(plan) * m_fZoom, 0.0f, most)); };
    setFixedSize(side(m_SceneRect.width()), side(m_SceneRect.height()));
    UpdateBackground();
}

void CFixturesView::LoadImageBack()
{
    // Only a regular file of a bounded size (frame/NamedFile.h); a cleared path shows
    // no picture rather than the last one.
    QString why;
    if (m_PicturePath.isEmpty() || !NamedFile::LoadPicture(m_PicturePath, m_Picture, why))
        m_Picture = QPixmap();
}

void CFixturesView::UpdateBackground()
{
    // The old picture is dropped first, so an empty widget ends with a null cache and
    // PaintBackground fills with the plain colour instead.
    m_Background = QPixmap();
    if (!size().isEmpty()) {
        m_Background = QPixmap(size());
        m_Background.fill(m_BackColor);
        QPainter painter(&m_Background);
        // The painter is scaled so that PaintScene works in plan units while the pixmap is in
        // widget pixels.
        painter.scale(m_fZoom, m_fZoom);
        PaintScene(&painter, m_BackColor, m_bPicture ? m_Picture : QPixmap(), m_ePictureMode, m_SceneRect);
    }
    update();
}

QPoint CFixturesView::ToPlan(const QPoint& pixel) const
{
    // At zoom 2, pixel 5 is 2.5 on the plan and becomes 3, and pixel -5 becomes -3.
    const double z = m_fZoom;
    return QPoint(RoundAway(pixel.x() / z), RoundAway(pixel.y() / z));
}

void CFixturesView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    Paint(&painter, &event->region());
}

void CFixturesView::Paint(QPainter* pPainter, const QRegion* exposed)
{
    // While a project is read the items may name fixtures already freed.
    if (IsBusy())
        PaintBackground(pPainter);
    else
        PaintPlan(pPainter, exposed);
    if (m_bSelecting) {
        const QColor band = PlanSkinColor(SKIN_BAND, QColor(230, 120, 70));
        // The pen is touched only when the skin's colour differs, so a normal repaint reuses it as
        // it is.
        if (m_BandPen.color() != band)
            m_BandPen.setColor(band);
        PaintBand(pPainter, m_BandPen);
    }
    const QColor frame = PlanSkinColor(SKIN_FRAME, QColor(160, 160, 160));
    if (m_FramePen.color() != frame)
        m_FramePen.setColor(frame);
    pPainter->setPen(m_FramePen);
    pPainter->setBrush(Qt::NoBrush);
    // The rectangle is one short on purpose, because a one-pixel pen draws the right and bottom
    // edges just outside it: for a width of 100 it is 99 wide and its right edge falls on pixel
    // 99, the last one.
    pPainter->drawRect(QRect(QPoint(0, 0), QPoint(width() - 2, height() - 2)));
}

void CFixturesView::FileWorkEnded()
{
    UpdateSceneSize();
    update();
}

void CFixturesView::PaintBackground(QPainter* pPainter) const
{
    if (m_Background.isNull())
        pPainter->fillRect(rect(), m_BackColor);
    else
        pPainter->drawPixmap(0, 0, m_Background);
}

qint64 CFixturesView::BackgroundKey() const
{
    // A pixmap's cache key changes when its content does, so a new render gives a new key; without
    // a cache the colour stands in for it.
    return m_Background.isNull() ? qint64(m_BackColor.rgba()) : m_Background.cacheKey();
}

void CFixturesView::SelectActiv()
{
    ResetSelection(false);
    // Without a current scene the old selection is still cleared and announced.
    if (const CScene* scene = m_show.curScene) {
        for (CFixtureItem* item : m_FixtureItems)
            if (item->m_pFixture && HasActivChannel(scene, item->m_pFixture))
                item->SelectAll();
        for (CMatrixItem* item : m_MatrixItems) {
            if (!item->m_pMatrix)
                continue;
            // One marked channel selects all beams of its fixture. The beams are set on the
            // fixtures themselves, so the matrix item has to catch up through UpdateSelection once
            // its fixtures are done.
            for (CFixture* f : item->m_pMatrix->fixtures)
                if (HasActivChannel(scene, f))
                    f->selectedBeam.SelectAll();
            item->UpdateSelection();
        }
    }
    Announce();
}

void CFixturesView::ShowFixturesMenu(const QPoint& pixel)
{
    UpdateSelected();
    QMenu menu(this);
    // An action that was not supplied is skipped, so the menu gets no null entry.
    auto add = [&menu](QAction* action) {
        if (action)
            menu.addAction(action);
    };
    add(m_MenuActions.remove);
    add(m_MenuActions.assignIds);
    menu.addSeparator();
    add(m_MenuActions.drawType);
    add(m_MenuActions.drawFull);
    menuRunner(&menu, mapToGlobal(pixel));
}

void CFixturesView::ShowDefaultMenu(const QPoint&) {}

SFixtViewParams CFixturesView::GetViewParams() const
{
    SFixtViewParams params;
    params.sceneRect = m_SceneRect;
    params.moveLocked = m_bLocked;
    params.drawGrid = m_bGrid;
    params.magnetGrid = m_bMagnetic;
    params.drawImageBack = m_bPicture;
    params.colorBack = m_BackColor;
    params.imageBack = m_PicturePath;
    params.imageMode = int(m_ePictureMode);
    // This is the factor, such as 1.5, not the percentage the show keeps in viewZoom.
    params.zoom = m_fZoom;
    return params;
}

} // namespace orbena
