// How the steps window and its dialogs look: texts whole with every glyph in each language,
// the offset dialog's range labels in English, the table colours, drawn icons, and grabs
// (OB_PICTURES_DIR=folder keeps them).

#include <QGroupBox>
#include <QLabel>
#include <QToolButton>
#include <QToolTip>

#include "frame/OBOem.h"
#include "frame/OBTranslate.h"
#include "support/windows/CutTextKit.h"
#include "support/windows/GlyphKit.h"
#include "support/windows/PlaceholderScan.h"
#include "widgets/MSMsTimeEdit.h"
#include "widgets/TimeStepDlg.h"
#include "StepsWndKit.h"

namespace orbena {
namespace {

// Checks what the steps window and its offset and time dialogs show, in contrast to what they do.
// One test walks through every language and collects cut texts and glyphs the fonts lack. Another
// bounds the time that the step-time dialog hands back. The last builds an area scene and then a
// program scene, compares table colour, running total and icons, and grabs each widget for the
// placeholder scan.
class StepsLookTest : public StepsWndTest
{
protected:
    // The language is a static setting shared by the whole process, so it goes back to 0 even when
    // a test stops halfway through its loop.
    ~StepsLookTest() override { COBTranslate::SetLanguage(0); }
};

TEST_F(StepsLookTest, WindowAndDialogsInEveryLanguage)
{
    CFixture* f = testShow.AddFixture(testShow.AddProfile({CHANNEL_DIMMER}), 0, 0);
    Make({});
    AddTestStep(scene, 0, 1000, {{f, {100}}});
    wnd->UpdateScene(0);
    // Faults pile up over all languages and are reported once at the end, so one run names every
    // bad text.
    QStringList faults;
    for (int language = 0; language < COBTranslate::NB_LANGUAGES; ++language) {
        COBTranslate::SetLanguage(language);
        wnd->UpdateLanguage();
        // Both dialogs are built after the language switch and so start in it, while the window
        // lives through the loop and needs UpdateLanguage.
        COffsetStepsDlg offset(show, nullptr);
        CTimeStepDlg time(1000, 2000, nullptr);
        for (QWidget* w : {static_cast<QWidget*>(wnd.get()), static_cast<QWidget*>(&offset), static_cast<QWidget*>(&time)}) {
            w->show();
            QApplication::processEvents();
            faults << CutTexts(w) << MissingGlyphs(w);
        }
        // Tool tips are drawn in a font of their own, so they are checked against QToolTip::font()
        // apart from the widgets.
        for (int i = 0; i < CStepsWnd::NB_BUTTONS; ++i)
            if (!HasEveryGlyph(wnd->Button(i)->toolTip(), QToolTip::font()))
                faults << QStringLiteral("%1: tool tip %2").arg(language).arg(wnd->Button(i)->toolTip());
        QStringList labels;
        for (QLabel* label : offset.findChildren<QLabel*>())
            labels << label->text();
        EXPECT_TRUE(labels.contains("DMX Universe start :")) << language;
        EXPECT_TRUE(labels.contains("Address end :")) << language;
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

TEST_F(StepsLookTest, TimeDialogTakesFortyThreeMinutesUnderOrbena)
{
    CTimeStepDlg dialog(1000, 2000, nullptr);
    EXPECT_EQ(dialog.FadeTime(), 1000);
    EXPECT_EQ(dialog.HoldTime(), 2000);
    // 44 minutes are 2,640,000 ms; the dialog may give back at most 999 ms more than MAX_TIME.
    dialog.pFadeEdit->setTime(44 * 60000);
    EXPECT_LE(dialog.FadeTime(), CStepsWnd::MAX_TIME + 999);
}

TEST_F(StepsLookTest, GrabsShowTheTimesColoursAndIcons)
{
    CFixture* f = testShow.AddFixture(testShow.AddProfile({CHANNEL_DIMMER}), 0, 0);
    CPlaceholderScan scan;
    for (bool program : {false, true}) {
        wnd.reset();
        Make({}, program);
        // Step i fades 200 * i ms and holds 1000 + 100 * i ms, so the last row's total is 1000 +
        // 1300 + 1600 + 1900 + 2200 = 8000 ms.
        for (int i = 0; i < 5; ++i)
            AddTestStep(scene, 200 * i, 1000 + 100 * i, {{f, {50 * i}}});
        wnd->UpdateScene(1);
        wnd->resize(760, 260);
        QApplication::processEvents();
        const QColor color = pSkinManager->m_listColors.at(program ? 24 : 23);
        EXPECT_EQ(wnd->Table()->palette().color(QPalette::AlternateBase), color) << program;
        // The first hold, then fade and hold of each later step.
        EXPECT_EQ(Cell(4, CStepsWnd::COL_TOTAL), StepTimeText(1000 + (200 + 1100) + (400 + 1200) + (600 + 1300)
                                                                  + (800 + 1400)));
        scan.Widget(wnd.get(), program ? QStringLiteral("orbena-steps-program") : QStringLiteral("orbena-steps-area"));
        for (int i = 0; i < CStepsWnd::NB_BUTTONS; ++i)
            EXPECT_FALSE(wnd->Button(i)->icon().isNull()) << i;
    }
    // The window left by the loop is the program's, so the offset dialog opens from there.
    wnd->OffsetSteps();
    ASSERT_TRUE(host.offset);
    QApplication::processEvents();
    EXPECT_EQ(host.offset->size(), QSize(300, 340));
    scan.Widget(host.offset, QStringLiteral("orbena-steps-offset"));
    EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join('\n').toStdString();
}

} // namespace
} // namespace orbena
