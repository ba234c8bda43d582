#ifndef SCROLLEDPAGE_H
#define SCROLLEDPAGE_H

class QScrollArea;
class QWidget;

// `page` in a frameless scroll area of `parent` that scrolls it up and down only: in a
// dialog of fixed height, rows that need more than it (a larger desktop font) keep their
// heights and scroll, and the buttons below stay in view. The area is as wide as the page
// at least with the scroll bar beside it, so a language's longer words still widen the
// dialog. It takes no focus: keys go on to the dialog and its editors.
QScrollArea* NewScrolledPage(QWidget* page, QWidget* parent);

// The page in a scrolled tab (`NewScrolledPage`), or the widget itself.
QWidget* ScrolledPage(QWidget* tab);

// How much taller than `dialog`'s least height it would have to be to show the pages of its
// scroll areas whole.
int ScrolledPagesShortfall(const QWidget* dialog);

#endif
