// The profile editor's channel palette tells its channel types apart by picture alone, in
// every skin: no two entries share a picture and only the undefined type shows the
// undefined one (OB_PICTURES_DIR=folder keeps a grab of each skin's palette).

#include <gtest/gtest.h>

#include <QDir>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include "fixtures/OBTypes.h"
#include "patch/ChannelsList.h"
#include "support/windows/SkinKit.h"
#include "widgets/SkinManager.h"

namespace {

class ChannelPictures : public ::testing::TestWithParam<int>
{
};

} // namespace

TEST_P(ChannelPictures, PaletteShowsOnePicturePerChannelType)
{
    CSkinManager* skin = UseTestSkin(GetParam());
    CChannelsList palette;
    const QImage undef =
        QImage(GetChannelIconPath(CHANNEL_UNDEF, skin->m_strChannelsPath)).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(undef.isNull());
    QList<QImage> seen;
    for (int i = 0; i < palette.count(); i++) {
        const QImage picture = palette.item(i)->data(CChannelsList::ROLE_PICTURE).value<QPixmap>().toImage().convertToFormat(
            QImage::Format_ARGB32);
        const QString name = palette.item(i)->toolTip();
        ASSERT_FALSE(picture.isNull()) << name.toStdString();
        EXPECT_EQ(picture == undef, palette.item(i)->data(CChannelsList::ROLE_TYPE).toInt() == int(CHANNEL_UNDEF))
            << name.toStdString();
        for (int j = 0; j < seen.size(); j++)
            EXPECT_NE(picture, seen[j]) << name.toStdString() << " looks like " << palette.item(j)->toolTip().toStdString();
        seen << picture;
    }

    const QString folder = qEnvironmentVariable("OB_PICTURES_DIR");
    if (!folder.isEmpty()) {
        palette.setWrapping(false);
        palette.resize(palette.count() * 34 + 8, 48);
        QDir().mkpath(folder);
        palette.grab().save(QDir(folder).filePath(QStringLiteral("palette_skin%1.png").arg(GetParam())));
    }
}

INSTANTIATE_TEST_SUITE_P(Skins, ChannelPictures, ::testing::Values(1, 2, 3, 4));
