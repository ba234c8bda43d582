// DMX recording into the scene being recorded, and the merge display of the DMX levels.

#include "devices/DmxThread.h"
#include "mainwindow/Dravik.h"

void Dravik::StartRecording()
{
    if (pDmxThread)
        pDmxThread->StartRecording();
}

void Dravik::StopRecording()
{
    if (pDmxThread)
        pDmxThread->StopRecording();
    if (pEditSceneWnd)
        pEditSceneWnd->StopRecording();
}

void Dravik::ResetMergeInOut()
{
    show.dmxMerge = false;
    if (pDmxLevelsDlg)
        pDmxLevelsDlg->ResetMergeInOut();
}
