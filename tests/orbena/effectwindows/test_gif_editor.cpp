// Orbena's editor of the library's animations on a 6 x 4 matrix of a real show: category
// folders written by the test in a working folder of its own, thumbnails clicked as a
// user would, ticks fed by the test and the cells read back from the scene layer.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QVector>

#include "effectwindows/EffectEditorArgs.h"
#include "effectwindows/GifEffectWnd.h"
#include "support/GifKit.h"
#include "support/windows/CutTextKit.h"
#include "support/windows/GlyphKit.h"
#include "support/windows/LookKit.h"
#include "support/windows/MarkedLanguageKit.h"
#include "support/windows/PictureEditorKit.h"
#include "widgets/CustomGroupBox.h"
#include "widgets/GifEffectsTab.h"
#include "widgets/GifEffectsWnd.h"
#include "widgets/GifViewerCtrl.h"
#include "widgets/SliderCtrl.h"

namespace orbena {

namespace {

class OrbenaGifEditorTest : public ::testing::Test
{
protected:
    // "Particles" holds two animations of red, black, red frames, "Spirals" one; the other
    // three folders do not exist.
    OrbenaGifEditorTest()
    {
        for (const char* name : {"Particles/a.gif", "Particles/b.gif", "Spirals/s.gif"})
            EXPECT_TRUE(k.Write(QStringLiteral("System/Effects/") + name, ColourFramesGif(6, 4, {0, 1, 0})));
    }

    CGifEffectWnd& Open()
    {
        CEffectEditorArgs args;
        args.generator = &kit.generator;
        args.matrix = grid;
        args.kind = EFFECT_MATRIX_GIF;
        editor.reset(static_cast<CGifEffectWnd*>(CGifEffectWnd::Create(args)));
        return *editor;
    }
    CGifEffectsWnd* Pane(int tab) const { return editor->pages.at(tab)->gifs; }
    void Pick(int tab, int thumbnail)
    {
        editor->tabs->setCurrentIndex(tab);
        QTest::mouseClick(Pane(tab)->viewers.at(thumbnail), Qt::LeftButton);
    }
    // Red of every cell in the scene layer.
    QVector<int> Reds() const
    {
        QVector<int> reds;
        for (const CFixture* cell : grid->fixtures)
            reds << kit.Red(cell);
        return reds;
    }

