// SPDX-License-Identifier: GPL-3.0-or-later
// Bitmaps, layers and the layered image control: what the scenes rely on.
#include "platform/gr32/GR32.h"

#include "platform/vcl/Screen.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Every colour the tests compare against is a fully opaque, pure primary, so the background and
// any blending stay distinguishable from it.
constexpr TColor32 kRed = Color32(255, 0, 0);
constexpr TColor32 kBlue = Color32(0, 0, 255);

// Makes a w x h bitmap layer of one colour and places it at where. The bitmap is stretched to fill
// that rectangle, so a 4 x 4 picture can cover a 10 x 10 area. The layer is created with the
// collection as its owner, and deleting it takes it out again, as freeingLayerRemovesItAndRepaints
// shows.
TBitmapLayer* solidLayer(TLayerCollection& c, TFloatRect where, TColor32 color, int w = 4, int h = 4)
{
    auto* layer = new TBitmapLayer(&c);
    layer->Bitmap().SetSize(w, h);
    layer->Bitmap().Clear(color);
    layer->SetLocation(where);
    return layer;
}

// Counts how often a layer is painted, and where.
class CountingLayer : public TPositionedLayer {
public:
    using TPositionedLayer::TPositionedLayer;
    // Draws nothing. It only records the buffer's clip rectangle at each paint, so a test can see
    // which parts of the image were composed again.
    void Paint(TBitmap32& buffer) override
    {
        ++paints;
        clips.append(buffer.ClipRect());
    }
    int paints = 0;
    QList<QRect> clips;
};

}  // namespace

class TestGr32 : public QObject {
    Q_OBJECT
private slots:
    void lineLeavesOutEndPixelAndClips_data();
    void lineLeavesOutEndPixelAndClips();
    void copyKeepsSettingsButNotListener();
    void assignNullGivesEmptyBitmap();
    void opaqueLayerCopiesColourBlendLayerUsesMasterAlpha();
    void layerStretchesNearestNeighbour();
    void masterAlphaBeyond255DrawsFull();
    void laterLayersDrawOnTop();
    void layerAtFindsTopmostWithMouseEventsEvenWhenHidden();
    void mouseUpReportsLayerWherePressBegan();
    void stepRepaintsOnlyTheTwoRectangles_data();
    void stepRepaintsOnlyTheTwoRectangles();
    void freeingLayerRemovesItAndRepaints();

    void composesInDevicePixels_data();
    void composesInDevicePixels();
    void sharpPictureMissingAPixelIsPaddedNotStretched();
    void packedBitmapKeepsItsPixels_data();
    void packedBitmapKeepsItsPixels();
    void packedForLaterComposesTheSame();

    // Several tests call TScreen::SetMetrics. Resetting after each test keeps a device pixel ratio
    // from carrying over into the next one.
    void cleanup() { TScreen::ResetMetrics(); }
};

// LineS leaves out its end pixel. Horizontal, (1,1) to (5,1), sets x = 1..4, which is 4 pixels
// ending at (4,1). Vertical up, y 6 to 2, sets 6, 5, 4 and 3. Clipped at left, x -3..1 on row 4,
// keeps only x = 0 and 1. Zero length draws nothing, and its lastDrawn of (-1,-1) skips the last
// check.
void TestGr32::lineLeavesOutEndPixelAndClips_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<QPoint>("lastDrawn");
    QTest::newRow("horizontal") << QPoint(1, 1) << QPoint(5, 1) << 4 << QPoint(4, 1);
    QTest::newRow("vertical up") << QPoint(2, 6) << QPoint(2, 2) << 4 << QPoint(2, 3);
    QTest::newRow("diagonal") << QPoint(0, 0) << QPoint(3, 3) << 3 << QPoint(2, 2);
    QTest::newRow("clipped at left") << QPoint(-3, 4) << QPoint(2, 4) << 2 << QPoint(1, 4);
    QTest::newRow("zero length") << QPoint(3, 3) << QPoint(3, 3) << 0 << QPoint(-1, -1);
}

