// The about box, the print preview of the patch and the boxes of the Help and patch
// commands in every language: no text cut, every character with a glyph. OB_PICTURES_DIR=folder
// keeps the grabs (the about box and the preview page among them).

#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>

#include "devices/OBDevice.h"
#include "frame/OBOem.h"
#include "frame/OBTranslate.h"
#include "support/OrbenaShowKit.h"
#include "support/windows/OrbenaKit.h"
#include "support/windows/ShownWholeKit.h"
#include "widgets/AboutDlg.h"

namespace {

// Under the default branding, so the about box shows its logo and name.
class OrbenaHelpShown : public OrbenaWindowTest, public ::testing::WithParamInterface<SShownLanguage>
{
protected:
    void SetUp() override
    {
        OrbenaWindowTest::SetUp();
        ASSERT_TRUE(WriteTextFile(Path(OEM_MARKER_FILE), "default\n"));
        ASSERT_TRUE(ReadOem(SOFT_ORBENA, Folder()));
    }
    void TearDown() override
    {
        OrbenaWindowTest::TearDown();
        ResetOem();
    }

    CShownWhole shown{GetParam().code};
};

} // namespace

TEST_P(OrbenaHelpShown, BoxesAndPagesShowWhole)
{
    const QString project = Path("show.xk2");
    {
        orbena::COrbenaTestShow kit;
        CFixtureProfile* profile = kit.AddProfile({CHANNEL_DIMMER, CHANNEL_DIMMER, CHANNEL_DIMMER});
        for (int i = 0; i < 10; ++i)
            kit.AddFixture(profile, i % 2, i * 3);
        QString message;
        ASSERT_TRUE(kit.show.Save(project, message)) << message.toStdString();
    }
    orbena::Orbena& w = Started(project, false, {QStringLiteral("Language=%1").arg(GetParam().index)});
    ASSERT_EQ(COBTranslate::GetLanguage(), GetParam().index);
    w.pTimer->stop();
    w.programFolder = Folder();
    // An interface for the about box to list; nothing answers at its address.
    auto* device = new CNetworkDevice(QStringLiteral("127.0.0.2"), DEVICE_WIFI, 1);
    device->strDescription = QStringLiteral("Network interface 127.0.0.2");
    w.deviceManager.AddDevice(device);
    QStringList seen;
    boxAnswer = [&](QDialog* box, const COBBoxInfo& info) {
        if (auto* preview = box->findChild<QPrintPreviewWidget*>()) {
            box->resize(900, 1100);
            preview->fitInView();
            seen << "preview";
            shown.Look(box, QStringLiteral("patch-preview"));
        } else if (qobject_cast<CAboutDlg*>(box)) {
            seen << "about";
            shown.Look(box, QStringLiteral("about"));
        } else {
            seen << info.title;
            shown.Look(box, QStringLiteral("box-%1").arg(seen.size()));
        }
    };
    w.About();
    w.OnBrontelManual();
    w.PrintPreview();
    EXPECT_EQ(seen, (QStringList{"about", "Info", "preview"}));
    EXPECT_TRUE(shown.faults.isEmpty()) << shown.faults.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, OrbenaHelpShown, EveryShownLanguage(), ShownLanguageName);
