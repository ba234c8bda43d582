// The plan's two small dialogs on a small Orbena show: the group short-cut dialog (keys,
// removals, what OK stores) and the view-options dialog (size limits, enabled states,
// colour and picture choices), with their words and pictures in every language and skin.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "engine/GroupShortCut.h"
#include "fixtureview/FixturesView.h"
#include "fixtureview/GroupShortCutDlg.h"
#include "fixtureview/ViewOptionsDlg.h"
#include "frame/OBKeyMap.h"
#include "frame/OBTranslate.h"
#include "patch/OBFileDialogs.h"
#include "plan/FixtureItem.h"
#include "support/windows/CutTextKit.h"
#include "support/windows/GlyphKit.h"
#include "support/windows/LookKit.h"
#include "support/windows/MarkedLanguageKit.h"
#include "support/windows/OrbenaLanguages.h"
#include "support/windows/OrbenaPlanKit.h"
#include "support/windows/PlaceholderScan.h"
#include "support/windows/SkinKit.h"
#include "widgets/ColorLabel.h"
#include "widgets/CustomButtonBox.h"
#include "widgets/OBBoxHook.h"

namespace orbena {
namespace {

// Runs the group short-cut dialog and the view-options dialog over a show with three fixtures, and
// checks what they display, enable and store. A test first prepares the show or the view, then
// constructs the dialog, which takes its starting contents from there, and works it with real
// clicks and keys. The short-cut dialog writes to the show on OK, using the selection of that
// moment. Colour, file and modal boxes are answered through two process-wide hooks. The last tests
// repeat the dialogs per language and per skin, which are process-wide settings too.
class OrbenaPlanDialogsTest : public ::testing::Test
{
protected:
    OrbenaPlanDialogsTest()
    {
        UseTestSkin();
        InitKeyMap();
        par = AddRgbBeamProfile(t.show, 1, "Par");
        for (int i = 0; i < 3; ++i)
            fixtures << AddPlanFixture(t.show, par, 0, i * 3);
        view = std::make_unique<CFixturesView>(t.show);
    }
    ~OrbenaPlanDialogsTest() override
    {
        // The hooks hold references to a test's local variables, so they must not stay set once
        // the test is over.
        SetOBBoxHook(nullptr);
        SetOBFileDialogHook(nullptr);
    }
    void Select(const QList<CFixture*>& selected)
    {
        // A selection lives in two places, the beams of each fixture and the show's list. Both are
        // rewritten here so that they agree; an empty list clears everything.
        for (CFixture* f : fixtures)
            f->selectedBeam.ResetSelection();
        for (CFixture* f : selected)
            f->selectedBeam.SelectAll();
        t.show.selFixtures = selected;
    }
    // A short-cut on `name` holding `selected`.
    void MakeShortCut(const QString& name, const QList<CFixture*>& selected)
    {
        // AddGroupShortCut() stores whatever is selected at that moment. The selection is cleared
        // afterwards, so a test starts with none unless it makes one.
        Select(selected);
        t.show.AddGroupShortCut(name);
        Select({});
    }
    QStringList ShortCuts() const
    {
        QStringList names;
        for (const CGroupShortCut* g : t.show.groupShortCuts)
            names << g->name;
        return names;
    }
    // Gives the first short-cut of that name, or null when there is none.
    const CGroupShortCut* ShortCut(const QString& name) const
    {
        for (const CGroupShortCut* g : t.show.groupShortCuts)
            if (g->name == name)
                return g;
        return nullptr;
    }
    static QStringList Texts(const QList<QPushButton*>& buttons)
    {
        QStringList texts;
        for (const QPushButton* b : buttons)
            texts << b->text();
        return texts;
    }
    // Clicks the button in the dialog's own button box instead of calling accept(), so the path a
    // user takes is what gets tested.
    static void ClickOk(QDialog& dlg) { QTest::mouseClick(dlg.findChild<CCustomButtonBox*>()->m_pOk, Qt::LeftButton); }
    // A fixture item at `at`, linked as the window links it.
    void AddItem(CFixture* f, const QPoint& at)
    {
        auto* item = new CFixtureItem(f);
        item->m_Rect.moveTopLeft(at);
        // The fixture and the view must both know the item.
        f->SetItem(item);
        view->AddFixtureItem(item);
    }

