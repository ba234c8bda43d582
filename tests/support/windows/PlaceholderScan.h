#ifndef PLACEHOLDERSCAN_H
#define PLACEHOLDERSCAN_H

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMap>
#include <QMenu>
#include <QSet>
#include <QStringList>
#include <QTabBar>
#include <QWidget>

#include "frame/OBOem.h"
#include "widgets/SkinManager.h"

// The pictures generator draws every sheet position nobody has drawn yet as a square of the
// colour (254, 100 + sheet code, position) and lists those positions per skin in
// Placeholders.txt beside the sheets. A scan finds that colour in what a window shows (its
// grab and the pictures of its actions, buttons, labels, lists, combo boxes and tabs) and
// tells which position leaked into the window.
class CPlaceholderScan
{
public:
    // The generator's sheet codes, 1 to 10; the list a code's sheet is cut into.
    static QString SheetName(int code)
    {
        static const char* const names[] = {"", "Icons_16x16", "Icons_24x24", "Icons_32x32", "Icons_48x48",
                                            "Icons_49x49", "Icons_52x52", "Icons_64x32", "Icons_64x64",
                                            "Icons_96x96", "Options"};
        return code >= 1 && code <= 10 ? QLatin1String(names[code]) : QString();
    }
    static const QList<QPixmap>* Sheet(const CSkinManager& skin, int code)
    {
        const QList<QPixmap>* lists[] = {nullptr,
                                         &skin.m_listIcons16,
                                         &skin.m_listIcons24,
                                         &skin.m_listIcons32,
                                         &skin.m_listIcons48,
                                         &skin.m_listIcons49,
                                         &skin.m_listIcons52,
                                         &skin.m_listIcons64x32,
                                         &skin.m_listIcons64,
                                         &skin.m_listIcons96,
                                         &skin.m_listOptions};
        return code >= 1 && code <= 10 ? lists[code] : nullptr;
    }

    // The placeholder positions of skin `nSkin` by the generator's list: sheet name -> positions.
    // The list is the current program kind's: Orbena numbers its sheets its own way.
    static QMap<QString, QSet<int>> Listed(int nSkin)
    {
        QMap<QString, QSet<int>> listed;
        QFile file(GetSoftwareType() == SOFT_ORBENA ? QStringLiteral(":/Orbena/Images/Placeholders.txt")
                                                    : QStringLiteral(":/Dravik/Images/Placeholders.txt"));
        if (!file.open(QIODevice::ReadOnly))
            return listed;
        for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
            const QStringList parts = line.split(' ', Qt::SkipEmptyParts);
            if (parts.size() < 2 || parts[0].startsWith('#') || parts[0].toInt() != nSkin)
                continue;
            QSet<int>& positions = listed[parts[1]];
            for (int i = 2; i < parts.size(); ++i)
                positions.insert(parts[i].toInt());
        }
        return listed;
    }

    // "Icons_16x16 97" for every placeholder whose colour covers a good part of a cell in
    // `image` (a blend at the edge of a drawing may hit the colour, but only in a few pixels).
    static QStringList In(const QImage& source)
    {
        const QImage image = source.convertToFormat(QImage::Format_ARGB32);
        QMap<int, int> counts;  // code * 1000 + position -> pixels
        for (int y = 0; y < image.height(); ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = line[x];
                if (qAlpha(c) == 255 && qRed(c) == 254 && qGreen(c) >= 101 && qGreen(c) <= 110)
                    ++counts[(qGreen(c) - 100) * 1000 + qBlue(c)];
            }
        }
        QStringList found;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            if (it.value() >= 48)
                found << QStringLiteral("%1 %2").arg(SheetName(it.key() / 1000)).arg(it.key() % 1000);
        return found;
    }

    void Image(const QImage& image, const QString& where)
    {
        for (const QString& position : In(image))
            Report(where, position);
    }
    void Icon(const QIcon& icon, const QString& where)
    {
        for (QIcon::State state : {QIcon::Off, QIcon::On})
            for (const QSize& size : icon.availableSizes(QIcon::Normal, state))
                Image(icon.pixmap(size, QIcon::Normal, state).toImage(), where);
    }
    // The widget as it paints, and the pictures its children and actions carry (hidden
    // ones too: a disabled or hidden entry shows its picture once it is enabled or shown).
    // With OB_PICTURES_DIR set, the grab is kept there as "skin<n>-<where>.png" to be looked at.
    void Widget(QWidget* widget, const QString& where)
    {
        const QImage grab = widget->grab().toImage();
        Image(grab, where);
        const QString dir = qEnvironmentVariable("OB_PICTURES_DIR");
        if (!dir.isEmpty() && QDir().mkpath(dir))
            grab.save(QStringLiteral("%1/skin%2-%3.png").arg(dir).arg(pSkinManager ? pSkinManager->m_iSkin : 0).arg(where));
        QList<QAction*> actions = widget->findChildren<QAction*>();
        actions += widget->actions();
        for (QMenu* menu : widget->findChildren<QMenu*>())
            actions += menu->actions();
        for (QAction* action : actions)
            Icon(action->icon(), where + " / " + action->text());
        for (QAbstractButton* button : widget->findChildren<QAbstractButton*>())
            Icon(button->icon(), where + " / " + button->text());
        for (QLabel* label : widget->findChildren<QLabel*>())
            Image(label->pixmap(Qt::ReturnByValue).toImage(), where + " / " + label->objectName());
        for (QListWidget* list : widget->findChildren<QListWidget*>())
            for (int i = 0; i < list->count(); ++i)
                Icon(list->item(i)->icon(), where + " / " + list->item(i)->text());
        for (QComboBox* combo : widget->findChildren<QComboBox*>())
            for (int i = 0; i < combo->count(); ++i)
                Icon(combo->itemIcon(i), where + " / " + combo->itemText(i));
        for (QTabBar* tabs : widget->findChildren<QTabBar*>())
            for (int i = 0; i < tabs->count(); ++i)
                Icon(tabs->tabIcon(i), where + " / " + tabs->tabText(i));
    }

    // "where: sheet position", each once.
    QStringList found;

private:
    void Report(const QString& where, const QString& position)
    {
        const QString line = where + ": " + position;
        if (!found.contains(line))
            found << line;
    }
};

#endif
