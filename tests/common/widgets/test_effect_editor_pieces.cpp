// Shared pieces of the effect editors offscreen under both program kinds: the recording
// options dialog, the curve's frame and the effects list's look.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QTest>

#include "support/ProfileKit.h"
#include "support/ShowKit.h"
#include "support/windows/FlatSkinKit.h"
#include "widgets/DrawCurveCtrl.h"
#include "widgets/EffectsList.h"
#include "widgets/VideoOptDlg.h"
#include "support/windows/LookKit.h"

namespace {

TEST(EffectEditorPieces, VideoOptionsByKind)
{
    const struct {
        eSoftwareType kind;
        bool split;
        int minWidth, height;
    } cases[] = {
        {SOFT_ORBENA, true, 380, 180},
        {SOFT_DRAVIK, false, 300, 140},
    };
    for (const auto& c : cases) {
        ScopedSoftwareType kind(c.kind);
        CScopedIniFile settings;
        // The settings are filled before the dialog is built because its controls must show them
        // right after construction. The stored 250 appears as "40 ms", so the setting and the
        // combo's text use different numbers.
        settings.ini.m_iVideoPeriod = 250;
        settings.ini.m_bVideoSplit = true;
        CVideoOptDlg dlg(nullptr);
        EXPECT_EQ(dlg.periodCombo->currentText(), "40 ms") << c.kind;
        EXPECT_EQ(dlg.splitCheck != nullptr, c.split) << c.kind;
        EXPECT_EQ(dlg.height(), c.height) << c.kind;
        // As wide as asked, wider only where a text would be cut.
        EXPECT_EQ(dlg.width(), std::max(c.minWidth, dlg.sizeHint().width())) << c.kind;
        // Dravik's form has no check box and leaves the pointer null, hence the guard.
        if (dlg.splitCheck) {
            dlg.show();
            EXPECT_GE(dlg.splitCheck->width(), dlg.splitCheck->sizeHint().width());
            EXPECT_TRUE(dlg.splitCheck->isChecked());
            dlg.splitCheck->setChecked(false);
            SaveLook(dlg.grab(), QStringLiteral("video_options_orbena"));
        }
        dlg.periodCombo->setCurrentIndex(2);
        // A press without a release is all the test sends before it expects the period to have
        // gone from 250 to 200.
        QTest::mousePress(dlg.findChildren<QPushButton*>().first(), Qt::LeftButton);
        EXPECT_EQ(settings.ini.m_iVideoPeriod, 200) << c.kind;
        // The flag started as true. Orbena's box was unchecked above, so it must now be false
        // (!true); Dravik has no box to change it, so it must still be true (!false).
        EXPECT_EQ(settings.ini.m_bVideoSplit, !c.split) << "only Orbena's form stores the split flag";
    }
}

TEST(EffectEditorPieces, CurveFrameColourByKind)
{
    CFlatSkin skin;
    for (eSoftwareType k : {SOFT_DRAVIK, SOFT_ORBENA}) {
        ScopedSoftwareType kind(k);
        CDrawCurveCtrl curve(nullptr);
        curve.resize(100, 60);
        const QImage image = curve.grab().toImage();
        // Pixel (0, 30) lies on the left edge halfway down the 60-pixel height, so it belongs to
        // the frame: skin colour 11 for Orbena, 12 for Dravik.
        EXPECT_EQ(image.pixelColor(0, 30), skin.skins.m_listColors.at(k == SOFT_ORBENA ? 11 : 12)) << k;
    }
}

TEST(EffectEditorPieces, EffectsListLooks)
{
    CEffectsList strip;
    EXPECT_EQ(strip.height(), 46);
    EXPECT_FALSE(strip.isWrapping());
    EXPECT_EQ(strip.flow(), QListView::LeftToRight);

    CEffectsList window;
    window.UseWindowLook();
    EXPECT_EQ(window.iconSize(), QSize(49, 49));
    EXPECT_EQ(window.spacing(), 10);
    EXPECT_EQ(window.resizeMode(), QListView::Adjust);
    EXPECT_TRUE(window.isWrapping());
    // The strip look holds the list at 46 pixels, so reaching 200 here proves that UseWindowLook
    // lifted that limit.
    window.resize(300, 200);
    EXPECT_EQ(window.height(), 200) << "no fixed height";

    // A press on a disabled kind still reaches the owner.
    auto* item = new QListWidgetItem(QStringLiteral("Curve"), &window);
    // Qt's item views emit no pressed signal for a disabled item, so kindPressed has to come from
    // the list's own handling of the mouse press.
    item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
    window.show();
    QList<QListWidgetItem*> pressed;
    QObject::connect(&window, &CEffectsList::kindPressed, [&](QListWidgetItem* hit) { pressed << hit; });
    const QPoint at = window.visualItemRect(item).center();
    // Item views take mouse events on their viewport, and visualItemRect is in viewport
    // coordinates, so the point fits without conversion.
    QTest::mousePress(window.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(pressed, QList<QListWidgetItem*>({item}));
}

}  // namespace
