// The main window's part of opening a project: the file name, the window title and the
// pause around the reading.

#include "fixtureview/FixturesWnd.h"
#include "mainwindow/Orbena.h"
#include "widgets/ProjectName.h"

namespace orbena {

bool Orbena::LoadFile(const QString& file)
{
    return CProjectFiles::Load(*this, file, nullptr, [this] { FileWorkEnded(); });
}

void Orbena::SetCurrentFile(const QString& file)
{
    projectFiles.Name(*this, file);
}

void Orbena::FileWorkEnded()
{
    if (pFixturesWnd)
        pFixturesWnd->FileWorkEnded();
}
} // namespace orbena
