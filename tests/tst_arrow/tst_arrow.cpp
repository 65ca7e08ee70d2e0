// SPDX-License-Identifier: GPL-3.0-or-later
// Arrow outlines, paths and the air-flow reshaping.
#include "scene/UnitArrow.h"

#include "platform/vcl/Messages.h"
#include "platform/vcl/Screen.h"

#include <QtTest>

namespace {

using Outline = std::array<QPoint, 6>;

// The background colour for the painting tests; anything black on it was drawn by the arrow.
constexpr TColor32 kPaper = Color32(0x12, 0x34, 0x56);

// Moves of 10 pixels right, up, left, down, repeated: segment headings 0, 90,
// 180, -90, robust under any squeeze that keeps a move wider than a pixel.
// Every stored heading is 45, so a recomputed heading is always visible.
void addSquarePath(TMovingArrow& arrow, int points, int x0 = 200, int y0 = 300)
{
    // Point 0 is at (x0, y0), and point i is reached by move (i - 1) mod 4, so 40 points trace the
    // same 10-pixel square ten times.
    static const QPoint moves[] = {{10, 0}, {0, -10}, {-10, 0}, {0, 10}};
    QPoint p(x0, y0);
    for (int i = 0; i < points; ++i) {
        // Every point stores heading 45, which no square segment has, so any heading that
        // reshaping sets can be seen.
        arrow.AddPoint(p.x(), p.y(), 45);
        p += moves[i % 4];
    }
}

// Only for i of 1 or more: i = 1 gives 0, i = 2 gives 90, and i = 5 gives 0 again. For i = 0 the
// index would be negative.
int squareHeading(int i)  // heading of point i >= 1 of the square path
{
    static const int headings[] = {0, 90, 180, -90};
    return headings[(i - 1) % 4];
}

// Records the areas the image composes again.
class ClipWatcher : public TPositionedLayer {
public:
    using TPositionedLayer::TPositionedLayer;
    // Adds each clip rectangle the layer is painted with, so painted holds every area composed
    // again since the test last cleared it.
    void Paint(TBitmap32& buffer) override { painted += buffer.ClipRect(); }
    QRegion painted;
};

}  // namespace

class TestArrow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanupTestCase();

    void outlineVertices_data();
    void outlineVertices();
    void scaleSetsLengthsWithTiesToEven_data();
    void scaleSetsLengthsWithTiesToEven();
    void scaleWaitsForNextHeading();
    void sameHeadingKeepsOutline();
    void sizeFollowsEffectiveScreenWidth_data();
    void sizeFollowsEffectiveScreenWidth();
    void createdInvisibleToMouseAtOrigin();

    void paintReplacesOutlinePixelsOnly();
    void paintIsClippedToBuffer();
    void paintAtDeviceResolution_data();
    void paintAtDeviceResolution();
    void stepRepaintsOnlyOldAndNewBox();
    void stepRepaintsNoMoreThanTheOutlines_data();
    void stepRepaintsNoMoreThanTheOutlines();

    void stepWrapsAndFollowsStoredPath();
    void emptyPathStaysPut();

    void activePointCount_data();
    void activePointCount();
    void segmentHeadings_data();
    void segmentHeadings();
    void startHeadingsCopiedBelowNinetyPercent();
    void startHeadingOnlyAboveNinetyPercent();
    void squeezeRoundsHalfEvenAndLeavesInactivePoints();
    void zeroStrengthFallsStraightDown();
    void updateFlowWithoutPointsChangesNothing();
    void equalStrengthIsNoChange();
    void reshapeWaitsForStartOfPath();
    void stepBeyondActivePointsWraps();
    void resetFlowRestoresFullPath();
};

// Every test starts at 800 by 600, where the arrow's scale is 1. Tests that set other metrics are
// undone by the next init.
void TestArrow::init() { TScreen::SetMetrics(800, 600, 96); }

void TestArrow::cleanupTestCase() { TScreen::ResetMetrics(); }

void TestArrow::outlineVertices_data()
{
    QTest::addColumn<int>("heading");
    QTest::addColumn<Outline>("expected");
    // At scale 1, pointing right: tail (0,3), shoulders at x 10 one pixel off the shaft's centre,
    // barbs at (10,0) and (10,6), tip (15,3). The other rows are the same arrow turned.
    QTest::newRow("right") << 0
                           << Outline{QPoint(0, 3), QPoint(10, 2), QPoint(10, 0), QPoint(15, 3),
                                      QPoint(10, 6), QPoint(10, 4)};
    // Screen y grows downward, so pointing up puts the tip at y 0 and the tail at y 15.
    QTest::newRow("up") << 90
                        << Outline{QPoint(3, 15), QPoint(2, 5), QPoint(0, 5), QPoint(3, 0),
                                   QPoint(6, 5), QPoint(4, 5)};
    QTest::newRow("left") << 180
                          << Outline{QPoint(15, 3), QPoint(5, 4), QPoint(5, 6), QPoint(0, 3),
                                     QPoint(5, 0), QPoint(5, 2)};
    QTest::newRow("down") << -90
                          << Outline{QPoint(3, 0), QPoint(4, 10), QPoint(6, 10), QPoint(3, 15),
                                     QPoint(0, 10), QPoint(2, 10)};
}

