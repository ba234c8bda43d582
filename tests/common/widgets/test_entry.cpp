/*
 * Runs the common program entry inside the test process for three program kinds, with and without
 * a branding marker file and with the event loop switched off. A helper gathers the exit code, the
 * messages and the created window, then restores the working directory. The entry leaves its
 * software kind set for the whole process, so each test sets Dravik again at its end for the tests
 * that follow.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QWidget>

#include "widgets/OBBoxHook.h"
#include "widgets/OBEntry.h"
#include "support/TestUtil.h"

namespace {
// The code starts at -1 so that a run which stored nothing cannot pass for exit code 0. The window
// stays null unless the entry made one, and then the caller deletes it.
struct EntryRun {
    int code = -1;
    QStringList messages;
    QWidget* window = nullptr;
};

EntryRun RunEntry(eSoftwareType kind, const QString& folder)
{
    EntryRun run;
    const QString cwd = QDir::currentPath();
    // The hook captures run by reference, so it must be removed before this function returns.
    SetEntryMessageHook([&](const QString& title, const QString& text) { run.messages << title + ":" + text; });
    CProgramEntryOptions options;
    options.brandingFolder = folder;
    options.runEventLoop = false;
    options.createdWindow = &run.window;
    run.code = RunProgramEntry(*qApp, kind, [](const QString&) {
        auto* w = new QWidget;
        w->setWindowTitle(_OEM_APP_NAME_);
        return w;
    }, options);
    SetEntryMessageHook(nullptr);
    QDir::setCurrent(cwd);
    return run;
}
}

TEST(ProgramEntry, WithoutBrandingShowsOemAndExitsZero)
{
    for (eSoftwareType kind : {SOFT_DRAVIK, SOFT_ORBENA, SOFT_TASMO}) {
        // Starting from a reset OEM state keeps branding from an earlier run from hiding that this
        // folder is empty.
        ResetOem();
        QTemporaryDir dir;
        EntryRun run = RunEntry(kind, dir.path());
        EXPECT_EQ(run.code, 0);
        EXPECT_EQ(run.messages, QStringList{"ERROR:OEM"});
        EXPECT_EQ(run.window, nullptr);
    }
    // The entry set the kind it ran: the tests after this one run as Dravik again.
    SetSoftwareType(SOFT_DRAVIK);
    ResetOem();
}

TEST(ProgramEntry, WithBrandingOpensTheNamedWindow)
{
    const struct { eSoftwareType kind; const char* name; } rows[] = {
        {SOFT_DRAVIK, "Dravik"}, {SOFT_ORBENA, "Orbena"}, {SOFT_TASMO, "Tasmo"}};
    for (const auto& r : rows) {
        QTemporaryDir dir;
        WriteTextFile(dir.path() + "/" + OEM_MARKER_FILE, "default\n");
        EntryRun run = RunEntry(r.kind, dir.path());
        EXPECT_EQ(run.code, 0);
        EXPECT_TRUE(run.messages.isEmpty());
        ASSERT_NE(run.window, nullptr);
        EXPECT_EQ(run.window->windowTitle(), r.name);
        EXPECT_EQ(GetSoftwareType(), r.kind);
        // The window outlives RunEntry and nothing else here frees it.
        delete run.window;
    }
    SetSoftwareType(SOFT_DRAVIK);
    ResetOem();
}

TEST(ProgramEntry, WithoutEntryHookTheOemBoxAnswersTheKitsBoxHook)
{
    ResetOem();
    QTemporaryDir dir;
    QStringList shown;
    SetOBBoxHook([&](QDialog* box, const COBBoxInfo& info) {
        shown << info.title + ":" + info.text;
        // Visibility is checked inside the hook, while the box is up.
        EXPECT_TRUE(box->isVisible());
    });
    const QString cwd = QDir::currentPath();
    CProgramEntryOptions options;
    options.brandingFolder = dir.path();
    options.runEventLoop = false;
    const int code = RunProgramEntry(*qApp, SOFT_DRAVIK, [](const QString&) { return new QWidget; }, options);
    SetOBBoxHook(nullptr);
    QDir::setCurrent(cwd);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(shown, QStringList{"ERROR:OEM"});
    SetSoftwareType(SOFT_DRAVIK);
}
