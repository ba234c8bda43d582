// Dravik's trigger dialog over the real window in every language, also on a desktop with
// larger texts: every tab's labels, boxes and buttons, and the boxes under the tabs, whole,
// and no row squeezed where the screen leaves the dialog too little height.
// OB_PICTURES_DIR=folder keeps the grabs.

#include <QCheckBox>
#include <QDir>
#include <QTabWidget>

#include "frame/OBTranslate.h"
#include "frame/OBTrigger.h"
#include "support/windows/CutTextKit.h"
#include "support/windows/DravikKit.h"
#include "support/windows/GlyphKit.h"
#include "triggers/TriggerDlg.h"

namespace {

// Runs the same test once per language. The language index goes into the settings, the main window
// starts from them, and a trigger dialog is built at two text scales and walked tab by tab.
// Findings from all tabs gather in one list that is judged at the end, so one run reports them
// together.
struct SDlgLanguage {
    int index;
    const char* code;
};
void PrintTo(const SDlgLanguage& language, std::ostream* os) { *os << language.code; }

class DravikTriggerDlgLanguages : public DravikWindowTest, public ::testing::WithParamInterface<SDlgLanguage>
{
};

} // namespace

TEST_P(DravikTriggerDlgLanguages, EveryTabShowsWhole)
{
    // Written before Make(), so that the window starts with this language; the ASSERT below stops
    // the test if another one is active.
    WriteSettings({QStringLiteral("Wizard=0|0|1|1|1"), QStringLiteral("Language=%1").arg(GetParam().index)});
    Dravik& w = Make();
    FinishWizard(true);
    w.pTimer->stop();
    ASSERT_EQ(COBTranslate::GetLanguage(), GetParam().index);
    QStringList faults;
    for (qreal scale : {1.0, 1.25}) {
        // Declared before the dialog, so it is destroyed after it: the dialog lives wholly under
        // this scale.
        const CScaledAppFont font(scale);
        COBTrigger trigger;
        trigger.bCanAutoRelease = 1;
        trigger.bCanOnOff = 1;
        trigger.bHasOutput = 1;
        CTriggerDlg dlg(&trigger, &w);
        dlg.show();
        EXPECT_TRUE(dlg.pCheckAutoClose->isVisible());
        for (int tab = 0; tab < dlg.pTabWidget->count(); ++tab) {
            dlg.pTabWidget->setCurrentIndex(tab);
            // Lets the pending events of the tab change run before the dialog is grabbed and
            // measured.
            QCoreApplication::processEvents();
            // Names the picture and prefixes each fault: French at 1.25 on the first tab gives
            // dravik-trigger-dlg-fr-1.25-0.
            const QString where =
                QStringLiteral("dravik-trigger-dlg-%1-%2-%3").arg(GetParam().code).arg(scale).arg(tab);
            const QString dir = qEnvironmentVariable("OB_PICTURES_DIR");
            if (!dir.isEmpty() && QDir().mkpath(dir))
                dlg.grab().save(QStringLiteral("%1/%2.png").arg(dir, where));
            for (const QString& cut : CutInFixedSize(&dlg))
                faults << where + QStringLiteral(": cut ") + cut;
            for (const QString& glyph : MissingGlyphs(&dlg))
                faults << where + QStringLiteral(": no glyph ") + glyph;
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

// The codes become test names, where gtest accepts only letters, digits and underscores: pt_BR
// passes, a hyphen would not.
INSTANTIATE_TEST_SUITE_P(Languages, DravikTriggerDlgLanguages,
                         ::testing::Values(SDlgLanguage{0, "en"}, SDlgLanguage{1, "fr"}, SDlgLanguage{2, "de"},
                                           SDlgLanguage{3, "nl"}, SDlgLanguage{4, "es"}, SDlgLanguage{5, "it"},
                                           SDlgLanguage{6, "pt_BR"}, SDlgLanguage{7, "cs"}, SDlgLanguage{8, "pl"},
                                           SDlgLanguage{9, "ru"}, SDlgLanguage{10, "el"}, SDlgLanguage{11, "zh_CN"},
                                           SDlgLanguage{12, "zh_TW"}, SDlgLanguage{13, "ko"}, SDlgLanguage{14, "ja"}),
                         [](const ::testing::TestParamInfo<SDlgLanguage>& info) { return std::string(info.param.code); });