void TestGr32::lineLeavesOutEndPixelAndClips()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(int, pixels);
    QFETCH(QPoint, lastDrawn);
    TBitmap32 b;
    b.SetSize(8, 8);
    b.Clear(kBlue);
    // Colour 0 is the line colour. The blue background is never 0, so counting zero pixels counts
    // exactly the pixels drawn.
    b.LineS(from.x(), from.y(), to.x(), to.y(), 0);
    int count = 0;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            count += b.Pixel(x, y) == 0;
    QCOMPARE(count, pixels);
    // The end point is only checked when it lies inside the 8 x 8 bitmap; there it must still be
    // background.
    if (to.x() >= 0 && to.x() < 8 && to.y() >= 0 && to.y() < 8)
        QCOMPARE(b.Pixel(to.x(), to.y()), kBlue);
    if (lastDrawn.x() >= 0)
        QCOMPARE(b.Pixel(lastDrawn.x(), lastDrawn.y()), TColor32(0));
}

void TestGr32::copyKeepsSettingsButNotListener()
{
    TBitmap32 a;
    a.SetSize(2, 2);
    a.Clear(kRed);
    a.SetMasterAlpha(77);
    a.SetDrawMode(TDrawMode::dmBlend);
    int targetChanges = 0;
    TBitmap32 b;
    // The listener belongs to the target. One change notice after the assignment shows that
    // assigning fires b's own listener once.
    b.SetOnChange([&] { ++targetChanges; });
    b = a;
    QCOMPARE(b.Width(), 2);
    QCOMPARE(b.Pixel(1, 1), kRed);
    QCOMPARE(b.MasterAlpha(), 77);
    QCOMPARE(b.DrawMode(), TDrawMode::dmBlend);
    QCOMPARE(targetChanges, 1);  // the target keeps its own listener
    // Writing to the source after the copy checks that the two bitmaps do not share pixel storage.
    a.SetPixel(0, 0, kBlue);
    QCOMPARE(b.Pixel(0, 0), kRed);  // pixels are not shared
}

void TestGr32::assignNullGivesEmptyBitmap()
{
    TBitmap32 b;
    b.SetSize(3, 3);
    // Assigning from nullptr leaves a bitmap with zero size, not the old 3 x 3 one.
    b.Assign(nullptr);
    QVERIFY(b.Empty());
    QCOMPARE(b.Width(), 0);
}

void TestGr32::opaqueLayerCopiesColourBlendLayerUsesMasterAlpha()
{
    TImage32 image;
    image.resize(10, 10);
    image.SetBackColor(Qt::black);
    // The alpha of 10 is ignored in the default opaque mode, so pixel (1,1) must show the full
    // colour.
    auto* opaque = solidLayer(image.Layers(), {0, 0, 4, 4}, Color32(200, 100, 50, 10));
    auto* blend = solidLayer(image.Layers(), {5, 5, 9, 9}, Color32(255, 255, 255));
    blend->Bitmap().SetDrawMode(TDrawMode::dmBlend);
    blend->Bitmap().SetMasterAlpha(128);
    Q_UNUSED(opaque);
    const QImage shot = image.Snapshot();
    // Opaque drawing ignores the pixel's alpha and keeps its colour.
    QCOMPARE(QColor(shot.pixel(1, 1)), QColor(200, 100, 50));
    // Half of white over black.
    QVERIFY(qAbs(qRed(shot.pixel(6, 6)) - 128) <= 1);
}

void TestGr32::layerStretchesNearestNeighbour()
{
    TImage32 image;
    image.resize(8, 8);
    auto* layer = new TBitmapLayer(&image.Layers());
    layer->Bitmap().SetSize(2, 1);
    layer->Bitmap().SetPixel(0, 0, kRed);
    layer->Bitmap().SetPixel(1, 0, kBlue);
    // Two source pixels are stretched over 8 columns, 4 each. Column 3 is the last red one and
    // column 4 the first blue one, with no mixed colour at the seam.
    layer->SetLocation({0, 0, 8, 2});
    const QImage shot = image.Snapshot();
    QCOMPARE(QColor(shot.pixel(3, 1)), QColor(Qt::red));
    QCOMPARE(QColor(shot.pixel(4, 1)), QColor(Qt::blue));
}

