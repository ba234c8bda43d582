// Orbena's trigger, shortcuts and scene properties dialogs in every language: every label,
// radio, box and header whole, with every glyph; the trigger and scene dialogs also on a
// desktop with texts a quarter larger, at their own fixed sizes, with no row squeezed.
// OB_PICTURES_DIR=folder keeps the grabs.

#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

#include "frame/OBTranslate.h"
#include "frame/OBTrigger.h"
#include "mainwindow/OrbenaShortCutsDlg.h"
#include "scenes/SceneKeyDlg.h"
#include "scenes/ScenesHost.h"
#include "scenes/TriggerDlg.h"
#include "support/windows/CutTextKit.h"
#include "support/windows/GlyphKit.h"
#include "support/windows/LookKit.h"
#include "support/windows/OrbenaLanguages.h"
#include "support/windows/OrbenaKit.h"
#include "triggers/TriggerMidiGroup.h"
#include "widgets/CustomButtonBox.h"

namespace {

// Opens the dialogs in each language and collects what is cut, squeezed or drawn without a glyph.
// The trigger and shortcuts dialogs come through the window's own calls and the box answer, the
// scene dialogs straight from their factory. Look examines one state of a dialog and adds its
// finds to cuts and glyphs, which the tests check only at the end, so one run names all the faults
// of a language.
class OrbenaTriggerDlgLanguages : public OrbenaWindowTest, public ::testing::WithParamInterface<SOrbenaLanguage>
{
protected:
    // A dialog of fixed size is also looked at for texts and rows squeezed in height.
    void Look(QWidget* widget, const QString& where, bool fixedSize = true)
    {
        // Lets pending layout and paint events finish first, so that the grab and the measurements
        // see the final state.
        QCoreApplication::processEvents();
        SaveLook(widget->grab(), QStringLiteral("orbena-%1-%2").arg(QLatin1String(GetParam().code), where));
        for (const QString& cut : CutTexts(widget))
            cuts << where + QStringLiteral(": cut ") + cut;
        for (const QString& box : MissingGlyphs(widget))
            glyphs << where + QStringLiteral(": no glyph ") + box;
        if (!fixedSize)
            return;
        for (const QString& low : LowTexts(widget))
            cuts << where + QStringLiteral(": low ") + low;
        for (const QString& row : SqueezedWidgets(widget))
            cuts << where + QStringLiteral(": squeezed ") + row;
        // A page keeps the height its rows need, and scrolls all the way to its last row.
        for (const QScrollArea* area : widget->findChildren<QScrollArea*>()) {
            const QWidget* page = area->widget();
            // An area on a tab that is not in front is passed over, which is why callers bring
            // each tab to the front and look again.
            if (!area->isVisibleTo(widget))
                continue;
            EXPECT_GE(page->height(), page->minimumSizeHint().height()) << where.toStdString();
            // The scroll range is exactly what does not fit: a page of 600 pixels in a view of 500
            // scrolls by 100, one that fits by 0.
            EXPECT_EQ(area->verticalScrollBar()->maximum(), qMax(0, page->height() - area->viewport()->height()))
                << where.toStdString();
        }
        // OK and Cancel stay in view below the rows, however far they scroll.
        const QList<CCustomButtonBox*> buttons = widget->findChildren<CCustomButtonBox*>();
        // The count is checked first, as the loop below would pass without a word if there were no
        // button box.
        EXPECT_EQ(buttons.size(), 1) << where.toStdString();
        for (const CCustomButtonBox* box : buttons)
            EXPECT_TRUE(widget->rect().contains(QRect(box->mapTo(widget, QPoint()), box->size())))
                << where.toStdString();
    }

    // Finds of cut, low and squeezed items, each starting with the place it was seen.
    QStringList cuts;
    QStringList glyphs;
    // The text size of the current pass, kept here so that the box answer can put it into the
    // picture's name.
    qreal scale = 1.0;
};

} // namespace

