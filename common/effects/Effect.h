#ifndef EFFECT_H
#define EFFECT_H

#include <QFont>
#include <QImage>
#include <QList>
#include <QObject>
#include <QRect>
#include <QString>
#include <QVector>

#include "effects/EffectType.h"
#include "frame/OBColor.h"

class CEffectsFile;
class CFixture;
class CMatrix;

// Colour-chase patterns (used by number).
enum eTrichroEffect {
    TRICHRO_RAINBOW = 0,
    TRICHRO_WAVE = 1,
    TRICHRO_HALF_WAVE = 2,
    TRICHRO_RANDOM = 3,
    TRICHRO_WAGONS = 4,
    TRICHRO_CHECKERBOARD = 5,
    TRICHRO_MULTI = 6,
    TRICHRO_DIVISIONS = 7,
    TRICHRO_FADE = 8,
    TRICHRO_STACK = 9,
    TRICHRO_IN_OUT = 10,
    TRICHRO_LEFT_RIGHT = 11
};

// Matrix animations (used by number; 0 to 16).
enum eMatrixEffect {
    MATRIX_CIRCLE = 0,
    MATRIX_SQUARE = 1,
    MATRIX_RAIN = 2,
    MATRIX_BUTTERFLY = 3,
    MATRIX_BORDER_LINES = 4,
    MATRIX_RAINBOW = 5,
    MATRIX_WAVE = 6,
    MATRIX_LINES = 7,
    MATRIX_ELLIPSE = 8,
    MATRIX_BUBBLES = 9,
    MATRIX_GRID = 10,
    MATRIX_CHECKERBOARD = 11,
    MATRIX_TUBES = 12,
    MATRIX_STACK1 = 13,
    MATRIX_STACK2 = 14,
    MATRIX_CURTAIN = 15,
    MATRIX_DIVISIONS = 16
};

// Pan/tilt figures.
enum eShapeType {
    PT_SHAPE_RANDOM = 0,
    PT_SHAPE_LINES = 1,
    PT_SHAPE_CIRCLE = 2,
    PT_SHAPE_STAR = 3,
    PT_SHAPE_CROSS = 4,
    PT_SHAPE_FLOWER = 5,
    PT_SHAPE_VORTEX = 6,
    PT_SHAPE_VERT_EIGHT = 7,
    PT_SHAPE_HORZ_EIGHT = 8
};

// Direction of a scrolling text; centre is a static text.
enum eDirection : int { DIR_CENTER = 0, DIR_LEFT = 1, DIR_RIGHT = 2, DIR_UP = 3, DIR_DOWN = 4 };

// Direction of a gradient or curve effect: centre (along the fixture order) and eight
// directions across a matrix, clockwise from the left.
enum eFullDirection {
    FDIR_CENTER = 0, FDIR_LEFT = 1, FDIR_LEFT_UP = 2, FDIR_UP = 3, FDIR_RIGHT_UP = 4,
    FDIR_RIGHT = 5, FDIR_RIGHT_DOWN = 6, FDIR_DOWN = 7, FDIR_LEFT_DOWN = 8
};

// The default palette: ten colours, then the same ten again.
enum { NB_DEFAULT_COLORS = 20 };
extern const COBColor defaultClrArray[NB_DEFAULT_COLORS];

// Parameters of one dynamic look. An effect holds no frames: the effect generator reads
// its parameters and fixture lists and computes them.
class CEffect : public QObject
{
    Q_OBJECT
public:
    explicit CEffect(eEffect type);
    ~CEffect() override;

    virtual bool IsMatrixEffect() const { return false; }
    virtual bool IsColorEffect() const { return false; }
    virtual bool IsPanTiltEffect() const { return false; }
    virtual QString GetDefaultName() const;
    // Forgets the matrix; an effect that owns its matrix deletes it first.
    virtual void ReleaseMatrix();
    // The record's keys and lists; the record element is the current element.
    virtual void ReadEffect(CEffectsFile& file);
    virtual void WriteEffect(CEffectsFile& file);

