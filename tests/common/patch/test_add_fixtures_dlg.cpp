// The add-fixtures dialog and its Patch tab's library: folders, the list source and the
// registered profile copies, the dialog's keys and tabs. A temporary working folder holds
// the "Profiles" library.

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "fixtures/DrawFixture.h"
#include "patch/AddFixturesDlg.h"
#include "patch/DipSwitchCtrl.h"
#include "patch/PatchTab.h"
#include "patch/ProfileTab.h"
#include "patch/ProfilesList.h"
#include "support/ShowKit.h"
#include "support/ReadOnlyFolder.h"
#include "support/ShowPatchKit.h"
#include "patch/OBFileDialogs.h"
#include "fixtures/Fixture.h"
#include "support/windows/EverySkinKit.h"
#include "support/windows/PlaceholderScan.h"
#include "support/windows/SkinKit.h"
#include "widgets/OBBoxHook.h"

namespace {

// Each test works on a small "Profiles" library in a temporary working folder and on a published
// show that the dialog patches into. Selecting a file in the Patch tab's list loads it as the list
// profile. Patching registers a copy of that profile in the show, and new records point to the
// copy. The Profile tab edits the profile behind the global pEditProfile, which UpdateProfile
// sets. Message boxes and file dialogs go through hooks, so a test can record what would be asked
// and answer it without a user.
class AddFixturesDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UseTestSkin();
        // The tests compare captions and box texts literally, so the language is set before the
        // dialog is built.
        COBTranslate::SetLanguage(0);
        ASSERT_TRUE(folder.isValid());
        oldDir = QDir::currentPath();
        QDir::setCurrent(folder.path());
        QDir().mkpath("Profiles/Maker");
        QDir().mkpath("Profiles/other");
        Profile(3).SaveAs(folder.path() + "/Profiles/Maker/b.vp1");
        Profile(2).SaveAs(folder.path() + "/Profiles/Root.vp1");
        // The .txt must appear in the list and the .png must not, so both kinds are put beside the
        // real profile.
        for (const char* name : {"Profiles/Maker/A.txt", "Profiles/Maker/c.png"}) {
            QFile f(QString::fromLatin1(name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("Name=A\\n");
        }
        // Records the text and rejects the box at once. Tests that need another answer install
        // their own hook over this one.
        SetOBBoxHook([this](QDialog* box, const COBBoxInfo& info) {
            boxes << info.text;
            box->reject();
        });
    }
    void TearDown() override
    {
        // The hooks hold references to this fixture or to locals of the test body, so they are
        // cleared before anything they use goes away.
        SetOBBoxHook(nullptr);
        SetOBFileDialogHook(nullptr);
        // The dialog is destroyed while the show is still published and the temporary folder is
        // still the current one.
        dlg.reset();
        QDir::setCurrent(oldDir);
    }
    // Returns a profile with the given number of dimmer channels, built once and then shared by
    // later tests of the same run. A test that needs to change one makes its own copy.
    static CFixtureProfile& Profile(int channels)
    {
        static std::map<int, std::unique_ptr<CFixtureProfile>> made;
        // For a new count, operator[] inserts an empty pointer. The reference to that slot lets
        // the block below fill it in place.
        auto& p = made[channels];
        if (!p) {
            p = std::make_unique<CFixtureProfile>();
            for (int i = 0; i < channels; ++i)
                AddTestChannel(p->modes[0], CHANNEL_DIMMER);
            p->Update();
        }
        return *p;
    }
    // Reads the profile list as shown, from top to bottom. It needs the dialog, so Make has to
    // come first.
    QStringList Entries() const
    {
        QStringList names;
        for (int i = 0; i < dlg->PatchTab()->ProfilesList()->count(); ++i)
            names << dlg->PatchTab()->ProfilesList()->item(i)->text();
        return names;
    }
    void Make() { dlg = std::make_unique<CAddFixturesDlg>(0); }

    QTemporaryDir folder;
    QString oldDir;
    CTestShow show{2};
    CPublishedPatchShow published{show.show};
    // Declared after the show and its publication, so the dialog would be destroyed first even
    // without the reset in TearDown.
    std::unique_ptr<CAddFixturesDlg> dlg;
    QStringList boxes;
};

}  // namespace

