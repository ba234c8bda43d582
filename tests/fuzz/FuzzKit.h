#ifndef FUZZKIT_H
#define FUZZKIT_H

// Shared set-up of the fuzz targets: one offscreen Gui application for the process, and the
// input handed to a reader through a file (the readers take paths and pick the wrapping by
// the extension).

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "frame/OBKeyMap.h"
#include "frame/OBResources.h"
#include "show/Show.h"

inline void FuzzInit()
{
    static QGuiApplication* app = nullptr;
    if (app)
        return;
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    app = new QGuiApplication(argc, argv);
    InitOBResources();
}

// The show the project and triggers targets open into, published as the programs do.
inline CShow& FuzzShow()
{
    static CShow* show = [] {
        InitKeyMap();
        auto* s = new CShow;
        pShow = s;
        s->InitDmxArrays(4);
        return s;
    }();
    return *show;
}

// Writes the input to a file named `name` in the process's own folder; returns its path.
inline QString FuzzFile(const uint8_t* data, size_t size, const QString& name)
{
    static QTemporaryDir dir;
    const QString path = dir.path() + QLatin1Char('/') + name;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    return path;
}

#endif
