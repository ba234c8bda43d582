#ifndef MANUALS_H
#define MANUALS_H

#include <QString>
#include <QUrl>

#include <functional>

// The Help menu's manuals: PDF files beside the program, one per title word, in the
// language's manuals sub-folder, the English one standing in for a missing translation.
// The programs differ in their first title word (Dravik 475, Orbena 174), their folder
// ("Manuals/dravik/", "Manuals/orbena/") and how a file is opened.
class CManuals
{
public:
    using Opener = std::function<bool(const QUrl&)>;

    // `programFolder` holds the manuals' folder; empty: the program's own folder.
    CManuals(int firstWord, const QString& folder, const Opener& open,
             const QString& programFolder = QString());

    // The file name of manual `nEntry` (0 to 9; any other gives the first).
    QString GetManual(int nEntry) const;
    // Opens the manual, or its English one; false when neither exists (the caller says so).
    bool StartManual(int nEntry) const;

private:
    int m_firstWord;
    QString m_folder;
    Opener m_open;
    QString m_programFolder;
};

#endif
