/*
 * Shows one viewer for each file of a folder, in name order, and closes as accepted when one is
 * pressed; paths and viewers share one index, which turns the pressed viewer into its path.
 */
#include "patch/ThreeDBrowser.h"

#include <QDir>
#include <QGridLayout>

#include "patch/ThreeDViewer.h"

C3DBrowser::C3DBrowser(const QString& folder, QWidget* parent) : QDialog(parent, Qt::Tool)
{
    setWindowTitle(QStringLiteral("3D"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setSpacing(10);
    const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
    for (int i = 0; i < files.size(); ++i) {
        m_lstPaths << folder + tr("/") + files.at(i);
        auto* viewer = new C3DViewer(this);
        viewer->SetPicture(m_lstPaths.last());
        connect(viewer, &C3DViewer::pressed, this, &C3DBrowser::On3DObject);
        grid->addWidget(viewer, i / 3, i % 3);
        m_lstViewers.append(viewer);
    }
    const int n = files.size();
    const int rows = std::max((n + 2) / 3, 1);
    // Three columns give 138 * 3 + 10 = 424; five files make (5 + 2) / 3 = 2 rows and a height of
    // 286.
    setFixedSize(n < 3 ? 138 * n + 10 : 424, 148 + 138 * (rows - 1));
}

void C3DBrowser::On3DObject()
{
    m_nChosen = m_lstViewers.indexOf(qobject_cast<C3DViewer*>(sender()));
    accept();
}
