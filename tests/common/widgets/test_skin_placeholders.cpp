// The pictures generator's list of placeholder positions agrees with the sheets it drew: a
// listed position shows its own placeholder colour, every other position none. The window
// tests find a leaked placeholder by that colour.

#include <gtest/gtest.h>

#include "frame/OBResources.h"
#include "support/windows/PlaceholderScan.h"
#include "widgets/SkinManager.h"

TEST(SkinPlaceholders, ListAgreesWithTheSheetsOfEverySkin)
{
    InitOBResources();
    for (int skin = 1; skin <= 4; ++skin) {
        CSkinManager manager;
        manager.LoadSkin(skin);
        const QMap<QString, QSet<int>> listed = CPlaceholderScan::Listed(skin);
        ASSERT_FALSE(listed.isEmpty()) << "skin " << skin;
        for (int code = 1; code <= 10; ++code) {
            const QString sheet = CPlaceholderScan::SheetName(code);
            const QList<QPixmap>& cells = *CPlaceholderScan::Sheet(manager, code);
            for (int i = 0; i < cells.size(); ++i) {
                const QStringList expected = listed.value(sheet).contains(i) ? QStringList{QStringLiteral("%1 %2").arg(sheet).arg(i)}
                                                                             : QStringList();
                EXPECT_EQ(CPlaceholderScan::In(cells[i].toImage()), expected)
                    << "skin " << skin << " " << sheet.toStdString() << " " << i;
            }
        }
    }
}
