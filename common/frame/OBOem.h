#ifndef OBOEM_H
#define OBOEM_H

#include <QRect>
#include <QString>
#include <QStringList>

// The program kind: one binary of common code serves Dravik and Orbena, so it is a
// run-time value set once by each program entry (and by tests).
enum eSoftwareType { SOFT_ORBENA = 1, SOFT_DRAVIK = 2, SOFT_TASMO = 4 };

eSoftwareType GetSoftwareType();
void SetSoftwareType(eSoftwareType kind);
// The shared code follows one of Orbena's documented differences from Dravik.
inline bool IsOrbena() { return GetSoftwareType() == SOFT_ORBENA; }
// Prefix of the program's own resources (":/Dravik/", ":/Orbena/").
QString GetResourcePrefix();

// One branding record. Records are compiled in; the marker file beside the executable
// names the record to use by its key.
struct COemRecord {
    const char* key;
    unsigned char type;       // branding index 0..24
    unsigned char allowedKinds;  // bit mask of eSoftwareType
    const char* companyName;
    const char* dravikName;
    const char* orbenaName;
    const char* tasmoName;
    int skin;                 // 1..4
    const char* website;
    const char* versionText;
    QRect versionRect;        // where the splash draws the version
    QRect messageRect;        // where the splash draws its message
    const char* logo;
    const char* icon;
    const char* splash;
    const char* about;
    const char* update;
    const char* toolbar;
    const char* wizard;
    bool ftdi, ethernet, wifi;
    // Pairs of maker model name -> branding name, ended by a null entry.
    const char* const* renames;
};

// Two brandings whose programs ship their own manuals under their own titles; the table
// of records holds them under these indexes.
constexpr unsigned char VESPIN_OEM_TYPE = 20;
constexpr unsigned char FENDRO_OEM_TYPE = 21;

extern QString _OEM_APP_NAME_;
extern QString _OEM_COMPANY_NAME_;
extern unsigned char _OEM_TYPE_;
extern int _OEM_SKIN_;
extern QString _OEM_LOGO_;
extern QString _OEM_ICON_;
extern QString _OEM_SPLASHCREEN_;
extern QString _OEM_ABOUT_;
extern QString _OEM_UPDATE_;
extern QString _OEM_TOOLBAR_;
extern QString _OEM_WIZARD_;
extern QString _OEM_WEBSITE_;
extern QString _OEM_VERSION_;
extern QRect _OEM_VERSION_RECT_;
extern QRect _OEM_MESSAGE_RECT_;
extern bool _OEM_FTDI_DEVICE_;
extern bool _OEM_ETHERNET_DEVICE_;
extern bool _OEM_WIFI_DEVICE_;

// Name of the marker file beside the executable.
extern const char* const OEM_MARKER_FILE;

// Reads the marker file in `folder` (default: the executable's folder) and fills the
// branding globals for `kind`. False when there is no marker, the key is unknown or the
// record does not allow that program.
bool ReadOem(eSoftwareType kind, const QString& folder = QString());
// Back to the state before any read (tests).
void ResetOem();

const COemRecord* GetOemRecords(int& count);
const COemRecord* GetActiveOemRecord();

bool SetProductRef(QString& ref);
QString GetArtNetShortName();
QString GetArtNetLongName();
QString GetProfilesExtension();
QString GetProfilesFilter();

#endif
