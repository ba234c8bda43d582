// Orbena's Help services: the manuals by language in a temporary program folder, the
// customer manuals, the about box and the audio devices. The software update, alike in both
// programs: tests/common/widgets/test_main_wnd_update.cpp.

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "frame/OBOem.h"
#include "frame/OBTranslate.h"
#include "liveboard/LiveWnd.h"
#include "support/windows/OrbenaKit.h"
#include "widgets/AboutDlg.h"
#include "widgets/OBSplashScreen.h"

using orbena::Orbena;

namespace {

// The window's desktop opener records the files handed to it, relative to the program
// folder the test gives; the sound system lists two devices each way.
class OrbenaHelpTest : public OrbenaWindowTest
{
protected:
    void SetUp() override
    {
        OrbenaWindowTest::SetUp();
        ASSERT_TRUE(m_program.isValid());
        windowFactory = [this](const QString& file, const orbena::SOrbenaSetup& setup) {
            orbena::SOrbenaSetup own = setup;
            own.urlOpener = [this](const QUrl& url) {
                const QString local = url.toLocalFile();
                opened << (local.startsWith(Program()) ? local.mid(Program().size()) : QFileInfo(local).fileName());
                return true;
            };
            own.audioDevices = [](QAudio::Mode mode) {
                QList<QAudioDeviceInfo> devices;
                for (const QAudioDeviceInfo& device : QAudioDeviceInfo::availableDevices(mode))
                    devices << device;
                return devices;
            };
            auto w = std::make_unique<Orbena>(file, nullptr, own);
            w->programFolder = m_program.path();
            return w;
        };
    }
    QString Program() const { return m_program.path() + "/"; }
    void AddManual(const QString& relative)
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(Program() + relative).path()));
        ASSERT_TRUE(WriteTextFile(Program() + relative, "%PDF"));
    }
    static QString English(int word)
    {
        const int language = COBTranslate::GetLanguage();
        COBTranslate::SetLanguage(0);
        const QString text = GetOBWord(word);
        COBTranslate::SetLanguage(language);
        return text;
    }

    QStringList opened;

private:
    QTemporaryDir m_program;
};

} // namespace

TEST_F(OrbenaHelpTest, ManualsByLanguageWithTheEnglishFallback)
{
    Orbena& w = Started();
    // Korean manual 6: the English title with " kr" in the Korean folder, else the English file.
    COBTranslate::SetLanguage(13);
    const QString ko = "Manuals/orbena/" + COBTranslate::GetManualsSubFolder();
    EXPECT_EQ(w.GetManual(6), English(180) + " kr.pdf");
    EXPECT_EQ(COBTranslate::GetLanguage(), 13);
    w.OnManual7();
    // Missing everywhere: nothing opens, and the user is told rather than left guessing.
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(boxes, QStringList({"Info|There is no manual..."}));
    boxes.clear();
    COBTranslate::SetLanguage(0);
    const QString en = "Manuals/orbena/" + COBTranslate::GetManualsSubFolder();
    AddManual(en + English(180) + ".pdf");
    COBTranslate::SetLanguage(13);
    w.OnManual7();
    AddManual(ko + English(180) + " kr.pdf");
    w.OnManual7();
    EXPECT_EQ(opened, (QStringList{en + English(180) + ".pdf", ko + English(180) + " kr.pdf"}));
    EXPECT_TRUE(boxes.isEmpty());

    // French manual 3 under its French title, else the English one; Greek keeps its own.
    opened.clear();
    COBTranslate::SetLanguage(1);
    const QString fr = "Manuals/orbena/" + COBTranslate::GetManualsSubFolder();
    EXPECT_EQ(w.GetManual(3), GetOBWord(177) + ".pdf");
    AddManual(en + English(177) + ".pdf");
    w.OnManual4();
    AddManual(fr + GetOBWord(177) + ".pdf");
    w.OnManual4();
    EXPECT_EQ(opened, (QStringList{en + English(177) + ".pdf", fr + GetOBWord(177) + ".pdf"}));
    COBTranslate::SetLanguage(10);
    EXPECT_EQ(w.GetManual(2), GetOBWord(176) + ".pdf");
    // Any index outside 0..9: the installation manual.
    COBTranslate::SetLanguage(0);
    for (int index : {10, 12, -1})
        EXPECT_EQ(w.GetManual(index), GetOBWord(174) + ".pdf") << index;
}

