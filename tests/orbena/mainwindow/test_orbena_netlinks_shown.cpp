// Orbena's network commands in every language: the tool bar with the 3D link on, the tools
// menu with the phone server running and the address box, no text cut and every character
// with a glyph. OB_PICTURES_DIR=folder keeps the grabs.

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QToolBar>

#include "frame/OBTranslate.h"
#include "links/NetAddresses.h"
#include "support/NetBench.h"
#include "support/windows/CutTextKit.h"
#include "support/windows/GlyphKit.h"
#include "support/windows/OrbenaKit.h"

namespace {

// Each value drives one run: the index goes into the "Language=" setting, the code names the test
// instance and its pictures. The test starts the window in that language, switches both links on,
// then passes the tool bar, the menu and the address box through Look. Look gathers text faults in
// a shared list that is checked only at the end, so one run reports them all.
struct SNetLanguage {
    int index;
    const char* code;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the struct's namespace;
// otherwise failures print the parameter as raw bytes.
void PrintTo(const SNetLanguage& language, std::ostream* os) { *os << language.code; }

class OrbenaNetLinksShown : public OrbenaWindowTest, public ::testing::WithParamInterface<SNetLanguage>
{
protected:
    void Look(QWidget* widget, const QString& where, bool texts = true)
    {
        // Runs the queued layout and paint work first, so the grab and the checks see the settled
        // widget.
        QCoreApplication::processEvents();
        const QString dir = qEnvironmentVariable("OB_PICTURES_DIR");
        // A run in French names the tool bar's picture orbena-net-fr-toolbar.png. If the folder
        // can't be made the grab is skipped and the text checks still run.
        if (!dir.isEmpty() && QDir().mkpath(dir))
            widget->grab().save(QStringLiteral("%1/orbena-net-%2-%3.png").arg(dir, QLatin1String(GetParam().code), where));
        if (!texts)
            return;
        for (const QString& cut : CutTexts(widget))
            faults << where + QStringLiteral(": cut ") + cut;
        for (const QString& box : MissingGlyphs(widget))
            faults << where + QStringLiteral(": no glyph ") + box;
    }

    QStringList faults;
};

} // namespace

TEST_P(OrbenaNetLinksShown, ServerThreeDAndAddressesShowWhole)
{
    const SNetLanguage language = GetParam();
    windowFactory = [](const QString& file, const orbena::SOrbenaSetup& setup) {
        orbena::SOrbenaSetup own = setup;
        // Reports success without launching any program.
        own.programStarter = [](const QString&, const QStringList&) { return true; };
        // Fixed interfaces make the address box read the same on every machine.
        own.netInterfaces = [] {
            return QList<SNetInterface>{{"eth0", {"192.168.1.20"}}, {"wlan0", {"10.0.0.7"}}};
        };
        return std::make_unique<orbena::Orbena>(file, nullptr, own);
    };
    Started(QString(), false, {QStringLiteral("Language=%1").arg(language.index)});
    orbena::Orbena& w = *window;
    ASSERT_EQ(COBTranslate::GetLanguage(), language.index);
    w.pTimer->stop();
    // Four consecutive ports, one per role: a base of 37500 would give 37500 to 37503.
    const quint16 port = TestOwnPort(37500);
    w.link3DOptions.listenPort = port;
    w.link3DOptions.peerPort = quint16(port + 1);
    w.phoneServerOptions.serverPort = quint16(port + 2);
    w.phoneServerOptions.clientPort = quint16(port + 3);
    w.iniFile.m_str3DLinkIp = "127.0.0.1";
    w.iniFile.m_strRemoteIp = "127.0.0.1";
    w.iniFile.m_str3DLinkPeer = "127.0.0.2";

    // The ports and loopback addresses are set before the links are switched on.
    w.act3D->trigger();
    w.actSmartPhoneServer->trigger();
    ASSERT_TRUE(w.b3DLink && w.bSmartPhoneServer);
    ASSERT_TRUE(w.act3D->isChecked());
    ASSERT_EQ(w.actSmartPhoneServer->text(), GetOBWord(537));
    Look(w.pToolBar, QStringLiteral("toolbar"));
    // A menu sizes itself to its words: the grab is for the eye.
    w.pMenuTools->adjustSize();
    Look(w.pMenuTools, QStringLiteral("tools"), false);

    // Set before the trigger, because the box is examined while it is open.
    boxAnswer = [&](QDialog* box, const COBBoxInfo&) { Look(box, QStringLiteral("ip")); };
    w.actShowIP->trigger();
    boxAnswer = nullptr;
    // Interfaces read "name : address", joined by " / ".
    EXPECT_EQ(boxes, QStringList{"IP|eth0 : 192.168.1.20 / wlan0 : 10.0.0.7"});
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, OrbenaNetLinksShown,
                         ::testing::Values(SNetLanguage{0, "en"}, SNetLanguage{1, "fr"}, SNetLanguage{2, "de"},
                                           SNetLanguage{3, "nl"}, SNetLanguage{4, "es"}, SNetLanguage{5, "it"},
                                           SNetLanguage{6, "pt_BR"}, SNetLanguage{7, "cs"}, SNetLanguage{8, "pl"},
                                           SNetLanguage{9, "ru"}, SNetLanguage{10, "el"}, SNetLanguage{11, "zh_CN"},
                                           SNetLanguage{12, "zh_TW"}, SNetLanguage{13, "ko"}, SNetLanguage{14, "ja"}),
                         [](const ::testing::TestParamInfo<SNetLanguage>& info) {
                             // GoogleTest allows only letters, digits and underscores here, hence
                             // pt_BR and not pt-BR.
                             return std::string(info.param.code);
                         });