TEST_F(AddFixturesDlgTest, LibraryFolders)
{
    Make();
    QComboBox* makers = dlg->PatchTab()->ManufacturerCombo();
    ASSERT_EQ(makers->count(), 3);
    EXPECT_EQ(makers->itemText(0), "..");
    EXPECT_EQ(makers->itemText(1), "Maker");
    EXPECT_EQ(makers->itemText(2), "other");
    // At the root only the files lying directly in "Profiles" are listed, and there is no ".."
    // entry because nothing lies above.
    EXPECT_EQ(Entries(), QStringList({"Root"}));
    makers->setCurrentIndex(1);
    EXPECT_EQ(dlg->PatchTab()->CurrentFolder(), "Profiles/Maker");
    // In a maker's folder ".." heads the list, the extensions are dropped, and c.png is left out.
    EXPECT_EQ(Entries(), QStringList({"..", "A", "b"}));
    // The item's text has no extension, so the path needed to load the file is kept in the item's
    // data, relative to the working folder.
    EXPECT_EQ(dlg->PatchTab()->ProfilesList()->item(2)->data(CProfilesList::ROLE_PATH).toString(),
              "Profiles/Maker/b.vp1");
    // ".." goes back to the root.
    makers->setCurrentIndex(0);
    EXPECT_EQ(Entries(), QStringList({"Root"}));
}

TEST_F(AddFixturesDlgTest, ListSourceRegistersOneCopy)
{
    Make();
    CPatchTab* tab = dlg->PatchTab();
    // Nothing loaded: the list source is refused.
    tab->OnRadioList();
    EXPECT_EQ(boxes, QStringList({"You must select a profile"}));
    // The refusal must also leave the source as it was, or a patch would start with no list
    // profile behind it.
    EXPECT_EQ(tab->nSource, CPatchTab::SOURCE_EDITED);

    tab->ManufacturerCombo()->setCurrentIndex(1);
    // Row 2 is "b", after ".." and "A". Its file was written from the profile with three channels.
    tab->ProfilesList()->setCurrentRow(2);
    ASSERT_NE(tab->pListProfile, nullptr);
    EXPECT_EQ(tab->pListProfile->GetNbChannels(), 3);
    // Loading a profile from the list switches the source by itself, without the radio button.
    EXPECT_EQ(tab->nSource, CPatchTab::SOURCE_LIST);
    EXPECT_TRUE(tab->PatchButton()->isEnabled());
    // Counted after the selection, so the growth checked below comes from patching and not from
    // loading.
    const int before = show.show.profiles.size();
    tab->NbFixtSpin()->setValue(2);
    QTest::mouseClick(tab->PatchButton(), Qt::LeftButton);
    tab->NbFixtSpin()->setValue(1);
    tab->OnPatch();
    // Two records from the button and one from the direct call. The second patch must use the copy
    // the first one registered, not make another.
    ASSERT_EQ(tab->lstUniverses[0].size(), 3);
    CFixtureProfile* copy = tab->lstUniverses[0].first()->pProfile;
    EXPECT_NE(copy, tab->pListProfile);
    for (const CDrawFixture* r : tab->lstUniverses[0])
        EXPECT_EQ(r->pProfile, copy);
    // The record's name is the file's base name with a running number.
    EXPECT_EQ(tab->lstUniverses[0].first()->strName, "b.1");
    EXPECT_EQ(show.show.profiles.size(), before + 1);
    EXPECT_EQ(show.show.newProfiles, QList<CFixtureProfile*>({copy}));

    // Away and back: the registered copy again.
    tab->OnRadioCurrent();
    tab->OnRadioList();
    // Once a copy is registered, the list source stands for that copy and not for the profile read
    // from the file. Otherwise a later patch would bring in a second one.
    EXPECT_EQ(tab->pProfile, copy);
}