    // Empties the fixture and beam lists (the matrix stays).
    void ReleaseFixtures();
    // Takes the source's fixture and beam lists and its matrix (a virtual matrix as a copy).
    void CopyFixtures(CEffect* source);
    // True when one fixture of `list` is among the effect's fixtures.
    bool Contains(const QList<CFixture*>& list) const;
    // Removes the fixture's entry and every beam entry of it; true when it was a fixture
    // of the effect.
    bool RemoveFixture(CFixture* fixture);
    // Whether the effect drives channels of that type and number (the channel's index
    // among the profile's channels of its type).
    virtual bool IsEffectChannel(int channelType, unsigned char number, bool withDimmers) const;
    // A stored media path that no longer exists is cut back to its part from "System" on,
    // relative to the program folder.
    static void CheckPath(QString& path);

    int length = 0;          // ms, one pass of the generated frames
    int phase = 0;           // phasing between fixtures, percent
    int defaultId = -1;      // number given by the default-effect library, -1 otherwise
    int loopLength = 0;      // effect time set in the effects window, 0 for none
    // Orbena's effects know only the size of what they drive, never the fixtures: the
    // effects window's targets (the matrix's rows x columns for a matrix effect).
    int targetCount = 0;
    bool finePanTilt = false;   // the targets have 16-bit pan/tilt (pan/tilt and curve)
    bool modified = false;   // changed in an editor since it was opened
    eEffect type;
    CMatrix* matrix = nullptr;  // owned only by a matrix effect whose ownsMatrix is set
    QList<CFixture*> fixtures;  // not owned, in effect order
    QList<bool> fixtureSel;     // parallel to fixtures
    QList<int> beamIndexes;     // beam entries: beam index,
    QList<CFixture*> beamFixtures;  // its fixture,
    QList<bool> beamSel;        // and its flag

protected:
    // Copies the base part: values, fixture lists and the matrix by the copy rule.
    explicit CEffect(const CEffect* source);
    // The matrix a copy takes: none, a deep copy of a virtual matrix, else the same one.
    static CMatrix* TakeMatrix(CMatrix* source);
    // Whether the matrix just taken is the effect's own; only a matrix effect can own one.
    virtual void SetOwnsMatrix(bool owns) {}
    static bool IsColorChannelType(int channelType);
};

// An effect that writes colours into the fixtures' colour channels.
class CColorEffect : public CEffect
{
public:
    explicit CColorEffect(eEffect type);
    // Orbena's editors: an effect sized for `count` targets.
    CColorEffect(eEffect type, int count);

    bool IsColorEffect() const override { return true; }
    void ReadEffect(CEffectsFile& file) override;
    void WriteEffect(CEffectsFile& file) override;

    int channel = -1;       // -1 colour mixing, -2 dimmers with a preset, -3 colour dimmers,
                            // n >= 0 the profile's channel n
    int intensity = 100;    // percent
    int saturation = 0;
    bool fadeTime = true;   // steps cross-fade (true) or jump (false)

protected:
    explicit CColorEffect(const CColorEffect* source);
};

// A colour effect drawn on the cells of a matrix.
class CMatrixColorEffect : public CColorEffect
{
public:
    explicit CMatrixColorEffect(eEffect type, int fade = 0);
    // Orbena's editors: an effect sized for a matrix of rows x columns cells.
    CMatrixColorEffect(eEffect type, int rows, int columns, int fade);

    bool IsMatrixEffect() const override { return true; }
    void ReleaseMatrix() override;
    void ReadEffect(CEffectsFile& file) override;
    void WriteEffect(CEffectsFile& file) override;

    // Binds the matrix; a virtual matrix becomes the effect's own. Takes its cell grid.
    void SetMatrix(CMatrix* matrix);

    int rows = 0;           // cell rows of the matrix
    int cols = 0;           // cell columns
    int fade = 0;           // step time, ms
    bool applySel = false;  // draw on the selected cells only
    bool ownsMatrix = false;

protected:
    explicit CMatrixColorEffect(const CMatrixColorEffect* source);
    void SetOwnsMatrix(bool owns) override { ownsMatrix = owns; }
};

// The parameters that the colour chase and the matrix animation share.
class CColorChase
{
public:
    // Appends palette entries so that the list holds 20 colours.
    void SetDefaultColors();