    CPictureEditorKit k;
    CEffectFrameKit& kit = k.frame;
    CMatrix* grid = k.grid;
    std::unique_ptr<CGifEffectWnd> editor;
};

} // namespace

// A new editor binds a new record for the matrix, computes nothing and plays nothing: the
// cells stay dark however long it ticks. The tabs follow the folders; missing ones are empty.
TEST_F(OrbenaGifEditorTest, NothingPlaysUntilAPick)
{
    CGifEffectWnd& w = Open();
    ASSERT_TRUE(w.gif);
    EXPECT_EQ(kit.generator.effect, w.gif);
    EXPECT_EQ(w.gif->rows, 4);
    EXPECT_EQ(w.gif->cols, 6);
    EXPECT_EQ(w.gif->fade, 120);
    EXPECT_TRUE(w.gif->file.isEmpty());
    EXPECT_TRUE(kit.t.show.effectPlaying);
    EXPECT_EQ(kit.generator.stepCount, 0);
    EXPECT_FALSE(w.preview->playing);
    for (int i = 0; i < 10; ++i)
        w.OnTimer(25);
    EXPECT_EQ(Reds(), QVector<int>(24, 0));

    EXPECT_EQ(w.tabs->width(), 398);
    const QStringList texts = {"Particles", "Spirals", "Anim", "Neon", "Other"};
    const int counts[] = {2, 1, 0, 0, 0};
    ASSERT_EQ(w.tabs->count(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(w.tabs->tabText(i), texts.at(i));
        EXPECT_EQ(Pane(i)->files.size(), counts[i]) << i;
    }
    EXPECT_EQ(w.speedSlider->m_pSpin->value(), 8);
    EXPECT_EQ(w.intensitySlider->m_pSpin->value(), 100);
    EXPECT_EQ(w.saturationSlider->m_pSpin->value(), 0);
}

// A pick stores the animation's absolute path, computes its frames and plays them on the
// cells; a pick in another tab clears the first tab's; the thumbnail already picked does
// nothing (no recompute, the play position kept).
TEST_F(OrbenaGifEditorTest, OnePickOverAllTabs)
{
    CGifEffectWnd& w = Open();
    w.show();
    Pick(0, 1);
    EXPECT_EQ(w.gif->file, k.dir.path() + "/System/Effects/Particles/b.gif");
    EXPECT_EQ(kit.generator.stepCount, 3);
    EXPECT_TRUE(w.preview->playing);
    w.OnTimer(25);
    EXPECT_EQ(Reds(), QVector<int>(24, 255 * (120 - 25) / 120)) << "fading from the red frame to the black";

    Pick(1, 0);
    EXPECT_EQ(Pane(0)->selected, nullptr);
    EXPECT_FALSE(Pane(0)->viewers.at(1)->selected);
    EXPECT_TRUE(Pane(1)->viewers.at(0)->selected);
    EXPECT_EQ(w.gif->file, k.dir.path() + "/System/Effects/Spirals/s.gif");

    w.OnTimer(120);
    const int step = w.preview->curStep;
    kit.generator.colorFixtures.at(0)->rawRed[0] = 7;   // a recompute would overwrite it
    QSignalSpy picks(Pane(1), &CGifEffectsWnd::selChanged);
    Pick(1, 0);
    EXPECT_EQ(picks.count(), 0);
    EXPECT_EQ(kit.generator.colorFixtures.at(0)->rawRed[0], 7);
    EXPECT_EQ(w.preview->curStep, step);
}

// Speed 8 to 10: each step lasts 40 ms in place of 120, nothing recomputed, the step kept.
// Intensity and saturation rescale the frames and play on from the current step.
TEST_F(OrbenaGifEditorTest, SlidersChangeThePlayWithoutRecompute)
{
    CGifEffectWnd& w = Open();
    w.show();
    Pick(0, 0);
    w.OnTimer(25);
    w.OnTimer(120);
    ASSERT_EQ(w.preview->curStep, 1);
    CColorEffectFixture* cell = kit.generator.colorFixtures.at(0);
    cell->rawRed[0] = static_cast<char>(200);   // a recompute would overwrite it

    w.speedSlider->m_pSpin->setValue(10);
    EXPECT_EQ(w.gif->fade, 40);
    EXPECT_EQ(w.preview->stepTime, 40);
    EXPECT_EQ(w.preview->curStep, 1);

    w.intensitySlider->m_pSpin->setValue(50);
    EXPECT_EQ(w.gif->intensity, 50);
    EXPECT_EQ(At(cell->outRed, 0), 100) << "rescaled";
    EXPECT_EQ(At(cell->rawRed, 0), 200) << "not recomputed";
    w.saturationSlider->m_pSpin->setValue(40);
    EXPECT_EQ(w.gif->saturation, 40);
    EXPECT_EQ(At(cell->rawRed, 0), 200);
    EXPECT_EQ(w.preview->curStep, 1);
    EXPECT_TRUE(w.preview->playing);
    w.OnTimer(40);
    EXPECT_EQ(w.preview->curStep, 2) << "the next step after 40 ms";
}

// The language change fetches every word again; the sliders then carry the full words.
TEST_F(OrbenaGifEditorTest, TheLanguageChangeGivesTheFullWords)
{
    CGifEffectWnd& w = Open();
    EXPECT_EQ(w.intensitySlider->m_pLabel->text(), "Int.");
    EXPECT_EQ(w.saturationSlider->m_pLabel->text(), "Sat.");
    w.UpdateLanguage();
    EXPECT_EQ(w.speedSlider->m_pLabel->text(), "Speed");
    EXPECT_EQ(w.intensitySlider->m_pLabel->text(), "Intensity");
    EXPECT_EQ(w.saturationSlider->m_pLabel->text(), "Saturation");

    CMarkedLanguage marked;
    ASSERT_TRUE(marked.ok);
    COBTranslate::SetLanguage(1);
    w.UpdateLanguage();
    EXPECT_EQ(w.tabs->tabText(4), "fr Other");
    EXPECT_EQ(w.slidersBox->m_pTitle->text(), "fr Speed / fr Intensity / fr Saturation");
    EXPECT_EQ(w.previewBox->m_pTitle->text(), "fr Preview");
    EXPECT_EQ(w.intensitySlider->m_pLabel->text(), "fr Intensity");
}

// Every language shows the editor's words whole and drawable.
TEST_F(OrbenaGifEditorTest, WholeInEveryLanguage)
{
    CGifEffectWnd& w = Open();
    w.resize(900, 420);
    w.show();
    for (int language = 0; language < COBTranslate::NB_LANGUAGES; ++language) {
        COBTranslate::SetLanguage(language);
        w.UpdateLanguage();
        QCoreApplication::processEvents();
        EXPECT_TRUE(CutTexts(&w).isEmpty()) << language << ": " << CutTexts(&w).join(", ").toStdString();
        EXPECT_TRUE(MissingGlyphs(&w).isEmpty()) << language << ": " << MissingGlyphs(&w).join(", ").toStdString();
    }
    COBTranslate::SetLanguage(0);
}

// The program's own animations (the sources' copy: the one beside the program is made only
// when the program links), one in each category, the "Particles" one picked.
TEST_F(OrbenaGifEditorTest, LookWithTheShippedAnimations)
{
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/../../resources");
    if (!QDir(program + QStringLiteral("/System/Effects")).exists())
        GTEST_SKIP() << "no resources beside the build";
    QDir::setCurrent(program);
    CGifEffectWnd& w = Open();
    for (int i = 0; i < w.pages.size(); ++i)
        EXPECT_EQ(Pane(i)->files.size(), 1) << i;
    w.resize(900, 420);
    w.show();
    Pick(0, 0);
    EXPECT_GT(kit.generator.stepCount, 1);
    w.OnTimer(25);
    w.UpdateLanguage();
    QCoreApplication::processEvents();
    SaveLook(w.grab().toImage(), QStringLiteral("orbena-gif-editor"));
}

} // namespace orbena