    COrbenaTestShow t;
    CFixtureProfile* par = nullptr;
    QList<CFixture*> fixtures;
    std::unique_ptr<CFixturesView> view;
};

TEST_F(OrbenaPlanDialogsTest, ShortCutDialogShowsTheUsedKeys)
{
    {
        // With no short-cut in use the dialog is small: one group box and no buttons.
        CGroupShortCutDlg dlg(t.show);
        EXPECT_EQ(dlg.size(), QSize(360, 100));
        EXPECT_EQ(dlg.findChildren<QGroupBox*>().size(), 1);
        EXPECT_TRUE(dlg.m_Buttons.isEmpty());
        EXPECT_EQ(dlg.m_pKeys->currentIndex(), 0);
        // An empty entry comes first and then F1 to F12, which makes 13, and the entry at index n
        // is key Fn.
        EXPECT_EQ(dlg.m_pKeys->count(), 13);
        EXPECT_EQ(dlg.m_pKeys->itemText(12), "F12");
    }
    MakeShortCut("F1", {fixtures[0]});
    MakeShortCut("F10", {fixtures[1]});
    CGroupShortCutDlg dlg(t.show);
    // As wide as its title needs, never below 360.
    EXPECT_EQ(dlg.height(), 170);
    EXPECT_EQ(dlg.width(), std::max(360, dlg.sizeHint().width()));
    // The second group box, with one button per used key, is there only when short-cuts exist.
    EXPECT_EQ(dlg.findChildren<QGroupBox*>().size(), 2);
    EXPECT_EQ(Texts(dlg.m_Buttons), QStringList({"F1", "F10"}));
}

// Keys reach the dialog through the focused key list as a user types them.
TEST_F(OrbenaPlanDialogsTest, ShortCutDialogKeys)
{
    MakeShortCut("F1", {fixtures[0]});
    MakeShortCut("F10", {fixtures[1]});
    CGroupShortCutDlg dlg(t.show);
    dlg.show();
    dlg.m_pKeys->setFocus();
    QTest::keyClick(dlg.m_pKeys, Qt::Key_F4);
    EXPECT_EQ(dlg.m_pKeys->currentText(), "F4");
    // F4 has no short-cut yet, so choosing it leaves the buttons of the used keys as they were.
    EXPECT_FALSE(dlg.m_Buttons[0]->isHidden());
    QTest::keyClick(dlg.m_pKeys, Qt::Key_A);
    // A key that is not a function key leaves the list with no entry chosen, not with the previous
    // one.
    EXPECT_EQ(dlg.m_pKeys->currentIndex(), -1);
    QTest::keyClick(dlg.m_pKeys, Qt::Key_F);  // would search the list for "F1"
    EXPECT_EQ(dlg.m_pKeys->currentIndex(), -1);
    QTest::keyClick(dlg.m_pKeys, Qt::Key_F1);
    EXPECT_EQ(dlg.m_pKeys->currentText(), "F1");
    // Choosing a key already in use hides its button, because OK is going to replace that
    // short-cut anyway. The F10 button stays.
    EXPECT_TRUE(dlg.m_Buttons[0]->isHidden());
    EXPECT_FALSE(dlg.m_Buttons[1]->isHidden());
    // OK replaces the F1 short-cut with the current selection.
    Select({fixtures[2]});
    ClickOk(dlg);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(ShortCuts(), QStringList({"F1", "F10"}));
    // The selection was made after the dialog was constructed, so OK must read it when clicked.
    EXPECT_EQ(ShortCut("F1")->fixtures, QList<CFixture*>({fixtures[2]}));
    EXPECT_EQ(ShortCut("F10")->fixtures, QList<CFixture*>({fixtures[1]}));
    EXPECT_TRUE(t.show.mainWndFlags.modified);
}

// Run modally as the window runs it: Escape and Enter leave it open.
TEST_F(OrbenaPlanDialogsTest, EscapeAndEnterDoNotClose)
{
    bool openAfterKeys = false;
    // Called with the open box during the modal run. It has to end that run itself, here by
    // clicking Cancel, or RunOBBox() would not return.
    SetOBBoxHook([&](QDialog* box, const COBBoxInfo&) {
        auto* dlg = static_cast<CGroupShortCutDlg*>(box);
        // The keys go to the list and to the dialog itself, because either could handle them: six
        // key presses in all.
        for (QWidget* target : {static_cast<QWidget*>(dlg->m_pKeys), static_cast<QWidget*>(dlg)})
            for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter})
                QTest::keyClick(target, key);
        openAfterKeys = dlg->isVisible();
        QTest::mouseClick(dlg->findChild<CCustomButtonBox*>()->m_pCancel, Qt::LeftButton);
    });
    MakeShortCut("F2", {fixtures[0]});
    Select({fixtures[1]});
    CGroupShortCutDlg dlg(t.show);
    // F2 already has a short-cut with another fixture. If Enter had accepted the dialog, F2 would
    // now hold fixtures[1] and the check below would fail.
    dlg.m_pKeys->setCurrentIndex(2);
    EXPECT_EQ(RunOBBox(dlg, {OB_BOX_DIALOG, dlg.windowTitle(), QString()}), QDialog::Rejected);
    EXPECT_TRUE(openAfterKeys);
    EXPECT_EQ(ShortCut("F2")->fixtures, QList<CFixture*>({fixtures[0]}));
    EXPECT_FALSE(t.show.mainWndFlags.modified);
}

