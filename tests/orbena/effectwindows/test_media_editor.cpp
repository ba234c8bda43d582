// Orbena's editor of the user's media on a 6 x 4 matrix of a real show: small pictures and
// animations written by the test, the open dialog answered through the dialog hook, the
// tool bar clicked as a user would, and the recording options dialog under Orbena's kind.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include "effectwindows/EffectEditorArgs.h"
#include "effectwindows/MediaEffectWnd.h"
#include "patch/OBFileDialogs.h"
#include "support/GifKit.h"
#include "support/windows/FileDialogKit.h"
#include "support/windows/CutTextKit.h"
#include "support/windows/GlyphKit.h"
#include "support/windows/LookKit.h"
#include "support/windows/PictureEditorKit.h"
#include "support/windows/PlaceholderScan.h"
#include "widgets/GifViewer.h"
#include "widgets/OBBoxHook.h"
#include "widgets/PictureViewer.h"
#include "widgets/SliderCtrl.h"
#include "widgets/VideoOptDlg.h"
#include "support/windows/WholeLookKit.h"

namespace orbena {

namespace {

class OrbenaMediaEditorTest : public ::testing::Test
{
protected:
    // "pic.png" is red with a green centre half; the other pictures are copies of it under
    // other names, "anim.GIF" plays a red then a black frame, "clip.MP4" is no real video.
    OrbenaMediaEditorTest()
    {
        QImage picture(60, 40, QImage::Format_RGB32);
        picture.fill(Qt::red);
        for (int y = 10; y < 30; ++y)
            for (int x = 15; x < 45; ++x)
                picture.setPixelColor(x, y, Qt::green);
        picture.save(Path("pic.png"), "PNG");
        for (const char* name : {"pic.tiff", "noext"})
            QFile::copy(Path("pic.png"), Path(name));
        EXPECT_TRUE(k.Write("anim.GIF", ColourFramesGif(6, 4, {0, 1})));
        EXPECT_TRUE(k.Write("clip.MP4", "not a video"));
        CMediaEffectWnd::openFolder = QStringLiteral("Media");
        SetOBFileDialogHook([this](eOBFileDialogKind, QWidget*, const QString& title, const QString& start,
                                   const QString& filter) {
            asked.append({title, start, filter});
            return answer;
        });
    }
    ~OrbenaMediaEditorTest() override
    {
        SetOBFileDialogHook(nullptr);
        SetOBBoxHook(nullptr);
    }

