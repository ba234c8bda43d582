#ifndef ORBENAPLANKIT_H
#define ORBENAPLANKIT_H

// Builders for Orbena's plan tests on a real Orbena show: fixtures of RGB-beam profiles and
// matrices of them, patched as the patch application patches them.

#include <QRect>
#include <QString>

#include "fixtures/Matrix.h"
#include "support/OrbenaShowKit.h"
#include "support/windows/PlanKit.h"

namespace orbena {

// A fixture of `profile` at (universe, address) with the next ID, without sorting the patch
// (UpdateShow(true) once after many).
inline CFixture* AddPlanFixture(CShow& show, CFixtureProfile* profile, int universe, int address,
                                const QString& name = QString())
{
    const int id = show.fixtArray.size() + 1;
    return show.AddFixture(address, universe, id, -1, name.isEmpty() ? QStringLiteral("Fixture.%1").arg(id) : name,
                           profile, false, false, nullptr);
}

// A `columns` x `rows` matrix of `profile` with cells of the profile's matrix cell size,
// fixtures from `address` on in universe 0.
inline CMatrix* AddPlanMatrix(CShow& show, CFixtureProfile* profile, int columns, int rows, int address)
{
    CMatrix* matrix = show.AddMatrix(profile, show.matrices.size() + 1, columns, rows, nullptr);
    const QSize cell = CShow::GetMatrixCell(profile);
    const int channels = profile->GetNbChannels();
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const int id = show.fixtArray.size() + 1;
            CFixture* f = show.AddFixture(address, 0, id, matrix->id, QStringLiteral("Cell.%1").arg(id), profile,
                                          false, false, nullptr);
            address += channels;
            matrix->AddFixture(f, QRect(QPoint(c * cell.width(), r * cell.height()), cell));
        }
    }
    matrix->SortFixtArray();
    show.UpdateShow(true);
    return matrix;
}

} // namespace orbena

#endif
