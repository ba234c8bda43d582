#ifndef PLANKIT_H
#define PLANKIT_H

// Builders for the fixture plan's tests: profiles whose beams each have a red, green and
// blue channel, fixtures patched in the show's global group, and matrices of them.

#include <QImage>
#include <QPainter>
#include <QRect>

#include <functional>

#include "fixtures/Fixture.h"
#include "fixtures/FixtureProfile.h"
#include "fixtures/Matrix.h"
#include "show/Group.h"
#include "show/Show.h"
#include "support/ProfileKit.h"
#include "support/ShowKit.h"

// A profile of `beams` beams in a row, each with its own red, green and blue channels,
// owned by `show` (either program's).
template <typename Show>
CFixtureProfile* AddRgbBeamProfile(Show& show, int beams, const QString& path = QStringLiteral("Rgb"))
{
    auto* profile = new CFixtureProfile();
    profile->path = path;
    SetTestBeams(profile, beams);
    for (int b = 0; b < beams; ++b) {
        QList<int> own;
        if (beams > 1)
            own << b;
        AddTestChannel(profile->modes[0], CHANNEL_RED, own);
        AddTestChannel(profile->modes[0], CHANNEL_GREEN, own);
        AddTestChannel(profile->modes[0], CHANNEL_BLUE, own);
    }
    profile->Update();
    show.profiles.append(profile);
    return profile;
}

// A `columns` x `rows` matrix of one-cell fixtures of `profile`, cells 20 x 20 from (0, 0),
// fixtures from `address` on, in the global group.
inline CMatrix* AddTestMatrix(CShow& show, CFixtureProfile* profile, int columns, int rows, int address,
                              int id = 1)
{
    auto* matrix = new CMatrix(profile, id, columns, rows);
    const int channels = profile->modes[0]->channels.size();
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const int fid = show.globalGroup->fixtures.size() + 1;
            auto* fixture = new CFixture(address, 0, fid, id, QStringLiteral("Cell.%1").arg(fid), profile, false,
                                         false, 0);
            address += channels;
            show.globalGroup->fixtures.append(fixture);
            matrix->AddFixture(fixture, QRect(c * 20, r * 20, 20, 20));
        }
    }
    show.globalGroup->matrices.append(matrix);
    return matrix;
}

// The beam flags of `n` one-beam cells, all set or all clear.
inline QList<QList<bool>> OneBeamCells(int n, bool on)
{
    QList<QList<bool>> all;
    for (int i = 0; i < n; ++i)
        all << QList<bool>({on});
    return all;
}

// A canvas of `size` in `background`, painted by `paint`.
inline QImage PaintedCanvas(const QSize& size, const std::function<void(QPainter*)>& paint,
                            const QColor& background = Qt::white)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(background);
    QPainter painter(&image);
    paint(&painter);
    painter.end();
    return image;
}

#endif