TEST_F(AddFixturesDlgTest, KeysTabsAndProfiles)
{
    Make();
    EXPECT_EQ(dlg->windowTitle(), "Add profile(s)");
    EXPECT_EQ(dlg->minimumSize(), QSize(1040, 630));
    EXPECT_EQ(dlg->Tabs()->tabText(0), "Patch");
    EXPECT_EQ(dlg->Tabs()->tabText(1), "Profile");

    // The name is carried over at each change of tab. It is checked in both directions, since
    // either tab may hold the latest edit.
    dlg->PatchTab()->NameEdit()->setText("Front wash");
    dlg->Tabs()->setCurrentIndex(1);
    EXPECT_EQ(dlg->ProfileTab()->NameEdit()->text(), "Front wash");
    dlg->ProfileTab()->NameEdit()->setText("Back");
    dlg->Tabs()->setCurrentIndex(0);
    EXPECT_EQ(dlg->PatchTab()->NameEdit()->text(), "Back");

    // The show takes over this profile in UpdateProfile, so the test does not delete it.
    auto* profile = new CFixtureProfile(Profile(2));
    profile->path = "Spot.vp1";
    dlg->UpdateProfile(profile);
    EXPECT_EQ(pEditProfile, profile);
    EXPECT_TRUE(show.show.profiles.contains(profile));
    EXPECT_TRUE(show.show.newProfiles.contains(profile));
    // The name follows the new profile's file name, replacing the "Back" typed before.
    EXPECT_EQ(dlg->PatchTab()->NameEdit()->text(), "Spot");
    EXPECT_EQ(dlg->PatchTab()->pProfile, profile);

    // A result of -1 means that the key must leave the dialog open and its result untouched.
    struct Case {
        int key;
        Qt::KeyboardModifiers mods;
        int result;
    };
    // The profile made the edited one counts as unsaved: the save question is answered Discard.
    int questions = 0;
    SetOBBoxHook([&questions](QDialog* box, const COBBoxInfo& info) {
        if (info.kind == OB_BOX_QUESTION)
            ++questions;
        box->done(QMessageBox::Discard);
    });
    // Return accepts and Escape rejects, while Enter on the keypad and the arrow key must not
    // close the dialog.
    for (const Case& c : {Case{Qt::Key_Return, Qt::NoModifier, QDialog::Accepted},
                          Case{Qt::Key_Escape, Qt::NoModifier, QDialog::Rejected},
                          Case{Qt::Key_Enter, Qt::KeypadModifier, -1}, Case{Qt::Key_Down, Qt::NoModifier, -1}}) {
        dlg->show();
        // Accepted is 1 and Rejected is 0, so -1 marks a result that no key has set. It is renewed
        // for each case because a closing key overwrites it.
        dlg->setResult(-1);
        QTest::keyClick(dlg.get(), Qt::Key(c.key), c.mods);
        EXPECT_EQ(dlg->result(), c.result) << c.key;
    }
    // The close button counts as Cancel.
    int rejected = 0;
    QObject::connect(dlg.get(), &QDialog::rejected, [&rejected]() { ++rejected; });
    dlg->show();
    dlg->close();
    EXPECT_EQ(rejected, 1);
    // Return, Escape and the close button each ask once. The two keys that leave the dialog open
    // ask nothing.
    EXPECT_EQ(questions, 3);
    pEditProfile = nullptr;
}