void TestGr32::masterAlphaBeyond255DrawsFull()
{
    TImage32 image;
    image.resize(4, 4);
    image.SetBackColor(Qt::black);
    auto* layer = solidLayer(image.Layers(), {0, 0, 4, 4}, kRed);
    layer->Bitmap().SetDrawMode(TDrawMode::dmBlend);
    // The value is stored unclamped, as the next line checks, and it still draws as fully opaque
    // red.
    layer->Bitmap().SetMasterAlpha(265);
    QCOMPARE(layer->Bitmap().MasterAlpha(), 265);
    QCOMPARE(QColor(image.Snapshot().pixel(2, 2)), QColor(Qt::red));
}

void TestGr32::laterLayersDrawOnTop()
{
    TImage32 image;
    image.resize(6, 6);
    // Layers are drawn in the order they were added. Hiding the later blue layer brings the red
    // one back.
    solidLayer(image.Layers(), {0, 0, 6, 6}, kRed);
    auto* top = solidLayer(image.Layers(), {0, 0, 6, 6}, kBlue);
    QCOMPARE(QColor(image.Snapshot().pixel(3, 3)), QColor(Qt::blue));
    top->SetVisible(false);
    QCOMPARE(QColor(image.Snapshot().pixel(3, 3)), QColor(Qt::red));
}

void TestGr32::layerAtFindsTopmostWithMouseEventsEvenWhenHidden()
{
    TImage32 image;
    image.resize(20, 20);
    auto* bottom = solidLayer(image.Layers(), {0, 0, 10, 10}, kRed);
    auto* hidden = solidLayer(image.Layers(), {5, 5, 15, 15}, kBlue);
    auto* deaf = solidLayer(image.Layers(), {0, 0, 20, 20}, kBlue);
    bottom->SetMouseEvents(true);
    hidden->SetMouseEvents(true);
    hidden->SetVisible(false);
    deaf->SetMouseEvents(false);
    // At (2,2) the deaf layer covers the point but takes no mouse events, the hidden one starts at
    // 5, so bottom wins.
    QCOMPARE(image.LayerAt({2, 2}), static_cast<TCustomLayer*>(bottom));
    // Hidden but taking mouse events, the upper layer is still found.
    QCOMPARE(image.LayerAt({7, 7}), static_cast<TCustomLayer*>(hidden));
    QCOMPARE(image.LayerAt({10, 10}), static_cast<TCustomLayer*>(hidden));  // right/bottom edges exclusive
    // (15,15) lies on hidden's exclusive edge, and only the deaf layer covers it, so no layer is
    // found.
    QCOMPARE(image.LayerAt({15, 15}), static_cast<TCustomLayer*>(nullptr));
    hidden->SetMouseEvents(false);
    QCOMPARE(image.LayerAt({7, 7}), static_cast<TCustomLayer*>(bottom));
}

