/*
 * Puts a caption and two zoom buttons above a preset list and fills that list from a folder of PNG
 * pictures. Zooming moves the icon size to the neighbouring entry of a step table picked by
 * m_bLargeRange. The pictures are gathered in lists the caller owns, so they can fill a later
 * window without being read again.
 */
#include "patch/PresetsListWnd.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include "patch/PatchSkin.h"
#include "patch/PresetsList.h"
#include "widgets/TitleWnd.h"

namespace {

// Steps must ascend, as zooming goes to the next or previous index. The current icon size must be
// one of them: for any other, indexOf gives -1 and neither button does anything.
const QList<int> kLargeSteps = {24, 32, 48, 96, 128};
const QList<int> kSmallSteps = {24, 32, 48};

QToolButton* ZoomButton(QWidget* parent, int icon)
{
    auto* button = new QToolButton(parent);
    button->setFixedSize(20, 20);
    button->setIconSize(QSize(20, 20));
    button->setIcon(QIcon(PatchSkinIcon32(icon)));
    button->setAutoRaise(true);
    return button;
}

} // namespace

CPresetsListWnd::CPresetsListWnd(const QString& title, bool largeRange, QWidget* parent)
    : QWidget(parent), m_bLargeRange(largeRange), m_pList(new CPresetsList(48, this))
{
    m_pZoomOut = ZoomButton(this, 82);
    m_pZoomIn = ZoomButton(this, 80);
    auto* caption = new CTitleWnd(title, this);
    connect(m_pZoomOut, &QToolButton::released, this, &CPresetsListWnd::OnZoomOut);
    connect(m_pZoomIn, &QToolButton::released, this, &CPresetsListWnd::OnZoomIn);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_pZoomOut);
    // The stretch gives the caption all the spare width, which keeps the buttons at the two ends.
    row->addWidget(caption, 1);
    row->addWidget(m_pZoomIn);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(0);
    column->addLayout(row);
    column->addWidget(m_pList, 1);
}

void CPresetsListWnd::SetIconSize(int size)
{
    m_nIconSize = size;
    m_pList->setIconSize(QSize(size, size));
}

void CPresetsListWnd::OnZoomIn()
{
    const QList<int>& steps = m_bLargeRange ? kLargeSteps : kSmallSteps;
    const int at = steps.indexOf(m_nIconSize);
    // From 48 the large range goes on to 96, while the small range ends there and the size stays.
    if (at >= 0 && at + 1 < steps.size())
        SetIconSize(steps.at(at + 1));
}

void CPresetsListWnd::OnZoomOut()
{
    const QList<int>& steps = m_bLargeRange ? kLargeSteps : kSmallSteps;
    const int at = steps.indexOf(m_nIconSize);
    // Stops both at the smallest step, index 0, and at a size not in the table, index -1.
    if (at > 0)
        SetIconSize(steps.at(at - 1));
}

void CPresetsListWnd::LoadPresets(obPresetType type, const QString& folder, QStringList& files,
                                  QStringList& pathFiles, QList<QIcon>& icons, QList<QPixmap>& pixmaps)
{
    // Empty `files` counts as not read yet, so a folder that gave no picture is scanned again at
    // the next call.
    if (files.isEmpty()) {
        // Sorting by name without regard to case settles the order of the items in the list.
        const QFileInfoList entries =
            QDir(folder).entryInfoList({QStringLiteral("*.png")}, QDir::Files | QDir::NoSymLinks | QDir::CaseSensitive,
                                       QDir::Name | QDir::IgnoreCase);
        for (const QFileInfo& entry : entries) {
            QString path = entry.absoluteFilePath();
            // Cuts at the first "System/": "/opt/app/System/Presets/a.png" is kept as
            // "System/Presets/a.png". A path without it stays absolute.
            const int system = path.indexOf(QLatin1String("System/"));
            if (system > 0)
                path = path.mid(system);
            QString name = entry.fileName();
            name.remove(QLatin1String(".png"), Qt::CaseSensitive);
            // Read from where it lies: the kept path is relative to the program folder.
            const QPixmap picture(entry.absoluteFilePath());
            // The four lists grow together, so one index means the same picture in each of them.
            files.append(name);
            pathFiles.append(path);
            icons.append(QIcon(picture));
            pixmaps.append(picture);
        }
    }
    // Stops at the shortest list, so lists of unequal length from the caller are not read past
    // their end.
    for (int i = 0; i < files.size() && i < pathFiles.size() && i < icons.size() && i < pixmaps.size(); i++)
        m_pList->AddPreset(type, icons[i], pixmaps.at(i), files.at(i), pathFiles.at(i));
}
