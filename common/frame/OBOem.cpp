/*
 * Holds the branding of the running program as globals filled from one row of a compiled-in table.
 * ReadOem takes a key from the marker file, finds the row with that key and copies it into the
 * globals; it also sets the active record, whose rename list SetProductRef applies later. Nothing
 * here fills the globals before a read succeeds, so names built from them come out blank until
 * then. The program kind is kept apart: ReadOem goes by the kind it is given, not by the stored
 * one.
 */
#include "frame/OBOem.h"

#include <QCoreApplication>
#include <QFile>

static eSoftwareType g_softwareType = SOFT_DRAVIK;

eSoftwareType GetSoftwareType() { return g_softwareType; }
void SetSoftwareType(eSoftwareType kind) { g_softwareType = kind; }

// Any kind other than SOFT_ORBENA, SOFT_TASMO included, gets the Dravik prefix.
QString GetResourcePrefix()
{
    return g_softwareType == SOFT_ORBENA ? QStringLiteral(":/Orbena/") : QStringLiteral(":/Dravik/");
}

QString _OEM_APP_NAME_;
QString _OEM_COMPANY_NAME_;
unsigned char _OEM_TYPE_ = 0;
int _OEM_SKIN_ = 1;
QString _OEM_LOGO_;
QString _OEM_ICON_;
QString _OEM_SPLASHCREEN_;
QString _OEM_ABOUT_;
QString _OEM_UPDATE_;
QString _OEM_TOOLBAR_;
QString _OEM_WIZARD_;
QString _OEM_WEBSITE_;
QString _OEM_VERSION_;
QRect _OEM_VERSION_RECT_;
QRect _OEM_MESSAGE_RECT_;
bool _OEM_FTDI_DEVICE_ = false;
bool _OEM_ETHERNET_DEVICE_ = false;
bool _OEM_WIFI_DEVICE_ = false;

const char* const OEM_MARKER_FILE = "branding.oem";

// Points into kRecords, which lives as long as the process, so it is never freed; null until a
// read succeeds and again after ResetOem.
static const COemRecord* g_activeRecord = nullptr;

namespace {
// A list holding only its end mark, so that a record without renames still has a first entry to
// test.
const char* const kNoRenames[] = {nullptr};
// A reseller's names for the maker's interface models.
const char* const kStageRenames[] = {
    "USB-DMX 512", "StageLink One",
    "USB-DMX 1024", "StageLink Duo",
    "NET-DMX 1024", "StageLink Net",
    nullptr};

// The mask is 1 | 2 | 4 = 7.
const unsigned char ALL_KINDS = SOFT_ORBENA | SOFT_DRAVIK | SOFT_TASMO;

// Index 0 is the maker's own neutral branding; the others are placeholder resellers
// that exercise the branding-dependent branches.
const COemRecord kRecords[] = {
    // The maker's own branding names no web site: the about box shows no web button then.
    {"default", 0, ALL_KINDS, "Lumen Works", "Dravik", "Orbena", "Tasmo", 1,
     "", "1.6.2", QRect(20, 250, 200, 20), QRect(20, 275, 400, 20),
     ":/Dravik/Resources/Logo.png", ":/Dravik/Resources/Icon.png", ":/Dravik/Resources/Splash.png", "",
     "dravik", "", ":/Dravik/Resources/Wizard.png", true, true, true, kNoRenames},
    {"stage", 1, SOFT_DRAVIK | SOFT_TASMO, "Stage Partner", "StageDesk", "StagePlay", "StageRemote", 2,
     "https://example.com/", "1.6.2", QRect(20, 250, 200, 20), QRect(20, 275, 400, 20),
     ":/Dravik/Resources/Logo.png", ":/Dravik/Resources/Icon.png", ":/Dravik/Resources/Splash.png",
     ":/Dravik/Resources/Splash.png", "stagedesk", ":/Dravik/Resources/Logo.png",
     ":/Dravik/Resources/Wizard.png", false, true, false, kStageRenames},
    {"reseller20", VESPIN_OEM_TYPE, ALL_KINDS, "Reseller Twenty", "Dravik", "Orbena", "Tasmo", 3,
     "https://example.net/", "1.6.2", QRect(20, 250, 200, 20), QRect(20, 275, 400, 20),
     ":/Dravik/Resources/Logo.png", ":/Dravik/Resources/Icon.png", ":/Dravik/Resources/Splash.png", "",
     "dravik20", "", ":/Dravik/Resources/Wizard.png", true, true, true, kNoRenames},
    {"reseller21", FENDRO_OEM_TYPE, ALL_KINDS, "Reseller Twenty-One", "Dravik", "Orbena", "Tasmo", 4,
     "https://example.net/", "1.6.2", QRect(20, 250, 200, 20), QRect(20, 275, 400, 20),
     ":/Dravik/Resources/Logo.png", ":/Dravik/Resources/Icon.png", ":/Dravik/Resources/Splash.png", "",
     "dravik21", "", ":/Dravik/Resources/Wizard.png", true, true, true, kNoRenames},
};
}