TEST_F(OrbenaPlanDialogsTest, OkRemovesTheClickedAndMakesTheChosen)
{
    struct Case {
        const char* what;
        QStringList clicked;
        QString chosen;
        bool selection;
        QStringList after;
    };
    // OK does two things: it drops the short-cuts whose buttons were clicked, and it makes the
    // chosen one if there is both a key and a selection. In the last case F1 and F2 go and F3
    // comes, leaving F10 before F3, since names are ordered as text.
    const QList<Case> cases = {
        {"clicked F10, empty entry", {"F10"}, "", false, {"F1", "F2"}},
        {"clicked F10, empty entry, a selection", {"F10"}, "", true, {"F1", "F2"}},
        {"nothing selected, F5", {}, "F5", false, {"F1", "F10", "F2"}},
        {"a selection, F5", {}, "F5", true, {"F1", "F10", "F2", "F5"}},
        {"clicked F1 and F2, F3", {"F1", "F2"}, "F3", true, {"F10", "F3"}},
    };
    for (const Case& c : cases) {
        // All cases share one show, so the short-cuts and the modified flag are reset for each of
        // them.
        qDeleteAll(t.show.groupShortCuts);
        t.show.groupShortCuts.clear();
        t.show.mainWndFlags.modified = false;
        for (const char* name : {"F1", "F2", "F10"})
            MakeShortCut(name, {fixtures[0]});
        Select(c.selection ? QList<CFixture*>({fixtures[2]}) : QList<CFixture*>());
        CGroupShortCutDlg dlg(t.show);
        for (QPushButton* b : dlg.m_Buttons)
            if (c.clicked.contains(b->text()))
                QTest::mouseClick(b, Qt::LeftButton);
        dlg.m_pKeys->setCurrentText(c.chosen);
        ClickOk(dlg);
        EXPECT_EQ(ShortCuts(), c.after) << c.what;
        // OK marks the show as modified in every case, even in the third, where the list of
        // short-cuts stays the same.
        EXPECT_TRUE(t.show.mainWndFlags.modified) << c.what;
    }
}

TEST_F(OrbenaPlanDialogsTest, OptionsFromTheView)
{
    view->SetSceneSize(800, 450);
    view->m_bGrid = true;
    view->m_bMagnetic = true;
    view->m_BackColor = QColor(10, 20, 30);
    view->m_PicturePath = "/pics/stage.png";
    view->m_ePictureMode = DISPLAY_CENTER;
    CViewOptionsDlg dlg(view.get());
    // 260 x 340 is the least size, and longer words can make the dialog larger.
    EXPECT_EQ(dlg.size(), QSize(260, 340).expandedTo(dlg.sizeHint()));
    EXPECT_GE(dlg.width(), 260);
    EXPECT_EQ(dlg.m_pWidth->value(), 800);
    EXPECT_EQ(dlg.m_pHeight->value(), 450);
    EXPECT_EQ(dlg.m_pWidth->singleStep(), 50);
    EXPECT_EQ(dlg.m_pHeight->maximum(), 10000);
    EXPECT_TRUE(dlg.m_pGrid->isChecked() && dlg.m_pMagnetic->isChecked() && dlg.m_pMagnetic->isEnabled());
    EXPECT_EQ(dlg.m_Color, QColor(10, 20, 30));
    EXPECT_EQ(dlg.m_pColor->m_clr, QColor(10, 20, 30));
    // The view's picture is switched off here, yet its path and mode are still shown in the fields
    // below.
    EXPECT_FALSE(dlg.m_pImage->isChecked());
    EXPECT_EQ(dlg.m_pPictureMode->currentIndex(), 2);
    EXPECT_EQ(dlg.m_pPath->text(), "/pics/stage.png");
}

