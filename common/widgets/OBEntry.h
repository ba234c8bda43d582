#ifndef OBENTRY_H
#define OBENTRY_H

#include <functional>

#include <QString>

#include "frame/OBOem.h"

class QApplication;
class QWidget;

// When set, the entry's message boxes go to this hook instead of the screen; without it
// they are the kit's boxes and answer the kit's box hook (SetOBBoxHook), so the entry can
// be driven without a user (tests) either way.
using OBEntryMessageHook = std::function<void(const QString& title, const QString& text)>;
void SetEntryMessageHook(OBEntryMessageHook hook);

struct CProgramEntryOptions {
    QString brandingFolder;   // empty: the executable's folder
    bool runEventLoop = true;
    QWidget** createdWindow = nullptr;  // receives the main window when given
};

// Common start of the programs: style and working folder (not for Tasmo), program kind,
// branding, application name, main window, event loop. Returns the exit code.
int RunProgramEntry(QApplication& app, eSoftwareType kind,
                    const std::function<QWidget*(const QString& project)>& makeWindow,
                    const CProgramEntryOptions& options = CProgramEntryOptions());

#endif
