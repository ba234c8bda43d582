// Orbena's options dialog as it shows: each page in every language without a cut text or a
// missing glyph, no placeholder picture in either skin, and grabs of the live and general
// pages to look at (OB_PICTURES_DIR=folder keeps them).

#include <QDir>
#include <QLineEdit>
#include <QListWidget>

#include "frame/OBTranslate.h"
#include "mainwindow/LivePage.h"
#include "options/OptionsDlg.h"
#include "options/OptionsList.h"
#include "support/windows/CutTextKit.h"
#include "support/windows/GlyphKit.h"
#include "support/windows/OptionsKit.h"
#include "support/windows/OrbenaKit.h"
#include "support/windows/OrbenaLanguages.h"
#include "support/windows/PlaceholderScan.h"
#include "widgets/CustomButtonBox.h"

namespace {

class OrbenaOptionsShown : public OrbenaWindowTest
{
protected:
    // Opens the dialog from the window and hands it every page in turn.
    void EachPage(const std::function<void(COptionsDlg&, int)>& look)
    {
        int pages = 0;
        boxAnswer = [&](QDialog* box, const COBBoxInfo&) {
            if (auto* dlg = qobject_cast<COptionsDlg*>(box)) {
                for (int i = 0; i < dlg->GetList()->count(); ++i) {
                    dlg->GetList()->setCurrentRow(i);
                    QCoreApplication::processEvents();
                    look(*dlg, i);
                    ++pages;
                }
            }
        };
        window->OnOptions();
        boxAnswer = nullptr;
        EXPECT_EQ(pages, 6);
    }
};

class OrbenaOptionsLanguages : public OrbenaOptionsShown, public ::testing::WithParamInterface<SOrbenaLanguage>
{
};

} // namespace

TEST_P(OrbenaOptionsLanguages, EveryPageShowsWhole)
{
    const SOrbenaLanguage language = GetParam();
    Started(QString(), false, {QStringLiteral("Language=%1").arg(language.index)});
    ASSERT_EQ(COBTranslate::GetLanguage(), language.index);
    window->pTimer->stop();
    QStringList faults;
    const QString dir = qEnvironmentVariable("OB_PICTURES_DIR");
    EachPage([&](COptionsDlg& dlg, int page) {
        const QString where = QStringLiteral("options-%1").arg(page);
        if (!dir.isEmpty() && QDir().mkpath(dir))
            dlg.grab().save(QStringLiteral("%1/orbena-%2-%3.png").arg(dir, QLatin1String(language.code), where));
        for (const QString& cut : CutTexts(&dlg))
            faults << where + QStringLiteral(": cut ") + cut;
        for (const QString& box : MissingGlyphs(&dlg))
            faults << where + QStringLiteral(": no glyph ") + box;
    });
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, OrbenaOptionsLanguages, OrbenaLanguages(), OrbenaLanguageName);

// Both skins draw the six page pictures, the button row and the fit lists' pictures. The
// grabs of the live and the general pages carry the passwords set, masked.
TEST_F(OrbenaOptionsShown, NoPlaceholderInEitherSkin)
{
    const QString hash = CheapPasswordHash("secret");
    Started(QString(), false, {"LockClose=" + hash + "|1", "LiveBoard=1|0|1|" + hash, "LiveBack=1|/pictures/a.png|1|0||2"});
    window->pTimer->stop();
    for (int skin : {1, 2}) {
        SCOPED_TRACE(skin);
        window->skinManager.LoadSkin(skin);
        CPlaceholderScan scan;
        EachPage([&](COptionsDlg& dlg, int page) {
            // The pages built here and the dialog's own parts; the shared pages' pictures are
            // checked with their Orbena builds.
            const QString where = QStringLiteral("orbena-options-%1").arg(page);
            if (page == COptionsDlg::PAGE_GENERAL || page == COptionsDlg::PAGE_LIVE)
                scan.Widget(dlg.GetPage(page), where);
            scan.Widget(dlg.GetList(), where + "-list");
            scan.Widget(dlg.findChild<CCustomButtonBox*>(), where + "-buttons");
            if (page == COptionsDlg::PAGE_LIVE) {
                auto* live = qobject_cast<orbena::CLivePage*>(dlg.GetPage(page));
                ASSERT_TRUE(live);
                EXPECT_EQ(live->m_pPassword->text(), "********");
                EXPECT_EQ(live->m_pPassword->echoMode(), QLineEdit::Password);
            }
            const QString dir = qEnvironmentVariable("OB_PICTURES_DIR");
            if ((page == COptionsDlg::PAGE_GENERAL || page == COptionsDlg::PAGE_LIVE) && !dir.isEmpty() && QDir().mkpath(dir))
                dlg.grab().save(QStringLiteral("%1/orbena-options-skin%2-%3.png").arg(dir).arg(skin).arg(page));
        });
        EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join('\n').toStdString();
    }
}
