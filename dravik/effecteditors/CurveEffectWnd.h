#ifndef CURVEEFFECTWND_H
#define CURVEEFFECTWND_H

#include <QList>
#include <QVector>

#include "effecteditors/EffectWnd.h"
#include "effecteditors/EffectWndFaces.h"
#include "effects/CurveEffect.h"
#include "effects/CurvePreview.h"
#include "effects/Effect.h"

class CCustomGroupBox;
class CDrawCurveCtrl;
class CEffectSlider;
class CFixtureProfile;
class CFullDirectionCtrl;
class CSMsTimeEdit;
class QComboBox;
class QTableWidget;

// The parameter pane of a curve effect: the channels of the selected fixtures' profile in
// a table, each switched on or off with its curve (type, amplitude, phase, ratio, offset,
// phasing, lag, direction), the length, precision and intensity, the selected curve drawn
// with a moving cursor, and a live preview into the edit layer.
class CCurveEffectWnd : public CEffectWnd, public IEffectLenWnd, public IPresetsChanModeWnd
{
    Q_OBJECT

public:
    // The four values a table row carries (item roles user .. user + 3, box properties).
    enum eRowKind { ROW_CHANNEL = 0, ROW_GROUP = 1 };

    CCurveEffectWnd(CCurveEffect* effect, CEffectGenerator* generator, QWidget* parent);

    void UpdateLanguage() override;
    void UpdateSelection(CMatrix* matrix) override;
    void SetCurStep(int step, int time) override;
    int GetCurStep() override;
    int GetCurStepTime() override;
    int OnTimer(int elapsed) override;
    void SetEffectLen(int nLen) override;
    void UpdatePresetsChanMode() override;

    // The group a channel type belongs to, -1 for none (CCurveEffect::GroupOfType).
    static int GroupOfType(int channelType);
    // Members of a group in the selection's first profile.
    int GroupMembers(int group) const;

    CCurveEffect* effect;   // the working copy, the generator's
    // The edit layer as the pane found it, per universe.
    QList<QVector<unsigned char>> editSnapshot;
    // The preview's play position, under the names the editor has always had.
    CCurvePreview preview;
    int& curFrame = preview.curFrame;
    int& nextFrame = preview.nextFrame;
    float& playPos = preview.playPos;
    float& timeInStep = preview.timeInStep;
    int curveCount = 0;
    bool busy = true;
    bool filling = false;

    QComboBox* curveCombo;
    CSMsTimeEdit* timeEdit;
    CDrawCurveCtrl* drawCurve;
    QTableWidget* table;
    CEffectSlider* ampliSlider;
    CEffectSlider* phaseSlider;
    CEffectSlider* ratioSlider;
    CEffectSlider* offsetSlider;
    CEffectSlider* phiSlider;
    CEffectSlider* lagSlider;
    CEffectSlider* precSlider;
    CEffectSlider* intensitySlider;
    CFullDirectionCtrl* directionCtrl;
    CCustomGroupBox* curveBox;
    CCustomGroupBox* channelsBox;
    CCustomGroupBox* paramsBox;

public slots:
    void OnSelChanged();
    void OnCelClicked(int row, int column);
    void OnCurveChanged(int nIndex);
    void OnTimeChanged(int nTime);
    void OnCheckCurve(int state);
    void OnDirectionChanged(eFullDirection eDir);
    // Each parameter slider writes its value into every selected curve (EditSelected).
    void OnAmpliChanged(int value) { EditSelected({{CURVE_PARAM_AMPLITUDE, value}}); }
    void OnPhaseChanged(int value) { EditSelected({{CURVE_PARAM_PHASE, value}}); }
    void OnRatioChanged(int value) { EditSelected({{CURVE_PARAM_RATIO, value}}); }
    void OnOffsetChanged(int value) { EditSelected({{CURVE_PARAM_OFFSET, value}}); }
    void OnPhiChanged(int value) { EditSelected({{CURVE_PARAM_PHI, value}}); }
    void OnOffset2Changed(int value) { EditSelected({{CURVE_PARAM_LAG, value}}); }
    void OnPrecChanged(int value);
    void OnIntensityChanged(int value);

private:
    void BuildLayout();
    void FillCombo();
    CFixtureProfile* FirstProfile() const;
    // Table (CurveEffectTable.cpp).
    void RebuildTable();
    void AddRow(int kind, int curve, int group, const QString& name, bool checked);
    void SelectCurves(int kind, int curve, int group);
    bool IsCollapsed(int group) const;
    // Edits (CurveEffectWndEdit.cpp).
    void UpdateEffect(bool all, bool redraw, bool restart);
    bool CanEdit() const { return !busy && curveCount > 0; }
    // Writes the values into every selected curve, then recomputes them.
    void EditSelected(std::initializer_list<SCurveParamValue> values);
    void ActivateFixtures(int curve, bool on);
};

#endif
