/*
 * These tests drive the media and video panes, the recording options dialog and the effects window
 * around a media pane, without a user. Hooks take the place of the file dialog and the message
 * boxes: they record what was asked and answer from the fixture's fields, so an answer has to be
 * set before the call that asks. A chosen path goes through the pane into its effect, and the
 * tests then read the effect, the viewers, the generator or the settings. The start folders are
 * static and shared between panes of one class, which is why the fixture sets them anew for each
 * test.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include "editors/EffectsWnd.h"
#include "effecteditors/EffectWndFactory.h"
#include "effects/MatrixEffectManager.h"
#include "effecteditors/MediaEffectWnd.h"
#include "effecteditors/VideoEffectWnd.h"
#include "widgets/VideoOptDlg.h"
#include "effects/Effect.h"
#include "frame/OBOem.h"
#include "patch/OBFileDialogs.h"
#include "playback/EffectScene.h"
#include "support/windows/EffectEditorKit.h"
#include "widgets/EffectSlider.h"
#include "widgets/GifViewer.h"
#include "widgets/OBBoxHook.h"
#include "widgets/PictureViewer.h"

namespace {

// The destructor clears both hooks before any member goes, because their lambdas hold this
// fixture's address. The pane is declared after the kit and the folder, so it is destroyed before
// them.
struct MediaEffectWndTest : ::testing::Test {
    MediaEffectWndTest()
    {
        grid = k.AddGrid(4, 3);
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::red);
        picture.save(Path("c.jpg"));
        // QImage takes the format from the last suffix, so this is stored as a PNG. The path
        // b.webp chosen later has no file behind it, and the picture viewer is still expected from
        // the suffix alone.
        picture.save(Path("b.webp.png"));
        // The upper-case suffix checks that the kind of file is found without regard to case, as
        // does clip.MP4 below.
        QFile::copy(":/Dravik/Images/Common/PlugUSB.gif", Path("a.GIF"));
        // Title and start folder are joined by a bar so that one string comparison checks both. An
        // empty answer stands for a cancelled dialog.
        SetOBFileDialogHook([this](eOBFileDialogKind, QWidget*, const QString& title, const QString& start,
                                   const QString& filter) {
            starts << title + "|" + start;
            filters << filter;
            return answer;
        });
        // With no dialogAnswer set the box is just closed, so an unexpected message cannot block
        // the run but still shows up in boxes.
        SetOBBoxHook([this](QDialog* box, const COBBoxInfo& info) {
            boxes << info.title + "|" + info.text;
            if (dialogAnswer)
                dialogAnswer(box);
            else
                box->close();
        });
        CMediaEffectWnd::openFolder = "Media";
        CVideoEffectWnd::openFolder = "Media";
    }
    ~MediaEffectWndTest() override
    {
        SetOBFileDialogHook(nullptr);
        SetOBBoxHook(nullptr);
    }
    QString Path(const QString& name) const { return dir.path() + "/" + name; }
    // The pane is shown here, and the first show clears the effect's modified flag, so edits made
    // after Open are the ones that count.
    CMediaEffectWnd& Open(CMatrixMediaEffect* given = nullptr)
    {
        wnd.reset(new CMediaEffectWnd(given, k.generator(), nullptr));
        wnd->UpdateSelection(grid);
        wnd->resize(700, 300);
        wnd->show();
        return *wnd;
    }
    // The answer is set first because the file hook returns it while Open of the pane is still
    // running. An empty name must stay empty, since Path would turn it into the folder and the
    // cancel would be lost.
    void Choose(const QString& name)
    {
        answer = name.isEmpty() ? QString() : Path(name);
        wnd->Open();
    }

    QTemporaryDir dir;
    CEffectEditorKit k;
    CMatrix* grid;
    std::unique_ptr<CMediaEffectWnd> wnd;
    QString answer;
    QStringList starts, filters, boxes;
    std::function<void(QDialog*)> dialogAnswer;
};

} // namespace

TEST_F(MediaEffectWndTest, TheFileSuffixPicksTheViewer)
{
    Open();
    QSignalSpy actions(wnd.get(), &CEffectWnd::updateActions);
    struct {
        const char* file;
        // 2 is a video, 1 an animated GIF and 0 a still picture; for a video neither viewer is
        // made.
        int kind;
        bool gif, picture;
    } cases[] = {
        {"clip.MP4", 2, false, false},
        {"a.GIF", 1, true, false},
        {"b.webp", 0, false, true},
        {"c.jpg", 0, false, true},
    };
    for (const auto& c : cases) {
        // Cleared for each file, so that the count of 1 below belongs to this choice alone.
        actions.clear();
        Choose(c.file);
        EXPECT_EQ(wnd->effect->mediaType, c.kind) << c.file;
        EXPECT_EQ(!wnd->gifViewer.isNull(), c.gif) << c.file;
        EXPECT_EQ(!wnd->pictureViewer.isNull(), c.picture) << c.file;
        EXPECT_EQ(wnd->effect->file, Path(c.file));
        if (c.kind == 2) {
            EXPECT_TRUE(actions.isEmpty());
        } else {
            ASSERT_EQ(actions.count(), 1) << c.file;
            EXPECT_FALSE(actions[0].at(0).toBool());
            EXPECT_FALSE(actions[0].at(1).toBool());
        }
    }
    EXPECT_TRUE(filters.first().startsWith("Media files (*.avi *.m4v"));
    EXPECT_TRUE(filters.first().endsWith("*.tif *.tiff)"));
    EXPECT_TRUE(boxes.isEmpty());

    // While an effect scene is edited a video is refused.
    CEffectScene fx("Effect");
    // The refusal also empties the path, which still held c.jpg from the last case.
    k.show().editScene = &fx;
    Choose("clip.avi");
    EXPECT_EQ(boxes, QStringList{"Warning|Only available for scenes buttons (for performance reason)"});
    EXPECT_TRUE(wnd->effect->file.isEmpty());
    // fx is local and dies before the kit, so the show must not keep pointing at it.
    k.show().editScene = nullptr;
}

TEST_F(MediaEffectWndTest, OpenRemembersAFolderSharedByTheMediaPanesOnly)
{
    // Kept for the comparison at the end: the start folder is handed to the dialog and the
    // process's own current folder must not change.
    const QString cwd = QDir::currentPath();
    // The panes' own folder, a "Media" folder that exists.
    const QString media = Path("Media");
    ASSERT_TRUE(QDir().mkpath(media));
    CMediaEffectWnd::openFolder = media;
    CVideoEffectWnd::openFolder = media;
    Open();
    Choose("c.jpg");
    // An area set by hand shows the difference between the two next choices: a cancelled one keeps
    // it, while a new file clears it along with both rectangles.
    wnd->effect->area = true;
    wnd->effect->areaRect = QRect(1, 2, 3, 4);
    const QString file = wnd->effect->file;
    Choose("");
    EXPECT_EQ(wnd->effect->file, file) << "a cancelled dialog changes nothing";
    EXPECT_TRUE(wnd->effect->area);
    Choose("a.GIF");
    EXPECT_FALSE(wnd->effect->area);
    EXPECT_TRUE(wnd->effect->areaRect.isNull());
    EXPECT_TRUE(wnd->effect->displayRect.isNull());
    // The first dialog starts in the preset folder. Choosing c.jpg moves the folder to that of the
    // file, so the second, cancelled one starts there.
    ASSERT_EQ(starts.size(), 3);
    EXPECT_EQ(starts.at(0), "Open media|" + media);
    EXPECT_EQ(starts.at(1), "Open media|" + dir.path());

    // Another media pane starts there; a video pane keeps its own folder.
    CMediaEffectWnd other(nullptr, k.generator(), nullptr);
    // Both dialogs below are cancelled, so they show where a pane starts without moving either
    // folder.
    answer.clear();
    other.Open();
    EXPECT_EQ(starts.last(), "Open media|" + dir.path());
    CVideoEffectWnd video(nullptr, k.generator(), nullptr);
    video.Open();
    EXPECT_EQ(starts.last(), "Open video|" + media);
    EXPECT_TRUE(filters.last().startsWith("Video files (*.avi"));
    EXPECT_EQ(QDir::currentPath(), cwd);
}

TEST_F(MediaEffectWndTest, SelectTogglesTheAreaAndRecomputesFromTheStart)
{
    Open();
    Choose("c.jpg");
    ASSERT_TRUE(wnd->pictureViewer);
    // The preview is moved off step 0 first, as otherwise the return to the start after Select
    // could not be seen.
    wnd->manager->SetCurStep(1, 10);
    k.SpoilRaw();
    wnd->Select();
    EXPECT_TRUE(wnd->effect->area);
    const QRect view = wnd->pictureViewer->rect();
    EXPECT_EQ(wnd->effect->displayRect, view);
    EXPECT_EQ(wnd->effect->areaRect, wnd->pictureViewer->m_rectArea);
    // One pixel is allowed for whole-number division: a view 301 wide gives 150, and its centre
    // can fall on either side.
    EXPECT_NEAR(wnd->effect->areaRect.width(), view.width() / 2, 1) << "the central half";
    EXPECT_NEAR(wnd->effect->areaRect.center().x(), view.center().x(), 1);
    EXPECT_TRUE(k.Recomputed());
    EXPECT_EQ(wnd->manager->GetCurStep(), 0);

    // The viewer's own change of the area.
    wnd->pictureViewer->m_rectArea = QRect(5, 5, 40, 30);
    k.SpoilRaw();
    // This plays a drag in the viewer: the signal carries no rectangle, so the pane has to read
    // the viewer's current one.
    emit wnd->pictureViewer->areaChanged();
    EXPECT_EQ(wnd->effect->areaRect, QRect(5, 5, 40, 30));
    EXPECT_TRUE(k.Recomputed());
    wnd->Select();
    EXPECT_FALSE(wnd->effect->area);
}

TEST_F(MediaEffectWndTest, SpeedIntensityAndSaturationNeedNoRecomputation)
{
    Open();
    Choose("c.jpg");
    QSignalSpy lengths(wnd.get(), &CEffectWnd::effectLenChanged);
    k.SpoilRaw();
    wnd->speedSlider->SetValue(10, true);
    // Both speeds fit 400 / speed: 400 / 10 = 40 ms and 400 / 1 = 400 ms a frame. The length is
    // the unchanged frame count times this value.
    EXPECT_EQ(wnd->effect->fade, 40);
    EXPECT_EQ(wnd->manager->stepTime, 40);
    wnd->speedSlider->SetValue(1, true);
    EXPECT_EQ(wnd->effect->fade, 400);
    EXPECT_EQ(wnd->effect->length, k.generator()->stepCount * 400);
    ASSERT_EQ(lengths.count(), 2);
    EXPECT_EQ(lengths.last().at(0).toInt(), wnd->effect->length);
    wnd->intensitySlider->SetValue(50, true);
    wnd->saturationSlider->SetValue(20, true);
    EXPECT_EQ(wnd->effect->intensity, 50);
    EXPECT_EQ(wnd->effect->saturation, 20);
    EXPECT_FALSE(k.Recomputed());
    EXPECT_TRUE(wnd->effect->modified);
}

// A later show must not drop the edits' mark, or Cancel would not ask.
TEST_F(MediaEffectWndTest, OnlyTheFirstShowClearsTheModifiedFlag)
{
    CMatrixMediaEffect stored(120);
    // Set before the pane opens, so that the false below can only come from the first show.
    stored.modified = true;
    Open(&stored);
    EXPECT_FALSE(wnd->effect->modified);
    wnd->intensitySlider->SetValue(30, true);
    wnd->hide();
    wnd->show();
    EXPECT_TRUE(wnd->effect->modified);

    CVideoEffectWnd video(nullptr, k.generator(), nullptr);
    video.effect->modified = true;
    video.show();
    EXPECT_FALSE(video.effect->modified);
    video.intensitySlider->SetValue(30, true);
    video.hide();
    video.show();
    EXPECT_TRUE(video.effect->modified);
}

TEST_F(MediaEffectWndTest, TheOptionsDialogEditsTheRecordingSettings)
{
    // The first pair is what the settings hold, the second what the dialog shows. A spin box is
    // enabled just when its own check box is ticked.
    struct {
        bool length, steps;
        bool lengthShown, stepsShown;
    } cases[] = {
        {true, false, true, false},
        {false, true, false, true},
        {true, true, false, true},  // both stored: steps win
        {false, false, false, false},
    };
    for (const auto& c : cases) {
        k.ini.m_bVideoStopLength = c.length;
        k.ini.m_bVideoStopSteps = c.steps;
        CVideoOptDlg dlg(nullptr);
        EXPECT_EQ(dlg.lengthCheck->isChecked(), c.lengthShown);
        EXPECT_EQ(dlg.lengthSpin->isEnabled(), c.lengthShown);
        EXPECT_EQ(dlg.stepsCheck->isChecked(), c.stepsShown);
        EXPECT_EQ(dlg.stepsSpin->isEnabled(), c.stepsShown);
    }
    k.ini.m_bVideoStopLength = true;
    k.ini.m_bVideoStopSteps = false;
    // 300 is not a period the combo shows, so the dialog falls back to 40 ms. Cancel must leave
    // the stored 300 alone and not write the fallback.
    k.ini.m_iVideoPeriod = 300;
    k.ini.m_bVideoSplit = false;
    {
        CVideoOptDlg dlg(nullptr);
        EXPECT_EQ(dlg.windowTitle(), QString("Options"));
        EXPECT_EQ(dlg.periodCombo->currentText(), QString("40 ms"));
        // Ticking one limit unticks the other, so at most one holds; unticking it does not bring
        // the other back.
        dlg.stepsCheck->setChecked(true);
        EXPECT_FALSE(dlg.lengthCheck->isChecked());
        EXPECT_FALSE(dlg.lengthSpin->isEnabled());
        EXPECT_TRUE(dlg.stepsSpin->isEnabled());
        dlg.stepsCheck->setChecked(false);
        EXPECT_FALSE(dlg.stepsSpin->isEnabled());
        EXPECT_FALSE(dlg.lengthSpin->isEnabled()) << "unticking disables only its own box";
        dlg.OnCancel();
    }
    EXPECT_EQ(k.ini.m_iVideoPeriod, 300);
    EXPECT_TRUE(k.ini.m_bVideoStopLength);

    // Through the pane, answered with OK.
    Open();
    // Runs inside Options through the box hook, while the dialog is open. The first push button is
    // the OK button, and a press without a release is enough for it.
    dialogAnswer = [](QDialog* box) {
        auto* dlg = qobject_cast<CVideoOptDlg*>(box);
        ASSERT_NE(dlg, nullptr);
        dlg->periodCombo->setCurrentIndex(3);
        dlg->stepsSpin->setValue(250);
        // The length limit was stored as true, so this tick must also clear it, as the checks
        // after Options show.
        dlg->stepsCheck->setChecked(true);
        QTest::mousePress(dlg->findChildren<QPushButton*>().first(), Qt::LeftButton);
    };
    wnd->Options();
    EXPECT_EQ(k.ini.m_iVideoPeriod, 500);
    EXPECT_TRUE(k.ini.m_bVideoStopSteps);
    EXPECT_FALSE(k.ini.m_bVideoStopLength);
    EXPECT_EQ(k.ini.m_iVideoSteps, 250);
    EXPECT_FALSE(k.ini.m_bVideoSplit) << "the split flag is kept";
    // An index outside the list gives 40, the same fallback that the combo showed for the stored
    // 300.
    EXPECT_EQ(CVideoOptDlg::GetRecordingFrequency(9), 40);
}

TEST_F(MediaEffectWndTest, TheVideoPaneOnlyKeepsTheRecord)
{
    std::unique_ptr<CEffectWnd> made(CreateEffectWnd(EFFECT_MATRIX_VIDEO, nullptr, k.generator(), nullptr));
    auto* video = dynamic_cast<CVideoEffectWnd*>(made.get());
    ASSERT_NE(video, nullptr);
    // The cast goes sideways from the base class to the interface, which works only if the pane
    // really derives from both.
    EXPECT_NE(dynamic_cast<IVideoEffectWnd*>(made.get()), nullptr);
    video->UpdateSelection(grid);
    video->show();
    EXPECT_TRUE(video->effect->loop);
    video->Loop();
    EXPECT_FALSE(video->effect->loop);
    answer = Path("clip.mkv");
    video->Open();
    EXPECT_EQ(video->effect->file, Path("clip.mkv"));
    // The first show cleared the flag, and neither the loop toggle nor the choice of a file sets
    // it again.
    EXPECT_FALSE(video->effect->modified);
    k.SpoilRaw();
    video->intensitySlider->SetValue(40, true);
    EXPECT_EQ(video->effect->intensity, 40);
    EXPECT_FALSE(k.Recomputed());
    // The levels are zeroed first, so any value found in the 512 channels below would have been
    // written by the timer call.
    k.show().editLevels.Fill(0);
    EXPECT_EQ(video->OnTimer(500), -1);
    for (int a = 0; a < 512; a++)
        ASSERT_EQ(k.show().editLevels[0][a], 0);
    std::unique_ptr<CEffectWnd> media(CreateEffectWnd(EFFECT_MATRIX_MEDIA, nullptr, k.generator(), nullptr));
    EXPECT_NE(dynamic_cast<IMediaEffectWnd*>(media.get()), nullptr);
}

// Every skin draws every picture the panes show; OB_PICTURES_DIR keeps the grabs.
TEST_F(MediaEffectWndTest, Look)
{
    Open();
    Choose("c.jpg");
    wnd->Select();
    QCoreApplication::processEvents();  // the new viewer shows
    EXPECT_EQ(CEffectEditorKit::Look(wnd.get(), "media pane picture").join('\n').toStdString(), "");
    Choose("a.GIF");
    wnd->OnTimer(25);
    QCoreApplication::processEvents();
    EXPECT_EQ(CEffectEditorKit::Look(wnd.get(), "media pane gif").join('\n').toStdString(), "");
    CVideoEffectWnd video(nullptr, k.generator(), nullptr);
    video.resize(500, 300);
    video.show();
    EXPECT_EQ(CEffectEditorKit::Look(&video, "video pane").join('\n').toStdString(), "");
    CVideoOptDlg dlg(nullptr);
    dlg.show();
    EXPECT_EQ(CEffectEditorKit::Look(&dlg, "recording options").join('\n').toStdString(), "");
}

// The effects window asks before Cancel drops edits, also when they were made before the
// main window was minimised and restored.
TEST_F(MediaEffectWndTest, CancelAsksAboutEditsMadeBeforeTheWindowWasHidden)
{
    // Page 1 is used below, so a show with fewer than two pages gets one more.
    if (k.show().pages.size() < 2)
        k.show().AddPage(QStringLiteral("P1"));
    CScene* scene = k.show().pages.at(1)->AddScene(QStringLiteral("Plain"), false);
    CSceneKit::AddStep(*scene, {});
    // The new step is made the current one before the host is given the scene.
    scene->curStep = scene->steps.first();
    CEffectsWnd host(k.generator(), nullptr);
    // The host makes the pane itself, hence the cast on its effectWnd instead of the fixture's own
    // Open.
    host.SetEffect(scene, EFFECT_MATRIX_MEDIA, false);
    auto* pane = dynamic_cast<CMediaEffectWnd*>(host.effectWnd);
    ASSERT_NE(pane, nullptr);
    host.resize(900, 400);
    host.show();
    // The edit comes between two shows: if the second show cleared the flag too, Cancel would
    // close without asking.
    pane->intensitySlider->SetValue(30, true);
    host.hide();
    host.show();
    // Emptied here, so the comparison below sees only what Cancel asks.
    boxes.clear();
    QTest::mouseClick(host.cancelBtn, Qt::LeftButton);
    EXPECT_EQ(boxes, QStringList{_OEM_APP_NAME_ + "|Do you want to save your changes?"});
    // The generator belongs to the kit and outlives host, so it lets go of the effect while the
    // pane still exists.
    k.generator()->Release(true);
}