void TestArrow::outlineVertices()
{
    QFETCH(int, heading);
    QFETCH(Outline, expected);
    TImage32 image;
    auto* arrow = new TArrow(&image.Layers());
    // A new arrow on an 800-wide screen has scale 1.
    QCOMPARE(arrow->Scale(), 1.0f);
    arrow->SetAngle(heading);
    QCOMPARE(arrow->Angle(), heading);
    // The screen angle is the heading negated, because screen y points down.
    QCOMPARE(arrow->ScreenAngle(), -heading);
    QCOMPARE(arrow->Outline(), expected);
}

void TestArrow::scaleSetsLengthsWithTiesToEven_data()
{
    QTest::addColumn<float>("scale");
    QTest::addColumn<int>("inset");
    QTest::addColumn<int>("tip");
    QTest::addColumn<int>("shoulder");
    // Rows show inset 5 and tip 15 times the scale, with halves rounded to even; the shoulder is
    // the tip minus the inset.
    QTest::newRow("1.0") << 1.0f << 5 << 15 << 10;
    // At 1.5 the inset of 7.5 rounds to 8 and the tip of 22.5 to 22, so the shoulder is 22 - 8 =
    // 14.
    QTest::newRow("1.5 halves to even") << 1.5f << 8 << 22 << 14;
    QTest::newRow("2.0") << 2.0f << 10 << 30 << 20;
    QTest::newRow("3.0") << 3.0f << 15 << 45 << 30;
}

void TestArrow::scaleSetsLengthsWithTiesToEven()
{
    QFETCH(float, scale);
    QFETCH(int, inset);
    QFETCH(int, tip);
    QFETCH(int, shoulder);
    TImage32 image;
    auto* arrow = new TArrow(&image.Layers());
    arrow->SetScale(scale);
    QCOMPARE(arrow->HeadInset(), inset);
    QCOMPARE(arrow->TipLength(), tip);
    QCOMPARE(arrow->ShoulderLength(), shoulder);
    // Pointing right, the tip lies tip-length pixels right of the tail.
    arrow->SetAngle(1);
    arrow->SetAngle(0);
    // Outline vertex 3 is the tip and vertex 0 is the tail.
    QCOMPARE(arrow->Outline()[3].x() - arrow->Outline()[0].x(), tip);
}

void TestArrow::scaleWaitsForNextHeading()
{
    TImage32 image;
    auto* arrow = new TArrow(&image.Layers());
    const Outline before = arrow->Outline();
    arrow->SetScale(3.0f);
    // A new scale alone leaves the outline as it was.
    QCOMPARE(arrow->Outline(), before);
    arrow->SetAngle(90);
    // Scale 3 at heading 90: the half-width of 3 times 3 gives x 9, and the tip length of 15 times
    // 3 puts the tail at y 45.
    QCOMPARE(arrow->Outline()[0], QPoint(9, 45));  // tail below a 45-pixel arrow
    QCOMPARE(arrow->Outline()[3], QPoint(9, 0));
}

void TestArrow::sameHeadingKeepsOutline()
{
    TImage32 image;
    auto* arrow = new TArrow(&image.Layers());
    arrow->SetAngle(30);
    const Outline at30 = arrow->Outline();
    // A rebuild would now produce a bigger outline.
    arrow->SetScale(2.0f);
    // The same heading again does not rebuild, though scale 2 would now give a larger outline.
    arrow->SetAngle(30);
    QCOMPARE(arrow->Outline(), at30);
}

void TestArrow::sizeFollowsEffectiveScreenWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<float>("scale");
    // Listed widths and their scales: 640 and 800 give 1, 1024 gives 1.5, 1152 gives 2, and 1280
    // and 1600 give 3.
    QTest::newRow("640x480") << 640 << 480 << 1.0f;
    QTest::newRow("800x600") << 800 << 600 << 1.0f;
    QTest::newRow("1024x768") << 1024 << 768 << 1.5f;
    QTest::newRow("1152x864") << 1152 << 864 << 2.0f;
    QTest::newRow("1280x960") << 1280 << 960 << 3.0f;
    QTest::newRow("1600x1200") << 1600 << 1200 << 3.0f;
    // Widths outside the table take the nearest listed width.
    QTest::newRow("1366 nearest 1280") << 1366 << 1025 << 3.0f;
    QTest::newRow("900 nearest 800") << 900 << 675 << 1.0f;
    QTest::newRow("1100 nearest 1152") << 1100 << 825 << 2.0f;
    // 1088 lies 64 from both 1024 and 1152, and the tie goes to the smaller.
    QTest::newRow("1088 tie takes smaller") << 1088 << 816 << 1.5f;
    QTest::newRow("tiny screen") << 320 << 240 << 1.0f;
    // Beyond the largest listed width the size grows with the width.
    QTest::newRow("1601 just beyond") << 1601 << 1201 << 3.001875f;
    QTest::newRow("1920x1440") << 1920 << 1440 << 3.6f;
    QTest::newRow("huge screen") << 3840 << 2880 << 7.2f;
    // A wide screen counts by the width the scaled design fills: 1.28 x 800.
    QTest::newRow("1366x768 wide") << 1366 << 768 << 1.5f;
    // A height of 1080 counts as 1440, which is 160 from both 1280 and 1600; either gives 3.
    QTest::newRow("1920x1080 wide") << 1920 << 1080 << 3.0f;
    QTest::newRow("3840x2160 wide") << 3840 << 2160 << 5.4f;
}

