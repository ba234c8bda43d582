// Orbena's main window at 1280 x 800, the size of a small laptop screen, in English, German
// and Chinese: every column of the scenes and steps tables is in view, the scenes pane shows
// at least ten rows and the presets keep the room they need below. OB_PICTURES_DIR=folder
// keeps the grabs.

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QScrollBar>
#include <QSplitter>

#include "frame/OBTranslate.h"
#include "mainwindow/FixedPresetsWnd.h"
#include "scenes/ScenesTableWnd.h"
#include "scenes/ScenesWnd.h"
#include "scenes/StepsTableWnd.h"
#include "scenes/StepsWnd.h"
#include "support/windows/LookKit.h"
#include "support/windows/OrbenaKit.h"

namespace {

// The columns of a table that are shown but do not lie whole in its viewport.
QStringList ColumnsOutOfView(const QTableWidget* table)
{
    QStringList out;
    const QHeaderView* header = table->horizontalHeader();
    for (int column = 0; column < table->columnCount(); ++column) {
        if (header->isSectionHidden(column))
            continue;
        const int right = header->sectionViewportPosition(column) + header->sectionSize(column);
        if (header->sectionViewportPosition(column) < 0 || right > table->viewport()->width())
            out << table->horizontalHeaderItem(column)->text();
    }
    return out;
}

class OrbenaProportionsTest : public OrbenaWindowTest
{
};

} // namespace

TEST_F(OrbenaProportionsTest, At1280x800EveryColumnAndTenSceneRowsInView)
{
    for (int language : {0, 2, 11}) {
        SCOPED_TRACE(language);
        orbena::Orbena& w = Started();
        COBTranslate::SetLanguage(language);
        w.UpdateLanguage();
        for (int i = 0; i < 12; ++i)
            w.pScenesWnds[0]->NewScene();
        w.pStepsWnds[0]->NewStep();
        // Sized once shown: showing fits the window to the (offscreen) screen first.
        w.QWidget::show();
        w.setWindowState(Qt::WindowNoState);
        w.resize(1280, 800);
        QCoreApplication::processEvents();
        ASSERT_EQ(w.size(), QSize(1280, 800));

        const orbena::CScenesTableWnd* scenes = w.pScenesWnds[0]->Table();
        const orbena::CStepsTableWnd* steps = w.pStepsWnds[0]->Table();
        EXPECT_TRUE(ColumnsOutOfView(scenes).isEmpty()) << ColumnsOutOfView(scenes).join(", ").toStdString();
        EXPECT_TRUE(ColumnsOutOfView(steps).isEmpty()) << ColumnsOutOfView(steps).join(", ").toStdString();
        EXPECT_EQ(scenes->horizontalScrollBar()->maximum(), 0);
        const int rows = scenes->viewport()->height() / scenes->rowHeight(0);
        EXPECT_GE(rows, 10) << "scenes pane " << scenes->viewport()->height() << " px, rows of "
                            << scenes->rowHeight(0);
        // The steps pane keeps rows of its own, and the presets the height they need.
        EXPECT_GE(steps->viewport()->height() / steps->rowHeight(0), 2);
        EXPECT_GE(w.pFixedPresetsWnd->height(), w.pFixedPresetsWnd->minimumSizeHint().height());
        SaveLook(w.grab().toImage(), QStringLiteral("orbena-main-1280x800-%1").arg(language));
        w.close();
    }
}
