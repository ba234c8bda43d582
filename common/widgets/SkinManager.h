#ifndef SKINMANAGER_H
#define SKINMANAGER_H

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QStringList>

class QWidget;

// The one store of the pictures, colours and style sheets that the windows paint with.
// The main window owns it, loads the branding's skin once and then publishes it as
// `pSkinManager`; windows read the lists by position and never write them.
class CSkinManager
{
public:
    CSkinManager();
    ~CSkinManager();
    CSkinManager(const CSkinManager&) = delete;
    CSkinManager& operator=(const CSkinManager&) = delete;

    // Loads skin `nSkin` of the program kind: Dravik's 1 to 4, Orbena's 1 and 2 (any other
    // number loads skin 1 and is kept as given). Runs once per manager: every loader appends.
    void LoadSkin(int nSkin);
    // Begins decoding the pictures of skin `nSkin` on other threads and returns: the next
    // LoadSkin of that skin takes them. A main window calls it before its own making, whose
    // first font costs about as long on this thread.
    static void StartLoading(int nSkin);
    // StartLoading for a main window's base initialiser (`QMainWindow(StartLoadingFor(...))`),
    // so that the decoding overlaps the making of the base: returns `parent`.
    static QWidget* StartLoadingFor(QWidget* parent, int nSkin);
    // What QPixmap(file) gives, taken from a skin load's decoding where that decoded it (the
    // program's splash picture is decoded with the skin's files).
    static QPixmap Picture(const QString& file);
    // Cuts `strFile` into `nWidth` x `nHeight` cells, row by row, and appends them;
    // cells cut off by the right or bottom edge are left out.
    void Load(const QString& strFile, QList<QPixmap>& list, int nWidth, int nHeight);
    void LoadSliders(const QString& strFile);
    void LoadButtons(const QString& strFile);
    void LoadPictures();
    // The fixtures' pictures: the largest sheet by far, drawn only by the plan and the
    // profile and fixture dialogs, so cut on the first call rather than with the skin.
    const QList<QPixmap>& FixturePictures();
    void LoadColors();
    void LoadStyles();

    // Sizes of the lists, whatever the files held: windows index them without a guard.
    enum {
        NB_FIXTURES = 48, NB_ICONS16 = 160, NB_ICONS24 = 70, NB_ICONS24_SKIN2 = 120, NB_ICONS32 = 160,
        NB_ICONS48 = 20, NB_ICONS49 = 30, NB_ICONS52 = 5, NB_ICONS64X32 = 3, NB_ICONS64 = 10, NB_ICONS96 = 4,
        NB_OPTIONS = 7, NB_DIRECTIONS = 14, NB_SLIDERS = 48, NB_BUTTONS = 13, NB_PICTURES = 30,
        NB_COLORS = 64, NB_STYLES = 12,
        // Orbena's sheets that differ from Dravik's: more 32-pixel icons, 15 button faces.
        NB_ORBENA_ICONS32 = 190, NB_ORBENA_BUTTONS = 15
    };

    int m_iSkin;
    QString m_strSkinPath;
    int m_iWheelMargin;
    int m_iSmallWheelMargin;
    QString m_strChannelsPath;
    QList<QPixmap> m_listIcons16;
    QList<QPixmap> m_listIcons24;
    QList<QPixmap> m_listIcons32;
    QList<QPixmap> m_listIcons48;
    QList<QPixmap> m_listIcons49;
    QList<QPixmap> m_listIcons52;
    QList<QPixmap> m_listIcons64x32;
    QList<QPixmap> m_listIcons64;
    QList<QPixmap> m_listIcons96;
    QList<QPixmap> m_listOptions;
    QList<QPixmap> m_listFixtures;  // empty until FixturePictures() fills it
    QList<QPixmap> m_listDirections;
    QList<QPixmap> m_listSliders;
    QList<QPixmap> m_listButtons;
    QList<QPixmap> m_listPictures;
    QList<QColor> m_listColors;
    QStringList m_listStyles;
    // Width of the splitter handles between docked panels.
    int m_iSplitterWidth;

    // `Load`, then pads the list with null pictures up to `count` cells of this sheet:
    // a missing or short sheet never leaves a window indexing past the list's end.
    void LoadSheet(const QString& strFile, QList<QPixmap>& list, int nWidth, int nHeight, int count);

    // Points the fixture drawing, the channel pictures and (Orbena) the show's button faces
    // at this manager's lists; LoadSkin does it, and a holder of several loaded managers
    // does it again for the one it takes into use.
    void InstallInLowerLayers();

private:
    int m_iFixtureCell = 200;
    bool m_bFixturesCut = false;
};

// Set by the main window once its skin is loaded; null before.
extern CSkinManager* pSkinManager;

#endif
