// The profile editor tab inside the real add-fixtures dialog, on a real show: saving and
// the save question, untitled paths, the beam distribution and assignment, channel
// actions and their copy buffer, the fork of a patched profile, importing channels,
// indexes, fixture pictures and opening text profiles. A temporary working folder holds
// the "Profiles" library.

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "fixtures/FixtureProfile.h"
#include "fixtures/OBChannel.h"
#include "fixtures/OBMode.h"
#include "fixtures/OBPreset.h"
#include "patch/AddFixturesDlg.h"
#include "patch/AssignBeamDlg.h"
#include "patch/AssignBeamWnd.h"
#include "patch/ChannelDialogs.h"
#include "patch/ChannelsList.h"
#include "patch/OBFileDialogs.h"
#include "patch/PatchTab.h"
#include "patch/ProfileChannelsWnd.h"
#include "patch/ProfileTab.h"
#include "patch/ThreeDTab.h"
#include "patch/ThreeDViewer.h"
#include "support/ProfileKit.h"
#include "support/ReadOnlyFolder.h"
#include "support/ShowKit.h"
#include "support/ShowPatchKit.h"
#include "support/windows/EverySkinKit.h"
#include "support/windows/PlaceholderScan.h"
#include "support/windows/ProfileChannelsKit.h"
#include "support/windows/SkinKit.h"
#include "widgets/ImportDlg.h"
#include "widgets/OBBoxHook.h"

namespace {

// Each test works on a real dialog and a real show. Boxes and file dialogs never reach the user:
// the hooks record them, and a test steers them through `answer` and `chosen` before it calls the
// tab.
class ProfileTabTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UseTestSkin(1);
        COBTranslate::SetLanguage(0);
        ASSERT_TRUE(folder.isValid());
        oldDir = QDir::currentPath();
        // Relative paths such as "Profiles/p.vp1" now lead into the temporary folder.
        QDir::setCurrent(folder.path());
        QDir().mkpath("Profiles/locked");
        // A box is written down as "title|text" before it is answered. With no `answer` set it is
        // rejected.
        SetOBBoxHook([this](QDialog* box, const COBBoxInfo& info) {
            boxes << info.title + "|" + info.text;
            if (answer)
                answer(box, info);
            else
                box->reject();
        });
        // Records the path each file dialog would start from and returns the name the test has put
        // in `chosen`.
        SetOBFileDialogHook([this](eOBFileDialogKind, QWidget*, const QString&, const QString& start, const QString&) {
            starts << start;
            return chosen;
        });
        dlg = std::make_unique<CAddFixturesDlg>(0);
        tab = dlg->ProfileTab();
    }
    void TearDown() override
    {
        // The dialog goes while the hooks and the show still exist; both are members or point into
        // members of this fixture.
        dlg.reset();
        SetOBBoxHook(nullptr);
        SetOBFileDialogHook(nullptr);
        // The edited profile is a global pointer, so it is cleared for the next test.
        pEditProfile = nullptr;
        // The working folder is left before the temporary folder is removed, since some systems
        // refuse to remove the current one.
        QDir::setCurrent(oldDir);
    }
    // An edited profile of the given channel types, as the tab makes one.
    COBMode* Edit(const QList<obChannelType>& types)
    {
        // Makes a new profile the edited one, so a second Edit() in a test leaves the first mode
        // behind and returns another.
        tab->CreateProfile();
        for (obChannelType t : types)
            AddTestChannel(pEditProfile->GetCurrentMode(), t);
        // The channels were added behind the tab's back, straight into the mode; this call makes
        // the tab take them up.
        tab->UpdateProfile(false);
        Settle();
        return pEditProfile->GetCurrentMode();
    }
    void Settle() { SettleStrip(*tab->Strip()); }
    void ChoosePalette(obChannelType type)
    {
        // Finds the entry by the type stored in the item, so the order of the palette does not
        // matter.
        CChannelsList* palette = tab->Palette();
        for (int i = 0; i < palette->count(); ++i) {
            if (palette->item(i)->data(CChannelsList::ROLE_TYPE).toInt() == int(type)) {
                palette->setCurrentRow(i);
                tab->OnChannelChanged(palette->item(i));
                return;
            }
        }
        // FAIL ends only this helper. The calling test goes on, with the failure recorded.
        FAIL() << "no palette entry for " << int(type);
    }
    // Works only for a box that is a QMessageBox and has the given button.
    static void Click(QDialog* box, QMessageBox::StandardButton which)
    {
        qobject_cast<QMessageBox*>(box)->button(which)->click();
    }
    // One list per channel in channel order, with an empty list for a channel that has no beam, so
    // whole layouts can be compared at once.
    static QList<QList<int>> Beams(const COBMode* mode)
    {
        QList<QList<int>> beams;
        for (const COBChannel* c : mode->channels)
            beams << c->beams;
        return beams;
    }

    QTemporaryDir folder;
    QString oldDir;
    // The published patch refers to this show, so the show is declared first and destroyed last.
    CTestShow show{2};
    CPublishedPatchShow published{show.show};
    std::unique_ptr<CAddFixturesDlg> dlg;
    // Belongs to the dialog. Whoever replaces `dlg` has to fetch it again.
    CProfileTab* tab = nullptr;
    QStringList boxes;
    QStringList starts;
    QString chosen;
    std::function<void(QDialog*, const COBBoxInfo&)> answer;
};

}  // namespace

