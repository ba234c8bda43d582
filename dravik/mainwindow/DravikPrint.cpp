// Patch printing, its preview and the patch as a text file, through the shared helper.

#include "mainwindow/Dravik.h"
#include "show/Group.h"
#include "widgets/PatchPainter.h"
#include "widgets/PatchPrint.h"

QString Dravik::PatchTitle() const
{
    // An untitled project's generated name is no file of the user's.
    return CPatchPainter::Title(bUntitled || strCurFile.isEmpty() ? QString() : StrippedName(strCurFile));
}

QList<CFixture*> Dravik::PatchFixtures() const
{
    return show.globalGroup ? show.globalGroup->fixtures : QList<CFixture*>();
}

void Dravik::Print()
{
    CPatchPrint(this, PatchTitle(), PatchFixtures(), m_printDialog, m_saveFileName).Print();
}

void Dravik::PrintPreview()
{
    CPatchPrint(this, PatchTitle(), PatchFixtures(), m_printDialog, m_saveFileName).PrintPreview();
}

void Dravik::PrintPatch(QPrinter* printer)
{
    CPatchPrint(this, PatchTitle(), PatchFixtures()).PrintPatch(printer);
}

void Dravik::SavePatch()
{
    CPatchPrint(this, PatchTitle(), PatchFixtures(), m_printDialog, m_saveFileName).SavePatch(strCurFile);
}