    QString Path(const QString& name) const { return k.Path(name); }
    CMediaEffectWnd& Open()
    {
        CEffectEditorArgs args;
        args.generator = &kit.generator;
        args.matrix = grid;
        args.kind = EFFECT_MATRIX_MEDIA;
        editor.reset(static_cast<CMediaEffectWnd*>(CMediaEffectWnd::Create(args)));
        editor->resize(900, 420);
        return *editor;
    }
    // The Open button clicked with the dialog answering `file` ("" for Cancel).
    void OpenFile(const QString& file)
    {
        answer = file;
        QTest::mouseClick(editor->toolBar->widgetForAction(editor->openAct), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    void ClickSelect() { QTest::mouseClick(editor->toolBar->widgetForAction(editor->selectAct), Qt::LeftButton); }

    struct SAsked {
        QString title, start, filter;
    };
    CPictureEditorKit k;
    CEffectFrameKit& kit = k.frame;
    CMatrix* grid = k.grid;
    std::unique_ptr<CMediaEffectWnd> editor;
    QString answer;
    QList<SAsked> asked;
    QTemporaryDir documents;
    CScopedDocuments scopedDocuments{documents.path()};
};

} // namespace

// Shown with no file, the editor holds an empty picture view and computes nothing; each
// file then gets its kind by its suffix in any case and its view, the last one freed; a
// video gets no view and no computation.
TEST_F(OrbenaMediaEditorTest, TheFileChoosesKindAndView)
{
    CMediaEffectWnd& w = Open();
    ASSERT_TRUE(w.media);
    EXPECT_EQ(kit.generator.effect, w.media);
    EXPECT_EQ(w.media->rows, 4);
    EXPECT_EQ(w.media->cols, 6);
    EXPECT_EQ(w.media->fade, 120);
    EXPECT_EQ(w.pictureView, nullptr) << "the view is built when shown";
    EXPECT_FALSE(kit.t.show.effectPlaying);
    w.show();
    EXPECT_TRUE(kit.t.show.effectPlaying);
    ASSERT_TRUE(w.pictureView);
    EXPECT_TRUE(w.pictureView->m_strFileName.isEmpty());
    EXPECT_EQ(w.media->mediaType, 0);
    EXPECT_EQ(kit.generator.stepCount, 0);
    EXPECT_FALSE(w.preview->playing);

    const struct {
        const char* file;
        int kind;
        bool gifView, pictureView;
        int steps;   // computed; a video leaves the last ones
    } cases[] = {
        {"anim.GIF", 1, true, false, 2},
        {"clip.MP4", 2, false, false, 2},
        {"pic.tiff", 0, false, true, 1},
        {"anim.GIF", 1, true, false, 2},
        {"noext", 0, false, true, 1},
    };
    for (const auto& c : cases) {
        QPointer<QWidget> last = w.gifView ? static_cast<QWidget*>(w.gifView) : w.pictureView;
        OpenFile(Path(c.file));
        EXPECT_EQ(w.media->file, Path(c.file));
        EXPECT_EQ(w.media->mediaType, c.kind) << c.file;
        EXPECT_EQ(w.gifView != nullptr, c.gifView) << c.file;
        EXPECT_EQ(w.pictureView != nullptr, c.pictureView) << c.file;
        EXPECT_TRUE(last.isNull()) << c.file << ": the last view is freed";
        EXPECT_EQ(kit.generator.stepCount, c.steps) << c.file;
    }
    // The picture plays on the cells: its red border, its green centre.
    w.OnTimer(25);
    EXPECT_EQ(kit.Written(grid->fixtures.at(0)), COBColor(255, 0, 0, 0));
    EXPECT_EQ(kit.Written(grid->fixtures.at(6 + 2)), COBColor(0, 255, 0, 0));
}

// The dialog asks as "Open media" for the pictures, then the videos; it starts in "Media"
// when that folder exists, else in the user's documents, then in the last file's folder, and
// never moves the working folder. Cancel changes nothing; a second file keeps the area.
TEST_F(OrbenaMediaEditorTest, OpenStartsInTheMediaFolderAndKeepsTheArea)
{
    CMediaEffectWnd& w = Open();
    w.show();
    OpenFile(QString());
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.at(0).title, "Open media");
    EXPECT_EQ(asked.at(0).filter.toStdString(),
              "Media files (*.jpg *.jpeg *.bmp *.png *.gif *.tif *.tiff *.avi *.m4v *.mov *.mp4 *.mpg *.vob *.wmv "
              "*.dvx *.divx *.mkv *.mpeg *.xvid *.flv *.swf)");
    EXPECT_EQ(asked.at(0).start, documents.path());
    EXPECT_TRUE(w.media->file.isEmpty());
    ASSERT_TRUE(w.pictureView) << "Cancel keeps the view";

    QDir(k.dir.path()).mkdir("Media");
    QDir(k.dir.path()).mkdir("sub");
    QFile::copy(Path("pic.png"), Path("sub/second.png"));
    OpenFile(Path("pic.png"));
    EXPECT_EQ(asked.at(1).start, k.dir.path() + "/Media");
    QCoreApplication::processEvents();
    ClickSelect();
    ASSERT_TRUE(w.media->area);
    const QRect area = w.media->areaRect;
    const QRect view = w.media->displayRect;

