#include <QApplication>
#include <QMainWindow>

#include "show/ShowSkin.h"
#include "widgets/OBEntry.h"
#include "widgets/SkinManager.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Outlives the window, which is deleted when it closes, inside the event loop.
    CSkinManager skin;
    const int code = RunProgramEntry(app, SOFT_DRAVIK, [&skin](const QString&) -> QWidget* {
        skin.LoadSkin(_OEM_SKIN_);
        pSkinManager = &skin;
        // The show's defaults (new channels, scenes, buttons) take the skin's colours and
        // the 16-pixel icons of the custom channels.
        SetShowSkinColors(&skin.m_listColors);
        SetShowSkinPixmaps(&skin.m_listIcons16);
        auto* window = new QMainWindow;
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setWindowTitle(_OEM_APP_NAME_);
        window->resize(1000, 700);
        return window;
    });
    SetShowSkinColors(nullptr);
    SetShowSkinPixmaps(nullptr);
    return code;
}
