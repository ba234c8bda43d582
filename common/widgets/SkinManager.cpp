#include "widgets/SkinManager.h"
#include "widgets/SkinDecodeJob.h"

#include <QHash>
#include <QPixmapCache>
#include <QRect>

#include <memory>
#include <vector>

#include "fixtures/ChannelPixmaps.h"
#include "fixtures/FixturePainter.h"
#include "frame/OBOem.h"
#include "frame/ShowSkin.h"

CSkinManager* pSkinManager = nullptr;

namespace {

// The manager whose lists the lower layers point into, and whether the show reads its
// button faces (Orbena's live board).
CSkinManager* g_installed = nullptr;
bool g_buttonsInstalled = false;

// Where a program kind keeps its skins.
struct CSkinFolders {
    const char* root;        // followed by "Skin<n>/"
    int outlineColor;        // colour of the preset icons' outlines
};

const CSkinFolders dravikFolders = {":/Dravik/Images/", 14};
const CSkinFolders orbenaFolders = {":/Orbena/Images/", 9};

const char commonFolder[] = ":/Dravik/Images/Common/";

const CSkinFolders& Folders() { return IsOrbena() ? orbenaFolders : dravikFolders; }

// The skin whose pictures a number loads: Dravik has skins 1 to 4, Orbena 1 and 2; any
// other number takes skin 1's pictures, colours and style sheets.
int EffectiveSkin(int nSkin)
{
    if (IsOrbena())
        return nSkin == 2 ? 2 : 1;
    return nSkin >= 2 && nSkin <= 4 ? nSkin : 1;
}

struct CPiece {
    int x, y, w, h;
};

// Pieces of "Sliders.png": skin 2's sheet is taller and moves pieces 9 and 18 to 38.
const CPiece slidersCommon[CSkinManager::NB_SLIDERS] = {
    {0, 0, 34, 38}, {0, 38, 34, 10}, {0, 48, 34, 24}, {48, 0, 34, 38}, {48, 48, 34, 24},
    {96, 0, 34, 48}, {96, 59, 34, 32}, {144, 0, 34, 48}, {144, 59, 34, 32}, {192, 0, 34, 20},
    {240, 0, 20, 10}, {240, 10, 20, 10}, {240, 20, 20, 10}, {240, 30, 20, 10},
    {240, 40, 20, 10}, {240, 50, 20, 10}, {240, 60, 20, 10}, {240, 70, 20, 10},
    {0, 96, 40, 16}, {0, 112, 40, 16}, {0, 128, 40, 16}, {0, 144, 40, 38},
    {48, 96, 16, 24}, {64, 96, 16, 24}, {80, 96, 16, 24}, {96, 96, 22, 24},
    {48, 128, 52, 26}, {48, 160, 16, 20}, {64, 160, 16, 20}, {80, 160, 16, 20},
    {96, 160, 10, 20}, {128, 96, 20, 60}, {148, 96, 20, 60}, {168, 96, 20, 60},
    {188, 96, 30, 60}, {224, 96, 60, 20}, {224, 116, 60, 20}, {224, 136, 60, 20},
    {224, 156, 60, 30}, {272, 0, 20, 15}, {292, 0, 20, 15}, {312, 0, 20, 15},
    {272, 16, 20, 15}, {304, 16, 21, 22}, {272, 32, 16, 20}, {288, 32, 16, 20},
    {272, 64, 16, 20}, {288, 64, 16, 20}};

const CPiece slidersSkin2[CSkinManager::NB_SLIDERS] = {
    {0, 0, 34, 38}, {0, 38, 34, 10}, {0, 48, 34, 24}, {48, 0, 34, 38}, {48, 48, 34, 24},
    {96, 0, 34, 48}, {96, 59, 34, 32}, {144, 0, 34, 48}, {144, 59, 34, 32}, {192, 0, 34, 46},
    {240, 0, 20, 10}, {240, 10, 20, 10}, {240, 20, 20, 10}, {240, 30, 20, 10},
    {240, 40, 20, 10}, {240, 50, 20, 10}, {240, 60, 20, 10}, {240, 70, 20, 10},
    {0, 112, 40, 16}, {0, 128, 40, 16}, {0, 144, 40, 16}, {0, 160, 40, 46},
    {48, 112, 16, 24}, {64, 112, 16, 24}, {80, 112, 16, 24}, {96, 112, 38, 24},
    {48, 144, 52, 26}, {48, 176, 16, 20}, {64, 176, 16, 20}, {80, 176, 16, 20},
    {96, 176, 10, 20}, {208, 112, 20, 60}, {228, 112, 20, 60}, {248, 112, 20, 60},
    {268, 112, 48, 60}, {144, 96, 60, 20}, {144, 116, 60, 20}, {144, 136, 60, 20},
    {144, 156, 60, 48}, {272, 0, 20, 15}, {292, 0, 20, 15}, {312, 0, 20, 15},
    {272, 16, 20, 15}, {304, 16, 21, 22}, {272, 32, 16, 20}, {288, 32, 16, 20},
    {272, 64, 16, 20}, {288, 64, 16, 20}};

const CPiece buttonFaces[CSkinManager::NB_BUTTONS] = {
    {0, 0, 140, 60}, {0, 60, 140, 60}, {0, 120, 140, 60}, {0, 180, 140, 60}, {0, 240, 140, 60},
    {0, 300, 140, 60}, {140, 0, 200, 60}, {140, 60, 200, 60}, {140, 120, 200, 60},
    {140, 180, 200, 60}, {140, 240, 80, 40}, {220, 240, 80, 40}, {300, 240, 26, 26}};

// Orbena's live-board faces: five per button size, each size a column of the sheet
// (scene, program, lit, disabled, empty; the board draws the first three).
const CPiece orbenaButtonFaces[CSkinManager::NB_ORBENA_BUTTONS] = {
    {0, 0, 160, 40}, {0, 40, 160, 40}, {0, 80, 160, 40}, {0, 120, 160, 40}, {0, 160, 160, 40},
    {160, 0, 160, 80}, {160, 80, 160, 80}, {160, 160, 160, 80}, {160, 240, 160, 80}, {160, 320, 160, 80},
    {320, 0, 200, 100}, {320, 100, 200, 100}, {320, 200, 200, 100}, {320, 300, 200, 100},
    {320, 400, 200, 100}};

// Orbena's picture list by its own numbering: a common picture, one of the skin's, or
// none (a null picture keeps the later positions in their place).
struct COrbenaPicture {
    int index;
    bool common;
    const char* file;
};
const COrbenaPicture orbenaPictures[] = {
    {0, true, "Cursor.png"},         {1, true, "Button.png"},
    {2, true, "ButtonSel.png"},      {3, true, "ButtonDisable.png"},
    {4, true, "ChannelsCaption.png"}, {17, false, "ColorPicker/ColorPicker.png"},
    {18, false, "ColorPicker/ColorPickerWide.png"}};
const char orbenaCommonFolder[] = ":/Orbena/Images/Common/";

// The pictures of `m_listPictures`: the first 20 from the common folder, the rest from
// the skin folder.
const char* const commonPictures[] = {
    "Vorlane.png", "video.png", "Button.png", "ButtonSel.png", "ButtonDisable.png",
    "ChannelsCaption.png", "Cursor.png", "CursorSel.png", "DragTab.png", "Fixture.png",
    "Intensity.png", "SoundLevel.png", "SoundLevelSmall.png", "VArrowTop.png", "VArrowMid.png",
    "VArrowBot.png", "Warning.png", "HSplit.png", "VSplit.png", "MultiPresets.png"};
const char* const skinPictures[] = {
    "ColorPicker/ColorPicker.png", "ColorPicker/ColorPickerSmall.png", "DipSwitch/DipSwitch.png",
    "DipSwitch/9Bit.png", "DipSwitch/10Bit.png", "Channels/Micro.png", "Misc/Block.png",
    "Misc/BlockSel.png", "Misc/SelectRect.png", "Misc/SubGroups.png"};
static_assert(sizeof(commonPictures) / sizeof(commonPictures[0]) + sizeof(skinPictures) / sizeof(skinPictures[0])
                  == CSkinManager::NB_PICTURES,
              "the picture list has 30 entries");

// Red, green, blue of the 64 colours: skin 1, skins 2 and 4, skin 3.
// Colour 11, the trigger buttons' names, is dark like the scenes' (8): both are read on
// the light glaze of skin 1's idle buttons and on its lit amber face.
const unsigned char colorsSkin1[CSkinManager::NB_COLORS][3] = {
    {255, 255, 255}, {100, 100, 100}, {190, 190, 190}, {150, 150, 150},
    {200, 200, 200}, {150, 150, 150}, {220, 220, 220}, {160, 160, 160},
    {50, 50, 50}, {100, 100, 100}, {40, 90, 220}, {50, 50, 50},
    {110, 110, 110}, {200, 200, 200}, {60, 60, 60}, {230, 120, 70},
    {230, 230, 230}, {170, 170, 170}, {230, 120, 70}, {170, 170, 170},
    {200, 200, 200}, {110, 110, 110}, {140, 140, 140}, {160, 160, 160},
    {155, 190, 180}, {245, 180, 130}, {250, 230, 150}, {180, 210, 255},
    {220, 220, 220}, {125, 125, 255}, {190, 130, 255}, {220, 220, 220},
    {180, 180, 180}, {200, 200, 240}, {105, 105, 235}, {170, 110, 235},
    {255, 200, 60}, {80, 80, 80}, {50, 50, 50}, {50, 50, 125},
    {100, 100, 100}, {0, 255, 0}, {50, 50, 50}, {50, 50, 255},
    {120, 120, 120}, {170, 170, 170}, {110, 110, 110}, {50, 50, 50},
    {200, 200, 200}, {255, 255, 255}, {0, 0, 0}, {255, 255, 255},
    {160, 160, 160}, {160, 160, 160}, {255, 255, 255}, {200, 200, 200},
    {180, 180, 180}, {190, 180, 220}, {105, 85, 205}, {180, 230, 30},
    {35, 180, 80}, {245, 180, 130}, {230, 120, 70}, {200, 200, 200},
};

const unsigned char colorsSkin24[CSkinManager::NB_COLORS][3] = {
    {255, 255, 255}, {100, 100, 100}, {70, 70, 70}, {35, 35, 35},
    {70, 70, 70}, {20, 20, 20}, {100, 100, 100}, {35, 35, 35},
    {255, 255, 255}, {255, 255, 255}, {255, 255, 255}, {255, 255, 255},
    {20, 20, 20}, {200, 200, 200}, {60, 60, 60}, {65, 90, 235},
    {0, 0, 0}, {180, 180, 180}, {0, 0, 0}, {35, 35, 35},
    {70, 70, 70}, {20, 20, 20}, {90, 90, 90}, {140, 140, 140},
    {140, 170, 230}, {85, 110, 255}, {105, 130, 255}, {180, 210, 255},
    {20, 20, 20}, {125, 125, 255}, {190, 130, 255}, {160, 160, 160},
    {70, 70, 70}, {85, 85, 85}, {105, 105, 235}, {170, 110, 235},
    {85, 110, 255}, {0, 0, 0}, {50, 50, 50}, {50, 50, 125},
    {100, 100, 100}, {0, 255, 0}, {50, 50, 50}, {50, 50, 255},
    {100, 100, 100}, {35, 35, 35}, {50, 50, 50}, {0, 0, 0},
    {100, 100, 100}, {100, 100, 100}, {200, 200, 200}, {255, 255, 255},
    {35, 35, 35}, {35, 35, 35}, {180, 180, 180}, {140, 140, 140},
    {50, 50, 50}, {70, 70, 70}, {85, 115, 250}, {70, 70, 70},
    {200, 115, 200}, {85, 110, 255}, {65, 90, 235}, {100, 100, 100},
};

const unsigned char colorsSkin3[CSkinManager::NB_COLORS][3] = {
    {255, 255, 255}, {100, 100, 100}, {60, 60, 60}, {30, 30, 30},
    {60, 60, 60}, {20, 20, 20}, {100, 100, 100}, {35, 35, 35},
    {255, 0, 0}, {255, 0, 0}, {255, 0, 0}, {255, 0, 0},
    {255, 0, 0}, {200, 0, 0}, {60, 0, 0}, {255, 0, 0},
    {0, 0, 0}, {180, 180, 180}, {0, 0, 0}, {30, 30, 30},
    {60, 60, 60}, {20, 20, 20}, {90, 90, 90}, {140, 140, 140},
    {140, 170, 230}, {255, 0, 0}, {255, 100, 100}, {255, 140, 140},
    {20, 20, 20}, {125, 125, 255}, {190, 130, 255}, {160, 160, 160},
    {70, 70, 70}, {85, 85, 85}, {105, 105, 235}, {170, 110, 235},
    {255, 200, 60}, {0, 0, 0}, {255, 0, 0}, {255, 0, 0},
    {100, 100, 100}, {0, 255, 0}, {50, 50, 50}, {255, 50, 50},
    {70, 70, 70}, {40, 40, 40}, {20, 20, 20}, {0, 0, 0},
    {100, 100, 100}, {100, 100, 100}, {255, 0, 0}, {255, 0, 0},
    {200, 200, 200}, {200, 200, 200}, {180, 180, 180}, {140, 140, 140},
    {50, 50, 50}, {200, 100, 70}, {150, 50, 20}, {190, 170, 120},
    {170, 150, 100}, {255, 20, 60}, {255, 0, 0}, {200, 200, 200},
};

// Orbena's colours, by its own numbering, over Dravik's table of the same look (skin 1
// over Dravik's skin 1, skin 2 over Dravik's skin 2): 3 caption fill, 4 stand-alone
// panels, 6 and 7 control gradients, 8 text, 9 frames, 10 accent, 11 fixture outlines,
// 12 selections, 16 tool strip fill, 17 master panels, 18 a new shape, 20 and 22
// stand-alone fills, 21 selected picture cells, 23 and 24 table rows, 25 tool faces.
struct CColorEntry {
    int index;
    unsigned char r, g, b;
};
const CColorEntry orbenaColorsSkin1[] = {
    {3, 175, 175, 175}, {4, 200, 200, 200}, {6, 222, 222, 222}, {7, 168, 168, 168},
    {8, 45, 45, 45}, {9, 100, 100, 100}, {10, 40, 140, 210}, {11, 60, 60, 60},
    {12, 40, 140, 210}, {16, 186, 186, 186}, {17, 176, 182, 192}, {18, 120, 120, 120},
    {20, 205, 205, 205}, {21, 40, 140, 210}, {22, 150, 150, 150}, {23, 216, 216, 216},
    {24, 200, 200, 206}, {25, 192, 192, 192}};
const CColorEntry orbenaColorsSkin2[] = {
    {3, 45, 45, 48}, {4, 70, 70, 72}, {6, 82, 82, 88}, {7, 40, 40, 44},
    {8, 235, 235, 235}, {9, 15, 15, 15}, {10, 255, 150, 40}, {11, 220, 220, 220},
    {12, 255, 150, 40}, {16, 50, 50, 54}, {17, 56, 60, 70}, {18, 160, 160, 160},
    {20, 70, 70, 74}, {21, 255, 150, 40}, {22, 92, 92, 96}, {23, 62, 62, 66},
    {24, 52, 52, 56}, {25, 70, 70, 74}};

// Orbena's windows read the first style sheet only, the same in both skins.
const char orbenaStyle[] = "QLabel { color: rgb(80, 80, 80); }";

const char* const stylesSkin1[CSkinManager::NB_STYLES] = {
    "QLabel { color: rgb(80, 80, 80); }",
    "QDialog { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 rgb(200, 200, 200), stop:1 rgb(150, 150, 150) ) }",
    "QDialog { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(200, 200, 200), stop:1 rgb(150, 150, 150) ) }",
    "QToolBar { border: 1px solid rgb(110, 110, 110); background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(200, 200, 200), stop:1 rgb(150, 150, 150) ) }",
    "QToolBar { border: 1px solid red; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(240, 240, 240), stop:1 rgb(255, 100, 100) ) }",
    "QToolBar { border: 1px solid rgb(110, 110, 110); background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 rgb(200, 200, 200), stop:1 rgb(150, 150, 150) ) }",
    "QHeaderView::section { color: black; background: rgb(200, 200, 200) }",
    "QHeaderView::section { color: red; background: rgb(255, 100, 100) }",
    "QSplitter { background: rgb(180, 180, 180) }",
    "QLineEdit { background: rgb(220, 220, 220) }",
    "QLineEdit { background: white }",
    "QListWidget { background: rgb(150, 150, 150) }",
};
const char* const stylesSkin2[CSkinManager::NB_STYLES] = {
    "QLabel { color: rgb(160, 160, 160); }",
    "QDialog { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 rgb(70, 70, 70), stop:1 rgb(35, 35, 35) ) }",
    "QDialog { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(70, 70, 70), stop:1 rgb(35, 35, 35) ) }",
    "QToolBar { border: 1px solid rgb(20, 20, 20); background: rgb(70, 70, 70) }",
    "QToolBar { border: 1px solid red; background: rgb(255, 100, 100) }",
    "QToolBar { border: 1px solid rgb(20, 20, 20); background: rgb(70, 70, 70) }",
    "QHeaderView::section { color: white; background: rgb(35, 35, 35) }",
    "QHeaderView::section { color: red; background: rgb(255, 100, 100) }",
    "QSplitter { background: rgb(50, 50, 50) }",
    "QLineEdit { background: rgb(70, 70, 70) }",
    "QLineEdit { background: rgb(35, 35, 35) }",
    "QListWidget { background: rgb(35, 35, 35) }",
};
const char* const stylesSkin3[CSkinManager::NB_STYLES] = {
    "QLabel { color: rgb(80, 80, 80); }",
    "QDialog { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 rgb(60, 60, 60), stop:1 rgb(30, 30, 30) ) }",
    "QDialog { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(60, 60, 60), stop:1 rgb(30, 30, 30) ) }",
    "QToolBar { border: 1px solid red; background: rgb(60, 60, 60) }",
    "QToolBar { border: 1px solid red; background: rgb(255, 100, 100) }",
    "QToolBar { border: 1px solid red; background: rgb(60, 60, 60) }",
    "QHeaderView::section { color: white; background: rgb(30, 30, 30) }",
    "QHeaderView::section { color: red; background: rgb(255, 100, 100) }",
    "QSplitter { background: rgb(50, 50, 50) }",
    "QLineEdit { background: rgb(60, 60, 60) }",
    "QLineEdit { background: rgb(30, 30, 30) }",
    "QListWidget { background: rgb(30, 30, 30) }",
};
const char* const stylesSkin4[CSkinManager::NB_STYLES] = {
    "QLabel { color: rgb(140, 140, 140); }",
    "QDialog { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 rgb(70, 70, 70), stop:1 rgb(35, 35, 35) ) }",
    "QDialog { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(70, 70, 70), stop:1 rgb(35, 35, 35) ) }",
    "QToolBar { border: 1px solid rgb(110, 110, 110); background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(70, 70, 70), stop:1 rgb(35, 35, 35) ) }",
    "QToolBar { border: 1px solid red; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(70, 70, 70), stop:1 rgb(35, 35, 35) ) }",
    "QToolBar { border: 1px solid rgb(110, 110, 110); background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 rgb(70, 70, 70), stop:1 rgb(35, 35, 35) ) }",
    "QHeaderView::section { color: white; background: rgb(35, 35, 35) }",
    "QHeaderView::section { color: red; background: rgb(255, 100, 100) }",
    "QSplitter { background: rgb(50, 50, 50) }",
    "QLineEdit { background: rgb(70, 70, 70) }",
    "QLineEdit { background: rgb(35, 35, 35) }",
    "QListWidget { background: rgb(35, 35, 35) }",
};

// The icon sheets LoadSkin cuts, in its order.
const char* const sheetFiles[] = {
    "Icons_16x16.png", "Icons_24x24.png", "Icons_32x32.png", "Icons_48x48.png", "Icons_49x49.png", "Icons_52x52.png",
    "Icons_64x32.png", "Icons_64x64.png", "Icons_96x96.png", "Options.png", "Directions.png"};
const int nbSheets = int(sizeof(sheetFiles) / sizeof(sheetFiles[0]));
// The cell each sheet is cut into, in the same order.
const QSize sheetCells[nbSheets] = {{16, 16}, {24, 24}, {32, 32}, {48, 48}, {49, 49}, {52, 52},
                                    {64, 32}, {64, 64}, {96, 96}, {64, 48}, {100, 100}};

QVector<QRect> PieceRects(const CPiece* pieces, int count)
{
    QVector<QRect> rects;
    rects.reserve(count);
    for (int i = 0; i < count; i++)
        rects.append(QRect(pieces[i].x, pieces[i].y, pieces[i].w, pieces[i].h));
    return rects;
}

// The pieces of "Sliders.png" for a skin (its number as LoadSkin takes it), and of
// "Buttons.png".
QVector<QRect> SliderPieces(int nSkin)
{
    return PieceRects(EffectiveSkin(nSkin) == 2 ? slidersSkin2 : slidersCommon, CSkinManager::NB_SLIDERS);
}
QVector<QRect> ButtonPieces()
{
    return IsOrbena() ? PieceRects(orbenaButtonFaces, CSkinManager::NB_ORBENA_BUTTONS)
                      : PieceRects(buttonFaces, CSkinManager::NB_BUTTONS);
}

QString SkinPath(int nSkin)
{
    return QLatin1String(Folders().root) + QStringLiteral("Skin%1/").arg(EffectiveSkin(nSkin));
}

// The files LoadPictures reads, in its order: Orbena's by its own numbering (the positions
// without a file stay null), Dravik's in list order.
QStringList PictureFiles(const QString& skinPath)
{
    QStringList files;
    if (IsOrbena()) {
        for (const COrbenaPicture& picture : orbenaPictures)
            files << (picture.common ? QLatin1String(orbenaCommonFolder) : skinPath) + QLatin1String(picture.file);
        return files;
    }
    for (const char* file : commonPictures)
        files << QLatin1String(commonFolder) + QLatin1String(file);
    for (const char* file : skinPictures)
        files << skinPath + QLatin1String(file);
    return files;
}

// Every file a skin's load reads, the large sheets first, and before them the splash
// picture the start shows while the windows are made (Picture takes it from the cache).
QStringList SkinFiles(const QString& skinPath)
{
    QStringList files;
    if (!_OEM_SPLASHCREEN_.isEmpty())
        files << _OEM_SPLASHCREEN_;
    for (const char* file : sheetFiles)
        files << skinPath + QLatin1String(file);
    files << skinPath + QLatin1String("Sliders.png") << skinPath + QLatin1String("Buttons.png")
          << PictureFiles(skinPath);
    return files;
}

QString CacheKey(const QString& file) { return QLatin1String("ob-skin:") + file; }

// The cuts LoadSkin makes of a skin's sheets, by file.
QHash<QString, CSkinCut> SkinCuts(int nSkin)
{
    const QString path = SkinPath(nSkin);
    QHash<QString, CSkinCut> cuts;
    for (int i = 0; i < nbSheets; i++)
        cuts.insert(path + QLatin1String(sheetFiles[i]), {sheetCells[i], {}});
    cuts.insert(path + QLatin1String("Sliders.png"), {QSize(), SliderPieces(nSkin)});
    cuts.insert(path + QLatin1String("Buttons.png"), {QSize(), ButtonPieces()});
    return cuts;
}

// The decoding StartLoading began, for the next LoadSkin (GUI thread only).
std::unique_ptr<CSkinDecodeJob> g_ahead;

// The sheets a skin load decoded, by file, while LoadSkin runs (GUI thread only).
QHash<QString, QPixmap>* g_decoded = nullptr;

// The pieces cut with the sheets, by file, and the cut that made them (the same while).
struct CSkinCutPieces {
    CSkinCut cut;
    QList<QPixmap> pieces;
};
QHash<QString, CSkinCutPieces>* g_cutPieces = nullptr;

// The pieces `cut` makes of `file`, where they were cut with its decoding; else null.
const QList<QPixmap>* CutPieces(const QString& file, const CSkinCut& cut)
{
    if (!g_cutPieces)
        return nullptr;
    const auto it = g_cutPieces->constFind(file);
    return it != g_cutPieces->constEnd() && it->cut == cut ? &it->pieces : nullptr;
}

// The files of `files` the pixmap cache does not hold (the others go into `decoded`).
QStringList NotCached(const QStringList& files, QHash<QString, QPixmap>* decoded)
{
    QStringList missing;
    for (const QString& file : files) {
        QPixmap cached;
        if (QPixmapCache::find(CacheKey(file), &cached)) {
            if (decoded)
                decoded->insert(file, cached);
        } else if (!missing.contains(file)) {
            missing.append(file);
        }
    }
    return missing;
}

// Decodes `files` for the loaders below, which take them through SheetPixmap, or takes
// what StartLoading decoded of them. The result is what QPixmap(file) gives, kept in the
// pixmap cache as QPixmap(file) keeps it, so a later manager reads what it already has.
void DecodeFiles(const QStringList& files, const QHash<QString, CSkinCut>& cuts, QHash<QString, QPixmap>& decoded,
                 QHash<QString, CSkinCutPieces>& cutPieces)
{
    const QStringList missing = NotCached(files, &decoded);
    std::unique_ptr<CSkinDecodeJob> job = std::move(g_ahead);
    if (!job || job->Files() != missing || job->Cuts() != cuts)
        job = std::make_unique<CSkinDecodeJob>(missing, cuts);   // (the one begun, if any, stops)
    std::vector<CDecodedSheet> sheets = job->Finish();
    for (int i = 0; i < missing.size(); ++i) {
        CDecodedSheet& sheet = sheets[size_t(i)];
        if (!sheet.sheet.isNull())
            QPixmapCache::insert(CacheKey(missing.at(i)), sheet.sheet);
        decoded.insert(missing.at(i), sheet.sheet);
        if (sheet.cut)
            cutPieces.insert(missing.at(i), {cuts.value(missing.at(i)), std::move(sheet.pieces)});
    }
}

// The picture of `file`: decoded with the skin's other files, else read now.
QPixmap SheetPixmap(const QString& file)
{
    if (g_decoded) {
        const auto it = g_decoded->constFind(file);
        if (it != g_decoded->constEnd())
            return it.value();
    }
    return QPixmap(file);
}

// The pieces of `file`: cut with its decoding, else from its picture now. A missing sheet
// gives null pieces, so later positions keep their place.
QList<QPixmap> Pieces(const QString& file, const QVector<QRect>& rects)
{
    if (const QList<QPixmap>* cut = CutPieces(file, {QSize(), rects}))
        return *cut;
    const QPixmap sheet = SheetPixmap(file);
    QList<QPixmap> pieces;
    for (const QRect& rect : rects)
        pieces.append(sheet.isNull() ? QPixmap() : sheet.copy(rect));
    return pieces;
}

} // namespace

