#ifndef EFFECTEDITORKIT_H
#define EFFECTEDITORKIT_H

// A show for the effect editor windows: RGB fixtures in a row, a grid matrix on demand, the
// show as the fixtures' level sink, Dravik's settings and a presets window whose colour
// picker is a fake the test drives.

#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

#include "effects/EffectGenerator.h"
#include "fixtures/Matrix.h"
#include "options/DravikIniFile.h"
#include "show/Group.h"
#include "support/EffectSceneKit.h"
#include "support/FakeShowLinks.h"
#include "support/windows/FakeColorPicker.h"
#include "support/windows/PlaceholderScan.h"
#include "support/windows/SkinKit.h"

class CEffectEditorKit
{
public:
    explicit CEffectEditorKit(int fixtures = 6) : kit(fixtures), old(pIniFile)
    {
        UseTestSkin(1);
        pIniFile = &ini;
        show().links.presetsWnd = &links.presetsWnd;
        links.presetsWnd.effectColorPicker = &picker;
        kit.SelectRange(1, fixtures);
    }
    ~CEffectEditorKit()
    {
        show().links.presetsWnd = nullptr;
        pIniFile = old;
    }
    CEffectEditorKit(const CEffectEditorKit&) = delete;
    CEffectEditorKit& operator=(const CEffectEditorKit&) = delete;

    CShow& show() { return kit.show(); }
    CEffectGenerator* generator() { return &kit.show().effectGenerator; }

    // A `cols` x `rows` matrix of single-beam RGB fixtures patched after the row, every beam
    // selected; it becomes the selection (fixtures and matrix).
    CMatrix* AddGrid(int cols, int rows)
    {
        matrix = show().AddMatrix(kit.rgb, show().globalGroup->matrices.size() + 1, cols, rows, nullptr);
        const QSize cell = matrix->GetCellSize();
        gridFixtures.clear();
        for (int n = 0; n < cols * rows; ++n) {
            const int address = 3 * (kit.fixtures.size() + n);
            CFixture* f = kit.Patch(kit.rgb, address / 510, address % 510);
            f->matrixId = matrix->id;
            f->selectedBeam.SelectAll();
            matrix->AddFixture(f, QRect(QPoint((n % cols) * cell.width(), (n / cols) * cell.height()), cell));
            gridFixtures.append(f);
        }
        matrix->SortFixtArray();
        matrix->InitBeamInfos();
        show().curGroup->selectedFixtures = gridFixtures;
        show().curGroup->selectedMatrices = {matrix};
        return matrix;
    }

    // The edit layer's red level of fixture `i` of the row.
    int EditRed(int i) { return show().editLevels[0][3 * i]; }

    // Spoils the generator's raw tables so that a test sees whether the frames were
    // computed again (a computation rewrites them; an intensity pass only reads them).
    void SpoilRaw()
    {
        for (CColorEffectFixture* record : generator()->colorFixtures)
            if (!record->rawRed.isEmpty())
                record->rawRed[0] = char(7);
    }
    bool Recomputed()
    {
        for (CColorEffectFixture* record : generator()->colorFixtures)
            if (!record->rawRed.isEmpty() && record->rawRed.at(0) == char(7))
                return false;
        return true;
    }

    // Scans `w` for placeholder pictures and keeps its grab in OB_PICTURES_DIR as
    // "skin1-<name>.png"; the positions found.
    static QStringList Look(QWidget* w, const QString& name)
    {
        CPlaceholderScan scan;
        scan.Widget(w, name);
        return scan.found;
    }

    CEffectSceneKit kit;
    CScopedShowSink sink{kit.show()};
    CFakeShowLinks links{kit.show()};
    CFakeColorPicker picker;
    CDravikIniFile ini;
    CIniFile* old;
    CMatrix* matrix = nullptr;
    QList<CFixture*> gridFixtures;
};

#endif
