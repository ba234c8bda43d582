#ifndef SABUTTONS_H
#define SABUTTONS_H

#include <QColor>
#include <QMenu>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>

class CSaModes;
class CStandAloneWnd;
class ISaScene;

// The scene buttons of a stand-alone interface in the stand-alone window: which memory
// scene sits on which button of each area, bound by dropping a scene from the window's
// tables on a button and unbound from the button's menu. The paged view pages through 80
// buttons (8 a page, with a slide) and shows the eight stand-alone colours, which a press
// edits; the fixed view shows ten buttons. Hosts the mode order strip. The scenes' own
// button numbers are what the interface gets: the table here only shows and hit-tests them.
class CSaButtons : public QWidget
{
    Q_OBJECT

public:
    enum { NB_AREAS = 5, NB_BUTTONS = 80, NB_PAGES = 10, SLIDE_STEPS = 50, SLIDE_STEP_MS = 10 };

    explicit CSaButtons(CStandAloneWnd* owner);

    // The fixed ten-button view (paged false) or the paged one, with or without areas.
    void SetDisplayMode(bool paged, bool areas, int area);
    // The scene table again from the show's area lists.
    void Update();
    void SetArea(int area);
    void ResetSceneTrigger(ISaScene* scene, bool repaint);
    void ResetAllTriggers();
    void UpdateLanguage() { update(); }
    void DrawPage(QPainter* painter, int page, const QRect& offset);

    // A stand-alone colour (r, g, b, w) as the buttons show it.
    static QColor ShownColor(unsigned char r, unsigned char g, unsigned char b, unsigned char w);

    // Read by the tests.
    bool IsPaged() const { return m_paged; }
    bool HasAreas() const { return m_areas; }
    bool IsListDisplay() const { return m_listDisplay; }
    int Area() const { return m_area; }
    int Page() const { return m_page; }
    int ButtonsPerPage() const { return m_perPage; }
    bool IsSlidingUp() const { return m_slideUp; }
    bool IsSlidingDown() const { return m_slideDown; }
    float SlidePosition() const { return m_slideStep * (1.0f / SLIDE_STEPS); }
    ISaScene* SceneAt(int area, int button) const;
    QRect ButtonRect(int i) const { return m_buttonRects[i]; }
    QRect ColorRect(int i) const { return m_colorRects[i]; }
    QRect NextRect() const { return m_nextRect; }
    QRect PreviousRect() const { return m_previousRect; }
    QRect PageNumberRect() const { return m_pageRect; }
    CSaModes* Modes() const { return m_modes; }
    QMenu* Menu() const { return m_menu; }

public slots:
    void RemoveScene();
    void SwitchAreaMode();
    void SlidePageUp();
    void SlidePageDown();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void LayoutFixed();
    void LayoutPaged();
    int ButtonAt(const QPoint& position) const;
    // Drags are taken only while a scene is dragged from the window's tables; any other is
    // ignored and clears the highlight.
    bool Refused(QEvent* event);
    void ClearHighlight();
    void StartSlide(bool up);
    // The steps of 10 ms of the program's clock since the last one.
    int DueSlideSteps();
    // The steps due, towards the next page (up) or the previous one; the end stops the slide.
    void SlideOn(bool up);
    void EditColor(int k);
    void PaintPaged(QPainter& painter);
    void PaintFixed(QPainter& painter);
    void PaintColors(QPainter& painter);
    void PaintPageControls(QPainter& painter);

    int m_area = 0;
    int m_page = 0;
    int m_perPage = 8;
    int m_highlight = -1;
    bool m_paged = false;
    bool m_areas = false;
    bool m_listDisplay = false;
    bool m_slideUp = false;
    bool m_slideDown = false;
    int m_slideStep = 0;          // the slide position in steps of 1/50
    qint64 m_slideStepMs = 0;     // when the last step was taken (program clock)
    QTimer m_slideTimer;
    CStandAloneWnd* m_owner;
    CSaModes* m_modes;
    QRect m_nextRect;
    QRect m_pageRect;
    QRect m_previousRect;
    QRect m_buttonRects[10];
    QRect m_pictureRects[10];
    QRect m_nameRects[10];
    QRect m_colorRects[10];
    ISaScene* m_scenes[NB_AREAS][NB_BUTTONS] = {};
    QPointer<QMenu> m_menu;
};

#endif