CSkinManager::CSkinManager()
    : m_iSkin(1),
      m_strSkinPath(QStringLiteral(":/Dravik/Images/Skin1/")),
      m_iWheelMargin(0),
      m_iSmallWheelMargin(0),
      m_strChannelsPath(QStringLiteral(":/Dravik/Images/Skin1/Channels/")),
      m_iSplitterWidth(4)
{
}

CSkinManager::~CSkinManager()
{
    // The lower layers hold pointers into our lists: take them back before the lists go.
    if (pSkinManager == this)
        pSkinManager = nullptr;
    if (g_installed == this) {
        CFixturePainter::SetSkin(nullptr, nullptr);
        if (g_buttonsInstalled)
            SetShowSkinButtons(nullptr);
        g_buttonsInstalled = false;
        g_installed = nullptr;
    }
}

void CSkinManager::LoadSkin(int nSkin)
{
    m_iSkin = nSkin;
    const bool orbena = IsOrbena();
    const int skin = EffectiveSkin(nSkin);
    m_strSkinPath = SkinPath(nSkin);
    m_strChannelsPath = m_strSkinPath + QLatin1String("Channels/");
    // Orbena's two wheels (radius 80 and 120) rim their cursor circle alike in both skins.
    m_iWheelMargin = orbena ? 5 : skin == 2 ? 8 : 5;
    m_iSmallWheelMargin = orbena ? 5 : skin == 2 ? 5 : 3;

    // Orbena cuts its fixtures last but one of the icon sheets; the lists are independent,
    // so only the order of the loads differs.
    m_iFixtureCell = !orbena && skin == 3 ? 48 : 200;
    m_bFixturesCut = false;
    m_listFixtures.clear();

    // The lists of the sheets, in their order, and how many pictures each holds.
    struct CSheet {
        QList<QPixmap>& list;
        int count;
    };
    const CSheet sheets[nbSheets] = {
        {m_listIcons16, NB_ICONS16},
        {m_listIcons24, skin == 2 && !orbena ? NB_ICONS24_SKIN2 : NB_ICONS24},
        {m_listIcons32, orbena ? NB_ORBENA_ICONS32 : NB_ICONS32},
        {m_listIcons48, NB_ICONS48},
        {m_listIcons49, NB_ICONS49},
        {m_listIcons52, NB_ICONS52},
        {m_listIcons64x32, NB_ICONS64X32},
        {m_listIcons64, NB_ICONS64},
        {m_listIcons96, NB_ICONS96},
        {m_listOptions, NB_OPTIONS},
        {m_listDirections, NB_DIRECTIONS},
    };

    // Every file of the load decoded at once; a file left out there is read where it is cut.
    QHash<QString, QPixmap> decoded;
    QHash<QString, CSkinCutPieces> cutPieces;
    DecodeFiles(SkinFiles(m_strSkinPath), SkinCuts(nSkin), decoded, cutPieces);
    g_decoded = &decoded;
    g_cutPieces = &cutPieces;

    for (int i = 0; i < nbSheets; i++)
        LoadSheet(m_strSkinPath + QLatin1String(sheetFiles[i]), sheets[i].list, sheetCells[i].width(),
                  sheetCells[i].height(), sheets[i].count);
    LoadSliders(m_strSkinPath + QLatin1String("Sliders.png"));
    LoadButtons(m_strSkinPath + QLatin1String("Buttons.png"));

    LoadPictures();
    g_decoded = nullptr;
    g_cutPieces = nullptr;
    LoadColors();
    LoadStyles();

    InstallInLowerLayers();
}