void TestArrow::sizeFollowsEffectiveScreenWidth()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(float, scale);
    // Metrics are set before the arrow is made, because the arrow takes its scale when built.
    TScreen::SetMetrics(width, height, 96);
    TImage32 image;
    auto* arrow = new TArrow(&image.Layers());
    QCOMPARE(arrow->Scale(), scale);
    // Every screen must give a tip of at least one pixel.
    QVERIFY(arrow->TipLength() > 0);
}

void TestArrow::createdInvisibleToMouseAtOrigin()
{
    TImage32 image;
    auto* arrow = new TAirFlowLayer(&image.Layers());
    QVERIFY(arrow->Visible());
    // Mouse events are off, so LayerAt finds no layer over the arrow.
    QVERIFY(!arrow->MouseEvents());
    QVERIFY(!arrow->Scaled());
    // A new layer sits at the origin in a 50-pixel box, the size every placed box has in these
    // tests.
    QCOMPARE(arrow->Location(), (TFloatRect{0, 0, 50, 50}));
    QCOMPARE(image.LayerAt(QPointF(10, 10)), nullptr);
    QCOMPARE(arrow->Angle(), 0);
    // Strength, active points and index all start at zero.
    QCOMPARE(arrow->Strength(), 0.0f);
    QCOMPARE(arrow->Points(), 0);
    QCOMPARE(arrow->Index(), 0);
}

void TestArrow::paintReplacesOutlinePixelsOnly()
{
    TImage32 image;
    auto* arrow = new TArrow(&image.Layers());
    arrow->SetLocation({5, 7, 55, 57});
    TBitmap32 buffer;
    buffer.SetSize(40, 30);
    buffer.Clear(kPaper);
    // Paints into a plain buffer, offset by the arrow's location.
    arrow->PaintArrow(arrow, buffer);

    // Heading 0 at scale 1: outline box (0,0)-(15,6) offset by the location.
    const QRect box(5, 7, 16, 7);
    // Each of the six vertices is black, offset by the location (5,7).
    for (const QPoint& v : arrow->Outline())
        QCOMPARE(buffer.Pixel(5 + v.x(), 7 + v.y()), TColor32(0));
    // The vertical side from the lower barb to its shoulder.
    QCOMPARE(buffer.Pixel(15, 12), TColor32(0));
    int changed = 0;
    for (int y = 0; y < buffer.Height(); ++y) {
        for (int x = 0; x < buffer.Width(); ++x) {
            const TColor32 c = buffer.Pixel(x, y);
            // There is no blending: every pixel is either black or untouched paper, and every
            // black one lies inside the 16 by 7 outline box.
            QVERIFY2(c == 0 || c == kPaper, qPrintable(QString("pixel %1,%2").arg(x).arg(y)));
            if (c == 0) {
                ++changed;
                QVERIFY2(box.contains(x, y), qPrintable(QString("stray %1,%2").arg(x).arg(y)));
            }
        }
    }
    // An outline, not a filled shape: the head's inside keeps its colour.
    QCOMPARE(buffer.Pixel(5 + 12, 7 + 3), kPaper);
    // The outline's pixel count, with some room for how the lines are rasterised.
    QVERIFY(changed >= 25 && changed <= 34);
}

void TestArrow::paintIsClippedToBuffer()
{
    TImage32 image;
    auto* arrow = new TArrow(&image.Layers());
    // The tail's x of -5 is off the left edge, and the lower barb at y 32 is off the 30-pixel
    // bottom. Painting must still draw the parts that fall inside.
    arrow->SetLocation({-5, 26, 45, 76});  // tail off the left edge, head off the bottom
    TBitmap32 buffer;
    buffer.SetSize(20, 30);
    buffer.Clear(kPaper);
    arrow->PaintArrow(arrow, buffer);
    // The barb at local (10,0) lands at (5,26), and the tip at local (15,3) lands at (10,29).
    QCOMPARE(buffer.Pixel(-5 + 10, 26 + 0), TColor32(0));  // barb, inside
    QCOMPARE(buffer.Pixel(-5 + 15, 26 + 3), TColor32(0));  // tip, inside
}

