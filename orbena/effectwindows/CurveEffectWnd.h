#ifndef ORBENA_CURVEEFFECTWND_H
#define ORBENA_CURVEEFFECTWND_H

#include <QList>
#include <QVector>

#include "effects/CurveEffect.h"
#include "effects/CurvePreview.h"
#include "effects/Effect.h"
#include "effectwindows/EffectWnd.h"

class CCustomGroupBox;
class CDrawCurveCtrl;
class CFixture;
class CFullDirectionCtrl;
class CMatrix;
class CMSMsTimeEdit;
class COBChannel;
class CSliderCtrl;
class QComboBox;
class QTableWidget;

namespace orbena {

struct CEffectEditorArgs;

// Orbena's curve effect editor: the curve channels of the selection (colour components,
// pan, tilt and free channels of the first selected profile) in a table, each switched on
// or off and given its own waveform, the parameters of the selected ones, the selected
// curve drawn with the play cursor, and, while the editor is open, the effect played on
// the fixtures by blending the generator's precomputed frames into the scene layer.
class CCurveEffectWnd : public CEffectWnd
{
    Q_OBJECT

public:
    // The four values a table row carries (item roles user .. user + 3, box properties).
    enum eRowKind { ROW_CHANNEL = 0, ROW_GROUP = 1 };
    enum { GROUP_PAN = 4, GROUP_TILT = 5 };

    // `generator` holds the effects window's targets; `matrix` (not owned) when the effect
    // runs over one.
    CCurveEffectWnd(CEffectGenerator* generator, CMatrix* matrix, QWidget* parent);
    ~CCurveEffectWnd() override;

    // The effects window's factory for the curve kind.
    static CEffectWnd* Create(const CEffectEditorArgs& args);

    void UpdateLanguage() override;
    void OnTimer(int elapsed) override;
    // Recomputes (or with `intensityOnly` only rescales) the frames; with `redraw` the
    // drawing follows and the preview starts again with `restart` or once its next frame
    // is gone.
    void UpdateEffect(bool intensityOnly, bool redraw, bool restart);

    // Members of group `id` (0..3 the beam colour components, 4 pan, 5 tilt) in the table.
    int GroupMembers(int id) const;

    CCurveEffect* effect = nullptr;   // the generator's once bound
    bool ownsEffect = false;          // the generator declined it
    CMatrix* matrix;
    QTableWidget* table = nullptr;
    CCustomGroupBox* curveBox = nullptr;
    CCustomGroupBox* durationBox = nullptr;
    CCustomGroupBox* phasingBox = nullptr;
    CCustomGroupBox* levelBox = nullptr;   // with a matrix only: precision and intensity
    QComboBox* curveCombo = nullptr;
    CMSMsTimeEdit* timeEdit = nullptr;
    CDrawCurveCtrl* drawCurve = nullptr;
    CFullDirectionCtrl* directionCtrl = nullptr;   // with a matrix only
    CSliderCtrl* phiSlider = nullptr;
    CSliderCtrl* precSlider = nullptr;
    CSliderCtrl* intensitySlider = nullptr;
    CSliderCtrl* ampliSlider = nullptr;
    CSliderCtrl* phaseSlider = nullptr;
    CSliderCtrl* ratioSlider = nullptr;
    CSliderCtrl* offsetSlider = nullptr;
    // The preview's play position: previous and next frame, position, time in the point.
    CCurvePreview preview;
    int curveCount = 0;
    // Set while the editor fills its own controls; the preview stays off until the first
    // row is selected.
    bool updating = true;
    // Set while the table is refilled: the selection changes that causes are not the user's.
    bool filling = false;
    // The scene layer of every universe as it was when the editor opened.
    QList<QVector<unsigned char>> savedLevels;

public slots:
    void OnSelChanged();
    void OnCelClicked(int row, int column);
    void OnCurveChanged(int index);
    void OnTimeChanged(int ms);
    void OnCheckCurve(int state);
    void OnDirectionChanged(eFullDirection direction);
    // Each parameter slider writes its value into every selected curve (EditSelected).
    void OnPhiChanged(int value) { EditSelected({{CURVE_PARAM_PHI, value}}); }
    void OnPrecChanged(int value);
    void OnIntensityChanged(int value);
    void OnAmpliChanged(int value) { EditSelected({{CURVE_PARAM_AMPLITUDE, value}}); }
    void OnPhaseChanged(int value) { EditSelected({{CURVE_PARAM_PHASE, value}}); }
    void OnRatioChanged(int value) { EditSelected({{CURVE_PARAM_RATIO, value}}); }
    void OnOffsetChanged(int value) { EditSelected({{CURVE_PARAM_OFFSET, value}}); }

private:
    // One run of the table: channel rows (`group` -1) or the members of a group.
    struct Segment {
        int group;
        QList<COBChannel*> channels;
    };
    // The curve channels of the selection in the editor's order (CurveEffectTable.cpp).
    QList<Segment> Segments() const;
    void InitEffect();
    void CreateTable();
    void FillTable();
    void AddRow(int kind, int channel, int id, const QString& name, bool checked);
    // Refills the table and selects again the row that was current, when it is still shown.
    void RebuildTable();
    void UpdateCurChan(int channel, int kind, int id);
    void ShowParams(int channel);
    void ActivateFixtures(int channel, bool on);
    // Puts back the level `channel` (a coarse or a fine one) had when the editor opened.
    void ActivateFixture(const CFixture* fixture, const COBChannel* channel);

    void CreateControls();
    void BuildLayout();
    void FillCombo();
    void ConnectControls();
    // Writes the values into every selected curve's parameters, then recomputes
    // (CurveEffectWndEdit.cpp).
    void EditSelected(std::initializer_list<SCurveParamValue> values);

    // Where each group's members start among the curve channels, and how many there are.
    int groupStarts[6] = {0, 0, 0, 0, 0, 0};
    int groupSizes[6] = {0, 0, 0, 0, 0, 0};
};

} // namespace orbena

#endif