void CSkinManager::StartLoading(int nSkin)
{
    // Only what the cache lacks: a later window of the same process has it already.
    const QStringList missing = NotCached(SkinFiles(SkinPath(nSkin)), nullptr);
    g_ahead = missing.isEmpty() ? nullptr : std::make_unique<CSkinDecodeJob>(missing, SkinCuts(nSkin));
}

QPixmap CSkinManager::Picture(const QString& file)
{
    QPixmap cached;
    if (!file.isEmpty() && QPixmapCache::find(CacheKey(file), &cached))
        return cached;
    return QPixmap(file);
}

QWidget* CSkinManager::StartLoadingFor(QWidget* parent, int nSkin)
{
    StartLoading(nSkin);
    return parent;
}

void CSkinManager::Load(const QString& strFile, QList<QPixmap>& list, int nWidth, int nHeight)
{
    const CSkinCut cells{QSize(nWidth, nHeight), {}};
    if (const QList<QPixmap>* cut = CutPieces(strFile, cells)) {
        list += *cut;
        return;
    }
    const QPixmap sheet = SheetPixmap(strFile);
    if (sheet.isNull())
        return;
    for (const QRect& cell : cells.Rects(sheet.size()))
        list.append(sheet.copy(cell));
}

void CSkinManager::LoadSheet(const QString& strFile, QList<QPixmap>& list, int nWidth, int nHeight, int count)
{
    const int start = list.size();
    Load(strFile, list, nWidth, nHeight);
    while (list.size() < start + count)
        list.append(QPixmap());
}

