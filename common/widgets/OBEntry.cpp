#include "widgets/OBEntry.h"

#include "frame/OBResources.h"
#include "widgets/QtTranslation.h"
#include "widgets/OBBoxHook.h"
#include "widgets/OBStyle.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QMessageBox>
#include <QStyleFactory>
#include <QWidget>

static OBEntryMessageHook g_entryHook;

void SetEntryMessageHook(OBEntryMessageHook hook) { g_entryHook = std::move(hook); }

int RunProgramEntry(QApplication& app, eSoftwareType kind,
                    const std::function<QWidget*(const QString&)>& makeWindow,
                    const CProgramEntryOptions& options)
{
    InitOBResources();
    const QString folder = options.brandingFolder.isEmpty() ? QCoreApplication::applicationDirPath()
                                                            : options.brandingFolder;
    if (kind != SOFT_TASMO) {
        QApplication::setStyle(new COBStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
        // Data folders and the settings file lie beside the program.
        QDir::setCurrent(folder);
    }
    SetSoftwareType(kind);
    // Qt's own dialogs in the user's language: Tasmo's own texts are English, its Qt dialogs
    // the system's language; Dravik's and Orbena's follow their word tables (their entries
    // let the tables' language changes reach Qt).
    if (kind == SOFT_TASMO)
        UseQtTranslation(QLocale::system());
    if (!ReadOem(kind, folder)) {
        if (g_entryHook) {
            g_entryHook(QStringLiteral("ERROR"), QStringLiteral("OEM"));
        } else {
            QMessageBox box(QMessageBox::Information, QStringLiteral("ERROR"), QStringLiteral("OEM"),
                            QMessageBox::Ok);
            RunOBBox(box, {OB_BOX_INFORMATION, box.windowTitle(), box.text()});
        }
        return 0;
    }
    if (kind != SOFT_TASMO)
        QCoreApplication::setApplicationName(_OEM_APP_NAME_);

    QString project;
    const QStringList args = app.arguments();
    if (kind != SOFT_TASMO && args.size() > 1)
        project = args.at(1);
    QWidget* window = makeWindow(project);
    if (options.createdWindow)
        *options.createdWindow = window;
    if (window)
        window->show();
    return options.runEventLoop ? app.exec() : 0;
}
