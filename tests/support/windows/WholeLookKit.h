#ifndef WHOLELOOKKIT_H
#define WHOLELOOKKIT_H

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include "support/windows/CutTextKit.h"
#include "support/windows/LookKit.h"
#include "support/windows/PlaceholderScan.h"

// What a user would see wrong in a window at a glance: a text cut at its box, a numbered
// placeholder square of the skins' sheets. The grab is kept under OB_PICTURES_DIR as `name`.
inline QImage ExpectWholeLook(QWidget* window, const QString& name)
{
    const QImage grab = window->grab().toImage();
    const QStringList cut = CutTexts(window);
    EXPECT_TRUE(cut.isEmpty()) << name.toStdString() << ": " << cut.join("\n").toStdString();
    const QStringList placeholders = CPlaceholderScan::In(grab);
    EXPECT_TRUE(placeholders.isEmpty()) << name.toStdString() << ": " << placeholders.join(", ").toStdString();
    SaveLook(grab, name);
    return grab;
}

// How many pixels of `image` lie within `tolerance` of `colour` in each of red, green and blue.
inline int PixelsNear(const QImage& source, QRgb colour, int tolerance = 8)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            count += qAbs(qRed(line[x]) - qRed(colour)) <= tolerance &&
                     qAbs(qGreen(line[x]) - qGreen(colour)) <= tolerance &&
                     qAbs(qBlue(line[x]) - qBlue(colour)) <= tolerance;
    }
    return count;
}

#endif
