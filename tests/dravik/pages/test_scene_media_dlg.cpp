// The media dialog of a scene, opened directly as the scene editor will open it: what it
// loads and enables, the size entries, OK and Cancel with their keys, the folders the
// file choices start from, and its group pictures in every skin.

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

#include "frame/OBTranslate.h"
#include "pages/SceneMediaDlg.h"
#include "patch/OBFileDialogs.h"
#include "playback/Scene.h"
#include "support/windows/CutTextKit.h"
#include "support/windows/DravikKit.h"
#include "support/windows/LookKit.h"
#include "support/windows/PlaceholderScan.h"
#include "support/windows/SkinKit.h"
#include "widgets/CustomButtonBox.h"

namespace {

// A click on the box itself: the check box spans its whole column.
void ClickBox(QCheckBox* box)
{
    // Without a point, QTest would click the centre of the widget, which in a wide column can lie
    // past both the indicator and its text. Eight pixels in, at half the height, lands on the
    // indicator.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
}

// Each test gets a started main window and one scene of its own, and opens as many dialogs on it
// as it needs. The scene is not added to the show, so the tests change its fields directly and
// read back what OK wrote.
class SceneMediaDlgTest : public DravikWindowTest
{
protected:
    void SetUp() override
    {
        DravikWindowTest::SetUp();
        w = &Started();
        // With the window's timer stopped, no timed work runs between a test's steps, so what
        // changes comes from the clicks and keys the test sends.
        w->pTimer->stop();
        scene = std::make_unique<CScene>(QStringLiteral("S"));
    }
    void TearDown() override
    {
        // The hook set by a test captures that test's locals by reference. They are gone once the
        // body has ended, so the hook is cleared before the window is taken down.
        SetOBFileDialogHook(nullptr);
        DravikWindowTest::TearDown();
    }
    // Shows the dialog without running it modally, so the test goes on and reads result() after
    // its click or key. The dialog is a child of the main window but owned by the returned
    // pointer, which has to release it before the window goes.
    std::unique_ptr<CSceneMediaDlg> Open(CScene* s)
    {
        auto dlg = std::make_unique<CSceneMediaDlg>(s, w);
        dlg->show();
        return dlg;
    }

    Dravik* w = nullptr;
    std::unique_ptr<CScene> scene;
};

}

TEST_F(SceneMediaDlgTest, LoadsTheSceneAndTheSwitchesEnableTheirControls)
{
    // The two switches work in opposite directions: sound off greys the sound row, while the
    // default picture on greys the picture row. The file names are loaded into the edits even
    // while these are greyed.
    scene->playSound = false;
    scene->soundFile = "old.wav";
    scene->displayInfos = false;
    scene->defaultButPic = true;
    scene->butPicFile = "button.png";
    auto dlg = Open(scene.get());
    EXPECT_EQ(dlg->windowTitle(), "Sound / Display");
    EXPECT_EQ(dlg->size(), QSize(420, 300));
    EXPECT_FALSE(dlg->pCheckPlaySound->isChecked());
    EXPECT_EQ(dlg->pSoundFileEdit->text(), "old.wav");
    EXPECT_FALSE(dlg->pSoundFileEdit->isEnabled());
    EXPECT_FALSE(dlg->pBrowseSoundBtn->isEnabled());
    EXPECT_FALSE(dlg->pCheckDisplayInfos->isChecked());
    EXPECT_TRUE(dlg->pCheckDefaultPic->isChecked());
    EXPECT_EQ(dlg->pPictureEdit->text(), "button.png");
    EXPECT_FALSE(dlg->pPictureEdit->isEnabled());
    EXPECT_FALSE(dlg->pBrowsePicBtn->isEnabled());

    ClickBox(dlg->pCheckPlaySound);
    EXPECT_TRUE(dlg->pSoundFileEdit->isEnabled());
    EXPECT_TRUE(dlg->pBrowseSoundBtn->isEnabled());
    ClickBox(dlg->pCheckDefaultPic);
    EXPECT_TRUE(dlg->pPictureEdit->isEnabled());
    EXPECT_TRUE(dlg->pBrowsePicBtn->isEnabled());
    // A second click takes the picture switch back, so the edit is shown to follow the box both
    // ways and not just to be enabled once.
    ClickBox(dlg->pCheckDefaultPic);
    EXPECT_FALSE(dlg->pPictureEdit->isEnabled());

    // The opposite scene opens the other way round.
    scene->playSound = true;
    scene->defaultButPic = false;
    auto other = Open(scene.get());
    EXPECT_TRUE(other->pSoundFileEdit->isEnabled());
    EXPECT_TRUE(other->pPictureEdit->isEnabled());
}

