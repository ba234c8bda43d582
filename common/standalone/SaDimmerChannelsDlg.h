#ifndef SADIMMERCHANNELSDLG_H
#define SADIMMERCHANNELSDLG_H

#include <QDialog>

#include <vector>

class CCustomButtonBox;
class CSaDimmerChannelsWnd;
class CSelUniverseCtrl;
class QPushButton;

// Marks the channels the interface dims: by clicking cells or by marking all dimmer or all
// colour channels of the patched fixtures. It edits the show's marks in place; only OK
// keeps them, every other way out puts back those found at opening.
class CSaDimmerChannelsDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CSaDimmerChannelsDlg(QWidget* parent = nullptr);

    CSaDimmerChannelsWnd* Grid() const { return m_grid; }
    CSelUniverseCtrl* Universes() const { return m_universes; }
    QPushButton* DimmerButton() const { return m_dimmerButton; }
    QPushButton* RgbButton() const { return m_rgbButton; }
    CCustomButtonBox* Buttons() const { return m_buttons; }

public slots:
    void OnDimmer();
    void OnRGB();
    void OnUniverseChanged(int nIndex);
    void reject() override;

private:
    // Writes `mark` on every coarse channel of the patched fixtures whose type is in `types`.
    void MarkTypes(std::initializer_list<int> types, unsigned char mark);

    bool m_dimmer = false;
    bool m_rgbw = false;
    CSaDimmerChannelsWnd* m_grid;
    CSelUniverseCtrl* m_universes;
    QPushButton* m_dimmerButton;
    QPushButton* m_rgbButton;
    CCustomButtonBox* m_buttons;
    std::vector<std::vector<unsigned char>> m_saved;
};

#endif
