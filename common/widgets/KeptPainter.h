#ifndef KEPTPAINTER_H
#define KEPTPAINTER_H

#include <memory>

class QPainter;
class QWidget;

// The painter of one repaint of a widget that repaints on every refresh of a live page
// (a fader's value box, strip and fader). A new QPainter allocates its private part every
// time; one painter opened on each such widget in turn keeps it. A repaint that starts
// while the kept painter is open (a widget painted within another's paint) gets a painter
// of its own.
class CKeptPainter
{
public:
    explicit CKeptPainter(QWidget* widget);
    ~CKeptPainter();
    CKeptPainter(const CKeptPainter&) = delete;
    CKeptPainter& operator=(const CKeptPainter&) = delete;

    operator QPainter&() { return *m_pPainter; }

private:
    QPainter* m_pPainter;
    std::unique_ptr<QPainter> m_pOwn;
};

#endif
