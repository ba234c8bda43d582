#ifndef TIMELINESKIN_H
#define TIMELINESKIN_H

#include <QColor>
#include <QIcon>
#include <QPixmap>

#include "widgets/SkinManager.h"

// The time line's places in the skin's lists.
namespace TimeLineSkin {

// Pieces of "Sliders.png".
enum eSlider {
    THUMB_LEFT = 39, THUMB_MIDDLE = 40, THUMB_RIGHT = 41, CURSOR = 43,
    MARKER = 44, MARKER_SEL = 45, MARKER_PAUSE = 46, MARKER_PAUSE_SEL = 47
};

// Entries of the list of common pictures.
enum ePicture { FILM_STRIP = 1, BLOCK = 26, BLOCK_SEL = 27, RUBBER_BAND = 28 };

// Entries of the colour table.
enum eColor {
    RULER_TOP = 6, RULER_BOTTOM = 7, LINE = 12, TEXT = 8, SELECTION = 15, MARKER_COLOR = 36,
    BLOCK_FRAME = 16, WAVE = 41, MEDIA_BLOCK = 24, VIDEO_BLOCK = 25, SELECTED_BLOCK = 34,
    HEADER_BACKGROUND = 28, MUSIC_ROW = 29, VIDEO_ROW = 30, DROP_ROW = 31, SCENE_ROW = 32, SCENE_ROW_ALT = 33
};

// Cells of the 24-pixel icon sheet.
enum eIcon24 {
    I_ADD_MARKER = 30, I_REMOVE = 31, I_UNDO = 32, I_REDO = 33, I_PREVIOUS = 34, I_NEXT = 35, I_OPEN = 36,
    I_IMPORT = 37, I_UNLOCKED = 38, I_LOCKED = 39, I_PLAY = 40, I_STOP = 41, I_PAUSE = 42, I_RECORD = 43,
    I_KEEP_PLAYING = 44, I_TRIGGERS = 45, I_GO = 46, I_PAUSE_MARKER = 47, I_MOVE_MARKER = 48, I_LOCK_MARKER = 49,
    I_LOOP = 50, I_OPTIONS = 51, I_COLOR = 52, I_EVENTS = 53, I_PLAY_FROM = 54, I_PLAY_LEN = 55, I_RENAME = 56,
    I_PLAY_MTC = 59
};

// Cells of the 16-pixel sheet: the block editor's menus.
enum eIcon16 {
    M_REMOVE = 5, M_COPY = 8, M_PASTE = 9, M_LOOPS = 103, M_COLOR = 125, M_DEFAULT_SIZE = 154, M_FILTER = 155,
    M_UPDATE = 156, M_DEFAULT_COLOR = 157, M_ADD_MARKER = 158
};

// Cells of the 32-pixel sheet: the filter dialog's shapes.
enum eIcon32 { F_HIGH_PASS = 157, F_BAND_PASS = 158, F_LOW_PASS = 159 };

inline QIcon MenuIcon(int index)
{
    return pSkinManager ? QIcon(pSkinManager->m_listIcons16.value(index)) : QIcon();
}

inline QPixmap FilterPicture(int index)
{
    return pSkinManager ? pSkinManager->m_listIcons32.value(index) : QPixmap();
}

inline QIcon Icon24(int index)
{
    return pSkinManager ? QIcon(pSkinManager->m_listIcons24.value(index)) : QIcon();
}

inline QColor Color(int index, const QColor& fallback = Qt::gray)
{
    return pSkinManager ? pSkinManager->m_listColors.value(index, fallback) : fallback;
}

inline QPixmap Picture(int index)
{
    return pSkinManager ? pSkinManager->m_listPictures.value(index) : QPixmap();
}

inline QPixmap Slider(int index)
{
    return pSkinManager ? pSkinManager->m_listSliders.value(index) : QPixmap();
}

}

#endif
