// The row of saved pan/tilt positions under Orbena's kind: its width, its white squares,
// a save through the menu into the settings and a click handing the position back.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include "frame/IniFile.h"
#include "support/ProfileKit.h"
#include "support/windows/PaintKit.h"
#include "support/windows/SkinKit.h"
#include "widgets/PosPreset.h"

namespace {

// Settings installed as `pIniFile` for the object's lifetime (never written).
struct CScopedSettings {
    CScopedSettings() : old(pIniFile) { pIniFile = &ini; }
    ~CScopedSettings() { pIniFile = old; }
    CIniFile* old;
    CIniFile ini{QStringLiteral("pospreset-test.ini")};
};

// The pan/tilt control as the row sees it: the position a save takes.
class COwner : public QWidget, public IPosPresetOwner
{
public:
    bool PositionToSave(QPoint& p) const override
    {
        p = position;
        return true;
    }
    QPoint position{1234, 54321};
};

} // namespace

TEST(PosPresetOrbena, WideWhiteRowSavesIntoTheSettingsAndGivesThePositionBack)
{
    UseTestSkin(1);
    ScopedSoftwareType kind(SOFT_ORBENA);
    CScopedSettings settings;
    COwner owner;
    CPosPreset row(8, true, &owner);
    EXPECT_GE(row.minimumWidth(), 205);
    row.resize(row.minimumWidth(), 22);
    row.UpdateRects();

    const QImage image = PaintedPixels(&row);
    for (int i = 0; i < 8; i++)
        EXPECT_EQ(image.pixel(row.GetSquare(i).topLeft() + QPoint(3, 3)), qRgb(255, 255, 255)) << i;

    QStringList entries;
    row.menuRunner = [&](QMenu* menu, const QPoint&) {
        for (QAction* act : menu->actions())
            entries << act->text();
        menu->actions().at(0)->trigger();
    };
    QTest::mouseClick(&row, Qt::RightButton, {}, row.GetSquare(3).center());
    EXPECT_EQ(entries.size(), 1);
    EXPECT_EQ(settings.ini.m_posPresets[3], QPoint(1234, 54321));

    QSignalSpy picked(&row, &CPosPreset::posSelected);
    QTest::mouseClick(&row, Qt::LeftButton, {}, row.GetSquare(3).center());
    ASSERT_EQ(picked.count(), 1);
    EXPECT_EQ(picked.at(0).at(0).toInt(), 1234);
    EXPECT_EQ(picked.at(0).at(1).toInt(), 54321);

    // Positions changed elsewhere show when the row reads the settings again.
    settings.ini.m_posPresets[5] = QPoint(100, 200);
    row.UpdatePosPresets();
    EXPECT_EQ(row.GetPos(5), QPoint(100, 200));
}

TEST(PosPresetOrbena, DravikKeepsItsNarrowerRow)
{
    UseTestSkin(1);
    COwner owner;
    CPosPreset row(8, true, &owner);
    EXPECT_EQ(row.minimumWidth(), 22 * 8 + 2);
}
