#ifndef THREEDTAB_H
#define THREEDTAB_H

#include <QTime>
#include <QWidget>

class C3DViewer;
class CBeamViewer;
class CColorViewer;
class CIntensityViewer;
class COBSlider;
class CTimeEdit;
class QComboBox;
class QLabel;
class QRadioButton;
class QSpinBox;

// The profile editor's "3D" tab: what the external 3D visualiser draws a fixture of the
// edited profile with. The rows shown follow the fixture type and the chosen 3D object.
// It reads the profile in UpdateProfile and writes it only in GetParams.
class C3DTab : public QWidget
{
    Q_OBJECT
public:
    enum eType { TYPE_LED, TYPE_TRAD, TYPE_SCAN, TYPE_MH, TYPE_LASER, TYPE_OTHER };

    explicit C3DTab(QWidget* parent = nullptr);

    void SetConfig(int type, bool defaults, QString picture);
    void SetDefaultSize(const QString& picture);
    void GetParams();
    void UpdateProfile();
    void ResetProfile();
    void UpdateLanguage();

    int Type() const { return m_nType; }
    C3DViewer* Viewer() const { return m_pViewer; }
    COBSlider* BeamSlider() const { return m_pBeamSlider; }
    COBSlider* IntensitySlider() const { return m_pIntensitySlider; }
    CColorViewer* Colors() const { return m_pColorViewer; }
    QComboBox* BoxX() const { return m_pBoxX; }
    QComboBox* BoxY() const { return m_pBoxY; }
    QSpinBox* SizeSpin(int axis) const { return m_pSizes[axis]; }
    QRadioButton* SizeClass(int index) const { return m_pSizeClass[index]; }
    QRadioButton* Rotation(int index) const { return m_pRotation[index]; }
    QSpinBox* PanSpin() const { return m_pPanSpin; }
    QSpinBox* TiltSpin() const { return m_pTiltSpin; }
    CTimeEdit* PanTime() const { return m_pPanTime; }
    CTimeEdit* TiltTime() const { return m_pTiltTime; }
    QLabel* DimensionsLabel() const { return m_pDimLabel; }
    // Whether each row is shown (not merely whether the tab is visible).
    bool BeamOpeningShown() const;
    bool ColorShown() const;
    bool IntensityShown() const;
    bool BeamNumberShown() const;
    bool BoxYShown() const;
    bool SizesShown() const;
    bool SizeClassShown() const;
    bool PanTiltShown() const;
    bool TiltRowShown() const;

public slots:
    void On3DObject();
    void OnSliderBeamMoved(int value);
    void OnSliderIntensityMoved(int value);

private:
    void ShowBeamOpening(bool on);
    void ShowColor(bool on);
    void ShowIntensity(bool on);
    void ShowBeamNumber(bool on, bool withY);
    // 0 none, 1 the size spin boxes, 2 the size-class buttons (with or without "Medium").
    void ShowDimensions(int kind, bool medium, bool withUnit);
    void ShowPanTilt(bool on);
    void FillBox(QComboBox* box, const QStringList& items, int stored);

    int m_nType = 0;
    QLabel* m_pBeamLabel;
    COBSlider* m_pBeamSlider;
    CBeamViewer* m_pBeamViewer;
    QLabel* m_pColorLabel;
    CColorViewer* m_pColorViewer;
    QLabel* m_pIntensityLabel;
    COBSlider* m_pIntensitySlider;
    CIntensityViewer* m_pIntensityViewer;
    QLabel* m_pBeamNbLabel;
    QComboBox* m_pBoxX;
    QLabel* m_pXLabel;
    QComboBox* m_pBoxY;
    QLabel* m_pDimLabel;
    QWidget* m_pSizeClassRow;
    QRadioButton* m_pSizeClass[3];
    QWidget* m_pSizeRow;
    QSpinBox* m_pSizes[3];
    QLabel* m_pRotLabel;
    QWidget* m_pRotRow;
    QRadioButton* m_pRotation[2];
    QWidget* m_pPanTiltGrid;
    QLabel* m_pTiltLabel;
    QLabel* m_pSpeedTiltLabel;
    QSpinBox* m_pPanSpin;
    QSpinBox* m_pTiltSpin;
    CTimeEdit* m_pPanTime;
    CTimeEdit* m_pTiltTime;
    C3DViewer* m_pViewer;
    // The stored times and what the editors showed of them: an editor has no minutes, so
    // a time the user leaves alone is written back as it was.
    int m_nStoredPan = 0;
    int m_nStoredTilt = 0;
    QTime m_shownPan;
    QTime m_shownTilt;
};

#endif