TEST_F(SceneMediaDlgTest, GroupPicturesAreDrawnInEverySkin)
{
    CPlaceholderScan scan;
    for (int skin : {1, 2, 3, 4}) {
        // The skin is chosen before the dialog is built, and each round builds a new one, so its
        // pictures come from the skin under test.
        UseTestSkin(skin);
        auto dlg = Open(scene.get());
        for (QGroupBox* group : {dlg->pSoundGroup, dlg->pDisplayGroup}) {
            QList<QSize> pictures;
            // Labels without a pixmap are skipped. What remains must be exactly one picture of 48
            // x 48: a missing picture gives an empty list and a doubled one two entries, and both
            // fail the comparison.
            for (const QLabel* label : group->findChildren<QLabel*>())
                if (!label->pixmap(Qt::ReturnByValue).isNull())
                    pictures << label->pixmap(Qt::ReturnByValue).size();
            EXPECT_EQ(pictures, QList<QSize>({QSize(48, 48)})) << skin << " " << group->title().toStdString();
        }
        scan.Widget(dlg.get(), QStringLiteral("scene media"));
    }
    // The global skin manager is pointed back at the window's own, so that nothing after the loop
    // draws with a test skin. The scan has gathered its finds over all four skins and is judged
    // once.
    pSkinManager = &w->skinManager;
    EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join('\n').toStdString();
}

TEST_F(SceneMediaDlgTest, SizeEntriesFollowTheSizeMenus)
{
    auto dlg = Open(scene.get());
    // The entries count up the second number first: entry i reads (i / 5 + 1) x (i % 5 + 1), so
    // entry 5 is 2x1 and entry 24 is 5x5.
    ASSERT_EQ(dlg->pSizeCombo->count(), 25);
    EXPECT_EQ(dlg->pSizeCombo->itemText(0), "1x1");
    EXPECT_EQ(dlg->pSizeCombo->itemText(1), "1x2");
    EXPECT_EQ(dlg->pSizeCombo->itemText(5), "2x1");
    EXPECT_EQ(dlg->pSizeCombo->itemText(24), "5x5");

    // A stored size is not an entry's index. Size 3 shows as entry 6 (2x2) and size 12 as entry 10
    // (3x1), while entry 12 (3x3) is stored as 6. Sizes 0, 1 and 24 equal their index, so the
    // other rows are the ones that catch a missing conversion.
    const struct {
        int size;
        int entry;
        int chosen;
        int stored;
    } cases[] = {{3, 6, 1, 1}, {0, 0, 6, 3}, {24, 24, 12, 6}, {12, 10, 24, 24}};
    for (const auto& c : cases) {
        scene->buttonSize = c.size;
        auto sized = Open(scene.get());
        EXPECT_EQ(sized->pSizeCombo->currentIndex(), c.entry) << c.size;
        sized->pSizeCombo->setCurrentIndex(c.chosen);
        QTest::keyClick(sized.get(), Qt::Key_Return);
        EXPECT_EQ(scene->buttonSize, c.stored) << c.size;
    }
}

