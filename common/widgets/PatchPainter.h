#ifndef PATCHPAINTER_H
#define PATCHPAINTER_H

#include <QList>
#include <QRect>
#include <QString>

#include <functional>

class CFixture;
class QPainter;

// The printed patch: a title, a header row and one row per fixture in five columns, laid
// out in the device units of whatever page it is painted on (a printer, a preview page or
// a test's device), so the same positions serve every resolution.
class CPatchPainter
{
public:
    enum { MARGIN = 50, ROW_HEIGHT = 150, NB_COLUMNS = 5 };

    // Paints the whole patch onto `painter`, whose page is `width` x `height` units;
    // `newPage` is called before each further page. `title` is the first page's heading.
    static void Paint(QPainter* painter, int width, int height, const QString& title,
                      const QList<CFixture*>& fixtures, const std::function<void()>& newPage);
    // The header row and one fixture's row inside `row`.
    static void DrawPatchTitle(QPainter* painter, const QRect& row);
    static void DrawPatchLine(QPainter* painter, const QRect& row, CFixture* fixture);
    // Column `index` (0 to 4) of `row`: neighbouring columns share their border.
    static QRect Column(const QRect& row, int index);
    // Where the fixture's name goes: 40 units inside its column, to the column's end.
    static QRect NameRect(const QRect& row);
    // The heading: "PATCH (name)", or "PATCH" for a project without a file.
    static QString Title(const QString& documentName);

private:
    // A text clipped to its own rectangle, so a long one never runs into the next column.
    static void DrawClipped(QPainter* painter, const QRect& rect, int flags, const QString& text);
    // The column borders, then the row's outline.
    static void DrawBorders(QPainter* painter, const QRect& row);
};

#endif
