// One sheet position, one meaning: the table of resources/tools/icons/positions.txt places
// every picture the windows take from the skins' sheets. A position listed twice would draw
// one picture for two meanings; a button showing a position the table leaves out shows a
// picture drawn for something else (or nothing), so the scan below fails on it, in every skin.

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QMap>
#include <QSet>
#include <QTextStream>

#include <memory>

#include "editors/EffectsWnd.h"
#include "effects/EffectGenerator.h"
#include "frame/OBOem.h"
#include "support/windows/DravikKit.h"
#include "widgets/SkinManager.h"

namespace {

struct SSheetPos {
    QString sheet;
    int index;
    bool operator<(const SSheetPos& o) const { return sheet != o.sheet ? sheet < o.sheet : index < o.index; }
};

QString TablePath()
{
    // The build tree lies inside the source tree (scripts/build.sh builds into ./build):
    // the first folder up from the test program that holds the table.
    const QString table = QStringLiteral("resources/tools/icons/positions.txt");
    for (QDir dir(QCoreApplication::applicationDirPath());; ) {
        if (dir.exists(table))
            return dir.absoluteFilePath(table);
        if (!dir.cdUp())
            return table;
    }
}

// sheet and position -> the lines that place it ("line n: icon meaning").
QMap<SSheetPos, QStringList> ReadTable()
{
    QMap<SSheetPos, QStringList> table;
    QFile file(TablePath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return table;
    QTextStream in(&file);
    for (int n = 1; !in.atEnd(); ++n) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList parts = line.split(QRegExp(QStringLiteral("\\s+")));
        if (parts.size() < 3)
            continue;
        table[{parts[0], parts[1].toInt()}] << QStringLiteral("line %1: %2").arg(n).arg(parts.mid(2).join(' '));
    }
    return table;
}

QByteArray Key(const QImage& image)
{
    const QImage i = image.convertToFormat(QImage::Format_ARGB32);
    return QByteArray(reinterpret_cast<const char*>(i.constBits()), int(i.sizeInBytes())) + QByteArray::number(i.width());
}

// Every position of the sheets a window takes button pictures from, by its picture: a
// picture drawn at several positions (the same icon placed twice) maps to all of them.
QHash<QByteArray, QList<SSheetPos>> SheetPictures(const CSkinManager& skin)
{
    QHash<QByteArray, QList<SSheetPos>> pictures;
    const std::pair<const char*, const QList<QPixmap>*> sheets[] = {
        {"Icons_16x16", &skin.m_listIcons16}, {"Icons_24x24", &skin.m_listIcons24},
        {"Icons_32x32", &skin.m_listIcons32}, {"Icons_48x48", &skin.m_listIcons48},
        {"Icons_49x49", &skin.m_listIcons49}, {"Icons_52x52", &skin.m_listIcons52},
        {"Icons_64x32", &skin.m_listIcons64x32}, {"Icons_64x64", &skin.m_listIcons64},
        {"Icons_96x96", &skin.m_listIcons96}};
    for (const auto& s : sheets)
        for (int k = 0; k < s.second->size(); ++k)
            pictures[Key(s.second->at(k).toImage())] << SSheetPos{QString::fromLatin1(s.first), k};
    return pictures;
}

class IconPositions : public DravikWindowTest, public ::testing::WithParamInterface<int>
{
protected:
    void TearDown() override
    {
        DravikWindowTest::TearDown();
        _OEM_SKIN_ = m_skin;
    }

    // The sheet positions of every icon `root`'s buttons and actions show that the table
    // does not list, as "where: sheet position".
    void Scan(QWidget* root, const QString& where)
    {
        auto look = [&](const QIcon& icon, const QString& what) {
            if (icon.isNull() || icon.availableSizes().isEmpty())
                return;
            const auto found = pictures.constFind(Key(icon.pixmap(icon.availableSizes().first()).toImage()));
            if (found == pictures.constEnd())
                return;  // not a sheet picture
            for (const SSheetPos& p : *found)
                if (table.contains(p))
                    return;
            unlisted << QStringLiteral("%1 %2: %3 %4").arg(where, what, found->first().sheet).arg(found->first().index);
        };
        for (QAbstractButton* b : root->findChildren<QAbstractButton*>())
            look(b->icon(), b->objectName().isEmpty() ? b->toolTip() : b->objectName());
        for (QAction* a : root->findChildren<QAction*>())
            look(a->icon(), a->text().isEmpty() ? a->toolTip() : a->text());
    }

    QMap<SSheetPos, QStringList> table = ReadTable();
    QHash<QByteArray, QList<SSheetPos>> pictures;
    QStringList unlisted;

private:
    int m_skin = _OEM_SKIN_;
};

} // namespace

TEST(IconPositionTable, GivesEachPositionOneMeaning)
{
    const QMap<SSheetPos, QStringList> table = ReadTable();
    ASSERT_GT(table.size(), 100) << TablePath().toStdString();
    QStringList twice;
    for (auto it = table.cbegin(); it != table.cend(); ++it)
        if (it.value().size() > 1)
            twice << QStringLiteral("%1 %2 (%3)").arg(it.key().sheet).arg(it.key().index).arg(it.value().join(QStringLiteral("; ")));
    EXPECT_TRUE(twice.isEmpty()) << twice.join('\n').toStdString();
}

TEST_P(IconPositions, EveryButtonPictureIsAListedPosition)
{
    _OEM_SKIN_ = GetParam();
    Dravik& w = StartedDriven();
    ASSERT_EQ(w.skinManager.m_iSkin, GetParam());
    pictures = SheetPictures(w.skinManager);

    Scan(&w, QStringLiteral("main window"));
    CEffectsWnd effects(&w.show.effectGenerator, nullptr);
    Scan(&effects, QStringLiteral("effect editor host"));

    EXPECT_TRUE(unlisted.isEmpty()) << "skin " << GetParam() << ":\n" << unlisted.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Skins, IconPositions, ::testing::Values(1, 2, 3, 4));
