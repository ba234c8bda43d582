#ifndef EDITTRIGGERIDS_H
#define EDITTRIGGERIDS_H

// The words and pictures of the trigger-button editor, shared by its sources.
namespace EditTriggerIds {

enum {
    WORD_NAME = 1, WORD_HELP = 22, WORD_SCENES = 27, WORD_PLAY = 51, WORD_SAVE_CHANGES = 81, WORD_STOP = 135,
    WORD_TIME = 138, WORD_TRIGGERS = 209, WORD_AUTO_RELEASE = 322, WORD_RELEASE_ALL = 339,
    WORD_DEFAULT_PICTURE = 378, WORD_MARKER = 405, WORD_CURRENT_TAB = 430, WORD_MODE = 431, WORD_SIZE = 549,
    WORD_DISPLAY_INFO = 550
};
// The scene tables' columns.
enum { COLUMN_CHECK = 0, COLUMN_NAME = 1, COLUMN_START = 2 };
// The skin colour of a new trigger button, which "default colour" gives back.
enum { SKIN_NEW_BUTTON = 53 };

}

#endif
