/*
 * Lists the option pages in order, each with a function that makes its page when called. A title
 * is either a word number or, where that is 0, a fixed text. The third value does not follow the
 * row order: Art-Net stands fourth with 5.
 */
#include "mainwindow/OrbenaOptionsTable.h"

#include <memory>

#include "mainwindow/LivePage.h"
#include "mainwindow/Orbena.h"
#include "mainwindow/OrbenaOptionsRows.h"
#include "options/ArtNetPage.h"
#include "options/DevicePage.h"
#include "options/GeneralPage.h"
#include "options/MidiPage.h"
#include "options/NetworkPage.h"

namespace orbena {

COptionPageTable OrbenaOptionPages(Orbena& window)
{
    // The functions copy this pointer, so they stay usable after the return as long as the window
    // lives.
    Orbena* w = &window;
    return {
        {254, nullptr, 0,
         [w] {
             return new CGeneralPage(w->iniFile,
                                     std::make_unique<COrbenaGeneralRows>(w->iniFile, [w] { w->UpdateDisplayMode(); }));
         }},
        {193, nullptr, 1, [] { return new CDevicePage; }},
        {0, "Audio / Midi", 2, [w] { return new CMidiPage(w->iniFile); }},
        {0, "Art-Net", 5, [] { return new CArtNetPage; }},
        {459, nullptr, 3, [] { return new CNetworkPage; }},
        {255, nullptr, 4, [w] { return new CLivePage(w->iniFile); }},
    };
}

} // namespace orbena
