#include "show/Show.h"

#include <QFileInfo>

#include "fixtures/DravikFile.h"
#include "fixtures/OrbenaFile.h"
#include "fixtures/ShowFileFrame.h"
#include "frame/OBMemory.h"
#include "show/Group.h"
#include "show/Page.h"

namespace {
const QString kOwnSuffix = QStringLiteral("xk3");

// What a project may hold, far beyond any real show: each scene costs its flag tables on
// every universe and each binding its trigger record, so a small file that lists hundreds of
// thousands of them would take gigabytes to build. Refused before anything is built.
// Empty when the document is within every limit, else what is too large. Of a document, or
// of its text before it is parsed.
template <typename Document>
QString CountsTooLarge(const Document& file)
{
    return ShowFileFrame::CountsTooLarge(file, {
                                                   {{"OBPage", nullptr}, 1000, "pages"},
                                                   {{"OBScene", "OBEffScene"}, 20000, "scenes"},
                                                   {{"OBTriggerButton", nullptr}, 20000, "trigger buttons"},
                                                   {{"PrTrig", "ChTrig"}, 100000, "preset and channel triggers"},
                                                   // Empty tabs and lines cost as much to build and save as
                                                   // full ones: all are counted.
                                                   {{"OBTimeLines", nullptr}, 1000, "time-line tabs"},
                                                   {{"OBTimeLine", nullptr}, 10000, "time lines"},
                                                   {{"OBTimeBlock", nullptr}, 100000, "time-line blocks"},
                                                   {{"OBTimeMarker", nullptr}, 20000, "time-line markers"},
                                               });
}

using ShowFileFrame::RecordBudgetSpent;

void AddScenesPage(CShow& show)
{
    auto* page = new CPage(QStringLiteral("Scenes"));
    show.pages.append(page);
    show.curPage = page;
    show.effectsPage = page;
}
}

void CShow::New()
{
    Release();
    if (links.presetsWnd)
        links.presetsWnd->Release();
    Init();
    UpdateShow(true, false);
    if (links.mainWnd)
        links.mainWnd->UpdateShow();
}

bool CShow::Open(const QString& path, QString& message)
{
    ReserveHeapForProject();  // the show is built in it: see OBMemory.h
    message.clear();
    Release();
    if (links.presetsWnd)
        links.presetsWnd->Release();
    globalGroup = new CGroup(QStringLiteral("General"));
    groups.append(globalGroup);
    curGroup = globalGroup;

    if (QFileInfo(path).suffix().toLower() == kOwnSuffix) {
        CDravikFile file;
        // Counted in the text: a project far too large is refused before its tree is built.
        if (!file.Read(path, message, [](const QByteArray& text) { return CountsTooLarge(text); })
            || !ReadShow(file, false, false, message))
            return false;
        // Playback, the windows and the next save all rely on the effects page: a project
        // without pages gets the default one.
        if (pages.isEmpty())
            AddScenesPage(*this);
        UpdateShow(true, true);
        if (links.mainWnd)
            links.mainWnd->UpdateShow();
        ShowFileFrame::OpenNamedTriggers(
            mainWndFlags.triggersFile, [this](const QString& file, QString& why) { return OpenTriggers(file, why); },
            message);
        return true;
    }

    AddScenesPage(*this);
    timeShow.Init();
    timeShow.tabs.append(CTimeLinesData());
    COrbenaFile file;
    if (!file.Read(path, message, [](const QByteArray& text) { return CountsTooLarge(text); }))
        return false;
    if (!hooks.readOrbenaShow) {
        message = QStringLiteral("Orbena projects cannot be opened.");
        return false;
    }
    const QString tooLarge = CountsTooLarge(file);
    if (!tooLarge.isEmpty()) {
        message = tooLarge;
        return false;
    }
    if (!hooks.readOrbenaShow(file, false, false)) {
        message = ShowFileFrame::BadFormatMessage();
        return false;
    }
    if (RecordBudgetSpent(file, message))
        return false;
    UpdateShow(true, false);
    if (links.mainWnd)
        links.mainWnd->UpdateShow();
    return true;
}

bool CShow::Save(const QString& path, QString& message)
{
    message.clear();
    CDravikFile file;
    file.Init();
    // The long lists go straight into the text: the save's peak stays near the open's.
    file.SetStreaming(true);
    WriteShow(file);
    return ShowFileFrame::Save(file, path, GetMaxUniverseUsed(), CountsTooLarge(file), message);
}

void CShow::WriteShow(CDravikFile& file)
{
    if (links.fixturesWnd)
        links.fixturesWnd->SaveCurGroupState();
    WriteParams(file);
    WriteMasks(file);
    WritePatch(file, false);
    WriteGroups(file);
    WritePages(file);
    WriteEffects(file);
    WriteFadingButtons(file);
    WriteTimeShow(file);
    WriteCommands(file);
}

void CShow::NotePicture(const QString& why)
{
    if (!why.isEmpty())
        pictureNotes << why;
}

bool CShow::ReadShow(CDravikFile& file, bool importPatch, bool importScenes, QString& message)
{
    // Each section reader starts from its own element: the file's section order does not
    // matter, and a missing section leaves the show as its reset made it.
    try {
        const QString tooLarge = CountsTooLarge(file);
        if (!tooLarge.isEmpty()) {
            message = tooLarge;
            return false;
        }
        file.InitShowNodes();
        pictureNotes.clear();
        QString notes;
        if (!importPatch) {
            ReadParams(file, &notes);
            ReadMasks(file);
        }
        if (!ReadPatch(file, importPatch, importPatch && !importScenes, message))
            return false;
        if (importPatch) {
            if (importScenes)
                ReadPages(file, true);
            return !RecordBudgetSpent(file, message);
        }
        ReadGroups(file);
        ReadPages(file, false);
        ReadEffects(file);
        if (RecordBudgetSpent(file, message))
            return false;
        ReadFadingButtons(file);
        ReadTimeShow(file, false, false);
        ReadCommands(file);
        // Numbers read from the file become pointers once everything is read.
        InitDefaultStartScenes();
        InitPanTiltPos();
        InitTriggerButtons();
        InitCustomChannels();
        InitGroupPages();
        if (!notes.isEmpty())
            ShowFileFrame::AddNote(message, notes);
        // Each picture once, though every scene may name the same.
        pictureNotes.removeDuplicates();
        for (const QString& note : qAsConst(pictureNotes))
            ShowFileFrame::AddNote(message, note);
        return true;
    } catch (...) {
        message = ShowFileFrame::BadFormatMessage();
        return false;
    }
}