void CSkinManager::LoadSliders(const QString& strFile)
{
    m_listSliders += Pieces(strFile, SliderPieces(m_iSkin));
}

void CSkinManager::LoadButtons(const QString& strFile)
{
    m_listButtons += Pieces(strFile, ButtonPieces());
}

void CSkinManager::LoadPictures()
{
    const QStringList files = PictureFiles(m_strSkinPath);
    if (IsOrbena()) {
        const int start = m_listPictures.size();
        for (int i = 0; i < NB_PICTURES; i++)
            m_listPictures.append(QPixmap());
        int i = 0;
        for (const COrbenaPicture& picture : orbenaPictures)
            m_listPictures[start + picture.index] = SheetPixmap(files.at(i++));
        return;
    }
    for (const QString& file : files)
        m_listPictures.append(SheetPixmap(file));
}

void CSkinManager::LoadColors()
{
    const int skin = EffectiveSkin(m_iSkin);
    const unsigned char(*table)[3] = skin == 3 ? colorsSkin3 : skin == 1 ? colorsSkin1 : colorsSkin24;
    const int start = m_listColors.size();
    for (int i = 0; i < NB_COLORS; i++)
        m_listColors.append(QColor(table[i][0], table[i][1], table[i][2]));
    if (!IsOrbena())
        return;
    auto apply = [this, start](const CColorEntry* entries, int count) {
        for (int i = 0; i < count; i++)
            m_listColors[start + entries[i].index] = QColor(entries[i].r, entries[i].g, entries[i].b);
    };
    if (skin == 2)
        apply(orbenaColorsSkin2, int(sizeof(orbenaColorsSkin2) / sizeof(orbenaColorsSkin2[0])));
    else
        apply(orbenaColorsSkin1, int(sizeof(orbenaColorsSkin1) / sizeof(orbenaColorsSkin1[0])));
}