TEST_F(AddFixturesDlgTest, ImportIntoTheLibraryFolder)
{
    // The source lies outside the library, so the import has to copy the file and cannot just list
    // it.
    QTemporaryDir elsewhere;
    const QString source = elsewhere.path() + "/Spot.vp1";
    ASSERT_TRUE(Profile(4).SaveAs(source));
    QStringList starts;
    // Joins title, start folder and filter into one text per call and returns the same file each
    // time, which makes the second import a name clash.
    SetOBFileDialogHook([&](eOBFileDialogKind, QWidget*, const QString& title, const QString& start,
                            const QString& filter) {
        starts << title + "|" + start + "|" + filter;
        return source;
    });
    Make();
    CPatchTab* tab = dlg->PatchTab();
    tab->ManufacturerCombo()->setCurrentIndex(1);
    // One import through the button and one through the slot: the first creates Spot.vp1, the
    // second has to step aside to Spot_2.vp1.
    QTest::mouseClick(tab->ImportButton(), Qt::LeftButton);
    tab->OnImportProfile();
    EXPECT_TRUE(starts.first().startsWith("Import profile|")) << starts.first().toStdString();
    // On the first import the start folder is checked by its end only, because the part before
    // "Profiles" depends on the temporary folder.
    EXPECT_TRUE(starts.first().endsWith("Profiles|Profiles (*.vp1 *.txt)")) << starts.first().toStdString();
    // The remembered folder follows the chosen file.
    EXPECT_EQ(starts.last(), "Import profile|" + elsewhere.path() + "|Profiles (*.vp1 *.txt)");
    EXPECT_TRUE(QFile::exists("Profiles/Maker/Spot.vp1"));
    EXPECT_TRUE(QFile::exists("Profiles/Maker/Spot_2.vp1"));
    EXPECT_EQ(Entries(), QStringList({"..", "A", "b", "Spot", "Spot_2"}));
    // The new item was made current, which loads it.
    EXPECT_EQ(tab->ProfilesList()->currentItem()->text().toStdString(), "Spot_2");
    ASSERT_NE(tab->pListProfile, nullptr);
    // Four channels occur only in the imported file, so this shows that the new item was really
    // loaded.
    EXPECT_EQ(tab->pListProfile->GetNbChannels(), 4);
    EXPECT_TRUE(boxes.isEmpty());

    // Into a folder that cannot be written: the reason, and no item for a missing file.
    CReadOnlyFolder locked(folder.path() + "/Profiles/Maker");
    // Some accounts, such as root, may write in spite of the permissions. The lock cannot be
    // tested there, and the skip ends the test at this point.
    if (!locked.Locked())
        GTEST_SKIP() << "no read-only folder on this machine";
    tab->OnImportProfile();
    // The box list was empty before, so the one entry comes from the failed copy.
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_FALSE(boxes.first().isEmpty());
    EXPECT_FALSE(QFile::exists("Profiles/Maker/Spot_3.vp1"));
    // "..", "A", "b", "Spot" and "Spot_2": no item was added for the copy that failed.
    EXPECT_EQ(Entries().size(), 5);

    // Cancelled: nothing at all.
    SetOBFileDialogHook([](eOBFileDialogKind, QWidget*, const QString&, const QString&, const QString&) {
        // An empty name is how the file dialog reports that the user cancelled.
        return QString();
    });
    tab->OnImportProfile();
    EXPECT_EQ(Entries().size(), 5);
}

TEST_F(AddFixturesDlgTest, RemoveProfileDeletesTheFile)
{
    Make();
    CPatchTab* tab = dlg->PatchTab();
    tab->ManufacturerCombo()->setCurrentIndex(1);
    // Row 0 is "..", which is not a profile: removing it must leave both the list and the folder
    // alone.
    tab->ProfilesList()->setCurrentRow(0);
    tab->RemoveProfile();
    EXPECT_EQ(Entries(), QStringList({"..", "A", "b"}));
    tab->ProfilesList()->setCurrentRow(2);
    tab->RemoveProfile();
    EXPECT_EQ(Entries(), QStringList({"..", "A"}));
    // Removing takes the file from disk as well as the item from the list, so the profile does not
    // return when the folder is read again.
    EXPECT_FALSE(QFile::exists("Profiles/Maker/b.vp1"));
}

// The show owns the profile the dialog edited and may free it later (a new project): once
// the dialog is gone no editor may still take it for the one being edited.
TEST_F(AddFixturesDlgTest, ClosedDialogLeavesNoEditedProfile)
{
    Make();
    // The show becomes the owner of this profile, so it outlives the dialog and only the global
    // pointer has to be cleared.
    dlg->UpdateProfile(new CFixtureProfile());
    ASSERT_NE(pEditProfile, nullptr);
    dlg.reset();
    EXPECT_EQ(pEditProfile, nullptr);
}