TEST_F(ProfileTabTest, SaveNames)
{
    // Without channels nothing is asked.
    tab->CreateProfile();
    EXPECT_FALSE(tab->Save());
    EXPECT_TRUE(starts.isEmpty());
    Edit({CHANNEL_DIMMER});
    struct Case {
        const char* typed;
        const char* written;
    };
    // The extension is matched without regard to case, so "test.VP1" stays as typed. Another
    // extension is kept and the right one added behind it. Save uses the new name each time,
    // although the profile has already been saved under another.
    for (const Case& c : {Case{"test", "test.vp1"}, Case{"test.VP1", "test.VP1"}, Case{"prof.txt", "prof.txt.vp1"}}) {
        chosen = folder.path() + "/Profiles/" + c.typed;
        ASSERT_TRUE(tab->Save()) << c.typed;
        EXPECT_TRUE(QFile::exists(folder.path() + "/Profiles/" + c.written)) << c.typed;
        EXPECT_FALSE(tab->IsModified());
    }
    EXPECT_TRUE(starts.first().startsWith("Profiles/")) << starts.first().toStdString();

    // A folder that cannot be written: the box, and the profile stays modified.
    CReadOnlyFolder locked(folder.path() + "/Profiles/locked");
    // Some accounts can write to a folder marked read-only, and then the failure cannot be
    // provoked. The name checks above have run by now.
    if (!locked.Locked())
        GTEST_SKIP() << "no read-only folder on this machine";
    tab->SetModified(true);
    chosen = folder.path() + "/Profiles/locked/p.vp1";
    EXPECT_FALSE(tab->Save());
    EXPECT_EQ(boxes.last(), "Error|Cannot save...");
    // The flag is cleared by a successful write only, so the user is asked again later.
    EXPECT_TRUE(tab->IsModified());
}

TEST_F(ProfileTabTest, SaveQuestionNeverLosesTheProfile)
{
    Edit({CHANNEL_DIMMER});
    CReadOnlyFolder locked(folder.path() + "/Profiles/locked");
    // `closes` is what MaybeSave returns: true when the caller may go on and drop the profile. The
    // order counts, since the discard case expects an empty library and the only successful write
    // comes last.
    struct Case {
        const char* what;
        QMessageBox::StandardButton button;
        QString file;
        bool closes;
    };
    const std::vector<Case> cases = {
        {"cancel", QMessageBox::Cancel, "", false},
        {"discard", QMessageBox::Discard, "", true},
        {"save, dialog cancelled", QMessageBox::Save, "", false},
        {"save, write failed", QMessageBox::Save, folder.path() + "/Profiles/locked/p.vp1", false},
        {"save, written", QMessageBox::Save, folder.path() + "/Profiles/p.vp1", true},
    };
    for (const Case& c : cases) {
        if (QString(c.what) == "save, write failed" && !locked.Locked())
            continue;
        tab->SetModified(true);
        chosen = c.file;
        // Both the question and the error box after a failed write arrive here. Only the question
        // has the button of the case, so the other is rejected.
        answer = [&c](QDialog* box, const COBBoxInfo& info) {
            if (info.kind == OB_BOX_QUESTION)
                Click(box, c.button);
            else
                box->reject();
        };
        EXPECT_EQ(tab->MaybeSave(), c.closes) << c.what;
        if (c.button == QMessageBox::Discard) {
            EXPECT_TRUE(QDir("Profiles").entryList(QDir::Files).isEmpty());
        }
    }
    EXPECT_TRUE(QFile::exists("Profiles/p.vp1"));
    // The dialog stays open on Cancel.
    dlg->show();
    answer = [](QDialog* box, const COBBoxInfo&) { Click(box, QMessageBox::Cancel); };
    tab->SetModified(true);
    // accept() would set 1 and reject() 0, so -1 shows that the dialog did neither.
    dlg->setResult(-1);
    dlg->accept();
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(dlg->result(), -1);
}

