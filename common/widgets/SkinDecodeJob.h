#ifndef SKINDECODEJOB_H
#define SKINDECODEJOB_H

#include <QHash>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <QVector>

#include <atomic>
#include <thread>
#include <vector>

// How a skin's loader cuts a sheet: into a grid of `cell` where it is valid (row by row,
// partial cells dropped), else into `pieces`.
struct CSkinCut {
    QSize cell;
    QVector<QRect> pieces;
    bool operator==(const CSkinCut& other) const { return cell == other.cell && pieces == other.pieces; }
    // The rectangles it cuts out of a sheet of `sheet`, in the loaders' order.
    QVector<QRect> Rects(const QSize& sheet) const;
};

// A decoded sheet and, where it was cut with its decoding, its pieces.
struct CDecodedSheet {
    QPixmap sheet;
    bool cut = false;
    QList<QPixmap> pieces;
};

// Decodes a skin's files on the thread that finishes it and on up to three more: they are
// independent, and decoding them is most of what a skin's load costs. Those threads also
// bring each picture into the format its pixmap takes and cut the sheets of `cuts`, so the
// GUI thread takes the pixels as they are. What it gives is what QPixmap(file) and
// QPixmap::copy give. Made and finished on the GUI thread.
class CSkinDecodeJob
{
public:
    CSkinDecodeJob(QStringList files, QHash<QString, CSkinCut> cuts);
    ~CSkinDecodeJob();
    CSkinDecodeJob(const CSkinDecodeJob&) = delete;
    CSkinDecodeJob& operator=(const CSkinDecodeJob&) = delete;

    const QStringList& Files() const { return m_files; }
    const QHash<QString, CSkinCut>& Cuts() const { return m_cuts; }
    // The sheets in the order of the files, once every one is decoded (this thread helps).
    std::vector<CDecodedSheet> Finish();

private:
    void Work();
    void Join();

    const QStringList m_files;
    const QHash<QString, CSkinCut> m_cuts;
    std::vector<QImage> m_images;
    std::vector<std::vector<QImage>> m_pieces;
    // Per file: brought into its pixmap's format already (a byte each, written by one thread).
    std::vector<char> m_converted;
    // Whether this screen's opaque pixmaps are RGB32, the one case converted ahead.
    const bool m_convert;
    std::atomic<int> m_next{0};
    std::vector<std::thread> m_threads;
};

#endif