void TestArrow::paintAtDeviceResolution_data()
{
    // Ratios include a fractional one, 1.5, and headings include ones off the axes, 37 and -135.
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("heading");
    for (double ratio : {2.0, 3.0, 1.5})
        for (int heading : {0, 37, 90, -135})
            QTest::addRow("ratio %g, heading %d", ratio, heading) << ratio << heading;
}

// On a buffer with more pixels per image pixel the arrow is the outline of
// an arrow that many times larger, drawn with a pen as many pixels wide: the
// same arrow, sharp, not a 1:1 outline blown up.
void TestArrow::paintAtDeviceResolution()
{
    QFETCH(double, ratio);
    QFETCH(int, heading);
    // The fourth argument sets the device pixel ratio.
    TScreen::SetMetrics(800, 600, 96, ratio);
    TImage32 image;
    auto* arrow = new TArrow(&image.Layers());
    arrow->SetLocation({6, 8, 56, 58});
    arrow->SetAngle(heading);
    TBitmap32 device;
    // The device buffer is 80 image pixels square at the ratio, and its resolution tells the arrow
    // to draw at that density.
    device.SetSize(int(80 * ratio), int(80 * ratio));
    device.SetResolution(ratio);
    device.Clear(kPaper);
    arrow->PaintArrow(arrow, device);

    // The reference: an arrow of scale `ratio` drawn 1:1.
    TImage32 plain;
    auto* large = new TArrow(&plain.Layers());
    large->SetScale(float(ratio));
    // Setting heading + 1 and then heading forces an outline rebuilt at the new scale.
    large->SetAngle(heading + 1);
    large->SetAngle(heading);
    // The reference box starts at the device position of the arrow's location.
    large->SetLocation({float(6 * ratio), float(8 * ratio), float(6 * ratio) + 50, float(8 * ratio) + 50});
    TBitmap32 reference;
    reference.SetSize(device.Width(), device.Height());
    reference.Clear(kPaper);
    large->PaintArrow(large, reference);

    // qRound rounds 1.5 up, so ratio 1.5 gives a 2-pixel pen.
    const int pen = qRound(ratio);
    const QRectF bounds = arrow->PaintBounds();
    // The paint bounds are scaled to device pixels: left and top are truncated, and right and
    // bottom are rounded up and then made inclusive. A bound from 6 to 56.5 at ratio 2 gives
    // pixels 12 to 112.
    const QRect repainted(QPoint(int(bounds.left() * ratio), int(bounds.top() * ratio)),
                          QPoint(int(std::ceil(bounds.right() * ratio)) - 1, int(std::ceil(bounds.bottom() * ratio)) - 1));
    int drawn = 0;
    for (int y = 0; y < device.Height(); ++y)
        for (int x = 0; x < device.Width(); ++x) {
            // Every reference pixel must also be drawn on the device, so the finer outline leaves
            // no gap.
            if (reference.Pixel(x, y) == 0)
                QVERIFY2(device.Pixel(x, y) == 0, qPrintable(QString("gap at %1,%2").arg(x).arg(y)));
            if (device.Pixel(x, y) != 0)
                continue;
            ++drawn;
            // Every pixel drawn is the reference's, moved by less than the pen ...
            bool near = false;
            // The search looks only up and to the left, within pen - 1 pixels, so the wider pen
            // may spread only right and down from the reference line.
            for (int dy = 0; dy < pen && !near; ++dy)
                for (int dx = 0; dx < pen && !near; ++dx)
                    near = x - dx >= 0 && y - dy >= 0 && reference.Pixel(x - dx, y - dy) == 0;
            QVERIFY2(near, qPrintable(QString("stray %1,%2").arg(x).arg(y)));
            // ... and inside what a change of the arrow repaints.
            QVERIFY2(repainted.contains(x, y), qPrintable(QString("outside bounds %1,%2").arg(x).arg(y)));
        }
    // At least one pixel must be drawn, so a device that stays blank fails.
    QVERIFY(drawn > 0);
}

void TestArrow::stepRepaintsOnlyOldAndNewBox()
{
    TImage32 image;
    image.resize(400, 300);
    // The watcher covers the whole image, so any recomposed area is recorded.
    auto* watcher = new ClipWatcher(&image.Layers());
    watcher->SetLocation({0, 0, 400, 300});
    auto* arrow = new TMovingArrow(&image.Layers());
    arrow->AddPoint(20, 30, 0);
    arrow->AddPoint(200, 100, 90);
    // Restart places the arrow on point 0 at (20,30).
    arrow->Restart();
    image.ComposeNow();
    // The first full composition is forgotten, so only the step's repaint is measured.
    watcher->painted = QRegion();

    // One step moves from point 0 to point 1 and turns from 0 to 90.
    arrow->Step();
    const QImage picture = image.Snapshot();
    QVERIFY(watcher->painted.contains(QRect(20, 30, 50, 50)));
    QVERIFY(watcher->painted.contains(QRect(200, 100, 50, 50)));
    int area = 0;
    // QRegion rectangles do not overlap, so summing their areas measures the region.
    for (const QRect& r : watcher->painted)
        area += r.width() * r.height();
    // Each box plus at most a pixel of margin all round.
    QVERIFY2(area <= 2 * 53 * 53, qPrintable(QString::number(area)));
    // Heading 90: the tip is at (3, 0) of the box, drawn black; the old spot is clear.
    QCOMPARE(picture.pixel(203, 100) & 0xFFFFFF, 0u);
    // (20,33) is local (0,3) of the old box, the tail at heading 0.
    QVERIFY((picture.pixel(20, 33) & 0xFFFFFF) != 0u);
}

