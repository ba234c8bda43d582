// Orbena's trigger, shortcuts and scene properties dialogs in every language: every label,
// radio, box and header whole, with every glyph. OB_PICTURES_DIR=folder keeps the grabs.

#include <QDir>
#include <QTabWidget>

#include "frame/OBTranslate.h"
#include "frame/OBTrigger.h"
#include "mainwindow/OrbenaShortCutsDlg.h"
#include "scenes/SceneKeyDlg.h"
#include "scenes/ScenesHost.h"
#include "scenes/TriggerDlg.h"
#include "support/windows/CutTextKit.h"
#include "support/windows/GlyphKit.h"
#include "support/windows/OrbenaLanguages.h"
#include "support/windows/OrbenaKit.h"

namespace {

class OrbenaTriggerDlgLanguages : public OrbenaWindowTest, public ::testing::WithParamInterface<SOrbenaLanguage>
{
protected:
    void Look(QWidget* widget, const QString& where)
    {
        QCoreApplication::processEvents();
        const QString dir = qEnvironmentVariable("OB_PICTURES_DIR");
        if (!dir.isEmpty() && QDir().mkpath(dir))
            widget->grab().save(QStringLiteral("%1/orbena-%2-%3.png").arg(dir, QLatin1String(GetParam().code), where));
        for (const QString& cut : CutTexts(widget))
            cuts << where + QStringLiteral(": cut ") + cut;
        for (const QString& box : MissingGlyphs(widget))
            glyphs << where + QStringLiteral(": no glyph ") + box;
    }

    QStringList cuts;
    QStringList glyphs;
};

} // namespace

TEST_P(OrbenaTriggerDlgLanguages, BothDialogsShowWhole)
{
    Started(QString(), false, {QStringLiteral("Language=%1").arg(GetParam().index)});
    orbena::Orbena& w = *window;
    ASSERT_EQ(COBTranslate::GetLanguage(), GetParam().index);
    w.pTimer->stop();
    boxAnswer = [&](QDialog* box, const COBBoxInfo&) {
        if (auto* shortcuts = dynamic_cast<orbena::CShortCutsDlg*>(box)) {
            for (int tab = 0; tab < shortcuts->pTabWidget->count(); ++tab) {
                shortcuts->pTabWidget->setCurrentIndex(tab);
                Look(box, QStringLiteral("shortcuts-%1").arg(tab));
            }
        } else if (dynamic_cast<orbena::CTriggerDlg*>(box)) {
            Look(box, QStringLiteral("trigger-dlg-%1").arg(box->height()));
        }
    };
    for (bool channel : {false, true}) {
        COBTrigger trigger;
        trigger.bChannelTrigger = channel;
        trigger.nChannel = 3;
        trigger.bCanAutoRelease = 1;
        w.EditTrigger(trigger, &w);
    }
    w.OnShortCuts();
    EXPECT_EQ(boxes.size(), 3);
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
    for (orbena::CScene* item : {scene, program}) {
        std::unique_ptr<QDialog> dlg(orbena::ScenesDialogs().sceneKey(item, &w));
        auto* keyDlg = dynamic_cast<orbena::CSceneKeyDlg*>(dlg.get());
        ASSERT_TRUE(keyDlg);
        dlg->show();
        for (int tab = 0; tab < keyDlg->pTabWidget->count(); ++tab) {
            keyDlg->pTabWidget->setCurrentIndex(tab);
            Look(dlg.get(), QStringLiteral("scene-dlg-%1-%2").arg(item->program ? "program" : "scene").arg(tab));
        }
    }
    EXPECT_TRUE(glyphs.isEmpty()) << glyphs.join('\n').toStdString();
    EXPECT_TRUE(cuts.isEmpty()) << cuts.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, OrbenaTriggerDlgLanguages, OrbenaLanguages(), OrbenaLanguageName);