    int number = 0;     // colours the pattern uses
    int size = 0;
    int fadeSize = 0;
    int step = 1;
    bool sens = false;
    bool hasFade = false;
    bool comeBack = false;
    QList<COBColor> colors;

protected:
    // The first `count` palette entries.
    void SetPaletteColors(int count);
    void WriteHead(CEffectsFile& file, const QString& typeKey, int type) const;
    void WriteTail(CEffectsFile& file) const;
    void WriteColors(CEffectsFile& file) const;
    void ReadHead(CEffectsFile& file, const QString& typeKey, int& type);
    void ReadTail(CEffectsFile& file);
    void ReadColors(CEffectsFile& file);
    // Brings what a file may hold into the ranges the pattern generators divide and index by.
    void Validate();
};

class CGradientEffect : public CColorEffect
{
public:
    CGradientEffect();
    // Black at 0.0 and white at 1.0.
    explicit CGradientEffect(int length);
    // Orbena's editors: the same two pegs, for `count` targets.
    CGradientEffect(int count, int length);
    explicit CGradientEffect(const CGradientEffect* source);

    QString GetDefaultName() const override;
    void ReadEffect(CEffectsFile& file) override;
    void WriteEffect(CEffectsFile& file) override;

    int gradType = 0;    // 0 static, other moving
    int direction = 0;   // 1 left ... 8 left-down on a matrix; 0 along the fixture order
    QList<COBColor> pegColors;
    QList<double> pegPositions;   // 0.0 to 1.0, parallel to pegColors
    QList<int> segmentTimes;      // generator working list, never stored
};

class CTrichroEffect : public CColorEffect, public CColorChase
{
public:
    CTrichroEffect();
    explicit CTrichroEffect(int fade);
    // Orbena's editors: 8 colours of size 2, fade size 1, with fades, for `count` targets.
    CTrichroEffect(int count, int fade);
    explicit CTrichroEffect(const CTrichroEffect* source);

    QString GetDefaultName() const override;
    void ReadEffect(CEffectsFile& file) override;
    void WriteEffect(CEffectsFile& file) override;
    bool EnableFadeSize() const { return trichroType == TRICHRO_WAVE; }

    int trichroType = 0;
    int fade = 0;          // step time, ms
    bool continuous = false;
};

class CMatrixAnimEffect : public CMatrixColorEffect, public CColorChase
{
public:
    CMatrixAnimEffect();
    explicit CMatrixAnimEffect(int fade);
    // Orbena's editors: 8 colours of size 2, space 2, fade size 1, on rows x columns cells.
    CMatrixAnimEffect(int rows, int columns, int fade);
    explicit CMatrixAnimEffect(const CMatrixAnimEffect* source);

    QString GetDefaultName() const override;
    void ReadEffect(CEffectsFile& file) override;
    void WriteEffect(CEffectsFile& file) override;
    bool EnableFadeSize() const { return matrixType == MATRIX_LINES || matrixType == MATRIX_WAVE; }
    bool EnableSpace() const { return matrixType == MATRIX_LINES; }

    int matrixType = 0;
    int space = 0;
    bool vertical = false;
};

class CPanTiltEffect : public CEffect
{
public:
    CPanTiltEffect();
    // Orbena's editors: a 1000 ms step for `count` targets.
    CPanTiltEffect(int count, bool finePanTilt);
    explicit CPanTiltEffect(const CPanTiltEffect* source);

    bool IsPanTiltEffect() const override { return true; }
    QString GetDefaultName() const override;
    void ReadEffect(CEffectsFile& file) override;
    void WriteEffect(CEffectsFile& file) override;

    int shapeType = PT_SHAPE_LINES;
    int start = 0;          // shape point the figure starts at
    int nbControls = 4;
    int pointCount = 8;     // points of the computed shape
    int nbPtsPerCtrl = 2;
    int fade = 600;
    int offsetX = 0;
    int offsetY = 0;
    int offsetRef = 0;
    bool sens = false;      // run the shape backwards
    QVector<int> ctrlX;     // nbControls control points
    QVector<int> ctrlY;
    QVector<int> shapePan;  // pointCount 16-bit values, computed
    QVector<int> shapeTilt;
};