// The scene cannot shrink below what its items need, nor below 60 x 60.
TEST_F(OrbenaPlanDialogsTest, SizeFieldsKeepTheItems)
{
    {
        // With no items on the plan only the fixed limit applies. A spin box pulls a value below
        // its minimum up to it, so 10 reads back as 60.
        CViewOptionsDlg dlg(view.get());
        dlg.m_pWidth->setValue(10);
        dlg.m_pHeight->setValue(10);
        EXPECT_EQ(dlg.m_pWidth->value(), 60);
        EXPECT_EQ(dlg.m_pHeight->value(), 60);
    }
    AddItem(fixtures[0], QPoint(20, 30));
    AddItem(fixtures[1], QPoint(700, 500));
    // Brings the scene up to date with the two new items before the dialog takes its limits from
    // the view.
    view->CheckSceneSize();
    const QRect least = view->GetMinViewRect();
    // The corner of the second item is at (700, 500) and the item has a size of its own, so the
    // least size must lie beyond both numbers.
    EXPECT_GT(least.width(), 700);
    EXPECT_GT(least.height(), 500);
    CViewOptionsDlg dlg(view.get());
    dlg.m_pWidth->setValue(100);
    dlg.m_pHeight->setValue(100);
    EXPECT_EQ(dlg.m_pWidth->value(), least.width());
    EXPECT_EQ(dlg.m_pHeight->value(), least.height());
}

TEST_F(OrbenaPlanDialogsTest, EnabledStatesFollowTheTicks)
{
    view->m_bGrid = true;
    view->m_bMagnetic = true;
    CViewOptionsDlg dlg(view.get());
    dlg.show();
    // Clicks near the left edge, where the tick itself is, because the middle of a wide check box
    // can lie beyond the part that reacts.
    auto tick = [](QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2)); };
    tick(dlg.m_pGrid);
    EXPECT_FALSE(dlg.m_pMagnetic->isEnabled());
    // Switching the grid off only disables the magnetic box and keeps its tick, so the choice is
    // back when the grid is.
    EXPECT_TRUE(dlg.m_pMagnetic->isChecked());
    tick(dlg.m_pGrid);
    EXPECT_TRUE(dlg.m_pMagnetic->isEnabled());

    // Reads the three picture fields together, since they must be enabled and disabled as one.
    auto pictureFields = [&] {
        return QList<bool>({dlg.m_pPictureMode->isEnabled(), dlg.m_pBrowse->isEnabled(), dlg.m_pPath->isEnabled()});
    };
    EXPECT_EQ(pictureFields(), QList<bool>({false, false, false}));
    tick(dlg.m_pImage);
    EXPECT_EQ(pictureFields(), QList<bool>({true, true, true}));
    tick(dlg.m_pImage);
    EXPECT_EQ(pictureFields(), QList<bool>({false, false, false}));
}

