#ifndef EDITEFFECTWND_H
#define EDITEFFECTWND_H

#include "pages/PageEditors.h"

class CEffectTitleWidget;
class CMSMsTimeEdit;
class CShow;
class QAction;
class QCheckBox;
class QComboBox;
class QIcon;
class QListWidget;
class QListWidgetItem;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolBar;
class QToolButton;

// The parameter panel of an effect scene: the effect kinds the selection allows (a pick
// opens the effect editor on that kind), the scene's name, fades, loops, priority,
// triggers, slider trigger and button size, and OK, Apply selected, Apply all and Cancel,
// which apply the effect the editor left pending in the show's generator.
class CEditEffectWnd : public CEditEffectWndBase
{
    Q_OBJECT

public:
    CEditEffectWnd(CShow& show, QWidget* parent);

    // CEditEffectWndBase
    void SetScene(CEffectScene* scene, bool bEdit) override;
    void UpdateEnableDmx() override;
    void EditEffect(eEffect eType) override;
    void UpdateSelection() override;
    void UpdateLanguage() override;
    void OnTimer(int iElapsedMs) override;
    void KeyPressEvent(int nKey) override;

    void UpdateScene();
    void UpdateButtons();
    void Apply();
    void ApplyEffect(int mode);
    void AddEffectItem(const QIcon& icon, const QString& text, eEffect type);
    // The form shows values other than the scene's (name, fades, loops, priority, scope, size).
    bool FormDiffers() const;

    CEffectScene* m_pScene = nullptr;
    bool m_bEdit = false;
    QToolBar* pToolBar = nullptr;
    CEffectTitleWidget* pTitle = nullptr;
    QAction* pDmxAct = nullptr;
    QListWidget* pEffectList = nullptr;
    QLineEdit* pNameEdit = nullptr;
    CMSMsTimeEdit* pFadeInEdit = nullptr;
    CMSMsTimeEdit* pFadeOutEdit = nullptr;
    QComboBox* pLoopCombo = nullptr;
    QRadioButton* pHtpRadio = nullptr;
    QRadioButton* pLtpRadio = nullptr;
    QToolButton* pPriorityHelpBtn = nullptr;
    QPushButton* pTriggersBtn = nullptr;
    QCheckBox* pCurrentTabCheck = nullptr;
    QPushButton* pCursorBtn = nullptr;
    QComboBox* pSizeCombo = nullptr;
    QToolButton* pOkBtn = nullptr;
    QToolButton* pApplySelBtn = nullptr;
    QToolButton* pApplyAllBtn = nullptr;
    QToolButton* pCancelBtn = nullptr;
    QList<class QLabel*> labels;

public slots:
    void EnableDmx();
    void OnOk();
    void OnApplySelected();
    void OnApplyAll();
    void OnCancel();
    void OnSelEffectChanged(QListWidgetItem* item);
    void OnTriggers();
    void OnSliderTriggers();
    void OnPriorityInfo();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildForm(class QGridLayout* grid);
    void BuildButtons(class QHBoxLayout* row);

    CShow& m_show;
    int m_iBlink = 0;
    bool m_bBlinkOn = false;
};

#endif
