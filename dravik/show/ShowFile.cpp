#include "show/Show.h"

#include <QFileInfo>

#include "fixtures/DravikFile.h"
#include "fixtures/OrbenaFile.h"
#include "fixtures/ShowFileFrame.h"
#include "show/Group.h"
#include "show/Page.h"
#include "show/ShowCounts.h"

namespace {
const QString kOwnSuffix = QStringLiteral("xk3");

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
        if (!file.Read(path, message, ShowCounts::TextTooLarge)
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
    if (!file.Read(path, message, ShowCounts::TextTooLarge))
        return false;
    if (!hooks.readOrbenaShow) {
        message = QStringLiteral("Orbena projects cannot be opened.");
        return false;
    }
    const QString tooLarge = ShowCounts::TooLarge(file);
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
    return ShowFileFrame::Save(file, path, GetMaxUniverseUsed(), ShowCounts::TooLarge(file), message);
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
        const QString tooLarge = ShowCounts::TooLarge(file);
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
