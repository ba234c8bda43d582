#ifndef SADEVICEAREASTAB_H
#define SADEVICEAREASTAB_H

#include <QWidget>

class CStaticSaAreasCtrl;

// The "Zones" page of the stand-alone window: the show's areas as a read-only bar, whose
// menu or double click opens the areas editor.
class CSaDeviceAreasTab : public QWidget
{
    Q_OBJECT

public:
    explicit CSaDeviceAreasTab(QWidget* parent = nullptr);

    // The bar from the show's area ends.
    void Init();
    CStaticSaAreasCtrl* Bar() const { return m_bar; }

public slots:
    // The areas editor, modal; the bar follows only what OK kept.
    void Edit();

private:
    CStaticSaAreasCtrl* m_bar;
};

#endif
