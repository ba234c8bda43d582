#ifndef OBHELPERS_H
#define OBHELPERS_H

#include <QString>

class QAbstractButton;
class QComboBox;
class QHBoxLayout;
class QHeaderView;
class QLineEdit;
class QPainter;
class QPixmap;
class QRect;
class QSize;
class QWidget;

// The letters of the five areas of an interface's stand-alone memory, area n by entry n.
extern const QString g_strArea[5];

// How a background picture fills its rectangle.
enum eDisplayMode : int { DISPLAY_STRETCH = 0, DISPLAY_ADJUST = 1, DISPLAY_CENTER = 2 };

// True when the rectangle is well ordered and lies wholly on one screen (edges may touch
// the screen's edges). Stored window rectangles are restored only then.
bool IsValidRect(const QRect& rect);

// Stretch: the whole rectangle. Adjust: the largest size of the picture's aspect that fits,
// centred in the free direction. Center (any other mode): unscaled and centred, overhanging
// a smaller rectangle equally on both sides.
void DisplayPicture(QPainter* pPainter, const QRect& rect, const QPixmap& pixmap, eDisplayMode mode);

// Give the field at least the width its widest expected text needs in the field's own font
// (a password field's text as its echo shows it), so that no layout squeezes an address
// or a password out of sight at a large desktop font. A fixed width that is too narrow
// grows to it; a wide enough one stays.
void FitLineEditTo(QLineEdit* edit, const QString& widest);
void FitComboBoxTo(QComboBox* combo, const QString& widest);
// A header of fixed-width columns draws its titles in a smaller font, down to 7 points,
// while one is wider than its column (a long word, a large desktop font). Called again
// after the titles change.
void FitHeaderTexts(QHeaderView* header);

// A button shows `text` whole in `width` (its own width when negative): in its parent's font
// where that fits, else in a smaller one down to 7 points, else on two lines broken at the
// space nearest the middle (as large as they fit in a fixed height). Set it again after each
// change of text.
void SetFittedButtonText(QAbstractButton* button, const QString& text, int width = -1);

// A row holding the widget between two stretches.
QHBoxLayout* CentredRow(QWidget* widget);

// A fixed size that the widget's layout outgrows (a long word, a large desktop font) grows
// to what the layout needs; call it once the layout holds everything.
void FixSizeAtLeast(QWidget* widget, const QSize& size);

#endif