void TestGr32::mouseUpReportsLayerWherePressBegan()
{
    TImage32 image;
    image.resize(40, 20);
    auto* target = solidLayer(image.Layers(), {0, 0, 10, 10}, kRed);
    target->SetMouseEvents(true);
    QList<TCustomLayer*> ups;
    connect(&image, &TImage32::MouseUp, this, [&](QMouseEvent*, TCustomLayer* l) { ups.append(l); });
    // The first press lands on the layer and the release outside all layers. The second press
    // lands outside and the release on the layer. Both MouseUp signals must carry the layer.
    QTest::mousePress(&image, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(&image, Qt::LeftButton, {}, QPoint(30, 15));
    QTest::mousePress(&image, Qt::LeftButton, {}, QPoint(30, 15));
    QTest::mouseRelease(&image, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(ups.size(), 2);
    QCOMPARE(ups[0], static_cast<TCustomLayer*>(target));  // pressed on it, released elsewhere
    QCOMPARE(ups[1], static_cast<TCustomLayer*>(target));  // pressed elsewhere, released on it
}

void TestGr32::stepRepaintsOnlyTheTwoRectangles_data()
{
    QTest::addColumn<double>("ratio");
    QTest::newRow("100 %") << 1.0;
    QTest::newRow("200 %: rectangles of device pixels") << 2.0;
}

void TestGr32::stepRepaintsOnlyTheTwoRectangles()
{
    QFETCH(double, ratio);
    // The screen size and DPI stay fixed, and only the device pixel ratio changes between rows.
    // With ratio 2 every expected rectangle is in device pixels, so it is doubled.
    TScreen::SetMetrics(800, 600, 96, ratio);
    const int r = int(ratio);
    TImage32 image;
    image.resize(400, 300);
    auto* watcher = new CountingLayer(&image.Layers());
    watcher->SetLocation({0, 0, 400, 300});
    auto* arrow = new TPositionedLayer(&image.Layers());
    arrow->SetLocation({10, 10, 60, 60});
    // This first compose absorbs the initial full repaint. After the counters are cleared, only
    // the repaint caused by the move is measured.
    image.ComposeNow();
    watcher->paints = 0;
    watcher->clips.clear();
    arrow->SetLocation({200, 100, 250, 150});
    image.ComposeNow();
    QRegion painted;
    for (const QRect& c : watcher->clips)
        painted += c;
    // Both the old place (10,10, 50 x 50) and the new place (200,100) must be composed again.
    QVERIFY(painted.contains(QRect(10 * r, 10 * r, 50 * r, 50 * r)));
    QVERIFY(painted.contains(QRect(200 * r, 100 * r, 50 * r, 50 * r)));
    // Nothing far from the two rectangles is composed again.
    int area = 0;
    // Iterating a QRegion yields rectangles that do not overlap, so their areas add up to the true
    // painted area. At ratio 2 the bound is 2 * 2500 * 4 = 20000 device pixels.
    for (const QRect& c : painted)
        area += c.width() * c.height();
    QVERIFY2(area <= 2 * 50 * 50 * r * r, qPrintable(QString::number(area)));
}

void TestGr32::freeingLayerRemovesItAndRepaints()
{
    TImage32 image;
    image.resize(10, 10);
    image.SetBackColor(Qt::black);
    auto* layer = solidLayer(image.Layers(), {0, 0, 10, 10}, kRed);
    QCOMPARE(QColor(image.Snapshot().pixel(5, 5)), QColor(Qt::red));
    // Deleting the layer must remove it from its collection and mark the image for recomposing.
    // The next snapshot shows the black background again.
    delete layer;
    QCOMPARE(image.Layers().Count(), 0);
    QCOMPARE(QColor(image.Snapshot().pixel(5, 5)), QColor(Qt::black));
}

void TestGr32::composesInDevicePixels_data()
{
    QTest::addColumn<double>("ratio");
    QTest::newRow("200 %") << 2.0;
    QTest::newRow("300 %") << 3.0;
    // 1.5 checks a ratio that is not whole. Sizes then come from int() and ceil(), for example a 6
    // x 3 picture and a 15 x 12 snapshot.
    QTest::newRow("150 %") << 1.5;
}

// On a screen with more device pixels than image pixels the buffer has them
// all: a picture with that many pixels per design pixel shows 1:1, a
// design-size one is stretched as before.
void TestGr32::composesInDevicePixels()
{
    QFETCH(double, ratio);
    TScreen::SetMetrics(800, 600, 96, ratio);
    TImage32 image;
    image.resize(10, 8);
    image.SetBackColor(Qt::black);
    QCOMPARE(image.DevicePixelRatio(), ratio);

    // A checkerboard of single pixels at the device's resolution, 4 x 2 design pixels.
    auto* sharp = new TBitmapLayer(&image.Layers());
    // At ratio 1.5 this gives w = 6 and h = 3 device pixels for 4 x 2 design pixels.
    const int w = int(4 * ratio), h = int(2 * ratio);
    sharp->Bitmap().SetSize(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            sharp->Bitmap().SetPixel(x, y, (x + y) % 2 ? kRed : kBlue);
    // Declaring the picture's own resolution tells the layer to draw it 1:1 in device pixels
    // instead of stretching it.
    sharp->Bitmap().SetResolution(ratio);
    sharp->SetLocation({2, 2, 6, 4});
    // A design-size picture of 2 x 1 pixels over 2 x 1 image pixels.
    auto* plain = new TBitmapLayer(&image.Layers());
    plain->Bitmap().SetSize(2, 1);
    plain->Bitmap().SetPixel(0, 0, kRed);
    plain->Bitmap().SetPixel(1, 0, kBlue);
    plain->SetLocation({6, 6, 8, 7});

    const QImage shot = image.Snapshot();
    QCOMPARE(shot.size(), QSize(int(std::ceil(10 * ratio)), int(std::ceil(8 * ratio))));
    QCOMPARE(image.Buffer().Resolution(), ratio);
    // The picture's top-left corner in device pixels. At ratio 1.5 this is (3,3).
    const QPoint at(qRound(2 * ratio), qRound(2 * ratio));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            QCOMPARE(shot.pixel(at.x() + x, at.y() + y) & 0xFFFFFFu, ((x + y) % 2 ? kRed : kBlue) & 0xFFFFFFu);
    // The pixels just left of the picture and just right of it must stay black background, so the
    // picture is neither shifted nor widened.
    QCOMPARE(shot.pixel(at.x() - 1, at.y()) & 0xFFFFFFu, 0u);
    QCOMPARE(shot.pixel(at.x() + w, at.y()) & 0xFFFFFFu, 0u);
    // Each of the plain picture's pixels covers ratio x ratio device pixels.
    QCOMPARE(shot.pixel(int(6 * ratio), int(6 * ratio)) & 0xFFFFFFu, kRed & 0xFFFFFFu);
    // At ratio 1.5 the red pixel spans device pixels 9..9 and the blue one ends at 11. This checks
    // both ends of the nearest-neighbour mapping.
    QCOMPARE(shot.pixel(int(7 * ratio) - 1, int(7 * ratio) - 1) & 0xFFFFFFu, kRed & 0xFFFFFFu);
    QCOMPARE(shot.pixel(int(8 * ratio) - 1, int(6 * ratio)) & 0xFFFFFFu, kBlue & 0xFFFFFFu);
    // Hit-testing stays in image pixels.
    sharp->SetMouseEvents(true);
    // These coordinates are image pixels even at ratio 3: (3,3) lies inside {2,2,6,4} and (7,3) in
    // no layer that takes mouse events.
    QCOMPARE(image.LayerAt(QPointF(3, 3)), sharp);
    QCOMPARE(image.LayerAt(QPointF(7, 3)), nullptr);
}

// A picture averaged to 1.28 pixels per design pixel may come out a pixel
// short of the rectangle its position rounds to: it is drawn as it is and
// its last column repeated, so a one-pixel line stays one pixel wide.
void TestGr32::sharpPictureMissingAPixelIsPaddedNotStretched()
{
    TImage32 image;
    image.resize(40, 10);
    image.SetBackColor(Qt::black);
    auto* layer = new TBitmapLayer(&image.Layers());
    // 10 design pixels at 1.28: 13 pixels; placed at 0.4 .. 13.6 it covers 14.
    layer->Bitmap().SetSize(13, 4);
    layer->Bitmap().Clear(kBlue);
    for (int y = 0; y < 4; ++y) {
        // Column 5 is a one-pixel red line inside the picture, and column 12 is its last column,
        // which the padding repeats.
        layer->Bitmap().SetPixel(5, y, kRed);
        layer->Bitmap().SetPixel(12, y, kRed);
    }
    layer->Bitmap().SetResolution(1.28);
    layer->SetLocation({0.4f, 0, 13.6f, 4});
    const QImage shot = image.Snapshot();
    for (int x = 0; x < 14; ++x) {
        // Screen columns 0..13: only column 5 and columns 12 and 13 (the repeated last column) are
        // red. Column 14 lies beyond the rounded rectangle and stays black.
        const bool red = x == 5 || x >= 12;
        QCOMPARE(shot.pixel(x, 1) & 0xFFFFFFu, (red ? kRed : kBlue) & 0xFFFFFFu);
    }
    QCOMPARE(shot.pixel(14, 1) & 0xFFFFFFu, 0u);
}

void TestGr32::packedBitmapKeepsItsPixels_data()
{
    QTest::addColumn<QSize>("size");
    // Only noise and the single pixel are expected to stay unpacked. Stripes are 5 pixels wide,
    // and runs of 11 pixels wrap across rows of 7.
    QTest::addColumn<int>("kind");  // 0 one colour, 1 stripes, 2 runs across rows, 3 noise
    QTest::addColumn<bool>("packs");
    QTest::newRow("one colour") << QSize(30, 20) << 0 << true;
    QTest::newRow("stripes") << QSize(31, 9) << 1 << true;
    QTest::newRow("runs across rows") << QSize(7, 13) << 2 << true;
    QTest::newRow("noise") << QSize(16, 16) << 3 << false;
    QTest::newRow("one pixel") << QSize(1, 1) << 0 << false;
}

// Pictures kept for later are packed; whatever reads them sees the same
// pixels, and writing to one unpacks it first.
void TestGr32::packedBitmapKeepsItsPixels()
{
    QFETCH(QSize, size);
    QFETCH(int, kind);
    QFETCH(bool, packs);
    TBitmap32 b;
    b.SetSize(size.width(), size.height());
    // A fixed seed makes the noise row the same on every run.
    QRandomGenerator gen(5);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const int i = y * size.width() + x;
            const TColor32 c = kind == 0 ? kRed
                : kind == 1               ? (x / 5 % 2 ? kRed : kBlue)
                : kind == 2               ? (i / 11 % 2 ? kRed : Color32(1, 2, 3, 4))
                                          : TColor32(gen.generate());
            b.SetPixel(x, y, c);
        }
    // Master alpha and resolution are set before packing so the tests can check that packing and
    // copying keep them.
    b.SetMasterAlpha(99);
    b.SetResolution(2.0);
    const QImage original = b.Image().copy();

    b.Pack();
    QCOMPARE(b.Packed(), packs);
    QCOMPARE(b.Width(), size.width());
    QCOMPARE(b.Height(), size.height());
    // The design size is the pixel size divided by the resolution 2 and rounded up: 31 x 9 gives
    // 16 x 5, and 1 x 1 gives 1 x 1.
    QCOMPARE(b.DesignSize(), QSize((size.width() + 1) / 2, (size.height() + 1) / 2));
    QVERIFY(!b.Empty());
    // Pixels() reads a packed bitmap without unpacking it; the next line checks that it stays
    // packed.
    QCOMPARE(b.Pixels(), original);
    QCOMPARE(b.Packed(), packs);  // looking leaves it packed

    TBitmap32 copy(b);
    QCOMPARE(copy.Packed(), packs);
    QCOMPARE(copy.MasterAlpha(), 99);
    QCOMPARE(copy.Resolution(), 2.0);
    // Unlike Pixels(), Image() unpacks the copy, which the next line checks.
    QCOMPARE(copy.Image(), original);
    QVERIFY(!copy.Packed());

    // Writing one pixel unpacks the bitmap first. The remaining pixels must match the original,
    // and the copy keeps its own unchanged pixel.
    b.SetPixel(0, 0, kBlue);
    QVERIFY(!b.Packed());
    QCOMPARE(b.Pixel(0, 0), kBlue);
    if (size.width() > 1)
        QCOMPARE(b.Pixel(size.width() - 1, size.height() - 1),
                 TColor32(original.pixel(size.width() - 1, size.height() - 1)));
    QCOMPARE(copy.Pixel(0, 0), TColor32(original.pixel(0, 0)));  // copies stay apart
}

// A control packed while it is not shown draws the same picture again.
void TestGr32::packedForLaterComposesTheSame()
{
    // The test runs at ratio 2, so it packs and recomposes a buffer in device pixels, not just one
    // in design pixels.
    TScreen::SetMetrics(800, 600, 96, 2.0);
    TImage32 image;
    image.resize(20, 10);
    image.Bitmap().SetSize(20, 10);
    image.Bitmap().Clear(Color32(10, 20, 30));
    // Reports the direct edit of the background bitmap to the control before the first snapshot.
    image.BackgroundChanged();
    auto* stripes = solidLayer(image.Layers(), {2, 2, 12, 8}, kRed, 10, 6);
    for (int y = 0; y < 6; ++y)
        stripes->Bitmap().SetPixel(3, y, kBlue);
    auto* blend = solidLayer(image.Layers(), {8, 1, 18, 9}, kBlue, 10, 8);
    blend->Bitmap().SetDrawMode(TDrawMode::dmBlend);
    blend->Bitmap().SetMasterAlpha(100);
    const QImage before = image.Snapshot();

    // Packs the background and the layers' bitmaps and drops the composed buffer. The following
    // snapshot has to compose everything again from the packed pictures.
    image.PackForLater();
    QVERIFY(image.Bitmap().Packed());
    QVERIFY(stripes->Bitmap().Packed());
    QVERIFY(image.Buffer().Empty());
    QCOMPARE(image.Snapshot(), before);
}

QTEST_MAIN(TestGr32)
#include "tst_gr32.moc"
