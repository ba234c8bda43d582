// The start wizard is the first window of Dravik and Orbena, and the crew picks its language
// there: each of its pages in every language shows its texts whole and with glyphs (the
// Chinese, Japanese and Korean ones need their fonts). OB_PICTURES_DIR=folder keeps the grabs.

#include "support/windows/CutTextKit.h"
#include "support/windows/GlyphKit.h"
#include "support/windows/WizardKit.h"

#include "wizard/WizardButton.h"
#include "wizard/WizardDevicesWnd.h"
#include "wizard/WizardWarningWnd.h"

#include <QDir>
#include <QTest>

namespace
{
// What is cut or has no glyph on the wizard's page `where`, its grab kept when asked.
QStringList Faults(CWizardDlg& w, int language, const QString& where)
{
    QCoreApplication::processEvents();
    const QString dir = qEnvironmentVariable("OB_PICTURES_DIR");
    if (!dir.isEmpty() && QDir().mkpath(dir))
        w.grab().save(QStringLiteral("%1/wizard-%2-%3.png").arg(dir).arg(language).arg(where));
    QStringList faults;
    for (const QString& cut : CutTexts(&w))
        faults << QStringLiteral("%1 %2: cut %3").arg(language).arg(where, cut);
    for (const QString& box : MissingGlyphs(&w))
        faults << QStringLiteral("%1 %2: no glyph %3").arg(language).arg(where, box);
    return faults;
}

void Click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
}
} // namespace

TEST_F(WizardTest, EveryPageInEveryLanguageShowsWholeTextsWithGlyphs)
{
    QStringList faults;
    // The start page, and the warning page of a USB search that finds nothing.
    ini.m_bSearchUsb = true;
    for (int language = 0; language < COBTranslate::NB_LANGUAGES; ++language) {
        COBTranslate::SetLanguage(language);
        CWizardDlg& w = Start();
        ASSERT_EQ(w.GetPage(), int(CWizardDlg::PAGE_START));
        faults << Faults(w, language, QStringLiteral("start"));
        Click(w.NextButton());
        ASSERT_EQ(w.GetPage(), int(CWizardDlg::PAGE_WARNING));
        faults << Faults(w, language, QStringLiteral("warning"));
    }
    // The device page reviewing an interface it opened.
    AddFtdi("XK19000001");
    ini.m_bWizardStart = false;
    for (int language = 0; language < COBTranslate::NB_LANGUAGES; ++language) {
        COBTranslate::SetLanguage(language);
        CWizardDlg& w = Start();
        ASSERT_EQ(w.GetPage(), int(CWizardDlg::PAGE_DEVICES));
        faults << Faults(w, language, QStringLiteral("devices"));
        manager.CloseAllDevices();
    }
    EXPECT_EQ(faults.join(QLatin1Char('\n')).toStdString(), "");
}