TEST_F(AddFixturesDlgTest, ImportFromTheSelectionEditsACopy)
{
    Make();
    CPatchTab* tab = dlg->PatchTab();
    CFixtureProfile* spot = AddTestProfile(show.show, 3, "Maker/Spot.vp1");
    CFixtureProfile* wash = AddTestProfile(show.show, 3, "Maker/Wash.vp1");
    QList<CDrawFixture*> records;
    for (CFixtureProfile* p : {spot, spot, wash}) {
        // The size is read before the new record is appended, so the second argument runs 0, 10,
        // 20. The spacing leaves room for three channels each.
        records << new CDrawFixture(p, 10 * records.size(), 0, -1);
        tab->lstUniverses[0].append(records.last());
    }
    QStringList paths;
    // Two rounds on the same selection: the second copy must get a name of its own although the
    // first one is already registered.
    for (int i = 0; i < 2; ++i) {
        tab->Select(records.at(0), false, false, true);
        // The second record is added to the selection. Both use the same profile, so together they
        // count as one type and the import is allowed.
        tab->Select(records.at(1), true, false, true);
        tab->ActionImport()->trigger();
        ASSERT_NE(pEditProfile, nullptr);
        // The import edits a copy. Changing the original would alter the records that are already
        // patched with it.
        EXPECT_NE(pEditProfile, spot);
        EXPECT_EQ(pEditProfile->GetNbChannels(), 3);
        EXPECT_TRUE(show.show.newProfiles.contains(pEditProfile));
        EXPECT_EQ(dlg->Tabs()->currentIndex(), 1);
        paths << pEditProfile->path;
        // Back to the Patch tab, since the import has switched to the Profile tab.
        dlg->Tabs()->setCurrentIndex(0);
    }
    ASSERT_TRUE(paths.at(0).startsWith("Maker/Spot_I"));
    ASSERT_TRUE(paths.at(0).endsWith(".vp1"));
    // "Maker/Spot_I" has 12 characters and ".vp1" has 4, so "Maker/Spot_I7.vp1" leaves "7". Text
    // that is not a number would give 0 and fail the next check.
    const int n = paths.at(0).mid(12).chopped(4).toInt();
    EXPECT_GE(n, 1);
    // The first number is not prescribed, only that the next import takes the one after it.
    EXPECT_EQ(paths.at(1), QStringLiteral("Maker/Spot_I%1.vp1").arg(n + 1));

    // Two different profiles selected: the box, and the edited profile stays.
    CFixtureProfile* edited = pEditProfile;
    tab->Select(records.at(0), false, false, true);
    tab->Select(records.at(2), true, false, true);
    tab->ActionImport()->trigger();
    // The list holds this one text, so the two imports above showed no box.
    EXPECT_EQ(boxes, QStringList({"There are different types of selected profiles"}));
    EXPECT_EQ(pEditProfile, edited);
    pEditProfile = nullptr;
}

// The dialog at its minimum size as the user first sees it with a patch: a maker's
// profiles, records in both universes and a selection on the DIP switch, in every skin of
// both programs (Orbena shows the shared dialog with its own sheets). OB_PICTURES_DIR
// keeps the grabs.
TEST_F(AddFixturesDlgTest, LooksAsDrawn)
{
    CPlaceholderScan scan;
    ForEverySkin([&](const QString& skin) {
        // A new dialog for each skin, destroyed at the end of the round, so that nothing styled
        // for the previous skin is left over.
        Make();
        CPatchTab* tab = dlg->PatchTab();
        tab->ManufacturerCombo()->setCurrentIndex(1);
        tab->ProfilesList()->setCurrentRow(2);
        tab->NbFixtSpin()->setValue(6);
        tab->OnPatch();
        // The visible tab and the universe to patch into are separate controls, so both are moved
        // to the second universe.
        tab->UniverseTabs()->setCurrentIndex(1);
        tab->UniverseCombo()->setCurrentIndex(1);
        tab->NbFixtSpin()->setValue(3);
        tab->OnPatch();
        tab->Select(tab->lstUniverses[1].at(1), false, false, true);
        tab->UpdateToolBar();
        dlg->resize(dlg->minimumSize());
        dlg->show();
        QCoreApplication::processEvents();
        // Three fixtures of three channels start at 1, 4 and 7. The selected one is the second, so
        // the switch shows 4.
        EXPECT_EQ(tab->DipSwitch()->GetAddress(), 4) << skin.toStdString();
        scan.Widget(dlg.get(), skin + "-add-fixtures-patch-tab");
        dlg.reset();
    });
    EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join('\n').toStdString();
}

