/*
 * Carries the patch to a printer, a print preview or a text file. Print and PrintPreview each set
 * up a printer and both end in PrintPatch, which hands the page size and a page-feed callback to
 * CPatchPainter. SavePatch builds the text in memory first and then writes it in one go. The print
 * and save dialogs can be replaced by callbacks given to the constructor.
 */
#include "widgets/PatchPrint.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "frame/OBTranslate.h"
#include "widgets/OBBoxHook.h"
#include "widgets/OBMessageBox.h"
#include "widgets/PatchPainter.h"

namespace {

// The layout is in fixed device units (rows 150 high): at the 1200 dpi that high
// resolution gives here a row would be lower than its 12-point text, at 600 dpi it holds it.
const int PRINT_DPI = 600;
enum { WORD_PRINT = 267 };

// The system's save dialog, used when no chooser was set up.
QString DefaultSaveFileName(QWidget* parent, const QString& title, const QString& proposed, const QString& filter)
{
    // The lock must be undone on the cancel path too, so the result is returned after the restore.
    LockOnTopWnds();
    const QString file = QFileDialog::getSaveFileName(parent, title, proposed, filter);
    RestoreOnTopWnds();
    return file;
}

// The patch as the text file holds it.
QByteArray PatchText(const QString& title, const QList<CFixture*>& fixtures)
{
    QString text = title + QStringLiteral("\n\n\n");
    text += QStringLiteral("Id - Name : Start address / Nb channels / DMX Universe :\n");
    text += QString(54, QLatin1Char('-')) + QStringLiteral("\n\n");
    for (const CFixture* fixture : fixtures) {
        const int channels = fixture->profile ? fixture->profile->GetNbChannels() : 0;
        // Fixture 3 named Spot, at address 0 of universe 0 with 16 channels, gives "#3 - Spot : 1
        // / 16 / 1".
        text += QStringLiteral("#%1 - %2 : %3 / %4 / %5\n")
                    .arg(fixture->id)
                    .arg(fixture->name)
                    .arg(fixture->address + 1)
                    .arg(channels)
                    .arg(fixture->universe + 1);
    }
    return text.toUtf8();
}

} // namespace

// The list is copied but the fixtures are not, so they must stay alive until the last command has
// finished.
CPatchPrint::CPatchPrint(QWidget* parent, const QString& title, const QList<CFixture*>& fixtures,
                         const PrintDialog& printDialog, const SaveFileName& saveFileName)
    : m_parent(parent), m_title(title), m_fixtures(fixtures), m_printDialog(printDialog),
      m_saveFileName(saveFileName)
{
}

void CPatchPrint::Print()
{
    QPrinter printer(QPrinter::HighResolution);
    // At 600 dpi a row of 150 units is a quarter of an inch, or 18 points, which leaves room for
    // the 12-point text.
    printer.setResolution(PRINT_DPI);
    LockOnTopWnds();
    bool accepted = false;
    if (m_printDialog) {
        accepted = m_printDialog(printer, m_parent);
    } else {
        QPrintDialog dlg(&printer, m_parent);
        dlg.setWindowTitle(GetOBWord(WORD_PRINT));
        dlg.setWindowModality(Qt::ApplicationModal);
        accepted = RunOBBox(dlg, {OB_BOX_DIALOG, dlg.windowTitle(), QString()}) == QDialog::Accepted;
    }
    RestoreOnTopWnds();
    if (accepted)
        PrintPatch(&printer);
}

void CPatchPrint::PrintPreview()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setResolution(PRINT_DPI);
    QPrintPreviewDialog dlg(&printer, m_parent);
    // The preview asks for its pages through this signal, possibly several times, so PrintPatch
    // has to draw the full patch from the start on each call.
    connect(&dlg, &QPrintPreviewDialog::paintRequested, this, &CPatchPrint::PrintPatch);
    dlg.setWindowModality(Qt::ApplicationModal);
    RunOBBox(dlg, {OB_BOX_DIALOG, dlg.windowTitle(), QString()});
}

void CPatchPrint::PrintPatch(QPrinter* printer)
{
    QPainter painter;
    // A printer that cannot be started prints nothing, and no message is shown here.
    if (!printer || !painter.begin(printer))
        return;
    // The printable area in the printer's own pixels, the unit in which the painter lays out its
    // rows.
    const QRect page = printer->pageLayout().paintRectPixels(printer->resolution());
    CPatchPainter::Paint(&painter, page.width(), page.height(), m_title, m_fixtures,
                         [printer]() { printer->newPage(); });
    painter.end();
}

void CPatchPrint::SavePatch(const QString& projectFile)
{
    const QString title = QStringLiteral("Save Patch");
    // A project "tour.v2.abc" proposes "Projects/tour.v2Patch.txt"; an empty project name leaves
    // "Projects/Patch.txt".
    const QString proposed = QStringLiteral("Projects/%1Patch.txt").arg(QFileInfo(projectFile).completeBaseName());
    const QString filter = QStringLiteral("Text files (*.txt)");
    QString file = m_saveFileName ? m_saveFileName(m_parent, title, proposed, filter)
                                  : DefaultSaveFileName(m_parent, title, proposed, filter);
    // An empty name means the dialog was cancelled, which is not an error.
    if (file.isEmpty())
        return;
    if (QFileInfo(file).suffix() != QLatin1String("txt"))
        file += QStringLiteral(".txt");
    // A failed export must not look done: the user would walk away without the list.
    const QByteArray text = PatchText(m_title, m_fixtures);
    QFile out(file);
    bool written = out.open(QIODevice::WriteOnly | QIODevice::Truncate);
    if (written) {
        written = out.write(text) == text.size();
        // The flush stands first so that it runs even after a short write; buffered data may fail
        // only here.
        written = out.flush() && written;
        out.close();
        // Checked after the close, since closing can itself report an error.
        written = written && out.error() == QFileDevice::NoError;
    }
    if (!written)
        OBWarning(m_parent, title, QStringLiteral("The patch could not be written to \"%1\".").arg(file));
}