    OpenFile(Path("sub/second.png"));
    EXPECT_EQ(asked.at(2).start, k.dir.path());
    EXPECT_EQ(w.media->file, Path("sub/second.png"));
    EXPECT_TRUE(w.media->area);
    EXPECT_EQ(w.media->areaRect, area);
    EXPECT_EQ(w.media->displayRect, view);
    EXPECT_TRUE(w.selectAct->isChecked());
    EXPECT_TRUE(w.pictureView->m_bSelectArea);
    OpenFile(QString());
    EXPECT_EQ(asked.at(3).start, k.dir.path() + "/sub");
    EXPECT_EQ(QDir::currentPath(), k.dir.path());
}

// Select on a picture without an area draws the centred half of the view; the record takes
// it and the effect is computed again from the first step; a change of the area drawn is
// taken the same way. Select again plays the whole picture.
TEST_F(OrbenaMediaEditorTest, SelectDrawsACentredHalfAndRecomputes)
{
    CMediaEffectWnd& w = Open();
    w.show();
    OpenFile(Path("pic.png"));
    QCoreApplication::processEvents();
    CColorEffectFixture* cell = kit.generator.colorFixtures.at(0);
    cell->rawRed[0] = 7;   // a recompute overwrites it

    ClickSelect();
    const QRect view = w.pictureView->rect();
    const QRect half(view.width() / 4, view.height() / 4, view.width() / 2, view.height() / 2);
    EXPECT_TRUE(w.pictureView->m_bSelectArea);
    EXPECT_EQ(w.pictureView->m_rectArea, half);
    EXPECT_TRUE(w.media->area);
    EXPECT_EQ(w.media->areaRect, half);
    EXPECT_EQ(w.media->displayRect, view);
    EXPECT_NE(At(cell->rawRed, 0), 7);
    EXPECT_EQ(w.preview->curStep, 0);

    w.pictureView->m_rectArea = half.translated(4, 2);
    cell->rawRed[0] = 7;
    emit w.pictureView->areaChanged();
    EXPECT_EQ(w.media->areaRect, half.translated(4, 2));
    EXPECT_NE(At(cell->rawRed, 0), 7);

    ClickSelect();
    EXPECT_FALSE(w.media->area);
    w.OnTimer(25);
    EXPECT_EQ(kit.Written(grid->fixtures.at(0)), COBColor(255, 0, 0, 0)) << "the whole picture again";
}

// Only Open and Select are on the tool bar, at 24 pixels; speed, intensity and saturation
// change the play as in the other editors, without a recompute.
TEST_F(OrbenaMediaEditorTest, TheToolBarAndTheSliders)
{
    CMediaEffectWnd& w = Open();
    w.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(w.toolBar->width(), 398);
    EXPECT_EQ(w.toolBar->iconSize(), QSize(24, 24));
    EXPECT_EQ(w.toolBar->actions(), QList<QAction*>({w.openAct, w.optionsAct, w.selectAct, w.playAct,
                                                        w.recordAct, w.stopAct}));
    QStringList shown;
    for (QAction* action : w.toolBar->actions())
        if (w.toolBar->widgetForAction(action)->isVisible())
            shown << action->text();
    EXPECT_EQ(shown, QStringList({"Open", "Select"}));
    EXPECT_TRUE(w.selectAct->isCheckable());

    OpenFile(Path("anim.GIF"));
    w.OnTimer(25);
    w.OnTimer(120);
    ASSERT_EQ(w.preview->curStep, 1);
    CColorEffectFixture* cell = kit.generator.colorFixtures.at(0);
    cell->rawRed[1] = static_cast<char>(200);
    w.speedSlider->m_pSpin->setValue(10);
    EXPECT_EQ(w.media->fade, 40);
    EXPECT_EQ(w.preview->stepTime, 40);
    w.intensitySlider->m_pSpin->setValue(50);
    EXPECT_EQ(At(cell->outRed, 1), 100) << "rescaled";
    w.saturationSlider->m_pSpin->setValue(30);
    EXPECT_EQ(w.media->saturation, 30);
    EXPECT_EQ(At(cell->rawRed, 1), 200) << "not recomputed";
    EXPECT_EQ(w.preview->curStep, 1);
}

// The recording options under Orbena's kind, opened by the editor: the period's entry from
// the stored value, the two exclusive limits, OK storing and Cancel not.
TEST_F(OrbenaMediaEditorTest, TheRecordingOptions)
{
    CMediaEffectWnd& w = Open();
    const struct {
        int stored;
        const char* shown;
        bool ok;
        int after;
    } cases[] = {{1000, "1 s", true, 1000}, {250, "40 ms", true, 40}, {500, "500 ms", false, 500}};
    for (const auto& c : cases) {
        kit.ini.m_iVideoPeriod = c.stored;
        kit.ini.m_bVideoStopLength = true;
        kit.ini.m_bVideoStopSteps = true;
        kit.ini.m_bVideoSplit = true;
        kit.ini.m_iVideoSteps = 100;
        int shownOnce = 0;
        SetOBBoxHook([&](QDialog* box, const COBBoxInfo& info) {
            ++shownOnce;
            auto* dlg = qobject_cast<CVideoOptDlg*>(box);
            ASSERT_TRUE(dlg);
            EXPECT_EQ(info.kind, OB_BOX_DIALOG);
            EXPECT_EQ(dlg->height(), 180);
            EXPECT_EQ(dlg->width(), std::max(380, dlg->sizeHint().width())) << "wider only for its texts";
            EXPECT_EQ(dlg->periodCombo->currentText(), c.shown);
            EXPECT_TRUE(dlg->stepsCheck->isChecked()) << "both stored on: only the steps limit";
            EXPECT_FALSE(dlg->lengthCheck->isChecked());
            EXPECT_FALSE(dlg->lengthSpin->isEnabled());
            QTest::mouseClick(dlg->lengthCheck, Qt::LeftButton);
            EXPECT_TRUE(dlg->lengthSpin->isEnabled());
            EXPECT_FALSE(dlg->stepsCheck->isChecked());
            EXPECT_FALSE(dlg->stepsSpin->isEnabled());
            dlg->splitCheck->setChecked(false);
            dlg->stepsSpin->setValue(300);
            const QList<QPushButton*> buttons = dlg->findChildren<QPushButton*>();
            ASSERT_EQ(buttons.size(), 2);
            QTest::mousePress(buttons.at(c.ok ? 0 : 1), Qt::LeftButton);
        });
        w.Options();
        EXPECT_EQ(shownOnce, 1);
        EXPECT_EQ(kit.ini.m_iVideoPeriod, c.after) << c.stored;
        EXPECT_TRUE(kit.ini.m_bVideoStopLength);
        EXPECT_NE(kit.ini.m_bVideoStopSteps, c.ok);
        EXPECT_NE(kit.ini.m_bVideoSplit, c.ok);
        EXPECT_EQ(kit.ini.m_iVideoSteps, c.ok ? 300 : 100);
    }
}

// Every language shows the editor's and the options dialog's words whole and drawable; no
// placeholder picture among the actions' icons and the dialog's buttons in either skin.
TEST_F(OrbenaMediaEditorTest, WholeInEveryLanguageAndSkin)
{
    CMediaEffectWnd& w = Open();
    w.show();
    OpenFile(Path("pic.png"));
    for (int language = 0; language < COBTranslate::NB_LANGUAGES; ++language) {
        COBTranslate::SetLanguage(language);
        w.UpdateLanguage();
        CVideoOptDlg dlg(nullptr);
        dlg.show();
        QCoreApplication::processEvents();
        for (QWidget* shown : {static_cast<QWidget*>(&w), static_cast<QWidget*>(&dlg)}) {
            EXPECT_TRUE(CutTexts(shown).isEmpty()) << language << ": " << CutTexts(shown).join(", ").toStdString();
            EXPECT_TRUE(MissingGlyphs(shown).isEmpty())
                << language << ": " << MissingGlyphs(shown).join(", ").toStdString();
        }
    }
    COBTranslate::SetLanguage(0);
    editor.reset();   // the generator frees its record when the next editor binds one
    for (int skin : {1, 2}) {
        UseTestSkin(skin);
        CEffectEditorArgs args{&kit.generator, grid, nullptr, nullptr, EFFECT_MATRIX_MEDIA};
        std::unique_ptr<CEffectWnd> other(CMediaEffectWnd::Create(args));
        auto& media = static_cast<CMediaEffectWnd&>(*other);
        CVideoOptDlg dlg(nullptr);
        dlg.show();
        CPlaceholderScan scan;
        for (QAction* action : media.toolBar->actions())
            scan.Icon(action->icon(), action->text());
        scan.Widget(&dlg, QStringLiteral("orbena-video-options"));
        EXPECT_TRUE(scan.found.isEmpty()) << skin << ": " << scan.found.join("\n").toStdString();
        for (QAction* action : media.toolBar->actions())
            EXPECT_FALSE(action->icon().isNull()) << skin << " " << action->text().toStdString();
    }
    UseTestSkin(1);
}

TEST_F(OrbenaMediaEditorTest, Look)
{
    CMediaEffectWnd& w = Open();
    w.show();
    OpenFile(Path("pic.png"));
    QCoreApplication::processEvents();
    ClickSelect();
    w.OnTimer(25);
    w.UpdateLanguage();
    QCoreApplication::processEvents();
    // The picture is shown: its red frame and its green centre.
    const QImage look = ExpectWholeLook(&w, QStringLiteral("orbena-media-editor"));
    EXPECT_GT(PixelsNear(look, qRgb(255, 0, 0)), 400);
    EXPECT_GT(PixelsNear(look, qRgb(0, 255, 0)), 200);
}

} // namespace orbena