const COemRecord* GetOemRecords(int& count)
{
    count = int(sizeof(kRecords) / sizeof(kRecords[0]));
    return kRecords;
}

const COemRecord* GetActiveOemRecord() { return g_activeRecord; }

// Puts back the values the definitions above start with; the program kind stays as it was.
void ResetOem()
{
    g_activeRecord = nullptr;
    _OEM_APP_NAME_.clear();
    _OEM_COMPANY_NAME_.clear();
    _OEM_TYPE_ = 0;
    _OEM_SKIN_ = 1;
    _OEM_LOGO_.clear();
    _OEM_ICON_.clear();
    _OEM_SPLASHCREEN_.clear();
    _OEM_ABOUT_.clear();
    _OEM_UPDATE_.clear();
    _OEM_TOOLBAR_.clear();
    _OEM_WIZARD_.clear();
    _OEM_WEBSITE_.clear();
    _OEM_VERSION_.clear();
    _OEM_VERSION_RECT_ = QRect();
    _OEM_MESSAGE_RECT_ = QRect();
    _OEM_FTDI_DEVICE_ = _OEM_ETHERNET_DEVICE_ = _OEM_WIFI_DEVICE_ = false;
}

// The globals are written only after both the key and the kind have matched, so a false answer
// leaves an earlier branding in force instead of clearing it.
bool ReadOem(eSoftwareType kind, const QString& folder)
{
    const QString dir = folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder;
    QFile file(dir + QLatin1Char('/') + QLatin1String(OEM_MARKER_FILE));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Only the first line counts; a marker is a short key, never a large file.
    const QString key = QString::fromUtf8(file.readLine(256)).trimmed();
    int count = 0;
    const COemRecord* records = GetOemRecords(count);
    for (int i = 0; i < count; ++i) {
        const COemRecord& r = records[i];
        // The whole key must match, upper and lower case included.
        if (key != QLatin1String(r.key))
            continue;
        // The "stage" record allows 2 | 4 = 6, so SOFT_ORBENA (1) gives 0 and is refused, while
        // SOFT_DRAVIK (2) passes.
        if (!(r.allowedKinds & kind))
            return false;
        g_activeRecord = &r;
        const char* name = kind == SOFT_ORBENA ? r.orbenaName : kind == SOFT_TASMO ? r.tasmoName : r.dravikName;
        _OEM_APP_NAME_ = QString::fromUtf8(name);
        _OEM_COMPANY_NAME_ = QString::fromUtf8(r.companyName);
        _OEM_TYPE_ = r.type;
        _OEM_SKIN_ = r.skin;
        _OEM_LOGO_ = QString::fromUtf8(r.logo);
        _OEM_ICON_ = QString::fromUtf8(r.icon);
        _OEM_SPLASHCREEN_ = QString::fromUtf8(r.splash);
        _OEM_ABOUT_ = QString::fromUtf8(r.about);
        _OEM_UPDATE_ = QString::fromUtf8(r.update);
        _OEM_TOOLBAR_ = QString::fromUtf8(r.toolbar);
        _OEM_WIZARD_ = QString::fromUtf8(r.wizard);
        _OEM_WEBSITE_ = QString::fromUtf8(r.website);
        _OEM_VERSION_ = QString::fromUtf8(r.versionText);
        _OEM_VERSION_RECT_ = r.versionRect;
        _OEM_MESSAGE_RECT_ = r.messageRect;
        _OEM_FTDI_DEVICE_ = r.ftdi;
        _OEM_ETHERNET_DEVICE_ = r.ethernet;
        _OEM_WIFI_DEVICE_ = r.wifi;
        return true;
    }
    return false;
}

// Edits `ref` in place. True when a name was replaced, and also when there is nothing to rename
// with (no active record or an empty list); false only when a list exists and none of its names
// occurs in `ref`, which is then unchanged.
bool SetProductRef(QString& ref)
{
    if (!g_activeRecord || !g_activeRecord->renames[0])
        return true;
    bool replaced = false;
    // Names and replacements alternate, so the step is two and only the name's place is tested for
    // the end. With the "stage" record, "USB-DMX 1024" becomes "StageLink Duo".
    for (const char* const* p = g_activeRecord->renames; p[0]; p += 2) {
        const QString from = QString::fromUtf8(p[0]);
        if (ref.contains(from)) {
            ref.replace(from, QString::fromUtf8(p[1]));
            replaced = true;
        }
    }
    return replaced;
}

QString GetArtNetShortName() { return _OEM_APP_NAME_; }

// Both names go into a single arg call, so a "%2" inside the company name would not be taken for a
// place to fill.
QString GetArtNetLongName()
{
    return QStringLiteral("%1 - %2").arg(_OEM_COMPANY_NAME_.toUpper(), _OEM_APP_NAME_);
}

QString GetProfilesExtension() { return QStringLiteral(".vp1"); }

QString GetProfilesFilter() { return QStringLiteral("Profiles (*.vp1 *.txt)"); }