// A fresh install: the generic profiles shipped beside the program (the build's copy of
// resources/Profiles) are listed under their manufacturer, and one of them patches as is.
TEST_F(AddFixturesDlgTest, ShippedGenericProfilesAreListedAndPatch)
{
    const QDir shipped(QCoreApplication::applicationDirPath() + QStringLiteral("/../dravik/Profiles/Generic"));
    // The order matters because the names are compared with the dialog's list as a whole: sorted
    // by name, ignoring case.
    const QStringList files = shipped.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    // Without this check a missing folder would show up only later, as a puzzling mismatch in the
    // list.
    ASSERT_FALSE(files.isEmpty()) << shipped.path().toStdString();
    ASSERT_TRUE(QDir().mkpath("Profiles/Generic"));
    QStringList expected = {".."};
    for (const QString& file : files) {
        ASSERT_TRUE(QFile::copy(shipped.filePath(file), "Profiles/Generic/" + file));
        // Only the last extension is cut off, the way the list shows its entries.
        expected << QFileInfo(file).completeBaseName();
    }
    Make();
    CPatchTab* tab = dlg->PatchTab();
    QComboBox* makers = tab->ManufacturerCombo();
    const int generic = makers->findText("Generic");
    ASSERT_EQ(generic, 1);   // right after "..", before "Maker" and "other"
    makers->setCurrentIndex(generic);
    EXPECT_EQ(tab->CurrentFolder(), "Profiles/Generic");
    EXPECT_EQ(Entries(), expected);
    for (const char* name : {"Dimmer", "RGB Par", "RGBW Bar", "RGBA Par", "RGB Dimmer Strobe", "Moving Head 16-bit",
                             "LED Bar 8 RGB", "Strobe", "Fog Machine"})
        EXPECT_TRUE(expected.contains(QString::fromLatin1(name))) << name;

    const QList<QListWidgetItem*> heads = tab->ProfilesList()->findItems("Moving Head 16-bit", Qt::MatchExactly);
    // Checked before first() is called, which is not allowed on an empty list.
    ASSERT_EQ(heads.size(), 1);
    tab->ProfilesList()->setCurrentItem(heads.first());
    ASSERT_NE(tab->pListProfile, nullptr);
    EXPECT_EQ(tab->pListProfile->GetNbChannels(), 8);
    EXPECT_EQ(tab->nSource, CPatchTab::SOURCE_LIST);
    EXPECT_TRUE(tab->PatchButton()->isEnabled());
    tab->NbFixtSpin()->setValue(2);
    tab->OnPatch();
    ASSERT_EQ(tab->lstUniverses[0].size(), 2);
    // The path kept in the registered profile is relative to "Profiles", unlike the path in the
    // list item, which includes that folder.
    EXPECT_EQ(tab->lstUniverses[0].first()->pProfile->path, "Generic/Moving Head 16-bit.vp1");
    // Boxes are recorded and rejected silently by the hook, so a complaint during loading or
    // patching would show up only here.
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('\n').toStdString();

    dlg->resize(dlg->minimumSize());
    dlg->show();
    QCoreApplication::processEvents();
    CPlaceholderScan scan;
    scan.Widget(dlg.get(), "add fixtures generic library");

    // Opened in the profile editor, the head shows its channels and their presets' pictures.
    dlg->UpdateProfile(new CFixtureProfile("Profiles/Generic/Moving Head 16-bit.vp1"));
    dlg->Tabs()->setCurrentIndex(1);
    QCoreApplication::processEvents();
    // The editor has to show the same eight channels that the list profile reported above.
    EXPECT_EQ(dlg->ProfileTab()->ChannelCountField()->text(), "8");
    scan.Widget(dlg.get(), "add fixtures generic head");
    EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join('\n').toStdString();
}
