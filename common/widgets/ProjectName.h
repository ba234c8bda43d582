#ifndef PROJECTNAME_H
#define PROJECTNAME_H

#include <QString>

class IDeviceHost;
class QWidget;

// How a main window names its project, the same in every program: an untitled project is
// numbered in `untitledPattern` ("project%1.<extension>") from `sequence`, a named one is its
// canonical path, or the name as given when no such file exists. Answers whether the project
// is to be marked modified (a named file that is not on disk).
bool NameProject(const QString& file, const QString& untitledPattern, int& sequence, QString& name,
                 bool& untitled);

// "<application name> - <file name>".
QString ProjectTitle(const QString& name);

// The file name alone, as titles and messages show it.
QString StrippedProjectName(const QString& file);

// The reader's reason for a project the user asked for and did not get.
void WarnProjectNotOpened(QWidget* parent, const QString& file, const QString& reason);
// The end of a main window's project open, the same in every program: the splash the open
// put up is taken back (one that was up before, `splashWasUp`, stays up), and a project
// that did not open (`opened` false) is told with the reader's `reason` over a taken-back
// splash, unless the universe warning that follows (`universeWarning`) tells why.
void EndProjectOpen(QWidget* parent, IDeviceHost& host, bool splashWasUp, bool opened, bool universeWarning,
                    const QString& file, const QString& reason);
// Tells the user that the raised universe count needs a restart (both programs' box).
void WarnRestartForUniverses(QWidget* parent);
// The same over the main window `window`, which then clears `universeWarning` and closes;
// the result of the close.
bool WarnRestartAndClose(QWidget* window, bool& universeWarning);
// The writer's reason for a project left unsaved (the old file intact).
void WarnProjectNotSaved(QWidget* parent, const QString& file, const QString& reason);
// The same for the settings file that a program's close could not write.
void WarnSettingsNotSaved(QWidget* parent, const QString& file, const QString& reason);

#endif
