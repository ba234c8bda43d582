/*
 * Supplies the rows of the options dialog, each with a title, a picture number and a factory that
 * makes its page over the settings. The dialog's constructor hands this table on, after wrapping
 * each factory when the caller gave a page maker of its own.
 */
#include "options/DravikOptionPages.h"

#include "options/ArtNetPage.h"
#include "options/CommandsPage.h"
#include "options/DevicePage.h"
#include "options/DravikIniFile.h"
#include "options/GeneralPage.h"
#include "options/LockPage.h"
#include "options/MidiPage.h"
#include "options/NetworkPage.h"

COptionPageTable DravikOptionPages(CDravikIniFile& ini)
{
    // The factories keep this pointer and run after the function has returned, so the settings
    // object must outlive the table.
    CDravikIniFile* settings = &ini;
    return {
        {254, nullptr, 0, [settings] { return new CGeneralPage(*settings); }},
        {193, nullptr, 1, [] { return new CDevicePage; }},
        {0, "Audio / Midi", 2,
         [settings] { return new CMidiPage(*settings, settings->m_bMtcIn, settings->m_bMtcOut, settings->m_iMtcRate); }},
        {0, "Art-Net", 5, [] { return new CArtNetPage; }},
        {459, nullptr, 3, [] { return new CNetworkPage; }},
        {467, nullptr, 4, [settings] { return new CCommandsPage(*settings); }},
        {108, nullptr, 6, [settings] { return new CLockPage(*settings); }},
    };
}

// Declared with the shared dialog: Dravik's dialog, its pages the table's unless `pages`
// makes one.
COptionsDlg::COptionsDlg(int nPage, CDravikIniFile& ini, QWidget* parent, const PageFactory& pages)
    : COptionsDlg(nPage,
                  [&ini, &pages] {
                      COptionPageTable table = DravikOptionPages(ini);
                      if (!pages)
                          return table;
                      CDravikIniFile* settings = &ini;
                      for (int i = 0; i < table.size(); ++i) {
                          // Copied before the slot is overwritten; reading it inside the new
                          // lambda would make the factory call itself.
                          std::function<COptionPage*()> own = table[i].make;
                          table[i].make = [settings, pages, own, i]() -> COptionPage* {
                              COptionPage* page = pages(i, *settings);
                              // A null from the caller's maker means "not mine", and the row's own
                              // page is made instead.
                              return page ? page : own();
                          };
                      }
                      return table;
                  }(),
                  parent)
{
}