TEST_F(OrbenaPlanDialogsTest, ColourChoice)
{
    view->m_BackColor = QColor(10, 20, 30);
    CViewOptionsDlg dlg(view.get());
    dlg.show();
    // The colour is changed inside the box and the box then rejected, so a dialog that took over
    // colours before OK would be caught.
    SetOBBoxHook([](QDialog* box, const COBBoxInfo&) {
        static_cast<QColorDialog*>(box)->setCurrentColor(QColor(200, 100, 50));
        box->reject();
    });
    QTest::mouseClick(dlg.m_pColor, Qt::LeftButton);
    EXPECT_EQ(dlg.m_Color, QColor(10, 20, 30));
    EXPECT_EQ(dlg.m_pColor->m_clr, QColor(10, 20, 30));
    QColor started;
    SetOBBoxHook([&](QDialog* box, const COBBoxInfo&) {
        auto* colours = static_cast<QColorDialog*>(box);
        // Shows that the choice opens on the present colour and not on the one rejected just
        // before.
        started = colours->currentColor();
        colours->setCurrentColor(QColor(200, 100, 50));
        box->accept();
    });
    QTest::mouseClick(dlg.m_pColor, Qt::LeftButton);
    EXPECT_EQ(started, QColor(10, 20, 30));
    EXPECT_EQ(dlg.m_Color, QColor(200, 100, 50));
    EXPECT_EQ(dlg.m_pColor->m_clr, QColor(200, 100, 50));
}

// The chosen picture's folder is where the next choice starts, and the process's working
// directory never moves meanwhile: the tick resolves relative paths against it.
TEST_F(OrbenaPlanDialogsTest, PictureChoice)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid() && QDir(dir.path()).mkpath("pics"));
    const QString working = QDir::currentPath();
    // The browse button is enabled only while the picture is on, and a click on a disabled button
    // would do nothing.
    view->m_bPicture = true;
    CViewOptionsDlg dlg(view.get());
    dlg.show();
    QStringList starts, workingDuring;
    // The hook holds this by reference, so changing it here changes the reply to the next click.
    QString answer = dir.path() + "/pics/stage.png";
    SetOBFileDialogHook([&](eOBFileDialogKind kind, QWidget*, const QString& title, const QString& start,
                            const QString& filter) {
        EXPECT_EQ(kind, OB_FILE_OPEN);
        EXPECT_EQ(title, "Images");
        EXPECT_EQ(filter, "Images (*.jpg *.bmp *.png)");
        starts << start;
        workingDuring << QDir::currentPath();
        return answer;
    });
    QTest::mouseClick(dlg.m_pBrowse, Qt::LeftButton);
    EXPECT_EQ(dlg.m_pPath->text(), answer);
    answer.clear();  // cancelled: nothing changes
    QTest::mouseClick(dlg.m_pBrowse, Qt::LeftButton);
    EXPECT_EQ(dlg.m_pPath->text(), dir.path() + "/pics/stage.png");
    // Both clicks must have opened the file choice, and starts[1] is read only once that is
    // certain.
    ASSERT_EQ(starts.size(), 2);
    EXPECT_EQ(starts[1], dir.path() + "/pics");
    EXPECT_EQ(workingDuring, QStringList({working, working}));
    EXPECT_EQ(QDir::currentPath(), working);
}

// Both dialogs with short-cuts in use, shown as the user sees them.
class OrbenaPlanDialogWordsTest : public OrbenaPlanDialogsTest, public ::testing::WithParamInterface<SOrbenaLanguage>
{
};

TEST_P(OrbenaPlanDialogWordsTest, WholeAndDrawable)
{
    // Set before the dialogs are constructed, because they take their words then.
    COBTranslate::SetLanguage(GetParam().index);
    MakeShortCut("F1", {fixtures[0]});
    MakeShortCut("F12", {fixtures[0]});
    // Switched on with a path, so the picture fields are checked in their enabled state.
    view->m_bPicture = true;
    view->m_PicturePath = "stage.png";
    CGroupShortCutDlg shortCuts(t.show);
    CViewOptionsDlg options(view.get());
    for (QDialog* dlg : {static_cast<QDialog*>(&shortCuts), static_cast<QDialog*>(&options)}) {
        // Shown first, so that the widgets have their final sizes when cut text is looked for.
        dlg->show();
        const QString name = dlg->metaObject()->className();
        EXPECT_TRUE(CutTexts(dlg).isEmpty()) << name.toStdString() << "\n" << CutTexts(dlg).join("\n").toStdString();
        EXPECT_TRUE(MissingGlyphs(dlg).isEmpty()) << name.toStdString() << "\n"
                                                  << MissingGlyphs(dlg).join("\n").toStdString();
        EXPECT_FALSE(dlg->windowTitle().isEmpty());
        EXPECT_TRUE(HasEveryGlyph(dlg->windowTitle(), dlg->font()));
    }
    // A combo box displays one entry at a time, so each of the three is checked by itself.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(options.m_pPictureMode->itemText(i).isEmpty());
        EXPECT_TRUE(HasEveryGlyph(options.m_pPictureMode->itemText(i), options.m_pPictureMode->font()));
    }
    COBTranslate::SetLanguage(0);
}

