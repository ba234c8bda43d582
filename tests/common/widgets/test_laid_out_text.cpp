/*
 * Compares text drawn from a prepared layout with `QPainter::drawText`, pixel by pixel. For each
 * image format, font size and text, the layout is made once and then drawn into several
 * rectangles. An empty text is checked separately.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "widgets/LaidOutText.h"

// A laid-out text replaces QPainter::drawText in repaints that must look as before: the
// same pixels for numbers and names in the fonts the windows use, in rectangles wider and
// narrower, taller and lower than the text (where drawText clips).
TEST(LaidOutText, DrawsAsDrawText)
{
    for (QImage::Format format : {QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32}) {
        for (int points : {6, 7, 10}) {
            QFont font(QStringLiteral("Arial"));
            font.setPointSize(points);
            for (const QString& text : {QStringLiteral("0"), QStringLiteral("7"), QStringLiteral("128"),
                                        QStringLiteral("512"), QStringLiteral("Dimmer w")}) {
                // Only stands in as the device to lay out for. The drawing goes to another image
                // of the same format.
                QImage device(1, 1, format);
                CLaidOutText laid;
                laid.SetText(text, font, &device);
                EXPECT_TRUE(laid.IsLaidOut(text, font));
                for (const QRect& rect : {QRect(3, 5, 27, 26), QRect(2, 1, 16, 9), QRect(4, 4, 40, 46), QRect(1, 2, 12, 30)}) {
                    SCOPED_TRACE(QStringLiteral("%1 pt, \"%2\", %3 x %4").arg(points).arg(text).arg(rect.width()).arg(rect.height()).toStdString());
                    QImage expected(60, 60, format);
                    expected.fill(Qt::white);
                    // Copied before either painter starts, so both pictures begin from the same
                    // white.
                    QImage drawn = expected;
                    QPainter a(&expected);
                    // The band covers rows 14 to 33, so text can fall on colour, on white or
                    // across the border.
                    a.fillRect(QRect(0, 14, 60, 20), QColor(186, 166, 225));
                    a.setFont(font);
                    a.setPen(QColor(60, 60, 60));
                    a.drawText(rect, Qt::AlignCenter, text);
                    a.end();
                    QPainter b(&drawn);
                    b.fillRect(QRect(0, 14, 60, 20), QColor(186, 166, 225));
                    // No font is set here: it was fixed in `SetText`, while the pen is taken from
                    // the painter when drawing.
                    b.setPen(QColor(60, 60, 60));
                    laid.DrawCentered(b, rect);
                    b.end();
                    EXPECT_EQ(expected, drawn);
                }
            }
        }
    }
    CLaidOutText empty;
    // Neither an empty text nor a null device may cause anything to be drawn.
    empty.SetText(QString(), QFont(), nullptr);
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QImage before = image;
    QPainter painter(&image);
    empty.DrawCentered(painter, image.rect());
    painter.end();
    EXPECT_EQ(before, image);
}
