#ifndef PICTUREEDITORKIT_H
#define PICTUREEDITORKIT_H

// Orbena's picture editors on a 6 x 4 matrix of RGB cells of a real show, the matrix
// selected and the generator aimed at its cells as the effects window aims it, in a working
// folder of the kit's own where the test writes its files (the previous one back at the end).

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/windows/EffectFrameKit.h"

namespace orbena {

class CPictureEditorKit
{
public:
    CPictureEditorKit() : oldDir(QDir::currentPath())
    {
        grid = AddPlanMatrix(frame.t.show, frame.rgb, 6, 4, 200);
        frame.Aim(grid->fixtures);
        for (CFixture* cell : grid->fixtures)
            cell->selectedBeam.SelectAll();
        QDir::setCurrent(dir.path());
    }
    ~CPictureEditorKit() { QDir::setCurrent(oldDir); }
    CPictureEditorKit(const CPictureEditorKit&) = delete;
    CPictureEditorKit& operator=(const CPictureEditorKit&) = delete;

    QString Path(const QString& name) const { return dir.path() + QLatin1Char('/') + name; }
    // Writes `bytes` to `name` below the working folder, making its folders.
    bool Write(const QString& name, const QByteArray& bytes) const
    {
        const QString path = Path(name);
        QDir().mkpath(path.left(path.lastIndexOf(QLatin1Char('/'))));
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    QTemporaryDir dir;
    QString oldDir;
    CEffectFrameKit frame;
    CMatrix* grid;
};

} // namespace orbena

#endif
