// Qt's own dialogs in the user's language: with the program's language listener in place, a
// German or a Chinese word table brings Qt's translation along, so the save question's
// standard buttons and the file dialog show no English; English takes it away again.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLibraryInfo>
#include <QToolButton>

#include "frame/OBLanguageListener.h"
#include "frame/OBTranslate.h"
#include "support/windows/OrbenaKit.h"
#include "widgets/QtTranslation.h"

namespace {

// Qt's English texts of the save question and the file dialog, without their '&' marks.
const QStringList& QtEnglish()
{
    static const QStringList words = {"Save",     "Discard",  "Cancel",           "Open",         "Don't Save",
                                      "Close without Saving", "File name:",     "Look in:",   "Files of type:",
                                      "Back",     "Forward",  "Parent Directory", "Create New Folder",
                                      "List View", "Detail View"};
    return words;
}

// The English texts among a window's buttons, labels and tool tips.
QStringList EnglishIn(const QWidget* window)
{
    QStringList found;
    auto check = [&found](QString text) {
        text.remove(QLatin1Char('&'));
        if (QtEnglish().contains(text.trimmed()))
            found << text;
    };
    for (const QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        check(b->text());
        check(b->toolTip());
    }
    for (const QLabel* l : window->findChildren<QLabel*>())
        check(l->text());
    return found;
}

class OrbenaQtDialogsTest : public OrbenaWindowTest
{
protected:
    void SetUp() override
    {
        OrbenaWindowTest::SetUp();
        SetOBLanguageListener([](int language) { UseQtTranslation(language); });
    }
    void TearDown() override
    {
        COBTranslate::SetLanguage(0);
        SetOBLanguageListener(nullptr);
        UseQtTranslation(0);
        OrbenaWindowTest::TearDown();
    }
};

} // namespace

TEST_F(OrbenaQtDialogsTest, GermanAndChineseSaveQuestionAndFileDialogShowNoEnglish)
{
    orbena::Orbena& w = Started();
    for (int language : {2, 11}) {
        SCOPED_TRACE(QtTranslationName(language).toStdString());
        const QString file = QLibraryInfo::location(QLibraryInfo::TranslationsPath) + QLatin1Char('/') +
                             QtTranslationName(language) + QStringLiteral(".qm");
        if (!QFileInfo::exists(file))
            GTEST_SKIP() << "Qt's translation " << file.toStdString()
                         << " is not installed (the Debian package qttranslations5-l10n)";
        COBTranslate::SetLanguage(language);

        // The save question, as the main window asks it before closing a changed project.
        QStringList shown;
        boxAnswer = [&shown](QDialog* box, const COBBoxInfo&) {
            shown = EnglishIn(box);
            for (const QAbstractButton* b : box->findChildren<QAbstractButton*>())
                EXPECT_FALSE(b->text().isEmpty());
        };
        w.show.mainWndFlags.modified = true;
        EXPECT_FALSE(w.MaybeSave());
        EXPECT_EQ(boxes.size(), 1);
        boxes.clear();
        EXPECT_TRUE(shown.isEmpty()) << shown.join(", ").toStdString();

        // Qt's own file dialog, as the file commands open it here (no native dialog offscreen).
        for (QFileDialog::AcceptMode mode : {QFileDialog::AcceptOpen, QFileDialog::AcceptSave}) {
            QFileDialog dlg(&w, QStringLiteral("Project"), Path(QString()), QStringLiteral("Projects (*.xk2)"));
            dlg.setOption(QFileDialog::DontUseNativeDialog);
            dlg.setAcceptMode(mode);
            dlg.show();
            QCoreApplication::processEvents();
            const QStringList english = EnglishIn(&dlg);
            EXPECT_TRUE(english.isEmpty()) << mode << ": " << english.join(", ").toStdString();
            dlg.close();
        }
    }
    // Back in English, Qt's English comes back: nothing of the last language stays installed.
    COBTranslate::SetLanguage(0);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
}

// A language whose translation the system lacks falls back to Qt's English without a word.
TEST_F(OrbenaQtDialogsTest, AMissingTranslationFallsBackQuietly)
{
    EXPECT_TRUE(QtTranslationName(0).isEmpty());
    EXPECT_EQ(QtTranslationName(6), "qtbase_pt_BR");
    EXPECT_FALSE(UseQtTranslation(0));
    EXPECT_FALSE(UseQtTranslation(99));
    // Greek has no file of Qt's own in the Debian package.
    const bool greek = UseQtTranslation(10);
    const QString file = QLibraryInfo::location(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_el.qm");
    EXPECT_EQ(greek, QFileInfo::exists(file));
    if (!greek) {
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
    }
    EXPECT_TRUE(boxes.isEmpty());
}