TEST_F(OrbenaHelpTest, CustomerManuals)
{
    Orbena& w = Started();
    w.OnBrontelManual();
    w.OnQuessaManual();
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(boxes, (QStringList{"Info|There is no manual...", "Info|There is no manual..."}));
    AddManual("Manuals/orbena/Customer manual A.pdf");
    AddManual("Manuals/orbena/Customer manual B.pdf");
    w.OnBrontelManual();
    w.OnQuessaManual();
    EXPECT_EQ(opened, (QStringList{"Manuals/orbena/Customer manual A.pdf", "Manuals/orbena/Customer manual B.pdf"}));
}

TEST_F(OrbenaHelpTest, AboutBox)
{
    Orbena& w = Started();
    w.show.showVersion = QStringLiteral("3.1");
    // Ctrl held: the program's version and the project's.
    QTest::keyPress(&w, Qt::Key_Control, Qt::ControlModifier);
    QString text;
    boxAnswer = [&text](QDialog*, const COBBoxInfo& info) { text = info.text; };
    ASSERT_TRUE(QGuiApplication::keyboardModifiers() & Qt::ControlModifier);
    w.About();
    QTest::keyRelease(&w, Qt::Key_Control);
    EXPECT_TRUE(text.contains("Version 1.8.2")) << text.toStdString();
    EXPECT_TRUE(text.contains("Version 3.1")) << text.toStdString();

    // The about box reopens where it was left.
    QRect placed;
    boxAnswer = [&placed](QDialog* box, const COBBoxInfo&) {
        if (qobject_cast<CAboutDlg*>(box)) {
            box->setGeometry(40, 50, box->width(), box->height());
            placed = box->geometry();
        }
    };
    w.About();
    ASSERT_TRUE(placed.isValid());
    EXPECT_EQ(Orbena::aboutGeometry, placed);
    QRect reopened;
    boxAnswer = [&reopened](QDialog* box, const COBBoxInfo&) { reopened = box->geometry(); };
    w.About();
    EXPECT_EQ(reopened, placed);

    // A branding with an about picture shows it as a splash window.
    const QString picture = _OEM_ABOUT_;
    _OEM_ABOUT_ = QStringLiteral(":/Orbena/Resources/Splash.png");
    const int before = QApplication::topLevelWidgets().size();
    w.About();
    QList<COBSplashScreen*> splashes;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* splash = qobject_cast<COBSplashScreen*>(widget))
            if (splash->isVisible())
                splashes << splash;
    _OEM_ABOUT_ = picture;
    ASSERT_EQ(splashes.size(), 1);
    EXPECT_GT(QApplication::topLevelWidgets().size(), before - 1);
    delete splashes[0];
}

TEST_F(OrbenaHelpTest, AudioDevices)
{
    const QList<QAudioDeviceInfo> inputs = QAudioDeviceInfo::availableDevices(QAudio::AudioInput);
    const QList<QAudioDeviceInfo> outputs = QAudioDeviceInfo::availableDevices(QAudio::AudioOutput);
    // Absent names: the defaults stay.
    Orbena& w = Started();
    const QAudioDeviceInfo defaultIn = w.audioInDevice;
    w.iniFile.m_strAudioIn = QStringLiteral("gone");
    w.iniFile.m_strAudioOut = QStringLiteral("gone too");
    w.InitAudio();
    EXPECT_EQ(w.audioInDevice.deviceName(), defaultIn.deviceName());
    EXPECT_FALSE(w.beatDetector.HasAudioDevice());
    if (inputs.isEmpty() || outputs.isEmpty())
        GTEST_SKIP() << "no sound devices listed here";
    // A present name is chosen, stored and handed on.
    w.iniFile.m_strAudioIn = inputs.last().deviceName();
    w.iniFile.m_strAudioOut = outputs.last().deviceName();
    w.InitAudio();
    EXPECT_EQ(w.GetAudioDevice(QAudio::AudioInput).deviceName(), inputs.last().deviceName());
    EXPECT_EQ(w.GetAudioDevice(QAudio::AudioOutput).deviceName(), outputs.last().deviceName());
    // While the live board is shown the output goes to it too (its panels' part of the
    // refresh does nothing in this build): the board refreshes and stays shown.
    w.Live();
    ASSERT_NE(w.pLiveWnd, nullptr);
    ASSERT_TRUE(w.show.mainWndFlags.liveBoard);
    w.SetAudioOutputDevice(outputs.first());
    EXPECT_TRUE(w.pLiveWnd->isVisible());
    EXPECT_EQ(w.GetAudioDevice(QAudio::AudioOutput).deviceName(), outputs.first().deviceName());
    EXPECT_EQ(w.iniFile.m_strAudioOut, outputs.first().deviceName());
}
