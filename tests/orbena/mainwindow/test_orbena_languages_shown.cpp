// Orbena's main window after start-up, its quit-lock prompt and the universe warning in
// every language: no text cut, every character with a glyph. OB_PICTURES_DIR=folder keeps
// the grabs.

#include <QDir>
#include <QInputDialog>

#include "frame/OBTranslate.h"
#include "support/OrbenaShowKit.h"
#include "support/windows/CutTextKit.h"
#include "support/windows/GlyphKit.h"
#include "support/windows/OrbenaLanguages.h"
#include "support/windows/OrbenaKit.h"

namespace {

class OrbenaLanguagesShown : public OrbenaWindowTest, public ::testing::WithParamInterface<SOrbenaLanguage>
{
protected:
    // Collects cut texts and missing glyphs in faults rather than failing at once, so one run
    // names them for the main window and both boxes together.
    void Look(QWidget* widget, const QString& where)
    {
        QCoreApplication::processEvents();
        const QString dir = qEnvironmentVariable("OB_PICTURES_DIR");
        if (!dir.isEmpty() && QDir().mkpath(dir))
            widget->grab().save(QStringLiteral("%1/orbena-%2-%3.png").arg(dir, QLatin1String(GetParam().code), where));
        for (const QString& cut : CutTexts(widget))
            faults << where + QStringLiteral(": cut ") + cut;
        for (const QString& box : MissingGlyphs(widget))
            faults << where + QStringLiteral(": no glyph ") + box;
    }

    QStringList faults;
};

} // namespace

TEST_P(OrbenaLanguagesShown, PromptAndWarningShowWhole)
{
    const SOrbenaLanguage language = GetParam();
    const QString project = Path("small.xk2");
    {
        // In a block of its own: the kit's show is saved and gone before the window opens the
        // project from the file.
        orbena::COrbenaTestShow kit;
        kit.AddFixture(kit.AddProfile({CHANNEL_DIMMER}), 0, 0);
        QString message;
        ASSERT_TRUE(kit.show.Save(project, message)) << message.toStdString();
    }
    Started(project, false, {QStringLiteral("Language=%1").arg(language.index)});
    orbena::Orbena& w = *window;
    ASSERT_EQ(COBTranslate::GetLanguage(), language.index);
    w.pTimer->stop();
    Look(&w, QStringLiteral("main"));

    bool typedHidden = false;
    boxAnswer = [&](QDialog* box, const COBBoxInfo&) {
        // The password prompt is a QInputDialog and the universe warning is not, so one function
        // serves both and names the pictures apart.
        if (auto* input = qobject_cast<QInputDialog*>(box)) {
            // Differs from the password set below, so EnableQuit has to refuse. The echo mode
            // shows whether the typed text stays hidden.
            input->setTextValue(QStringLiteral("typed"));
            typedHidden = input->textEchoMode() == QLineEdit::Password;
            Look(box, QStringLiteral("quit-lock"));
        } else {
            Look(box, QStringLiteral("universe-warning"));
        }
    };
    w.iniFile.m_bLockClose = true;
    w.iniFile.SetQuitPassword(QStringLiteral("secret"));
    EXPECT_FALSE(w.EnableQuit());
    EXPECT_TRUE(typedHidden);
    w.show.mainWndFlags.universeWarning = true;
    w.bQuitAllowed = true;
    EXPECT_TRUE(w.WarnUniverseNumber());
    boxAnswer = nullptr;
    // One prompt and one warning. A box that did not open would not have been looked at, and
    // faults alone would still be empty.
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, OrbenaLanguagesShown, OrbenaLanguages(), OrbenaLanguageName);
