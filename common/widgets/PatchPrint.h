#ifndef PATCHPRINT_H
#define PATCHPRINT_H

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class CFixture;
class QPrinter;
class QWidget;

// The File menu's patch commands of a main window: printing the patch (with the print
// dialog), its preview, and the patch as a text file. The window hands in its patch's
// heading and fixtures, and the dialogs' stand-ins of its set-up (empty: the system's).
class CPatchPrint : public QObject
{
    Q_OBJECT
public:
    using PrintDialog = std::function<bool(QPrinter& printer, QWidget* parent)>;
    using SaveFileName = std::function<QString(QWidget* parent, const QString& title,
                                               const QString& proposed, const QString& filter)>;

    // `title` is the heading (CPatchPainter::Title).
    CPatchPrint(QWidget* parent, const QString& title, const QList<CFixture*>& fixtures,
                const PrintDialog& printDialog = PrintDialog(),
                const SaveFileName& saveFileName = SaveFileName());

    // The print dialog, then the patch on the chosen printer when it was accepted.
    void Print();
    // The preview dialog at 600 dpi.
    void PrintPreview();
    // Offers "Projects/<project>Patch.txt" (`projectFile` may be empty) and writes the
    // patch there as UTF-8 lines; a failed write is told, never passed over.
    void SavePatch(const QString& projectFile);

public slots:
    // Every page of the patch onto `printer`.
    void PrintPatch(QPrinter* printer);

private:
    QWidget* m_parent;
    QString m_title;
    QList<CFixture*> m_fixtures;
    PrintDialog m_printDialog;
    SaveFileName m_saveFileName;
};

#endif
