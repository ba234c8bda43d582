// Orbena's device, audio/MIDI, Art-Net and network pages as its options dialog shows them, in
// every language and both of Orbena's skins: texts whole, every glyph, no numbered stand-in
// picture. OB_PICTURES_DIR=folder keeps the grabs to be looked at.

#include <gtest/gtest.h>

#include <QDir>
#include <QListWidget>

#include "links/BeatDetector.h"
#include "links/MidiInManager.h"
#include "options/ArtNetPage.h"
#include "options/DevicePage.h"
#include "options/MidiPage.h"
#include "options/NetworkPage.h"
#include "options/OptionsDlg.h"
#include "options/OptionsList.h"
#include "support/FakeMidi.h"
#include "support/ProfileKit.h"
#include "support/UsbBench.h"
#include "support/windows/CutTextKit.h"
#include "support/windows/GlyphKit.h"
#include "support/windows/NetHostKit.h"
#include "support/windows/PageScopeKit.h"
#include "support/windows/PlaceholderScan.h"

namespace {

enum : quint16 { PORT_SHOWN = 28654 };

// Orbena's main window as the four pages meet it: an interface, a MIDI input port, the
// network links on loopback, the phone server started with the live board.
class COrbenaPagesWnd : public CNetHost
{
public:
    COrbenaPagesWnd() : CNetHost(PORT_SHOWN)
    {
        midi.inputs = QStringList{"Keys"};
        midiIn.InitMidi();
        // A two-port interface, port A out on universe 1 and port B in on universe 2.
        if (COBDevice* device = bench.OpenUsb()) {
            device->bTwoUniverses = true;
            device->ucPortConfig = 0x21;
            device->nRoleA = 2;
            device->nRoleB = 1;
            device->iUniverseA = 0;
            device->iUniverseB = 1;
        }
    }
    CDeviceManager* GetDeviceManager() override { return &bench.manager; }
    CMidiInManager* GetMidiIn() override { return &midiIn; }
    CBeatDetector* GetBeatDetector() override { return &detector; }
    int GetSmartPhoneServerStart() const override { return 2; }

    CUsbBench bench;
    CFakeMidiSystem midi;
    CMidiInManager midiIn{nullptr, &midi};
    CBeatDetector detector;
};

class OrbenaPagesShown : public ::testing::Test
{
protected:
    void SetUp() override
    {
        scope.Install(ini);
        for (QString* address : {&ini.m_strDevicesIp, &ini.m_strArtNetIp, &ini.m_str3DLinkIp, &ini.m_strRemoteIp})
            *address = QStringLiteral("127.0.0.1");
    }
    void TearDown() override { COBTranslate::SetLanguage(0); }

    // The shared dialog with Orbena's four shared pages at their places; the general page
    // (another task's) stands blank.
    std::unique_ptr<COptionsDlg> Dialog()
    {
        CIniFile* settings = &ini;
        const COptionPageTable table = {
            {254, nullptr, 0, nullptr},
            {193, nullptr, 1, [] { return new CDevicePage; }},
            {0, "Audio / Midi", 2, [settings] { return new CMidiPage(*settings); }},
            {0, "Art-Net", 5, [] { return new CArtNetPage; }},
            {459, nullptr, 3, [] { return new CNetworkPage; }},
        };
        auto dlg = std::make_unique<COptionsDlg>(COptionsDlg::PAGE_DEVICE, table);
        dlg->show();
        return dlg;
    }
    static void ShowPage(COptionsDlg& dlg, int page)
    {
        dlg.GetList()->setCurrentRow(page);
        QCoreApplication::processEvents();
    }

    ScopedSoftwareType kind{SOFT_ORBENA};
    CIniFile ini{"OrbenaPagesShown"};
    CPageScope scope;
    COrbenaPagesWnd host;
};

const struct { int page; const char* name; } Pages[] = {{COptionsDlg::PAGE_DEVICE, "device"},
                                                        {COptionsDlg::PAGE_MIDI, "midi"},
                                                        {COptionsDlg::PAGE_ARTNET, "artnet"},
                                                        {COptionsDlg::PAGE_NETWORK, "network"}};

} // namespace

TEST_F(OrbenaPagesShown, EveryLanguageShowsWholeTextsWithGlyphs)
{
    const QString dir = qEnvironmentVariable("OB_PICTURES_DIR");
    QStringList faults;
    for (int language = 0; language < COBTranslate::NB_LANGUAGES; ++language) {
        COBTranslate::SetLanguage(language);
        std::unique_ptr<COptionsDlg> dlg = Dialog();
        for (const auto& p : Pages) {
            ShowPage(*dlg, p.page);
            ASSERT_EQ(dlg->GetCurPage(), p.page);
            const QString where = QStringLiteral("%1 %2").arg(language).arg(QLatin1String(p.name));
            if (!dir.isEmpty() && QDir().mkpath(dir))
                dlg->grab().save(QStringLiteral("%1/orbena-options-%2-%3.png").arg(dir, QLatin1String(p.name)).arg(language));
            for (const QString& cut : CutTexts(dlg->GetPage(p.page)))
                faults << where + QStringLiteral(": cut ") + cut;
            for (const QString& box : MissingGlyphs(dlg->GetPage(p.page)))
                faults << where + QStringLiteral(": no glyph ") + box;
        }
    }
    EXPECT_EQ(faults.join(QLatin1Char('\n')).toStdString(), "");
}

TEST_F(OrbenaPagesShown, NoPlaceholderPictureInEitherSkin)
{
    CPlaceholderScan scan;
    for (int skin : {1, 2}) {
        UseTestSkin(skin);
        std::unique_ptr<COptionsDlg> dlg = Dialog();
        for (const auto& p : Pages) {
            ShowPage(*dlg, p.page);
            scan.Widget(dlg->GetPage(p.page), QStringLiteral("orbena-options-%1").arg(QLatin1String(p.name)));
        }
    }
    UseTestSkin(1);
    EXPECT_TRUE(scan.found.isEmpty()) << scan.found.join('\n').toStdString();
}