INSTANTIATE_TEST_SUITE_P(Languages, OrbenaPlanDialogWordsTest, OrbenaLanguages(), OrbenaLanguageName);

// Every text that comes from the word table is in the language the dialog was made in.
TEST_F(OrbenaPlanDialogsTest, WordsFollowTheLanguage)
{
    CMarkedLanguage marked;
    ASSERT_TRUE(marked.ok);
    COBTranslate::SetLanguage(1);
    // Without a short-cut in use the dialog would lack its second group box, whose title is
    // checked at the end.
    MakeShortCut("F1", {fixtures[0]});
    CGroupShortCutDlg shortCuts(t.show);
    CViewOptionsDlg options(view.get());
    QStringList texts = {shortCuts.windowTitle(), options.windowTitle()};
    for (QDialog* dlg : {static_cast<QDialog*>(&shortCuts), static_cast<QDialog*>(&options)}) {
        for (const QGroupBox* box : dlg->findChildren<QGroupBox*>())
            texts << box->title();
        for (const QLabel* label : dlg->findChildren<QLabel*>())
            if (!qobject_cast<const CColorLabel*>(label) && label->text() != "x")
                texts << label->text();
    }
    for (const QCheckBox* box : options.findChildren<QCheckBox*>())
        texts << box->text();
    for (int i = 0; i < 3; ++i)
        texts << options.m_pPictureMode->itemText(i);
    // Fixes how many texts were gathered, so the loop below cannot pass just because some were not
    // found.
    EXPECT_EQ(texts.size(), 17);
    for (const QString& text : texts)
        EXPECT_TRUE(text.startsWith("fr ")) << text.toStdString();
    // This title carries a second word from the table inside brackets, which the check of its
    // beginning alone would miss.
    const QString used = shortCuts.findChildren<QGroupBox*>().at(1)->title();
    EXPECT_TRUE(used.contains(" (fr ")) << used.toStdString();
}

// No placeholder picture in either Orbena skin; the grabs are kept to be looked at.
TEST_F(OrbenaPlanDialogsTest, Look)
{
    MakeShortCut("F1", {fixtures[0]});
    MakeShortCut("F10", {fixtures[0]});
    MakeShortCut("F3", {fixtures[0]});
    view->m_bGrid = true;
    view->m_bPicture = true;
    view->m_BackColor = QColor(40, 60, 120);
    view->m_PicturePath = "/pics/stage.png";
    for (int skin : {1, 2}) {
        // The skin is switched before the dialogs of this round are constructed, so they are built
        // with its pictures.
        UseTestSkin(skin);
        CGroupShortCutDlg used(t.show);
        CViewOptionsDlg options(view.get());
        // The two forms of the short-cut dialog need different shows: one is constructed with
        // three short-cuts and the other after they are deleted. They are then made again for the
        // next skin.
        qDeleteAll(t.show.groupShortCuts);
        t.show.groupShortCuts.clear();
        CGroupShortCutDlg none(t.show);
        MakeShortCut("F1", {fixtures[0]});
        MakeShortCut("F10", {fixtures[0]});
        MakeShortCut("F3", {fixtures[0]});
        const QList<QPair<QDialog*, QString>> dialogs = {
            {&used, "orbena-shortcuts"}, {&none, "orbena-shortcuts-none"}, {&options, "orbena-view-options"}};
        for (const auto& d : dialogs) {
            d.first->show();
            CPlaceholderScan scan;
            scan.Widget(d.first, d.second);
            EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join("\n").toStdString();
            SaveLook(d.first->grab().toImage(), QStringLiteral("%1-skin%2").arg(d.second).arg(skin));
        }
        // The entries' icons are checked here, since a closed combo box displays just the current
        // one.
        for (int i = 0; i < 3; ++i)
            EXPECT_FALSE(options.m_pPictureMode->itemIcon(i).isNull()) << i;
    }
    UseTestSkin(1);
}

}  // namespace
}  // namespace orbena
