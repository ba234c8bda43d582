/*
 * Lays out the patch as a paged table and draws it with whatever QPainter it is handed, without
 * knowing about printers or dialogs. Paint sets the pen and font once, walks down the page row by
 * row and repeats the header row after a page break. The header, the fixture rows and the borders
 * take their horizontal positions from Column, so a change there moves text and lines together. No
 * state is kept between calls.
 */
#include "widgets/PatchPainter.h"

#include <QFont>
#include <QPainter>

#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"

void CPatchPainter::Paint(QPainter* painter, int width, int height, const QString& title,
                          const QList<CFixture*>& fixtures, const std::function<void()>& newPage)
{
    painter->setPen(Qt::black);
    painter->setFont(QFont(QStringLiteral("Arial"), 12));
    const int right = width - MARGIN - 1;
    DrawClipped(painter, QRect(QPoint(MARGIN, MARGIN), QPoint(right, 349)), Qt::AlignHCenter | Qt::AlignTop,
                title);
    DrawPatchTitle(painter, QRect(QPoint(MARGIN, 350), QPoint(right, 500)));
    // Rows share their borders: each starts where the previous one ends.
    QRect row(QPoint(MARGIN, 350), QPoint(right, 500));
    for (CFixture* fixture : fixtures) {
        // At height 1000 the rows end at 650, 800 and 950; the fourth would end at 1100, so it
        // opens a new page.
        row.translate(0, ROW_HEIGHT);
        if (row.bottom() > height) {
            if (newPage)
                newPage();
            DrawPatchTitle(painter, QRect(QPoint(MARGIN, MARGIN), QPoint(right, 199)));
            // The row is set outright, not moved, so the fixture that did not fit becomes the
            // first one under the new header.
            row = QRect(QPoint(MARGIN, 200), QPoint(right, 349));
        }
        DrawPatchLine(painter, row, fixture);
    }
}

void CPatchPainter::DrawPatchTitle(QPainter* painter, const QRect& row)
{
    // The order must match the column indices that DrawPatchLine fills.
    static const char* const headers[NB_COLUMNS] = {"#", "Name", "Address", "Nb chan.", "Universe"};
    for (int i = 0; i < NB_COLUMNS; ++i)
        DrawClipped(painter, Column(row, i), Qt::AlignCenter, QString::fromLatin1(headers[i]));
    DrawBorders(painter, row);
}

void CPatchPainter::DrawPatchLine(QPainter* painter, const QRect& row, CFixture* fixture)
{
    // A fixture without a profile is still listed, with 0 channels.
    const int channels = fixture->profile ? fixture->profile->GetNbChannels() : 0;
    DrawClipped(painter, Column(row, 0), Qt::AlignCenter, QString::number(fixture->id));
    DrawClipped(painter, NameRect(row), Qt::AlignLeft | Qt::AlignVCenter, fixture->name);
    // Addresses and universes count from 0 in the fixture and from 1 on paper.
    DrawClipped(painter, Column(row, 2), Qt::AlignCenter, QString::number(fixture->address + 1));
    DrawClipped(painter, Column(row, 3), Qt::AlignCenter, QString::number(channels));
    DrawClipped(painter, Column(row, 4), Qt::AlignCenter, QString::number(fixture->universe + 1));
    DrawBorders(painter, row);
}

QRect CPatchPainter::Column(const QRect& row, int index)
{
    const int x1 = row.left();
    const int w = row.width();
    const int c = int(0.1 * w);
    const int n = int(0.6 * w);
    // Left edges; each column ends on the next one's left edge.
    const int edges[NB_COLUMNS + 1] = {x1, x1 + c - 1, x1 + c + n - 2, x1 + 2 * c + n - 3, x1 + 3 * c + n - 4,
                                       x1 + 4 * c + n - 5};
    return QRect(QPoint(edges[index], row.top()), QPoint(edges[index + 1], row.bottom()));
}

QRect CPatchPainter::NameRect(const QRect& row)
{
    const QRect column = Column(row, 1);
    const int c = int(0.1 * row.width());
    return QRect(QPoint(row.left() + c + 39, row.top()), QPoint(column.right(), row.bottom()));
}

QString CPatchPainter::Title(const QString& documentName)
{
    return documentName.isEmpty() ? QStringLiteral("PATCH") : QStringLiteral("PATCH (%1)").arg(documentName);
}

void CPatchPainter::DrawClipped(QPainter* painter, const QRect& rect, int flags, const QString& text)
{
    // The save and restore keep this clip from cutting off the borders and texts drawn next.
    painter->save();
    painter->setClipRect(rect);
    painter->drawText(rect, flags, text);
    painter->restore();
}

void CPatchPainter::DrawBorders(QPainter* painter, const QRect& row)
{
    // The last column's right edge is left out, because the outline closes the row at its own
    // right edge, a few units further on.
    for (int i = 0; i < NB_COLUMNS - 1; ++i) {
        const int x = Column(row, i).right();
        painter->drawLine(x, row.top(), x, row.bottom());
    }
    painter->drawLine(row.topLeft(), row.topRight());
    painter->drawLine(row.topRight(), row.bottomRight());
    painter->drawLine(row.bottomRight(), row.bottomLeft());
    painter->drawLine(row.bottomLeft(), row.topLeft());
}