TEST_F(SceneMediaDlgTest, OkWritesEveryFieldCancelNone)
{
    // The same edits serve the cancelled and the accepted dialogs, so the unchanged scene after
    // Cancel is compared against edits that OK is shown to store.
    const auto edit = [](CSceneMediaDlg& dlg) {
        dlg.pCheckPlaySound->setChecked(true);
        dlg.pSoundFileEdit->setText("go.wav");
        dlg.pCheckDisplayInfos->setChecked(false);
        dlg.pCheckDefaultPic->setChecked(false);
        dlg.pPictureEdit->setText("missing.png");
        dlg.pSizeCombo->setCurrentIndex(6);
    };
    // Reads the scene afresh at each call and turns its fields into text, so one comparison covers
    // all six. The switches come out as "1" or "0".
    const auto fields = [this]() {
        return QStringList{QString::number(scene->playSound), scene->soundFile, QString::number(scene->displayInfos),
                           QString::number(scene->defaultButPic), scene->butPicFile,
                           QString::number(scene->buttonSize)};
    };
    const QStringList before = fields();

    // Cancel by its button and by Escape; the keypad's Enter is no OK.
    auto dlg = Open(scene.get());
    edit(*dlg);
    QTest::keyClick(dlg.get(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(dlg->isVisible());
    QTest::mouseClick(dlg->findChild<CCustomButtonBox*>()->m_pCancel, Qt::LeftButton);
    EXPECT_EQ(dlg->result(), QDialog::Rejected);
    // The new dialog is opened before the assignment destroys the old one, and it loads the scene
    // again, so the edits have to be made anew.
    dlg = Open(scene.get());
    edit(*dlg);
    QTest::keyClick(dlg.get(), Qt::Key_Escape);
    EXPECT_EQ(dlg->result(), QDialog::Rejected);
    EXPECT_EQ(fields(), before);

    dlg = Open(scene.get());
    edit(*dlg);
    QTest::mouseClick(dlg->findChild<CCustomButtonBox*>()->m_pOk, Qt::LeftButton);
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    // The last "3" is the size stored for entry 6. The picture name is stored as typed, with the
    // default picture off.
    EXPECT_EQ(fields(), (QStringList{"1", "go.wav", "0", "0", "missing.png", "3"}));
}

TEST_F(SceneMediaDlgTest, FileChoicesStartInTheLastFolderOfTheirKind)
{
    struct SAsked {
        QString title;
        QString start;
        QString filter;
    };
    QList<SAsked> asked;
    QString answer;
    // The hook stands in for the real file dialog and reads `answer` at the moment of the call, so
    // each click below returns what was assigned just before it. An empty answer means that
    // nothing was chosen.
    SetOBFileDialogHook([&](eOBFileDialogKind, QWidget*, const QString& title, const QString& start,
                            const QString& filter) {
        asked.append({title, start, filter});
        return answer;
    });
    // The folders have to exist, because a remembered folder that is gone is not offered, as the
    // end of this test shows. The files chosen in them are not created.
    ASSERT_TRUE(QDir().mkpath(Path("pics")));
    ASSERT_TRUE(QDir().mkpath(Path("sounds")));
    const QString workingFolder = QDir::currentPath();
    scene->playSound = true;
    scene->defaultButPic = false;
    // Both rows are switched on so that the browse buttons are enabled; a disabled button would
    // ignore the click. The scene is declared before its dialog and so outlives it.
    CScene second(QStringLiteral("T"));
    second.playSound = true;
    second.defaultButPic = false;

    auto dlg = Open(scene.get());
    answer = Path("pics/a.png");
    QTest::mouseClick(dlg->pBrowsePicBtn, Qt::LeftButton);
    EXPECT_EQ(dlg->pPictureEdit->text(), Path("pics/a.png"));
    answer = Path("sounds/a.wav");
    QTest::mouseClick(dlg->pBrowseSoundBtn, Qt::LeftButton);
    EXPECT_EQ(dlg->pSoundFileEdit->text(), Path("sounds/a.wav"));

    // A dialog for another scene shows that the folders are remembered outside the dialog and the
    // scene. The pictures still start in "pics" although the sound was chosen later, so each kind
    // has its own memory.
    auto next = Open(&second);
    answer.clear();
    QTest::mouseClick(next->pBrowsePicBtn, Qt::LeftButton);
    QTest::mouseClick(next->pBrowseSoundBtn, Qt::LeftButton);
    EXPECT_TRUE(next->pPictureEdit->text().isEmpty());

    ASSERT_EQ(asked.size(), 4);
    EXPECT_EQ(asked.at(0).title, "Images");
    EXPECT_EQ(asked.at(0).filter, "Images (*.jpg *.bmp *.png)");
    EXPECT_EQ(asked.at(1).title, "Sound");
    EXPECT_EQ(asked.at(1).filter, "Sound files (*.mp3 *.wav *.wma *.cda *.ogg *.aac *.flac)");
    EXPECT_EQ(asked.at(2).start, Path("pics"));
    EXPECT_EQ(asked.at(3).start, Path("sounds"));
    EXPECT_EQ(QDir::currentPath(), workingFolder);

    // A remembered folder that went away: the folder last chosen in any dialog (the sounds')
    // is offered, then, once that went too, the user's documents; the working folder stays.
    ASSERT_TRUE(QDir(Path("pics")).removeRecursively());
    // `answer` is still empty, so this click and the next record a start folder but choose nothing
    // that could change the remembered ones.
    QTest::mouseClick(next->pBrowsePicBtn, Qt::LeftButton);
    EXPECT_EQ(asked.last().start, Path("sounds"));
    ASSERT_TRUE(QDir(Path("sounds")).removeRecursively());
    QTest::mouseClick(next->pBrowseSoundBtn, Qt::LeftButton);
    EXPECT_EQ(asked.last().start, Documents());
    EXPECT_EQ(QDir::currentPath(), workingFolder);
}

// Every text whole and no row squeezed in the fixed height (the rows scroll), with a path in
// both rows, at the desktop's font and at one a quarter larger, in English, German and Chinese.
TEST_F(SceneMediaDlgTest, ShowsWholeAtBothFonts)
{
    scene->soundFile = QStringLiteral("Sounds/Gong.wav");
    scene->butPicFile = QStringLiteral("Pictures/Stage.png");
    QStringList faults;
    for (qreal scale : {1.0, 1.25}) {
        const CScaledAppFont font(scale);
        for (int language : {0, 2, 11}) {
            COBTranslate::SetLanguage(language);
            auto dlg = Open(scene.get());
            // Lets the pending layout and paint events run, so that the picture and the
            // measurements are taken from the finished dialog.
            QCoreApplication::processEvents();
            const QString where = QStringLiteral("dravik-scene-media-%1-%2").arg(language).arg(scale);
            SaveLook(dlg->grab(), where);
            // The height has to stay at 300 in each font and language, while the width may grow
            // beyond 420 to hold longer texts.
            EXPECT_EQ(dlg->height(), 300) << where.toStdString();
            EXPECT_GE(dlg->width(), 420) << where.toStdString();
            for (const QString& fault : CutInFixedSize(dlg.get()))
                faults << where + QStringLiteral(": ") + fault;
        }
    }
    // The language is set for the whole program, so it goes back to 0 for the tests that follow.
    // The faults of all six combinations are reported together.
    COBTranslate::SetLanguage(0);
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}