TEST_F(ProfileTabTest, UntitledPaths)
{
    tab->CreateProfile();
    EXPECT_EQ(pEditProfile->path, "Untitled1.vp1");
    EXPECT_TRUE(show.show.profiles.contains(pEditProfile));
    // An untitled profile joins the show at once and counts as new and modified before anything is
    // edited.
    EXPECT_TRUE(show.show.newProfiles.contains(pEditProfile));
    EXPECT_TRUE(tab->IsModified());
    // The second profile must not take the path of the first, so the number goes up.
    tab->CreateProfile();
    EXPECT_EQ(pEditProfile->path, "Untitled2.vp1");
}

TEST_F(ProfileTabTest, BeamDistribution)
{
    COBMode* mode = Edit({CHANNEL_RED, CHANNEL_PAN, CHANNEL_RED, CHANNEL_PAN, CHANNEL_RED, CHANNEL_SHUTTER,
                          CHANNEL_GOBO_WHEEL, CHANNEL_GOBO_WHEEL, CHANNEL_GOBO_WHEEL});
    tab->UpdateNbBeams();
    // Channels of one type are dealt out in order: the reds get 0, 1, 2 and the two pans 0, 1. The
    // single shutter gets no beam. Three reds make three beams, and the wheels then take 0, 1 and
    // 2.
    EXPECT_EQ(Beams(mode), QList<QList<int>>({{0}, {0}, {1}, {1}, {2}, {}, {0}, {1}, {2}}));
    EXPECT_EQ(tab->BeamNumberBox()->currentText(), "3");
    // Never lowered.
    tab->BeamNumberBox()->setCurrentIndex(5);
    // The profile needs three beams, but a higher number chosen by hand stays.
    tab->UpdateNbBeams();
    EXPECT_EQ(tab->BeamNumberBox()->currentIndex(), 5);

    // B = 2: the third wheel shares the last beam; fine Pan bytes follow their coarse ones.
    COBMode* pairs = Edit({});
    // The last argument adds a fine byte as well, so two calls give four channels: coarse, fine,
    // coarse, fine.
    AddTestChannel(pairs, CHANNEL_PAN, {}, true);
    AddTestChannel(pairs, CHANNEL_PAN, {}, true);
    for (int i = 0; i < 3; ++i)
        AddTestChannel(pairs, CHANNEL_GOBO_WHEEL);
    // The three wheels do not raise the count: the pans give two beams, and the wheels get 0, 1
    // and 1. The higher number chosen for the first profile does not carry over either, or the
    // third wheel would have a beam of its own.
    tab->UpdateNbBeams();
    EXPECT_EQ(Beams(pairs), QList<QList<int>>({{0}, {0}, {1}, {1}, {0}, {1}, {1}}));
}