// A step repaints the old and the new outline and nothing more of the
// arrow's box, so controls beside an arrow's path are not repainted with
// it; and nothing of the old outline is left behind.
void TestArrow::stepRepaintsNoMoreThanTheOutlines_data()
{
    QTest::addColumn<int>("screenWidth");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    // Scales of 1, 1.5 and 3, with turns that include a heading off the axes.
    QTest::newRow("800, right to up") << 800 << 0 << 90;
    QTest::newRow("1024, down-left to right") << 1024 << -135 << 0;
    QTest::newRow("1600, left to down") << 1600 << 180 << -90;
}

void TestArrow::stepRepaintsNoMoreThanTheOutlines()
{
    QFETCH(int, screenWidth);
    QFETCH(int, from);
    QFETCH(int, to);
    // The height is three quarters of the width, so the counted width is the screen width itself.
    TScreen::SetMetrics(screenWidth, screenWidth * 3 / 4, 96);
    TImage32 image;
    image.resize(400, 300);
    // A white background, so every cleared pixel reads 0xFFFFFF.
    image.SetBackColor(Qt::white);
    auto* watcher = new ClipWatcher(&image.Layers());
    watcher->SetLocation({0, 0, 400, 300});
    auto* arrow = new TMovingArrow(&image.Layers());
    arrow->AddPoint(40, 50, from);
    arrow->AddPoint(220, 150, to);
    arrow->Restart();
    image.ComposeNow();
    // Where an outline lies: from the box's corner to its farthest vertex.
    const auto outlineRect = [arrow] {
        QPoint extent;
        for (const QPoint& p : arrow->Outline())
            extent = QPoint(std::max(extent.x(), p.x()), std::max(extent.y(), p.y()));
        const QPoint corner = arrow->Location().toQRectF().topLeft().toPoint();
        return QRect(corner, QSize(extent.x() + 1, extent.y() + 1));
    };
    const QRect before = outlineRect();
    watcher->painted = QRegion();

    arrow->Step();
    const QImage picture = image.Snapshot();
    const QRect after = outlineRect();
    // Both outlines, and at most the old outline's size once more where the
    // arrow moved to before it turned.
    const QRegion outlines = QRegion(before).united(after);
    // The painted area must cover all of both outlines.
    QCOMPARE(watcher->painted.intersected(outlines), outlines);
    int area = 0;
    for (const QRect& r : watcher->painted)
        area += r.width() * r.height();
    // The limit is twice the old outline's area plus the new one's.
    const int expected = before.width() * before.height() * 2 + after.width() * after.height();
    QVERIFY2(area <= expected, qPrintable(QStringLiteral("%1 > %2").arg(area).arg(expected)));
    // Every pixel where the old outline stood must be background again. The two points lie far
    // enough apart that the outlines do not meet.
    for (int y = before.top(); y <= before.bottom(); ++y)
        for (int x = before.left(); x <= before.right(); ++x)
            QVERIFY2((picture.pixel(x, y) & 0xFFFFFF) == 0xFFFFFFu, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
    int ink = 0;
    for (int y = after.top(); y <= after.bottom(); ++y)
        for (int x = after.left(); x <= after.right(); ++x)
            ink += (picture.pixel(x, y) & 0xFFFFFF) == 0u;
    // The new outline must have left ink.
    QVERIFY(ink > 0);
}

void TestArrow::stepWrapsAndFollowsStoredPath()
{
    TImage32 image;
    auto* arrow = new TAirFlowLayer(&image.Layers());
    arrow->AddPoint(10, 20, 0);
    arrow->AddPoint(30, 20, 45);
    arrow->AddPoint(50, 40, -90);
    QCOMPARE(arrow->Points(), 3);
    arrow->Restart();
    // Restart puts the arrow on point 0 with a 50-pixel box.
    QCOMPARE(arrow->Location(), (TFloatRect{10, 20, 60, 70}));

    const struct {
        int index;
        TFloatRect where;
        int heading;
    } expected[] = {{1, {30, 20, 80, 70}, 45}, {2, {50, 40, 100, 90}, -90}, {0, {10, 20, 60, 70}, 0}};
    // Steps go to points 1 and 2, then wrap back to 0.
    for (const auto& e : expected) {
        arrow->Step();
        QCOMPARE(arrow->Index(), e.index);
        QCOMPARE(arrow->Location(), e.where);
        // Before any reshaping the table's headings are used as they are.
        QCOMPARE(arrow->Angle(), e.heading);
    }
}

void TestArrow::emptyPathStaysPut()
{
    TImage32 image;
    auto* arrow = new TMovingArrow(&image.Layers());
    arrow->SetLocation({5, 5, 55, 55});
    // With an empty path, Step and Restart leave the index and the location as they were.
    arrow->Step();
    QCOMPARE(arrow->Index(), 0);
    QCOMPARE(arrow->Location(), (TFloatRect{5, 5, 55, 55}));
    arrow->Restart();
    QCOMPARE(arrow->Location(), (TFloatRect{5, 5, 55, 55}));

    // One point at low strength keeps no active point: the arrow stops.
    auto* flow = new TAirFlowLayer(&image.Layers());
    // One point at strength 0.3 counts at 0.5, and half a point rounds to even, which is 0.
    flow->AddPoint(100, 100, 0);
    flow->SetStrength(0.3f);
    flow->UpdateFlow();
    QCOMPARE(flow->Points(), 0);
    // With no active point left, the step stays on index 0.
    flow->Step();
    QCOMPARE(flow->Index(), 0);
}

void TestArrow::activePointCount_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<float>("strength");
    QTest::addColumn<int>("active");
    // Rows show the active points as points times strength, with strength below 0.5 counted as 0.5
    // and above 1 as 1, and halves rounded to even. So 41 × 0.5 = 20.5 gives 20, and 41 × 0.6 =
    // 24.6 gives 25.
    QTest::newRow("41 at 0.49 halves") << 41 << 0.49f << 20;
    QTest::newRow("41 at 0.5 ties to even") << 41 << 0.5f << 20;
    QTest::newRow("41 at 0.6") << 41 << 0.6f << 25;
    QTest::newRow("41 at 1.2 capped") << 41 << 1.2f << 41;
    QTest::newRow("40 at 0.75") << 40 << 0.75f << 30;
    QTest::newRow("40 at 0.95") << 40 << 0.95f << 38;
    // 40 points at strength 0 or below count as 40 × 0.5 = 20.
    QTest::newRow("40 at 0") << 40 << 0.0f << 20;
    QTest::newRow("40 at -1") << 40 << -1.0f << 20;
}

