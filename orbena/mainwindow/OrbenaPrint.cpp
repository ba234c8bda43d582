// Patch printing, its preview and the patch as a text file, through the shared helper.

#include "mainwindow/Orbena.h"
#include "widgets/PatchPainter.h"
#include "widgets/PatchPrint.h"

namespace orbena {

std::unique_ptr<CPatchPrint> Orbena::MakePatchPrint()
{
    // An untitled project's generated name is no file of the user's.
    const QString title = CPatchPainter::Title(bUntitled || strCurFile.isEmpty() ? QString() : StrippedName(strCurFile));
    // The patch list is kept by universe and address.
    return std::make_unique<CPatchPrint>(this, title, show.fixtArray, printDialog, saveFileName);
}

void Orbena::Print()
{
    MakePatchPrint()->Print();
}

void Orbena::PrintPreview()
{
    MakePatchPrint()->PrintPreview();
}

void Orbena::PrintPatch(QPrinter* printer)
{
    MakePatchPrint()->PrintPatch(printer);
}

void Orbena::SavePatch()
{
    MakePatchPrint()->SavePatch(strCurFile);
}

} // namespace orbena