// An animated picture file on the matrix.
// Each file effect keeps its own values in a plain struct that its copy constructor copies
// whole, so a new value is copied without a constructor edit. Nothing in them is owned: the
// matrix, the one owned part, is copied by CEffect's rule.
struct SMatrixGifValues
{
    QString file;
};

class CMatrixGifEffect : public CMatrixColorEffect, public SMatrixGifValues
{
public:
    explicit CMatrixGifEffect(int fade = 0);
    CMatrixGifEffect(int rows, int columns, int fade);
    explicit CMatrixGifEffect(const CMatrixGifEffect* source);

    QString GetDefaultName() const override;
    void ReadEffect(CEffectsFile& file) override;
    void WriteEffect(CEffectsFile& file) override;
};

struct SMatrixMediaValues
{
    int frameWidth = 100;
    int frameHeight = 100;
    int mediaType = 0;      // 0 picture, 1 animated picture, 2 recorded frames
    QString file;
    bool area = false;
    QRect areaRect;         // in the picture fitted into displayRect
    QRect displayRect;
    QList<QImage> frames;   // stored only for media type 2
};

// A picture, an animated picture or recorded frames on the matrix.
class CMatrixMediaEffect : public CMatrixColorEffect, public SMatrixMediaValues
{
public:
    explicit CMatrixMediaEffect(int fade = 0);
    CMatrixMediaEffect(int rows, int columns, int fade);
    explicit CMatrixMediaEffect(const CMatrixMediaEffect* source);

    QString GetDefaultName() const override;
    void ReadEffect(CEffectsFile& file) override;
    void WriteEffect(CEffectsFile& file) override;

    bool SelectArea() const;
    // The picture reduced to the matrix: cols x rows pixels, through the area when one is set.
    QImage screenShot(const QImage& picture) const;
    // Starts a recording: no frames, the frame size fitted into 100 x 100.
    void InitVideo(int width, int height);
    void AddVideoFrame(const QImage& frame);
};

struct SMatrixTextValues
{
    QString text;
    QFont font;
    int hOffset = 0;
    int vOffset = 0;
    eDirection textDirection = DIR_CENTER;
    COBColor textColor{255, 255, 255, 0};
    COBColor backColor{0, 0, 0, 0};
};

class CMatrixTextEffect : public CMatrixColorEffect, public SMatrixTextValues
{
public:
    explicit CMatrixTextEffect(int fade = 0);
    CMatrixTextEffect(int fade, const QString& text, const QFont& font, int hOffset, int vOffset,
                      eDirection direction, const COBColor& textColor, const COBColor& backColor);
    // Orbena's editors: sized for the matrix, and steps that fade.
    CMatrixTextEffect(int rows, int columns, int fade, const QString& text, const QFont& font, int hOffset,
                      int vOffset, eDirection direction, const COBColor& textColor, const COBColor& backColor);
    explicit CMatrixTextEffect(const CMatrixTextEffect* source);

    QString GetDefaultName() const override;
    void ReadEffect(CEffectsFile& file) override;
    void WriteEffect(CEffectsFile& file) override;
};

struct SMatrixVideoValues
{
    QString file;
    int videoLength = 0;
    bool loop = true;
    bool area = false;
    QRect areaRect;
    QRect displayRect;
};

// A video file on the matrix (played by the playback's video hooks).
class CMatrixVideoEffect : public CMatrixColorEffect, public SMatrixVideoValues
{
    Q_OBJECT
public:
    CMatrixVideoEffect();
    explicit CMatrixVideoEffect(const CMatrixVideoEffect* source);

    QString GetDefaultName() const override;
    void ReadEffect(CEffectsFile& file) override;
    void WriteEffect(CEffectsFile& file) override;

    bool SelectArea() const;

signals:
    // The video reached its end; the page that plays it stops its playing copy.
    void finished();
};

// True for the ten type numbers that name an effect class.
bool IsEffectType(int type);
// A new effect of the type's class (constructor without arguments); null for other numbers.
CEffect* CreateEffect(int type);
// A new copy of the effect, of its own class; null for null or an unknown type.
CEffect* CopyEffect(CEffect* effect);
// Reads the record at the current element: "OBEType", then the effect. Null, and nothing
// read, when the type is absent or names no class.
CEffect* ReadEffectRecord(CEffectsFile& file);

#endif