void TestArrow::activePointCount()
{
    QFETCH(int, points);
    QFETCH(float, strength);
    QFETCH(int, active);
    TImage32 image;
    auto* arrow = new TAirFlowLayer(&image.Layers());
    addSquarePath(*arrow, points);
    arrow->SetStrength(strength);
    arrow->UpdateFlow();
    QCOMPARE(arrow->Points(), active);
    // The full count, the items and the base path keep every point; only the active count shrinks.
    QCOMPARE(arrow->FullPoints(), points);
    QCOMPARE(int(arrow->Items().size()), points);
    QCOMPARE(int(arrow->BasePath().size()), points);
    // Reshaping always starts again from the stored full path.
    arrow->SetStrength(1.0f);
    // Strength 1 gives back all the points, so reshaping does not build on its own last result.
    arrow->UpdateFlow();
    QCOMPARE(arrow->Points(), points);
}

void TestArrow::segmentHeadings_data()
{
    QTest::addColumn<QPoint>("move");  // screen pixels, y down
    QTest::addColumn<int>("heading");
    // The move is in screen pixels; the heading is the angle of (dx, -dy) in degrees, rounded.
    QTest::newRow("right") << QPoint(10, 0) << 0;
    QTest::newRow("up the screen") << QPoint(0, -10) << 90;
    QTest::newRow("down the screen") << QPoint(0, 10) << -90;
    QTest::newRow("left") << QPoint(-10, 0) << 180;
    QTest::newRow("up-right") << QPoint(10, -10) << 45;
    QTest::newRow("down-left") << QPoint(-10, 10) << -135;
    // For (10,5), atan(0.5) is 26.57 degrees downward, which rounds to -27.
    QTest::newRow("shallow down") << QPoint(10, 5) << -27;
    // For (-10,-1) the angle is 180 - 5.71 = 174.29, which rounds to 174; slightly down gives
    // -174.
    QTest::newRow("left, slightly up") << QPoint(-10, -1) << 174;
    QTest::newRow("left, slightly down") << QPoint(-10, 1) << -174;
}

void TestArrow::segmentHeadings()
{
    QFETCH(QPoint, move);
    QFETCH(int, heading);
    TImage32 image;
    auto* arrow = new TAirFlowLayer(&image.Layers());
    arrow->AddPoint(100, 100, 33);
    // Both points store 33, so both computed headings can be seen.
    arrow->AddPoint(100 + move.x(), 100 + move.y(), 33);
    arrow->SetStrength(1.0f);
    arrow->UpdateFlow();
    QCOMPARE(arrow->Items()[1].Angle, heading);
    // Point 0 has no segment before it, so it takes point 1's heading.
    QCOMPARE(arrow->Items()[0].Angle, heading);  // the start looks where the path goes
}