TEST_F(ProfileTabTest, CancelledAssignmentRestoresEveryList)
{
    COBMode* mode = Edit({CHANNEL_RED, CHANNEL_GREEN, CHANNEL_DIMMER});
    // Four beams are numbered 0 to 3, which puts the 5 below out of range.
    SetTestBeams(pEditProfile, 4);
    tab->TwoDTab();
    // The lists are unsorted on purpose: a restore has to bring back the order and the 5 as well,
    // not just the same set of beams.
    mode->channels[0]->beams = {5, 1};  // 5 is cleaned by the dialog
    mode->channels[1]->beams = {2, 0};
    const QList<QList<int>> before = Beams(mode);
    // The layout in the 2D tab is what the profile holds when the dialog opens.
    tab->BeamNumberBox()->setCurrentIndex(3);
    // Changes two channels and then cancels. The cells are given as channel and column, and column
    // 4 stands for beam 3.
    answer = [](QDialog* box, const COBBoxInfo&) {
        auto* grid = box->findChild<CAssignBeamWnd*>();
        QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, grid->CellRect(2, 4).center());
        QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, grid->CellRect(1, 0).center());
        box->reject();
    };
    tab->OnAssignBeams();
    // Opening the dialog has already cleaned the lists, so this holds only if the copy was taken
    // before that.
    EXPECT_EQ(Beams(mode), before);
    answer = [](QDialog* box, const COBBoxInfo&) {
        auto* grid = box->findChild<CAssignBeamWnd*>();
        QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, grid->CellRect(2, 4).center());
        box->accept();
    };
    tab->SetModified(false);
    tab->OnAssignBeams();
    // The same click on channel 2, column 4, now accepted, gives the dimmer beam 3 and marks the
    // profile as modified.
    EXPECT_EQ(mode->channels[2]->beams, QList<int>({3}));
    EXPECT_TRUE(tab->IsModified());
}

TEST_F(ProfileTabTest, RemoveCopyAndPaste)
{
    COBMode* mode = Edit({CHANNEL_GOBO_WHEEL, CHANNEL_GOBO_ROT, CHANNEL_DIMMER});
    // The cards' target button reaches the target dialog, on this profile's channels.
    ASSERT_TRUE(ChannelDialogs().editTarget);
    // Entry 1 of the box is the wheel, channel 0, as the target check below shows.
    answer = [](QDialog* box, const COBBoxInfo&) {
        box->findChild<QComboBox*>()->setCurrentIndex(1);
        box->accept();
    };
    EXPECT_TRUE(ChannelDialogs().editTarget(mode->channels[1], tab));
    EXPECT_EQ(mode->channels[1]->target, mode->channels[0]);
    answer = nullptr;
    // The test has not picked a channel yet, so Remove must leave all three in place.
    tab->Remove();
    EXPECT_EQ(mode->channels.size(), 3);

    // A rotation targeting the wheel, copied, then pasted twice: independent 8-bit copies.
    COBChannel* rotation = mode->channels[1];
    rotation->target = mode->channels[0];
    // Marks the rotation as a coarse byte although it has no fine one here. A paste must clear the
    // mark, since the copy stands alone.
    rotation->msb = true;
    tab->SetCurrentChannel(1);
    tab->Copy();
    EXPECT_TRUE(tab->Action(IProfileChannelsTab::ACTION_PASTE)->isEnabled());
    tab->SetCurrentChannel(2);
    // Pasting goes behind the current channel. With channel 2 current, the copies end up at 3 and
    // 4.
    tab->Paste();
    tab->Paste();
    Settle();
    ASSERT_EQ(mode->channels.size(), 5);
    // Each paste makes its own object, so editing one copy does not change the other.
    EXPECT_NE(mode->channels[3], mode->channels[4]);
    for (int i : {3, 4}) {
        EXPECT_EQ(mode->channels[i]->type, CHANNEL_GOBO_ROT);
        EXPECT_FALSE(mode->channels[i]->msb);
        EXPECT_EQ(mode->channels[i]->target, mode->channels[0]);
    }

    // The wheel removed: a later paste has no target.
    tab->SetCurrentChannel(0);
    // After a removal no channel is current, and the actions that need one are switched off.
    tab->Remove();
    Settle();
    EXPECT_EQ(tab->CurrentChannel(), -1);
    EXPECT_FALSE(tab->Action(IProfileChannelsTab::ACTION_REMOVE)->isEnabled());
    EXPECT_FALSE(tab->Action(IProfileChannelsTab::ACTION_UPDATE)->isEnabled());
    // Paste works without a current channel and then appends. The buffer still holds the rotation,
    // but its wheel is gone, so target and index are both cleared.
    tab->Paste();
    Settle();
    EXPECT_EQ(mode->channels.last()->target, nullptr);
    EXPECT_EQ(mode->channels.last()->targetIndex, -1);

    // Another profile: the buffer's target is not one of its channels.
    COBMode* other = Edit({CHANNEL_DIMMER});
    // The buffer outlives the change of profile. The link in it must not, as it would point into
    // another profile's channels.
    tab->Paste();
    Settle();
    EXPECT_EQ(other->channels.last()->target, nullptr);
}

