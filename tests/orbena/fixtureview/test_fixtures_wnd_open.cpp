// The 2D view of a fresh Orbena after a project is opened: it draws the project's fixtures
// at once, and still after another area's tab was chosen, whenever the screen asked for a
// repaint while the file was read.

#include <QTabWidget>

#include "engine/Scene.h"
#include "fixtureview/FixturesView.h"
#include "fixtureview/FixturesWnd.h"
#include "mainwindow/ScenesTabWidget.h"
#include "plan/FixtureItem.h"
#include "support/OrbenaShowKit.h"
#include "support/windows/OrbenaKit.h"
#include "support/windows/OrbenaProjectKit.h"
#include "support/windows/OrbenaPlanKit.h"
#include "support/windows/PaintEventsKit.h"

using orbena::Orbena;

namespace {

const QPoint kBarAt(10, 20);

class OrbenaViewOpenTest : public OrbenaWindowTest
{
protected:
    // A project of two areas: an 8-cell LED bar drawn live (one fixture of eight beams, or
    // a matrix of eight one-beam cells), the first scene of area A setting every cell red,
    // area B with a scene of its own.
    QString Project(bool matrix)
    {
        orbena::COrbenaTestShow kit(1);
        QList<QPair<CFixture*, QList<int>>> red, black;
        if (matrix) {
            CMatrix* bar = orbena::AddPlanMatrix(kit.show, AddRgbBeamProfile(kit.show, 1, QStringLiteral("Cell")), 8, 1, 0);
            bar->position = kBarAt;
            bar->drawType = FIXT_DRAW_LIVE;
            for (CFixture* cell : bar->fixtures) {
                red.append({cell, {255, 0, 0}});
                black.append({cell, {0, 0, 0}});
            }
        } else {
            CFixture* bar = orbena::AddPlanFixture(kit.show, AddRgbBeamProfile(kit.show, 8, QStringLiteral("LedBar")), 0, 0);
            bar->position = kBarAt;
            bar->drawType = FIXT_DRAW_LIVE;
            QList<int> on, off;
            for (int cell = 0; cell < 8; ++cell) {
                on << 255 << 0 << 0;
                off << 0 << 0 << 0;
            }
            red.append({bar, on});
            black.append({bar, off});
        }
        kit.show.UpdateShow(true);
        // At half size the whole bar fits the view's part the main window shows.
        kit.show.viewZoom = 50;
        orbena::AddTestStep(kit.show.AddScene(0, 0, QStringLiteral("Red")), 0, 1000, red);
        while (kit.show.areas.size() < 2)
            kit.show.CreateArea();
        orbena::AddTestStep(kit.show.AddScene(1, 0, QStringLiteral("Other")), 0, 1000, black);
        const QString path = Path(matrix ? "matrix.xk2" : "bar.xk2");
        QString message;
        EXPECT_TRUE(kit.show.Save(path, message)) << message.toStdString();
        return path;
    }
    // The window as the screen shows it now: what the view's repaints left there.
    static QImage Shown(orbena::Orbena& w) { return OnScreen(&w); }
    // The cells of the bar the screen shows: the colour at the middle of each, left to right.
    static QList<QRgb> Cells(orbena::Orbena& w, const QImage& shown)
    {
        QList<QRgb> cells;
        const CFixture* bar = w.show.fixtArray.value(0);
        if (!bar || !bar->item)
            return cells;
        const CFixtureItem* item = static_cast<const CFixtureItem*>(bar->item);
        const orbena::CFixturesView* view = w.pFixturesWnd->m_pView;
        const float zoom = view->m_fZoom;
        const QPoint at = view->mapTo(&w, QPoint(int(item->m_Rect.left() * zoom), int(item->m_Rect.top() * zoom)));
        const QRect r(at, QSize(int(item->m_Rect.width() * zoom), int(item->m_Rect.height() * zoom)));
        const QRegion visible = view->visibleRegion().translated(view->mapTo(&w, QPoint(0, 0)));
        for (int cell = 0; cell < 8; ++cell) {
            const QPoint middle(r.left() + (2 * cell + 1) * r.width() / 16, r.center().y());
            if (visible.contains(middle))
                cells << shown.pixel(middle);
        }
        return cells;
    }
};

bool Red(QRgb c)
{
    return qRed(c) > 180 && qGreen(c) < 90 && qBlue(c) < 90;
}

} // namespace

TEST_F(OrbenaViewOpenTest, AFreshOrbenaDrawsTheOpenedLedBar)
{
    for (bool matrix : {false, true}) {
        SCOPED_TRACE(matrix ? "matrix" : "fixture of eight beams");
        const QString project = Project(matrix);
        // The screen asks for the view while the file is read (the dialog that closed, the
        // splash over the window): it paints then, and again once the project is there.
        QStringList log;
        CFileLogOrbena* logged = nullptr;
        windowFactory = [&](const QString& file, const orbena::SOrbenaSetup& setup) {
            auto made = std::make_unique<CFileLogOrbena>(file, setup, log);
            logged = made.get();
            return std::unique_ptr<Orbena>(std::move(made));
        };
        Orbena& w = Started();
        logged->onSplash = [&w] { w.pFixturesWnd->m_pView->repaint(); };
        // The last repaint of the file work comes after the view took the new items: it
        // draws the background alone and takes the update the items asked for.
        bool painted = false;
        logged->afterUpdateShow = [&w, &painted] {
            if (!w.show.mainWndFlags.fileBusy)
                return;
            w.pFixturesWnd->m_pView->repaint();
            painted = true;
        };
        ASSERT_TRUE(w.LoadFile(project));
        ASSERT_EQ(w.show.fixtArray.size(), matrix ? 8 : 1);
        EXPECT_TRUE(painted) << "the view took the project within the file work";

        const QImage opened = Shown(w);

        const QList<QRgb> cells = Cells(w, opened);
        ASSERT_GE(cells.size(), 6);
        for (int i = 0; i < cells.size(); ++i)
            EXPECT_TRUE(Red(cells.at(i))) << "cell " << i << " " << QColor(cells.at(i)).name().toStdString();

        // Area B's tab: its scene's step, black cells, drawn whole in the bar's frame.
        w.pScenesTabWidget->setCurrentIndex(1);
        const QImage other = Shown(w);
        const QList<QRgb> dark = Cells(w, other);
        ASSERT_EQ(dark.size(), cells.size());
        for (int i = 0; i < dark.size(); ++i)
            EXPECT_FALSE(Red(dark.at(i))) << "cell " << i;
        // Back to A: red again.
        w.pScenesTabWidget->setCurrentIndex(0);
        const QList<QRgb> again = Cells(w, Shown(w));
        ASSERT_EQ(again.size(), cells.size());
        for (int i = 0; i < again.size(); ++i)
            EXPECT_TRUE(Red(again.at(i))) << "cell " << i;
        window.reset();
    }
}
