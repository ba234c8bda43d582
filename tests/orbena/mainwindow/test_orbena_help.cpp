// Orbena's Help services: the manuals by language in a temporary program folder, the
// customer manuals, the about box, the audio devices and the software update against a
// server on this machine in virtual time.

#include <QAbstractButton>
#include <QDir>
#include <QEventLoop>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <deque>

#include "frame/OBClock.h"
#include "frame/OBOem.h"
#include "frame/OBTranslate.h"
#include "liveboard/LiveWnd.h"
#include "support/LoopbackHttp.h"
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

namespace {

// The update against a server on this machine: confirmations answered from `yes`, the
// unpacked installer appearing on the virtual clock.
class OrbenaUpdateTest : public OrbenaHelpTest
{
protected:
    void SetUp() override
    {
        OrbenaHelpTest::SetUp();
        ASSERT_TRUE(m_downloads.isValid());
        SetOBBoxHook([this](QDialog* box, const COBBoxInfo& info) {
            boxes << info.text;
            if (auto* question = qobject_cast<QMessageBox*>(box)) {
                const bool answer = !yes.empty() && yes.front();
                if (!yes.empty())
                    yes.pop_front();
                if (QAbstractButton* button = question->button(answer ? QMessageBox::Yes : QMessageBox::No)) {
                    button->click();
                    return;
                }
            }
            box->close();
        });
        Orbena& w = Started();
        w.pTimer->stop();
        w.iniFile.m_strUpdateUrl = server.Base();
        w.downloadManager.SetFolder(m_downloads.path());
        w.downloadManager.SetProgressFactory(nullptr);
        QObject::connect(&w.downloadManager, &CDownloadManager::finished, &loop, &QEventLoop::quit);
        QObject::connect(&w.downloadManager, &CDownloadManager::cancel, &loop, &QEventLoop::quit);
    }
    void Update()
    {
        window->UpdateSoftware();
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        loop.exec();
        QCoreApplication::processEvents();
    }
    QString Package() const { return m_downloads.path() + "/" + _OEM_UPDATE_ + ".pkg.zip"; }
    QString Installer() const { return m_downloads.path() + "/" + _OEM_UPDATE_ + ".pkg"; }
    // The desktop unpacks the installer `afterMs` after it got the archive (-1: never), or
    // the package vanishes as soon as it is written (`lose`).
    void Desktop(qint64 afterMs, bool lose)
    {
        clock.onSleep = [this, afterMs] {
            if (QThread::currentThread() != qApp->thread() || opened.isEmpty() || afterMs < 0)
                return;
            waitedMs += 500;
            if (waitedMs >= afterMs && !QFileInfo::exists(Installer()))
                WriteTextFile(Installer(), "installer");
        };
        QObject::disconnect(lost);
        if (lose)
            lost = QObject::connect(&window->downloadManager, &CDownloadManager::finished, [this]() {
                QFile::remove(Package());
            });
    }

    CLoopbackHttp server;
    CVirtualClock clock;
    CScopedOBClock scope{&clock};
    QEventLoop loop;
    std::deque<bool> yes;
    qint64 waitedMs = 0;
    QMetaObject::Connection lost;

private:
    QTemporaryDir m_downloads;
};

} // namespace

TEST_F(OrbenaUpdateTest, UpdateCases)
{
    const struct {
        const char* name;
        std::deque<bool> yes;
        qint64 unpackMs;
        bool serverFails;
        bool lose;
        QStringList opened;
        QString lastBox;
        bool closed;
    } cases[] = {
        // First: its stand-in desktop must hear of the download before the update does.
        {"the package is missing", {}, -1, false, true, {}, "FILE NOT FOUND", false},
        {"the download fails", {}, -1, true, false, {}, "failed", false},
        {"the installer after 11 s", {true}, 11000, false, false, {"X.pkg.zip"}, "FILE NOT FOUND", false},
        {"the package declined", {false}, 1000, false, false, {}, "Open the downloaded update", false},
        {"the installer after 9 s", {true, true}, 9000, false, false, {"X.pkg.zip", "X.pkg"}, "Start the update installer", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        opened.clear();
        boxes.clear();
        QFile::remove(Package());
        QFile::remove(Installer());
        yes = c.yes;
        waitedMs = 0;
        Desktop(c.unpackMs, c.lose);
        server.answer = [&c](QTcpSocket* s, const QByteArray&) {
            CLoopbackHttp::Reply(s, c.serverFails ? "404 Not Found" : "200 OK", c.serverFails ? "" : "PKG");
        };
        window->QWidget::show();
        Update();
        QStringList expected;
        for (const QString& name : c.opened)
            expected << QString(name).replace("X", _OEM_UPDATE_);
        EXPECT_EQ(opened, expected);
        ASSERT_FALSE(boxes.isEmpty());
        EXPECT_TRUE(boxes.last().contains(c.lastBox)) << boxes.last().toStdString();
        EXPECT_EQ(window->isVisible(), !c.closed);
        if (!c.closed)
            EXPECT_TRUE(window->isEnabled());
    }
    ASSERT_FALSE(server.requests.empty());
    EXPECT_EQ(server.requests[0], "GET /update/" + _OEM_UPDATE_.toUtf8() + ".pkg.zip HTTP/1.1");
}

TEST_F(OrbenaUpdateTest, CancellingTheSaveQuestionDownloadsNothing)
{
    window->show.mainWndFlags.modified = true;
    window->UpdateSoftware();
    QCoreApplication::processEvents();
    EXPECT_TRUE(server.requests.empty());
    EXPECT_TRUE(window->isEnabled());
    window->show.mainWndFlags.modified = false;
}