void TestArrow::startHeadingsCopiedBelowNinetyPercent()
{
    TImage32 image;
    auto* arrow = new TAirFlowLayer(&image.Layers());
    addSquarePath(*arrow, 40);
    arrow->SetStrength(0.75f);
    arrow->UpdateFlow();
    // 40 × 0.75 = 30 active points.
    QCOMPARE(arrow->Points(), 30);
    // n = Round(2.5) = 2: points 0, 1, 2 carry point 3's heading (left).
    for (int i = 0; i <= 2; ++i)
        QCOMPARE(arrow->Items()[size_t(i)].Angle, 180);
    // From point 3 on, each active point has the heading of the segment that reaches it.
    for (int i = 3; i < 30; ++i)
        QCOMPARE(arrow->Items()[size_t(i)].Angle, squareHeading(i));
    // Beyond the active points the stored headings stay.
    for (int i = 30; i < 40; ++i)
        QCOMPARE(arrow->Items()[size_t(i)].Angle, 45);
}

void TestArrow::startHeadingOnlyAboveNinetyPercent()
{
    TImage32 image;
    auto* arrow = new TAirFlowLayer(&image.Layers());
    addSquarePath(*arrow, 40);
    arrow->SetStrength(0.95f);
    arrow->UpdateFlow();
    // Above 0.9, only point 0 copies point 1's heading (right).
    QCOMPARE(arrow->Items()[0].Angle, squareHeading(1));
    for (int i = 1; i < arrow->Points(); ++i)
        QCOMPARE(arrow->Items()[size_t(i)].Angle, squareHeading(i));

    // A Single 0.9 is not above 0.9: n = 1 copies point 2's heading (up)
    // into points 1 and 0.
    arrow->SetStrength(0.9f);
    arrow->UpdateFlow();
    // 40 × 0.9 = 36 active points.
    QCOMPARE(arrow->Points(), 36);
    QCOMPARE(arrow->Items()[0].Angle, 90);
    QCOMPARE(arrow->Items()[1].Angle, 90);
    // Point 2 is 90 by its own segment; point 3 is the first point left untouched, at 180.
    QCOMPARE(arrow->Items()[2].Angle, 90);
    QCOMPARE(arrow->Items()[3].Angle, 180);
}

void TestArrow::squeezeRoundsHalfEvenAndLeavesInactivePoints()
{
    TImage32 image;
    auto* arrow = new TAirFlowLayer(&image.Layers());
    // x steps of 1 and then 2, and each y is one lower than the last.
    const int offsets[] = {0, 1, 3, 5, 7, 9, 11, 13};
    for (int i = 0; i < 8; ++i)
        arrow->AddPoint(100 + offsets[i], 50 + i, 0);
    // 8 × 0.5 = 4 active points.
    arrow->SetStrength(0.5f);
    arrow->UpdateFlow();
    QCOMPARE(arrow->Points(), 4);
    // 0.5, 1.5, 2.5 round to 0, 2, 2.
    const int squeezed[] = {100, 100, 102, 102, 107, 109, 111, 113};
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(arrow->Items()[size_t(i)].X, squeezed[i]);
        QCOMPARE(arrow->Items()[size_t(i)].Y, 50 + i);
    }
}

void TestArrow::zeroStrengthFallsStraightDown()
{
    TImage32 image;
    auto* arrow = new TAirFlowLayer(&image.Layers());
    addSquarePath(*arrow, 40);
    // A first reshaping runs at full strength, so the second must start from the base path and not
    // from this result.
    arrow->SetStrength(1.0f);
    arrow->UpdateFlow();
    arrow->SetStrength(0.0f);
    arrow->UpdateFlow();
    // 40 points at strength 0 count as 40 × 0.5 = 20.
    QCOMPARE(arrow->Points(), 20);
    const auto& items = arrow->Items();
    for (int i = 0; i < 20; ++i) {
        // Offsets multiplied by zero all fall on the start x, 200.
        QCOMPARE(items[size_t(i)].X, 200);
        QCOMPARE(items[size_t(i)].Y, arrow->BasePath()[size_t(i)].Y);
        QVERIFY2(items[size_t(i)].Angle == 90 || items[size_t(i)].Angle == -90,
                 qPrintable(QString("point %1: %2").arg(i).arg(items[size_t(i)].Angle)));
    }
    // Past the copied start, points between different heights point up or
    // down; a point on the same spot as the one before keeps its heading.
    for (int i = 12; i < 20; ++i) {
        // dy is the previous y minus this one, so a positive value means up the screen, heading
        // 90.
        const int dy = items[size_t(i - 1)].Y - items[size_t(i)].Y;
        // A point at the same height keeps the previous point's heading.
        const int expected = dy > 0 ? 90 : (dy < 0 ? -90 : items[size_t(i - 1)].Angle);
        QCOMPARE(items[size_t(i)].Angle, expected);
    }
}