TEST_P(OrbenaTriggerDlgLanguages, BothDialogsShowWhole)
{
    Started(QString(), false, {QStringLiteral("Language=%1").arg(GetParam().index)});
    orbena::Orbena& w = *window;
    // If the setting had not been taken, the checks would run on another language and prove
    // nothing for this one.
    ASSERT_EQ(COBTranslate::GetLanguage(), GetParam().index);
    // Keeps timer ticks away while the dialogs are being examined.
    w.pTimer->stop();
    boxAnswer = [&](QDialog* box, const COBBoxInfo&) {
        if (auto* shortcuts = dynamic_cast<orbena::CShortCutsDlg*>(box)) {
            for (int tab = 0; tab < shortcuts->pTabWidget->count(); ++tab) {
                shortcuts->pTabWidget->setCurrentIndex(tab);
                Look(box, QStringLiteral("shortcuts-%1").arg(tab), false);
            }
        } else if (auto* trigger = dynamic_cast<orbena::CTriggerDlg*>(box)) {
            // The channel editor exists only for a channel trigger, so its presence tells which
            // height to expect.
            EXPECT_EQ(box->height(), trigger->pMidi->pEditMidiChannels ? 650 : 510);
            // The height is fixed, but the width may grow beyond 520 for longer texts.
            EXPECT_GE(box->width(), 520);
            Look(box, QStringLiteral("trigger-dlg-%1-%2").arg(box->height()).arg(scale));
        }
    };
    for (qreal factor : {1.0, 1.25}) {
        scale = factor;
        // Declared inside the loop, so it lives while both dialogs of this pass are opened.
        const CScaledAppFont font(scale);
        for (bool channel : {false, true}) {
            COBTrigger trigger;
            trigger.bChannelTrigger = channel;
            trigger.nChannel = 3;
            trigger.bCanAutoRelease = 1;
            w.EditTrigger(trigger, &w);
        }
    }
    w.OnShortCuts();
    // Two text sizes times two kinds of trigger, and the shortcuts dialog. This also shows that
    // the answer above really ran.
    EXPECT_EQ(boxes.size(), 5);
    EXPECT_TRUE(glyphs.isEmpty()) << glyphs.join('\n').toStdString();
    EXPECT_TRUE(cuts.isEmpty()) << cuts.join('\n').toStdString();
}

TEST_P(OrbenaTriggerDlgLanguages, SceneDialogShowsWhole)
{
    Started(QString(), false, {QStringLiteral("Language=%1").arg(GetParam().index)});
    orbena::Orbena& w = *window;
    w.pTimer->stop();
    orbena::CScene* scene = w.show.AddScene(0, 0, QStringLiteral("S"));
    orbena::CScene* program = w.show.AddProgram(0, QStringLiteral("P"));
    for (qreal factor : {1.0, 1.25}) {
        const CScaledAppFont font(factor);
        for (orbena::CScene* item : {scene, program}) {
            // The test owns the dialog; it is declared after the font and therefore goes before
            // it.
            std::unique_ptr<QDialog> dlg(orbena::ScenesDialogs().sceneKey(item, &w));
            auto* keyDlg = dynamic_cast<orbena::CSceneKeyDlg*>(dlg.get());
            ASSERT_TRUE(keyDlg);
            dlg->show();
            // The dialog of a program is 30 pixels taller than that of a scene.
            EXPECT_EQ(dlg->height(), item->program ? 750 : 720);
            EXPECT_GE(dlg->width(), 520);
            for (int tab = 0; tab < keyDlg->pTabWidget->count(); ++tab) {
                keyDlg->pTabWidget->setCurrentIndex(tab);
                Look(dlg.get(), QStringLiteral("scene-dlg-%1-%2-%3")
                                    .arg(item->program ? "program" : "scene")
                                    .arg(tab)
                                    .arg(factor));
            }
        }
    }
    EXPECT_TRUE(glyphs.isEmpty()) << glyphs.join('\n').toStdString();
    EXPECT_TRUE(cuts.isEmpty()) << cuts.join('\n').toStdString();
}

// Both tests run once per language, and the language names the run.
INSTANTIATE_TEST_SUITE_P(Languages, OrbenaTriggerDlgLanguages, OrbenaLanguages(), OrbenaLanguageName);