void CSkinManager::LoadStyles()
{
    if (IsOrbena()) {
        m_listStyles.append(QLatin1String(orbenaStyle));
        return;
    }
    const char* const* table = stylesSkin1;
    switch (EffectiveSkin(m_iSkin)) {
    case 2: table = stylesSkin2; break;
    case 3: table = stylesSkin3; break;
    case 4: table = stylesSkin4; break;
    default: break;
    }
    for (int i = 0; i < NB_STYLES; i++)
        m_listStyles.append(QLatin1String(table[i]));
}

const QList<QPixmap>& CSkinManager::FixturePictures()
{
    if (!m_bFixturesCut) {
        m_bFixturesCut = true;
        LoadSheet(m_strSkinPath + QLatin1String("Fixtures.png"), m_listFixtures, m_iFixtureCell, m_iFixtureCell,
                  NB_FIXTURES);
    }
    return m_listFixtures;
}

namespace {
const QList<QPixmap>* InstalledFixturePictures()
{
    return g_installed ? &g_installed->FixturePictures() : nullptr;
}
}

void CSkinManager::InstallInLowerLayers()
{
    // The profile and fixture drawing lie below the windows and cannot include us: they
    // take the skin's folder, colours and fixture pictures through their own seams. The
    // show's defaults are Dravik's and installed by its main window.
    CChannelPixmaps::SetSkin(m_strChannelsPath, m_listColors.value(Folders().outlineColor, QColor(Qt::black)));
    CFixturePainter::SetSkin(&m_listColors, &InstalledFixturePictures);
    // Orbena's live board draws a scene without a picture of its own with the skin's faces.
    if (IsOrbena()) {
        SetShowSkinButtons(&m_listButtons);
        g_buttonsInstalled = true;
    } else if (g_buttonsInstalled) {
        SetShowSkinButtons(nullptr);   // an earlier Orbena manager's faces
        g_buttonsInstalled = false;
    }
    g_installed = this;
}