void TestArrow::updateFlowWithoutPointsChangesNothing()
{
    TImage32 image;
    auto* arrow = new TAirFlowLayer(&image.Layers());
    arrow->SetStrength(0.8f);
    arrow->UpdateFlow();
    QCOMPARE(arrow->Points(), 0);
    QCOMPARE(arrow->FullPoints(), 0);
    QVERIFY(arrow->Items().empty());
    // Reshaping an empty path still clears the change flag.
    QVERIFY(!arrow->StrengthChanged());
    // Points added afterwards still become the base path at the next reshaping.
    addSquarePath(*arrow, 10);
    // The strength of 0.8 set earlier now applies: 10 × 0.8 = 8 active points.
    arrow->UpdateFlow();
    QCOMPARE(arrow->FullPoints(), 10);
    QCOMPARE(arrow->Points(), 8);
}

void TestArrow::equalStrengthIsNoChange()
{
    TImage32 image;
    auto* arrow = new TAirFlowLayer(&image.Layers());
    arrow->SetStrength(0.0f);
    // A new layer's strength is 0, so setting 0 is no change.
    QVERIFY(!arrow->StrengthChanged());
    arrow->SetStrength(0.5f);
    QVERIFY(arrow->StrengthChanged());
    QCOMPARE(arrow->Strength(), 0.5f);
    arrow->UpdateFlow();
    // Reshaping clears the flag.
    QVERIFY(!arrow->StrengthChanged());
    arrow->SetStrength(0.5f);
    // Setting the same value again does not raise it.
    QVERIFY(!arrow->StrengthChanged());
}

void TestArrow::reshapeWaitsForStartOfPath()
{
    TImage32 image;
    image.resize(600, 500);
    auto* arrow = new TAirFlowLayer(&image.Layers());
    addSquarePath(*arrow, 40);
    // ResetFlow sets the full path at strength 1, on index 0.
    arrow->ResetFlow();
    arrow->Step();
    arrow->Step();
    arrow->SetStrength(0.5f);
    image.ComposeAll();
    // Painting away from point 0 leaves the change waiting: there are still 40 points and the flag
    // is set.
    image.ComposeNow();  // paints at index 2: no reshaping yet
    QCOMPARE(arrow->Points(), 40);
    QVERIFY(arrow->StrengthChanged());

    // Stepping on wraps from the last of the 40 points back to 0.
    while (arrow->Index() != 0)
        arrow->Step();
    image.ComposeNow();  // the step back to point 0 repaints the arrow
    // 40 × 0.5 = 20, and the flag is cleared.
    QCOMPARE(arrow->Points(), 20);
    QVERIFY(!arrow->StrengthChanged());
    // The start does not move: point 0 is where the arrow stands.
    QCOMPARE(arrow->Items()[0].X, 200);
    // The 50-pixel box sits on point 0 at (200,300).
    QCOMPARE(arrow->Location(), (TFloatRect{200, 300, 250, 350}));
}

void TestArrow::stepBeyondActivePointsWraps()
{
    TImage32 image;
    auto* arrow = new TAirFlowLayer(&image.Layers());
    addSquarePath(*arrow, 40);
    arrow->ResetFlow();
    for (int i = 0; i < 25; ++i)
        arrow->Step();
    // Index 25 lies beyond the 20 active points left after the next reshaping.
    QCOMPARE(arrow->Index(), 25);
    arrow->SetStrength(0.5f);
    arrow->UpdateFlow();
    QCOMPARE(arrow->Points(), 20);
    arrow->Step();
    // A step from beyond the active points wraps to 0 instead of going on to 26.
    QCOMPARE(arrow->Index(), 0);
    QCOMPARE(arrow->Location(), (TFloatRect{200, 300, 250, 350}));
}

void TestArrow::resetFlowRestoresFullPath()
{
    TImage32 image;
    auto* arrow = new TAirFlowLayer(&image.Layers());
    addSquarePath(*arrow, 12);
    arrow->SetStrength(0.3f);
    // 12 points at 0.3 count as 12 × 0.5 = 6 active points before the reset.
    arrow->UpdateFlow();
    arrow->Step();
    arrow->Step();
    arrow->ResetFlow();
    // The reset gives strength 1, all 12 points, index 0 and a clear flag.
    QCOMPARE(arrow->Strength(), 1.0f);
    QCOMPARE(arrow->Points(), 12);
    QCOMPARE(arrow->Index(), 0);
    QVERIFY(!arrow->StrengthChanged());
    for (int i = 0; i < 12; ++i) {
        // The positions equal the base path again.
        QCOMPARE(arrow->Items()[size_t(i)].X, arrow->BasePath()[size_t(i)].X);
        QCOMPARE(arrow->Items()[size_t(i)].Y, arrow->BasePath()[size_t(i)].Y);
    }
    QCOMPARE(arrow->Location(), (TFloatRect{200, 300, 250, 350}));
    // The arrow at point 0 looks where point 1 goes: right, heading 0.
    QCOMPARE(arrow->Angle(), squareHeading(1));
}

QTEST_MAIN(TestArrow)
#include "tst_arrow.moc"