TEST_F(ProfileTabTest, APatchedProfileForksOnDrop)
{
    COBMode* mode = Edit({CHANNEL_DIMMER, CHANNEL_RED});
    // Keeps hold of the old profile, because the drop makes the global pointer refer to the fork.
    CFixtureProfile* patched = pEditProfile;
    dlg->PatchTab()->bEditProfilePatched = true;
    // Add does not fork.
    ChoosePalette(CHANNEL_SHUTTER);
    // Adding from the palette changes the patched profile itself: same object, now with three
    // channels.
    tab->Add();
    Settle();
    EXPECT_EQ(pEditProfile, patched);
    EXPECT_EQ(mode->channels.size(), 3);

    QMimeData mime;
    mime.setData(kChannelMimeFormat, EncodeChannelDrag(QPixmap(), CHANNEL_PAN));
    CProfileChannelsWnd* strip = tab->Strip();
    const QPoint at(strip->width() - 5, strip->height() / 2);
    // A real drag sends moves before its drop, so the strip gets one at the same point near its
    // right edge.
    QDragMoveEvent move(at, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    static_cast<QObject*>(strip)->event(&move);
    QDropEvent drop(at, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    static_cast<QObject*>(strip)->event(&drop);
    Settle();
    // The checks below compare two profiles, so the test stops here if no fork was made.
    ASSERT_NE(pEditProfile, patched);
    // The dropped channel went into the fork. The patched profile keeps its three channels, and
    // both stay in the show.
    EXPECT_EQ(patched->GetNbChannels(), 3);
    EXPECT_GT(pEditProfile->GetNbChannels(), 3);
    EXPECT_TRUE(pEditProfile->path.startsWith("Untitled"));
    EXPECT_NE(pEditProfile->path, patched->path);
    EXPECT_TRUE(show.show.profiles.contains(patched));
    EXPECT_TRUE(show.show.profiles.contains(pEditProfile));
    // The fork is not patched yet, so a further drop has no reason to fork again.
    EXPECT_FALSE(dlg->PatchTab()->bEditProfilePatched);
}

TEST_F(ProfileTabTest, ImportKeepsOnlyLinksInsideTheImport)
{
    CFixtureProfile source;
    // Built outside the tab and saved to a file, so that the import has to read it back.
    COBMode* from = source.modes[0];
    AddTestChannel(from, CHANNEL_DIMMER, {}, true);      // 0 coarse, 1 fine
    AddTestChannel(from, CHANNEL_PAN, {}, true);         // 2 coarse, 3 fine
    COBChannel* wheel = AddTestChannel(from, CHANNEL_GOBO_WHEEL);    // 4
    COBChannel* rot = AddTestChannel(from, CHANNEL_GOBO_ROT);        // 5
    COBChannel* idx = AddTestChannel(from, CHANNEL_GOBO_INDEX);      // 6
    // Links are given as indexes here; UpdateChannelsPtrs turns them into pointers, and 4 becomes
    // the wheel.
    rot->targetIndex = 4;
    idx->targetIndex = 4;
    AddTestPreset(rot, PRESET_GOBO_ROT, 0, 100)->targetIndex = 4;
    source.UpdateChannelsPtrs();
    ASSERT_EQ(rot->target, wheel);
    ASSERT_TRUE(source.SaveAs(folder.path() + "/Profiles/src.vp1"));

    COBMode* mode = Edit({CHANNEL_SHUTTER});
    chosen = folder.path() + "/Profiles/src.vp1";
    // Left out: the Dimmer's coarse byte and the wheel. The Pan pair comes whole, the
    // Dimmer's fine byte alone, the rotation and index without their wheel.
    answer = [](QDialog* box, const COBBoxInfo&) {
        auto* import = qobject_cast<CImportDlg*>(box);
        ASSERT_NE(import, nullptr);
        // One tick for each channel of the source, with the fine bytes counted as channels of
        // their own.
        ASSERT_EQ(import->m_listChecked.size(), 7);
        import->m_listChecked[0] = false;   // the Dimmer's coarse byte
        import->m_listChecked[4] = false;   // the wheel
        box->accept();
    };
    tab->Import();
    Settle();
    // The shutter stays at 0. Behind it come the Dimmer's fine byte, the Pan pair, the rotation
    // and the index: seven less the two left out.
    ASSERT_EQ(mode->channels.size(), 1 + 5);
    COBChannel* fineAlone = mode->channels[1];
    COBChannel* pan = mode->channels[2];
    COBChannel* panFine = mode->channels[3];
    COBChannel* rotCopy = mode->channels[4];
    EXPECT_TRUE(pan->msb);
    EXPECT_EQ(pan->partner, panFine);
    EXPECT_EQ(panFine->partner, pan);
    // Counts in the new mode. The Pan pair sits at 2 and 3 again, because one channel before it
    // was left out and the shutter was already there.
    EXPECT_EQ(pan->partnerIndex, 3);
    // Without its coarse byte the fine one becomes an ordinary channel: no partner and no fine
    // mark.
    EXPECT_EQ(fineAlone->partner, nullptr);
    EXPECT_FALSE(fineAlone->lsb);
    EXPECT_EQ(fineAlone->partnerIndex, -1);
    EXPECT_EQ(rotCopy->target, nullptr);
    EXPECT_EQ(rotCopy->targetIndex, -1);
    // Presets carry a target of their own, which has to be dropped together with the channel's.
    EXPECT_EQ(rotCopy->presets.first()->target, nullptr);
    EXPECT_EQ(rotCopy->presets.first()->targetIndex, -1);
}

TEST_F(ProfileTabTest, IndexesOverEveryMode)
{
    COBMode* first = Edit({CHANNEL_GOBO_WHEEL, CHANNEL_GOBO_ROT});
    // Only pointers are set in this test. The indexes must come from the call below.
    first->channels[1]->target = first->channels[0];
    AddTestPreset(first->channels[1], PRESET_GOBO_ROT, 0, 50)->target = first->channels[0];
    // Appended but not made current, so the test fails if only the current mode is worked through.
    auto* second = new COBMode;
    pEditProfile->modes.append(second);
    AddTestChannel(second, CHANNEL_DIMMER, {}, true);
    COBChannel* wheel = AddTestChannel(second, CHANNEL_GOBO_WHEEL);
    COBChannel* rot = AddTestChannel(second, CHANNEL_GOBO_ROT);
    rot->target = wheel;
    // Takes the rotation from the end to the front, so the indexes change while the pointers stay
    // right.
    second->channels.move(3, 0);    // rot, dimmer, fine, wheel
    second->channels[1]->partner = second->channels[2];
    tab->UpdateChannelIndexes();
    EXPECT_EQ(first->channels[1]->targetIndex, 0);
    EXPECT_EQ(first->channels[1]->presets.first()->targetIndex, 0);
    EXPECT_EQ(rot->index, 0);
    // The wheel is last now, at 3, and the rotation first, at 0. The dimmer at 1 has its fine byte
    // at 2.
    EXPECT_EQ(rot->targetIndex, 3);
    EXPECT_EQ(second->channels[1]->partnerIndex, 2);
    // A channel without a target gets -1, not 0, which would mean the first channel.
    EXPECT_EQ(wheel->targetIndex, -1);
}

TEST_F(ProfileTabTest, FixtureIconsChoose3DPictures)
{
    // `type` is the tab of the fixture kind and `row` the icon in its list. The picture number
    // does not follow from the row: row 0 gives LED5, row 7 gives MH7 and row 1 gives OTHER3.
    struct Case {
        int type, row;
        QString picture;   // empty: left as it was
    };
    for (const Case& c : {Case{0, 0, "System/3D/LED/LED5.png"}, Case{3, 7, "System/3D/MH/MH7.png"},
                          Case{5, 1, "System/3D/OTHER/OTHER3.png"}, Case{1, 2, ""}, Case{2, 1, ""},
                          Case{4, 0, ""}}) {
        tab->FixtureTabs()->setCurrentIndex(c.type);
        // Set again for each case, so a picture left by the case before cannot pass for a result.
        tab->ThreeDTab()->Viewer()->SetPicture("before.png");
        QListWidget* list = tab->IconList(c.type);
        list->setCurrentRow(c.row);
        tab->OnFixtIconChanged(list->item(c.row));
        EXPECT_EQ(tab->ThreeDTab()->Viewer()->GetPicture(), c.picture.isEmpty() ? QString("before.png") : c.picture)
            << c.type << " " << c.row;
    }
}

// The tab widget keeps its fixed height, so every fixture picture must still fit whole in
// its list: a cut picture hides the foot or lens that tells one fixture from another.
TEST_F(ProfileTabTest, FixtureIconsShowWhole)
{
    dlg->Tabs()->setCurrentIndex(1);
    dlg->resize(1040, 630);
    dlg->show();
    for (int type = 0; type < tab->FixtureTabs()->count(); ++type) {
        // A list on a hidden page has no final size, so each page is shown and its events handled
        // before anything is measured.
        tab->FixtureTabs()->setCurrentIndex(type);
        QCoreApplication::processEvents();
        QListWidget* list = tab->IconList(type);
        // An empty list would pass the loop below without a single check.
        ASSERT_GT(list->count(), 0) << type;
        for (int row = 0; row < list->count(); ++row) {
            const QRect item = list->visualItemRect(list->item(row));
            EXPECT_GE(item.height(), 48) << type << " " << row;
            // Both rectangles are in viewport coordinates, so an item that is cut off or needs
            // scrolling lies partly outside.
            EXPECT_TRUE(list->viewport()->rect().contains(item))
                << type << " " << row << ": item " << item.top() << ".." << item.bottom() << " in a viewport "
                << list->viewport()->width() << " x " << list->viewport()->height();
        }
    }
}

TEST_F(ProfileTabTest, OpeningATextProfile)
{
    QFile text("Profiles/Bar.txt");
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("FixtType=0\nChannel=Red\nChannel=Green\nChannel=Blue\n");
    // Closing writes out the buffered text before the tab reads the file.
    text.close();
    // The same file as above, now by its full path.
    chosen = folder.path() + "/Profiles/Bar.txt";
    tab->Open();
    ASSERT_NE(pEditProfile, nullptr);
    EXPECT_EQ(pEditProfile->GetNbChannels(), 3);
    // A text profile is converted and not simply opened, so it joins the show as a new, modified
    // profile, just like an untitled one.
    EXPECT_TRUE(show.show.profiles.contains(pEditProfile));
    EXPECT_TRUE(show.show.newProfiles.contains(pEditProfile));
    EXPECT_TRUE(tab->IsModified());
    // The text holds no name, so the name comes from the file, without its extension.
    EXPECT_EQ(tab->NameEdit()->text(), "Bar");
    EXPECT_EQ(tab->ChannelCountField()->text(), "3");
    // The patch tab has to follow, or it would go on with the profile from before.
    EXPECT_EQ(dlg->PatchTab()->pProfile, pEditProfile);
}

// The tab with a four-channel RGBW profile, on its 2D tab and on its 3D tab, in every skin
// of both programs. OB_PICTURES_DIR keeps the grabs.
TEST_F(ProfileTabTest, LooksAsDrawn)
{
    // Collects over all skins and is checked once at the end, so one run reports every finding.
    CPlaceholderScan scan;
    ForEverySkin([&](const QString& skin) {
        // The dialog is built anew under each skin, and `tab` has to be fetched again because
        // Edit() works through it.
        dlg = std::make_unique<CAddFixturesDlg>(0);
        tab = dlg->ProfileTab();
        Edit({CHANNEL_RED, CHANNEL_GREEN, CHANNEL_BLUE, CHANNEL_WHITE});
        tab->UpdateNbBeams();
        tab->NameEdit()->setText("RGBW Par");
        dlg->Tabs()->setCurrentIndex(1);
        dlg->resize(1040, 630);
        dlg->show();
        // The window must be laid out before it is grabbed, and once more after the change to the
        // 3D page.
        QCoreApplication::processEvents();
        scan.Widget(dlg.get(), skin + "-profile-tab-2D");
        tab->ViewTabs()->setCurrentIndex(1);
        QCoreApplication::processEvents();
        scan.Widget(dlg.get(), skin + "-profile-tab-3D");
        // Nothing of this pass may remain when the next skin is set, neither the dialog nor the
        // global pointer to its profile.
        dlg.reset();
        pEditProfile = nullptr;
    });
    EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join('\n').toStdString();
}
