// The DMX levels monitor and the stand-alone tab as Orbena's main window shows them: whole
// in every language, no placeholder picture in either skin, and a grab of the monitor with
// rows, marks, a disabled channel and levels (OB_PICTURES_DIR=folder keeps the grabs).

#include <QAction>
#include <QDir>
#include <QTabWidget>

#include "frame/ChannelTrigger.h"
#include "frame/OBTranslate.h"
#include "standalone/ScrollSaWnd.h"
#include "support/windows/CutTextKit.h"
#include "support/windows/GlyphKit.h"
#include "support/windows/OrbenaKit.h"
#include "support/windows/OrbenaLanguages.h"
#include "support/windows/PlaceholderScan.h"
#include "widgets/CaptionWnd.h"
#include "widgets/DMXLevelsDlg.h"
#include "widgets/DMXLevelsWnd.h"

namespace {

class OrbenaHostedShown : public OrbenaWindowTest
{
protected:
    // A monitor of 3 rows with levels, a MIDI + DMX-in channel, a DMX-in channel and a
    // disabled one.
    CDMXLevelsDlg& Monitor()
    {
        orbena::Orbena& w = *window;
        for (int a = 0; a < 96; ++a)
            w.show.outDmxLevels[0][a] = static_cast<unsigned char>(a * 2);
        CChannelTrigger* both = w.show.AddChannelTrigger(2, 0);
        both->trigger.midiTrigger.eType = 1;
        both->trigger.dmxTrigger.nMode = 1;
        w.show.AddChannelTrigger(4, 0)->trigger.dmxTrigger.nMode = 1;
        w.show.liveEnabled[0][9] = 0;
        w.DmxLevels();
        CDMXLevelsDlg& dlg = *w.pDMXLevelsDlg;
        dlg.resize(900, 600);
        QCoreApplication::processEvents();
        dlg.Grid()->UpdateBackground();
        dlg.Update(true);
        return dlg;
    }
    static QRgb CellColor(CDMXLevelsWnd& grid, int channel)
    {
        const QRect strip = grid.GetIndexRectItem(channel);
        return grid.Background().toImage().pixel(strip.left() + 2, strip.top() + 2);
    }
};

class OrbenaHostedLanguages : public OrbenaHostedShown, public ::testing::WithParamInterface<SOrbenaLanguage>
{
};

} // namespace

TEST_P(OrbenaHostedLanguages, MonitorAndStandAloneShowWhole)
{
    const SOrbenaLanguage language = GetParam();
    Started(QString(), false, {QStringLiteral("Language=%1").arg(language.index), "NbDmxRows=3"});
    orbena::Orbena& w = *window;
    w.pTimer->stop();
    QStringList faults;
    const auto look = [&](QWidget* widget, const QString& where) {
        QCoreApplication::processEvents();
        const QString dir = qEnvironmentVariable("OB_PICTURES_DIR");
        if (!dir.isEmpty() && QDir().mkpath(dir))
            widget->grab().save(QStringLiteral("%1/orbena-%2-%3.png").arg(dir, QLatin1String(language.code), where));
        for (const QString& cut : CutTexts(widget))
            faults << where + QStringLiteral(": cut ") + cut;
        for (const QString& box : MissingGlyphs(widget))
            faults << where + QStringLiteral(": no glyph ") + box;
    };
    look(&Monitor(), QStringLiteral("monitor"));
    w.resize(1280, 800);
    w.StandAlone();
    ASSERT_EQ(w.pMainTabWidget->currentIndex(), 1);
    look(w.pScrollSaWnd, QStringLiteral("stand-alone"));
    w.StandAlone();
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, OrbenaHostedLanguages, OrbenaLanguages(), OrbenaLanguageName);

// The marks Orbena draws and the pictures of both skins: the switch's two icons, the
// stand-alone action's two, the legend.
TEST_F(OrbenaHostedShown, MonitorMarksAndPictures)
{
    Started(QString(), false, {"NbDmxRows=3"});
    orbena::Orbena& w = *window;
    w.pTimer->stop();
    CDMXLevelsDlg& dlg = Monitor();
    CDMXLevelsWnd& grid = *dlg.Grid();
    EXPECT_EQ(grid.GetNbCells(), 96);
    ASSERT_TRUE(grid.CaptionsShown());
    EXPECT_EQ(CellColor(grid, 2), qRgb(136, 136, 238));
    EXPECT_EQ(CellColor(grid, 4), qRgb(255, 165, 74));
    EXPECT_EQ(CellColor(grid, 3), qRgb(213, 223, 229));
    QStringList legend;
    for (QLabel* label : dlg.Legend()->findChildren<QLabel*>())
        if (!label->text().isEmpty())
            legend << label->text();
    EXPECT_EQ(legend, QStringList({"Midi", "Dmx In", "Disabled"}));

    for (int skin : {1, 2}) {
        SCOPED_TRACE(skin);
        w.skinManager.LoadSkin(skin);
        CPlaceholderScan scan;
        for (int i = 0; i < 2; ++i) {
            // Both states of the switch.
            dlg.LiveChannelsAction()->trigger();
            scan.Icon(dlg.LiveChannelsAction()->icon(), QStringLiteral("live channels %1").arg(i));
        }
        scan.Widget(&dlg, QStringLiteral("orbena-monitor"));
        scan.Icon(w.SkinIcon(32, 129), "stand-alone edit");
        scan.Icon(w.SkinIcon(32, 138), "stand-alone");
        EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join('\n').toStdString();
    }
    w.skinManager.LoadSkin(1);
}
