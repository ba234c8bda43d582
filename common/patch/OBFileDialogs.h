#ifndef OBFILEDIALOGS_H
#define OBFILEDIALOGS_H

#include <functional>

#include <QString>

class QWidget;

// The program-wide file choices. Each caller keeps its own remembered folder; the
// process's working directory is never changed for a dialog, since the tick and the DMX
// thread keep running behind it and resolve relative paths against it.

enum eOBFileDialogKind { OB_FILE_OPEN, OB_FILE_SAVE, OB_FILE_FOLDER };

// When set, answers every file dialog in place of the user (tests): the kind, the title,
// the folder or proposed path the dialog starts from, and the filter; the chosen path, or
// an empty string for Cancel.
using OBFileDialogHook = std::function<QString(eOBFileDialogKind kind, QWidget* parent, const QString& title,
                                               const QString& start, const QString& filter)>;
// Setting or clearing the hook also forgets the last folder chosen.
void SetOBFileDialogHook(OBFileDialogHook hook);
// Tests: the folder that stands for the user's documents ("" = the system's); answers the
// one it replaces.
QString SetOBFileDialogDocuments(const QString& folder);

// A dialog whose folder does not exist starts in the folder of the last file or folder
// chosen in any of them, else in the user's documents folder, else the home folder (never
// the program's folder, where a relative default such as "Projects" would lead).
QString OBFileDialogFallbackFolder();

// Asks for one existing file. The dialog starts in `dir` when that folder exists, else in
// the fallback folder. A chosen file's folder becomes `dir`; Cancel answers "" and leaves
// `dir` as it was.
QString GetOpenFileName(QWidget* parent, const QString& title, QString& dir, const QString& filter);
// Asks for a file name to write, proposing `proposal` (its name in the fallback folder when
// its own folder does not exist; the fallback folder itself for an empty proposal); "" on
// Cancel.
QString GetSaveFileName(QWidget* parent, const QString& title, const QString& proposal, const QString& filter);
// Asks for an existing folder, starting in `start` when it exists, else in the fallback
// folder; "" on Cancel.
QString GetExistingDirectory(QWidget* parent, const QString& title, const QString& start);

// Every "." followed by the suffix of the path's file name (the text after its last ".")
// is replaced by `text`, in the whole path and case-sensitively.
void ReplaceExtension(QString& path, const QString& text);

#endif
