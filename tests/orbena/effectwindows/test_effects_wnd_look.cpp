// The effects window as the user sees it: its entries, tool tips and information box whole
// and drawable in every language, no placeholder picture in either skin, and its grabs
// (kept where OB_PICTURES_DIR names) with the list for a matrix and with an editor open.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidgetItem>
#include <QPushButton>

#include "frame/OBTranslate.h"
#include "support/windows/EffectsWndKit.h"
#include "support/windows/LookKit.h"
#include "support/windows/PlaceholderScan.h"
#include "support/windows/ShownWholeKit.h"
#include "widgets/OBBoxHook.h"

namespace orbena {

namespace {

class OrbenaEffectsWndShown : public CEffectsWndKit, public ::testing::WithParamInterface<SShownLanguage>
{
protected:
    ~OrbenaEffectsWndShown() override { COBTranslate::SetLanguage(0); }
    CShownWhole shown{GetParam().code};
};

using OrbenaEffectsWndLook = CEffectsWndKit;

} // namespace

TEST_P(OrbenaEffectsWndShown, EntriesTipsAndTheBoxShowWhole)
{
    COBTranslate::SetLanguage(GetParam().index);
    Select({}, matrix);
    wnd->UpdateLanguage();
    for (int row = 0; row < CEffectsWnd::NB_KINDS; ++row)
        EXPECT_FALSE(wnd->items[row]->text().isEmpty()) << row;
    for (QPushButton* b : {wnd->generateButton, wnd->newButton, wnd->closeButton})
        EXPECT_FALSE(b->toolTip().isEmpty());
    // Generate says where the effect goes, in the user's own language.
    const QString generate = wnd->generateButton->toolTip();
    EXPECT_EQ(generate, GetOBWord(1132));
    const QString english = QStringLiteral("Generate: write the effect into the current scene's steps");
    if (GetParam().index == 0)
        EXPECT_EQ(generate, english);
    else
        EXPECT_NE(generate, english) << "still English";
    shown.Look(wnd.get(), QStringLiteral("effects-list"));
    // The box of a disabled entry.
    Select({rgbs.at(0)});
    SetOBBoxHook([this](QDialog* box, const COBBoxInfo&) {
        shown.Look(box, QStringLiteral("effects-box"));
        box->accept();
    });
    Press(3);
    SetOBBoxHook(nullptr);
    EXPECT_TRUE(shown.faults.isEmpty()) << shown.faults.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, OrbenaEffectsWndShown, EveryShownLanguage(), ShownLanguageName);

TEST_F(OrbenaEffectsWndLook, NoPlaceholderInEitherSkin)
{
    for (int skin : {1, 2}) {
        UseTestSkin(skin);
        // The pictures are taken when the window is made.
        wnd.reset();
        auto recording = std::make_unique<CRecordingEffectsHost>();
        host = recording.get();
        pIniFile = &host->ini;
        wnd = std::make_unique<CEffectsWnd>(t.show, std::move(recording), nullptr);
        wnd->resize(690, 400);
        wnd->show();
        Select(rgbs);
        CPlaceholderScan scan;
        scan.Widget(wnd.get(), QStringLiteral("skin%1-effects-list").arg(skin));
        Press(1);
        // The window's own pieces beside an open editor (the editors scan their own).
        scan.Widget(wnd->channelList, QStringLiteral("skin%1-effects-channels").arg(skin));
        const QPushButton* buttons[] = {wnd->generateButton, wnd->newButton, wnd->closeButton};
        const char* names[] = {"generate", "new", "close"};
        for (int i = 0; i < 3; ++i)
            scan.Widget(const_cast<QPushButton*>(buttons[i]), QStringLiteral("skin%1-effects-%2").arg(skin).arg(names[i]));
        EXPECT_TRUE(scan.found.isEmpty()) << skin << scan.found.join('\n').toStdString();
        wnd->OnClose();
    }
}

// The list for a matrix selection: eight entries, the four matrix kinds enabled, Pan / Tilt
// not; and a stand-in editor open over RGB fixtures with the channel list and the buttons.
TEST_F(OrbenaEffectsWndLook, TheListAndAnOpenEditor)
{
    Select({}, matrix);
    SaveLook(wnd->grab().toImage(), QStringLiteral("orbena-effects-matrix-list"));
    // A narrow window takes the kinds on further rows.
    wnd->resize(300, 400);
    QCoreApplication::processEvents();
    EXPECT_GT(wnd->effectsList->visualItemRect(wnd->items[7]).top(), wnd->effectsList->visualItemRect(wnd->items[0]).bottom());
    SaveLook(wnd->grab().toImage(), QStringLiteral("orbena-effects-narrow-list"));
    wnd->resize(690, 400);
    Select(rgbs);
    Press(1);
    ASSERT_FALSE(wnd->channelList->isHidden());
    EXPECT_EQ(wnd->channelList->currentText(), "RGB");
    SaveLook(wnd->grab().toImage(), QStringLiteral("orbena-effects-editor"));
    for (QPushButton* b : {wnd->generateButton, wnd->newButton, wnd->closeButton}) {
        EXPECT_EQ(b->size(), QSize(24, 24));
        EXPECT_FALSE(b->icon().isNull());
    }
}

} // namespace orbena
