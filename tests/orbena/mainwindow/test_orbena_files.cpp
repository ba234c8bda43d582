// The project name and title, and the pause around opening a project.

#include <QDir>

#include "devices/DmxThread.h"
#include "frame/OBOem.h"
#include "support/OrbenaShowKit.h"
#include "support/windows/OrbenaKit.h"
#include "support/windows/RecordingOrbena.h"

using orbena::Orbena;
using OrbenaFilesTest = OrbenaWindowTest;

TEST_F(OrbenaFilesTest, SetCurrentFileNamesAndTitles)
{
    Orbena& w = Started();
    EXPECT_EQ(w.strCurFile, "project1.xk2");
    EXPECT_EQ(w.windowTitle(), _OEM_APP_NAME_ + " - project1.xk2");

    // An existing file by a roundabout path: its canonical path, unmodified.
    const QString file = Path("show.xk2");
    ASSERT_TRUE(WriteTextFile(file, "x"));
    QDir().mkpath(Path("sub"));
    w.show.mainWndFlags.modified = true;
    w.SetCurrentFile(Path("sub/../show.xk2"));
    EXPECT_EQ(w.strCurFile, QFileInfo(file).canonicalFilePath());
    EXPECT_FALSE(w.show.mainWndFlags.modified);
    EXPECT_FALSE(w.bUntitled);
    EXPECT_EQ(w.windowTitle(), _OEM_APP_NAME_ + " - show.xk2");
    QString current;
    EXPECT_TRUE(w.GetCurrentFile(current));
    EXPECT_EQ(current, w.strCurFile);

    // A missing file: kept as given, and modified (it has never been written).
    const QString missing = Path("sub/../gone.xk2");
    w.SetCurrentFile(missing);
    EXPECT_EQ(w.strCurFile, missing);
    EXPECT_TRUE(w.show.mainWndFlags.modified);

    // The untitled names go on counting.
    w.SetCurrentFile(QString());
    EXPECT_EQ(w.strCurFile, "project2.xk2");
    w.SetCurrentFile(QString());
    EXPECT_EQ(w.strCurFile, "project3.xk2");
    EXPECT_TRUE(w.GetCurrentFile(current));
    EXPECT_TRUE(current.isEmpty());
    EXPECT_EQ(Orbena::StrippedName("/a/b/Éclairage.xk2"), "Éclairage.xk2");
}

// Opening pauses the output: off while the file is read, busy set, both back afterwards,
// also when the reader fails. A splash showing before stays; one the frame opened goes.
TEST_F(OrbenaFilesTest, LoadFilePausesTheOutputAndKeepsAnOuterSplash)
{
    QString project;
    {
        orbena::COrbenaTestShow kit;
        project = Path("p.xk2");
        QString message;
        ASSERT_TRUE(kit.show.Save(project, message)) << message.toStdString();
    }
    const QString broken = Path("broken.xk2");
    ASSERT_TRUE(WriteTextFile(broken, "no"));
    CRecordingOrbena* recording = nullptr;
    windowFactory = [&recording](const QString& file, const orbena::SOrbenaSetup& setup) {
        auto w = std::make_unique<CRecordingOrbena>(file, nullptr, setup);
        recording = w.get();
        return std::unique_ptr<Orbena>(std::move(w));
    };
    Started(QString(), true);
    CRecordingOrbena& w = *recording;
    w.noteUpdateShow = true;
    for (bool outerSplash : {false, true})
        for (const QString& file : {project, broken}) {
            SCOPED_TRACE(QStringLiteral("%1 splash %2").arg(file).arg(outerSplash).toStdString());
            w.calls.clear();
            boxes.clear();
            if (outerSplash)
                w.ShowSplashScreen("Loading...");
            EXPECT_EQ(w.LoadFile(file), file == project);
            ASSERT_FALSE(w.calls.isEmpty());
            for (const QString& call : w.calls)
                EXPECT_EQ(call, "UpdateShow busy 1 thread running 1 output 0");
            EXPECT_FALSE(w.show.mainWndFlags.fileBusy);
            EXPECT_TRUE(w.pDmxThread->IsOutputEnabled());
            EXPECT_EQ(boxes.size(), file == project ? 0 : 1);
            EXPECT_EQ(w.pSplashScreen != nullptr, outerSplash && file == project);
            w.RestoreSplashScreen();
        }
}
