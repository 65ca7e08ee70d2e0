// SPDX-License-Identifier: GPL-3.0-or-later
// Room and duct layers built from a small image table made here: load
// overlays, temperature tint, diffuser spot and fan frames.
#include "scene/UnitRoomLayer.h"

#include "platform/table/EasyTable.h"
#include "platform/vcl/Messages.h"
#include "platform/vcl/Screen.h"

#include "tests/common/AssetFixture.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QtTest>

#include <map>

namespace {

// Default fixture size; the duct backgrounds (12 x 6) and the fans (4 x 4) pass their own sizes.
constexpr int kW = 8;  // every fixture picture is 8 x 4 pixels
constexpr int kH = 4;

// Encodes the image, converted to RGB32, as BMP bytes held in memory; these bytes are what each
// fixture::ImageRow stores for the table.
QByteArray bmp(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(QImage::Format_RGB32).save(&buffer, "BMP");
    return bytes;
}

QImage solid(QRgb colour, int w = kW, int h = kH)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// White in the first `columns` columns, black elsewhere.
QImage columnsMask(int columns, int w = kW, int h = kH)
{
    // Starts all black, then whitens columns 0 .. columns - 1 in every row; columnsMask(kW) is
    // therefore all white, and columnsMask(4) whitens x 0..3 only.
    QImage image = solid(qRgb(0, 0, 0), w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < columns; ++x)
            image.setPixel(x, y, qRgb(255, 255, 255));
    return image;
}

// A BitmapTable with every picture a room or duct loads. Each picture has a
// colour of its own, so a test can tell which one a layer shows.
class RoomTable {
public:
    // Collects every picture and mask in rows, writes them all as the BitmapTable in the temporary
    // directory, then points the database at that directory and makes the table object on it.
    RoomTable()
    {
        // Level suffixes by overlay index: level k (0..3) uses levels[k].
        const QString levels[] = {"25", "50", "75", "100"};
        // Each room gets two families of four load pictures, each with a full-width mask, plus
        // four sun masks; for k = 0 Left yields Left_Hot25, Left_Hot25_Alpha, Left_Cold25,
        // Left_Cold25_Alpha and Left_Sun25_Alpha.
        for (const QString room : {"Left", "Mid1", "Mid2", "Right", "LowPres"}) {
            if (room != "LowPres")  // a room of that name loads no background
                picture(room + "_Background");
            for (int k = 0; k < 4; ++k) {
                for (const QString family : {"_Hot", "_Cold"}) {
                    picture(room + family + levels[k]);
                    mask(room + family + levels[k] + "_Alpha", columnsMask(kW));
                }
                // The sun masks differ in width: level k lights 2k columns.
                mask(room + "_Sun" + levels[k] + "_Alpha", columnsMask(2 * (k + 1)));
            }
        }
        // Pictures every room shares: Yellow for the sun layer, Hot and Cold for the tint. Only
        // Hot has a mask, which temperatureTint expects to stay applied after a switch to Cold.
        for (const QString name : {"Yellow", "Hot", "Cold"})
            picture(name);
        mask("Hot_Alpha", columnsMask(kW));
        // Duct backgrounds are 12 x 6 with only the left six columns white, so the blended alpha
        // is 255 at x < 6 and 0 beyond.
        for (const QString duct : {"LowPres", "HighPres"}) {
            picture(duct + "_Background", 12, 6);
            mask(duct + "_Alpha", columnsMask(6, 12, 6));  // left half solid
        }
        // Fan frames are 4 x 4, and their masks are all white.
        picture("Fan1", 4, 4);
        picture("Fan2", 4, 4);
        mask("Fan1_Alpha", columnsMask(kW));
        mask("Fan2_Alpha", columnsMask(kW));

        fixture::writeImageTable(dir.path(), "BitmapTable", rows);
        database.SetDirectory(dir.path());
        table = std::make_unique<TEasyTable>(&database, "BitmapTable");
    }

    // Colour that picture() gave a name, without its alpha byte, to compare with rgbOf;
    // std::map::at throws for a name that is only a mask or was never added.
    QRgb colour(const QString& name) const { return colours.at(name) & 0xFFFFFF; }

    // Declared before database and table, which read its files; members are destroyed in reverse
    // order, so the table goes first and the directory last.
    QTemporaryDir dir;
    TEasyDatabase database;
    std::unique_ptr<TEasyTable> table;

private:
    void picture(const QString& name, int w = kW, int h = kH)
    {
        // The i-th picture gets green 250 - 3i and blue 100 + i, so each colour differs in blue;
        // with the 51 pictures made here green never drops below 100.
        const int i = int(colours.size());
        const QRgb c = qRgb((i * 5) % 256, 250 - i * 3, 100 + i);
        colours[name] = c;
        rows.push_back({name, bmp(solid(c, w, h)), 1});
    }
    // Masks get no colour entry, so colour() cannot be asked for them.
    void mask(const QString& name, const QImage& image) { rows.push_back({name, bmp(image), 1}); }

    // Every row collected so far, written in one go by the constructor.
    std::vector<fixture::ImageRow> rows;
    std::map<QString, QRgb> colours;
};

// One pixel of a layer's bitmap without alpha, comparable with RoomTable::colour.
QRgb rgbOf(const TBitmapLayer* layer, int x = 0, int y = 0)
{
    return layer->Bitmap().Pixel(x, y) & 0xFFFFFF;
}

// Alpha of one pixel, which shows the mask a layer was given.
int alphaOf(const TBitmapLayer* layer, int x = 0, int y = 0)
{
    return AlphaComponent(layer->Bitmap().Pixel(x, y));
}

int visibleCount(const std::vector<TMultiBitmapLayer*>& family)
{
    return int(std::count_if(family.begin(), family.end(), [](auto* l) { return l->Visible(); }));
}

// Overlays 0 .. count - 1 visible, the rest hidden.
bool showsFirst(const std::vector<TMultiBitmapLayer*>& family, int count)
{
    for (size_t i = 0; i < family.size(); ++i)
        if (family[i]->Visible() != (int(i) < count))
            return false;
    return true;
}

}  // namespace

// Qt Test runs initTestCase once, init before each test and cleanupTestCase at the end; each test
// builds its layers on a fresh TImage32 from the one shared table.
class TestRoomLayer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void outerRoomBuildsOverlaysInDrawingOrder();
    void innerRoomHasOnlyHotOverlays();
    void diffuserSpotCatchesClicks();
    void pressureNamedRoomHasNoBackground();
    void tableLeftAsFound();
    void missingPicturesAreReportedAndConstructionGoesOn();

    void temperatureTint_data();
    void temperatureTint();
    void tintCopiedOnlyWhenCrossingNeutral();
    void tintDrawsOverLoads();

    void sunLoadUsesLevelMask();
    void innerRoomLoads();
    void loadKindSwitching();

    void ductBuiltBlendedWithHiddenFans();
    void fanFramesAlternateAndStop();

private:
    // Built once and shared by every test; tableLeftAsFound opens and closes its table, so later
    // tests find it closed again.
    std::unique_ptr<RoomTable> m_table;
};

void TestRoomLayer::initTestCase()
{
    // The QVERIFY stops the run if the temporary directory could not be made.
    m_table = std::make_unique<RoomTable>();
    QVERIFY(m_table->dir.isValid());
}

// Each test starts from the same screen metrics, 800 x 600 at 96, set again in case a test changed
// them.
void TestRoomLayer::init() { TScreen::SetMetrics(800, 600, 96); }

void TestRoomLayer::cleanupTestCase()
{
    // The table and its directory go before the metrics are reset.
    m_table.reset();
    TScreen::ResetMetrics();
}

void TestRoomLayer::outerRoomBuildsOverlaysInDrawingOrder()
{
    // The recorder collects messages raised while it lives; an empty list means every picture was
    // found.
    TMessageRecorder messages;
    TImage32 image;
    // Outer room (true) at design place 74, 212, scale 1.28.
    auto* room = new TRoomLayer(&image.Layers(), 74, 212, "Left", 1.28f, true, m_table->table.get());
    QCOMPARE(messages.messages(), QStringList());

    // Background: opaque, at the design place times the scale.
    QCOMPARE(rgbOf(room), m_table->colour("Left_Background"));
    QCOMPARE(room->Bitmap().DrawMode(), TDrawMode::dmOpaque);
    const double s = 1.28f;  // design pixels times the Single scale
    // Worked example: left is 74 * 1.28 ≈ 94.72, right adds the 8-pixel width, (74 + 8) * 1.28 ≈
    // 104.96; both sides go through float, so the compare is exact.
    QCOMPARE(room->Location(), (TFloatRect{float(74 * s), float(212 * s), float((74 + kW) * s),
                                           float((212 + kH) * s)}));

    // Ten children: four cold overlays, four hot ones, the sun layer and the tint.
    QCOMPARE(room->ChildCount(), 10);
    QVERIFY(room->OuterRoom());
    QVERIFY(!room->HotMode());
    QVERIFY(!room->ColdMode());
    // A new room starts at 22.5 with no load and no flow layers linked.
    QCOMPARE(room->Temperature(), 22.5f);
    QCOMPARE(room->GetLoad(), 0);
    QCOMPARE(room->LeftFlow, nullptr);
    QCOMPARE(room->RightFlow, nullptr);

    // Cold 25..100, hot 25..100, sun, tint: each later one drawn over the ones before.
    const QString levels[] = {"25", "50", "75", "100"};
    std::vector<TMultiBitmapLayer*> order;
    for (int k = 0; k < 4; ++k) {
        QCOMPARE(rgbOf(room->ColdOverlays()[size_t(k)]), m_table->colour("Left_Cold" + levels[k]));
        order.push_back(room->ColdOverlays()[size_t(k)]);
    }
    for (int k = 0; k < 4; ++k) {
        QCOMPARE(rgbOf(room->HotOverlays()[size_t(k)]), m_table->colour("Left_Hot" + levels[k]));
        order.push_back(room->HotOverlays()[size_t(k)]);
    }
    order.push_back(room->SunLayer());
    order.push_back(room->TempLayer());
    // The diffuser spot sits above the room but below every overlay, so each overlay's index is
    // checked to rise from the spot's.
    QVERIFY(room->Index() < room->DiffuserSpot()->Index());
    int previous = room->DiffuserSpot()->Index();
    for (size_t i = 0; i < order.size(); ++i) {
        QCOMPARE(room->Children(int(i)), order[i]);
        QVERIFY(order[i]->Index() > previous);
        previous = order[i]->Index();
        // Each overlay takes the room's top-left corner and lets clicks through.
        QCOMPARE(order[i]->Location().Left, float(74 * s));
        QCOMPARE(order[i]->Location().Top, float(212 * s));
        QVERIFY(!order[i]->MouseEvents());
    }

    // Everything hidden except the tint, which shows nothing at master alpha 0.
    for (size_t i = 0; i + 1 < order.size(); ++i)
        QVERIFY(!order[i]->Visible());
    QVERIFY(room->TempLayer()->Visible());
    QCOMPARE(room->TempLayer()->Bitmap().MasterAlpha(), 0);
    // Index 0 is the Hot picture and 1 Cold, as temperatureTint checks.
    QCOMPARE(room->TempLayer()->ImageIndex(), 0);
    QCOMPARE(rgbOf(room->TempLayer()), m_table->colour("Hot"));
    QCOMPARE(rgbOf(room->SunLayer()), m_table->colour("Yellow"));
    // One sun mask per load level.
    QCOMPARE(room->SunLayer()->MaskCount(), 4);
}

void TestRoomLayer::innerRoomHasOnlyHotOverlays()
{
    TMessageRecorder messages;
    TImage32 image;
    // Inner room (false) at scale 1: no cold overlays and no sun, only four hot overlays and the
    // tint.
    auto* room = new TRoomLayer(&image.Layers(), 236, 212, "Mid1", 1.0f, false, m_table->table.get());
    QCOMPARE(messages.messages(), QStringList());
    QCOMPARE(room->ChildCount(), 5);
    QVERIFY(room->ColdOverlays().empty());
    QCOMPARE(room->SunLayer(), nullptr);
    QCOMPARE(room->HotOverlays().size(), size_t(4));
    QCOMPARE(room->Children(4), room->TempLayer());
    // An inner room is in hot mode from the start.
    QVERIFY(room->HotMode());
    QCOMPARE(rgbOf(room->HotOverlays()[3]), m_table->colour("Mid1_Hot100"));
}

void TestRoomLayer::diffuserSpotCatchesClicks()
{
    TMessageRecorder messages;
    TImage32 image;
    // Large enough to hold the points probed below.
    image.resize(1024, 768);
    auto* room = new TRoomLayer(&image.Layers(), 74, 212, "Left", 1.28f, true, m_table->table.get());
    TPositionedLayer* spot = room->DiffuserSpot();
    const double s = 1.28f;
    // Design rectangle times the scale, e.g. left 99 * 1.28 ≈ 126.7 and right 214 * 1.28 ≈ 273.9.
    QCOMPARE(spot->Location(),
             (TFloatRect{float(99 * s), float(202 * s), float(214 * s), float(237 * s)}));
    QVERIFY(spot->Visible());
    QVERIFY(spot->MouseEvents());
    QVERIFY(!spot->Scaled());
    // The overlays over it take no clicks, so a click on the diffuser finds the spot.
    room->SetHotMode(true);
    // Hot mode with load 4 shows all four hot overlays, which lie above the spot in drawing order.
    room->SetLoad(4);
    // 200, 300 lies inside the spot (x 126.7..273.9, y 258.6..303.4); 100, 300 lies left of it and
    // below the room's 8 x 4 pictures, which end at y ≈ 276.5, so nothing is found there.
    QCOMPARE(image.LayerAt(QPointF(200, 300)), spot);
    QCOMPARE(image.LayerAt(QPointF(100, 300)), nullptr);
}

void TestRoomLayer::pressureNamedRoomHasNoBackground()
{
    TMessageRecorder messages;
    TImage32 image;
    // LowPres is the room name the table gives no background, at scale 2.
    auto* room = new TRoomLayer(&image.Layers(), 45, 26, "LowPres", 2.0f, false, m_table->table.get());
    QCOMPARE(messages.messages(), QStringList());
    QVERIFY(room->Bitmap().Empty());
    // With no background the bitmap is empty, so the rectangle shrinks to the point 45 * 2, 26 *
    // 2.
    QCOMPARE(room->Location(), (TFloatRect{90, 52, 90, 52}));
    room->SetLoad(1);
    TMultiBitmapLayer* overlay = room->HotOverlays()[0];
    QVERIFY(overlay->Visible());
    // The overlay still has its 8 x 4 picture, doubled to 16 x 8.
    QCOMPARE(overlay->Location(), (TFloatRect{90, 52, 90 + 2 * kW, 52 + 2 * kH}));
    QCOMPARE(rgbOf(overlay), m_table->colour("LowPres_Hot25"));
}

void TestRoomLayer::tableLeftAsFound()
{
    TMessageRecorder messages;
    TImage32 image;
    TEasyTable* table = m_table->table.get();
    // The table starts closed, and building a room and a duct from it must leave it closed.
    QVERIFY(!table->Active());
    new TRoomLayer(&image.Layers(), 0, 0, "Right", 1.0f, true, table);
    new TDuctLayer(&image.Layers(), 0, 0, "LowPres", 1.0f, table, 5, 5);
    QVERIFY(!table->Active());

    // An open table must stay open and unfiltered after construction.
    table->Open();
    new TRoomLayer(&image.Layers(), 0, 0, "Mid2", 1.0f, false, table);
    QVERIFY(table->Active());
    QVERIFY(!table->Filtered());
    table->Close();
    QCOMPARE(messages.messages(), QStringList());
}

void TestRoomLayer::missingPicturesAreReportedAndConstructionGoesOn()
{
    TMessageRecorder messages;
    TImage32 image;
    // Attic has no rows, so each of its own pictures is missing while the shared ones are found.
    auto* room = new TRoomLayer(&image.Layers(), 10, 20, "Attic", 1.0f, true, m_table->table.get());
    QVERIFY(!messages.messages().isEmpty());
    // The background is looked up first, and each miss is reported as "Bitmap <name> not in
    // BitmapTable".
    QCOMPARE(messages.messages().first(), QString("Bitmap Attic_Background not in BitmapTable"));
    QVERIFY(messages.messages().contains("Bitmap Attic_Hot100_Alpha not in BitmapTable"));
    QVERIFY(messages.messages().contains("Bitmap Attic_Sun75_Alpha not in BitmapTable"));
    // Construction goes on: all ten children exist, and the empty background gives a zero-width
    // rectangle.
    QCOMPARE(room->ChildCount(), 10);
    QVERIFY(room->Location().Left == room->Location().Right);
    // A missing overlay is empty; the shared pictures still work.
    QVERIFY(room->HotOverlays()[0]->Bitmap().Empty());
    room->SetHotMode(true);
    room->SetLoad(4);
    room->SetTemperature(28);
    // 28 is 5.5 above 22.5, so alpha is 5.5 / 7.5 * 170 ≈ 124.7, rounded to 125.
    QCOMPARE(room->TempLayer()->Bitmap().MasterAlpha(), 125);
    QCOMPARE(rgbOf(room->TempLayer()), m_table->colour("Hot"));
    image.resize(100, 100);
    image.Snapshot();  // empty overlays draw nothing, without trouble
}

void TestRoomLayer::temperatureTint_data()
{
    QTest::addColumn<float>("temperature");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("alpha");
    QTest::newRow("22.5 neutral") << 22.5f << "Cold" << 0;
    QTest::newRow("22.6") << 22.6f << "Hot" << 2;
    QTest::newRow("26.25") << 26.25f << "Hot" << 85;
    QTest::newRow("18.75") << 18.75f << "Cold" << 85;
    QTest::newRow("29.9") << 29.9f << "Hot" << 168;
    QTest::newRow("30") << 30.0f << "Hot" << 170;
    QTest::newRow("35") << 35.0f << "Hot" << 170;
    QTest::newRow("15.5") << 15.5f << "Cold" << 159;
    QTest::newRow("15") << 15.0f << "Cold" << 170;
    QTest::newRow("5") << 5.0f << "Cold" << 170;
}

void TestRoomLayer::temperatureTint()
{
    QFETCH(float, temperature);
    QFETCH(QString, picture);
    QFETCH(int, alpha);
    TMessageRecorder messages;
    TImage32 image;
    auto* room = new TRoomLayer(&image.Layers(), 0, 0, "Mid2", 1.0f, false, m_table->table.get());
    room->SetTemperature(temperature);
    QCOMPARE(room->Temperature(), temperature);
    TMultiBitmapLayer* tint = room->TempLayer();
    // Index 0 selects Hot and 1 Cold.
    QCOMPARE(tint->ImageIndex(), picture == "Hot" ? 0 : 1);
    QCOMPARE(rgbOf(tint), m_table->colour(picture));
    QCOMPARE(tint->Bitmap().MasterAlpha(), alpha);
    QCOMPARE(alphaOf(tint), 255);  // Hot_Alpha stays applied after a switch
    QVERIFY(tint->Visible());
}

void TestRoomLayer::tintCopiedOnlyWhenCrossingNeutral()
{
    TMessageRecorder messages;
    TImage32 image;
    auto* room = new TRoomLayer(&image.Layers(), 0, 0, "Left", 1.0f, true, m_table->table.get());
    // The tint bitmap, whose Generation counter rises with each change.
    TBitmap32& tint = room->TempLayer()->Bitmap();
    // copied is true where the temperature moves to the other side of 22.5, with 22.5 itself on
    // the Cold side: 22.5 after 27 and 22.4 after 40 copy, while 23 after 23 and 40 after 23 do
    // not.
    const struct {
        float temperature;
        bool copied;
    } steps[] = {
        {25.0f, false},  // Hot is selected from creation
        {27.0f, false}, {22.5f, true}, {20.0f, false}, {10.0f, false},
        {23.0f, true},  {23.0f, false}, {40.0f, false}, {22.4f, true},
    };
    for (const auto& s : steps) {
        const quint64 before = tint.Generation();
        room->SetTemperature(s.temperature);
        // Master alpha alone changes the bitmap once; a copy with its mask more often.
        const quint64 changes = tint.Generation() - before;
        QVERIFY2((changes >= 2) == s.copied,
                 qPrintable(QString("%1: %2 changes").arg(s.temperature).arg(changes)));
    }
}

void TestRoomLayer::tintDrawsOverLoads()
{
    TMessageRecorder messages;
    TImage32 image;
    // Black 40 x 20 image; pixel 1, 1 falls inside the 8 x 4 room at the origin.
    image.resize(40, 20);
    image.SetBackColor(Qt::black);
    auto* room = new TRoomLayer(&image.Layers(), 0, 0, "Mid1", 1.0f, false, m_table->table.get());
    QCOMPARE(image.Snapshot().pixel(1, 1) & 0xFFFFFF, m_table->colour("Mid1_Background"));
    room->SetLoad(2);
    // Load 2 covers that pixel with Mid1_Hot50 in full.
    QCOMPARE(image.Snapshot().pixel(1, 1) & 0xFFFFFF, m_table->colour("Mid1_Hot50"));
    room->SetTemperature(35);
    const QColor shown(image.Snapshot().pixel(1, 1));
    const QColor load(m_table->colour("Mid1_Hot50"));
    const QColor hot(m_table->colour("Hot"));
    // At 35 the tint is Hot at master alpha 170, so the pixel should be 170/255 Hot plus the rest
    // load colour; two units per channel allow for rounding.
    const double a = 170 / 255.0;
    QVERIFY(std::abs(shown.green() - (hot.green() * a + load.green() * (1 - a))) <= 2);
    QVERIFY(std::abs(shown.red() - (hot.red() * a + load.red() * (1 - a))) <= 2);
}

void TestRoomLayer::sunLoadUsesLevelMask()
{
    TMessageRecorder messages;
    TImage32 image;
    auto* room = new TRoomLayer(&image.Layers(), 0, 0, "Right", 1.0f, true, m_table->table.get());
    TMultiBitmapLayer* sun = room->SunLayer();
    // Sun alpha per level: 90 + 20 * level.
    const int strengths[] = {110, 130, 150, 170};
    for (int level = 1; level <= 4; ++level) {
        room->SetLoad(level);
        QVERIFY(sun->Visible());
        QCOMPARE(sun->MaskIndex(), level - 1);
        QCOMPARE(room->GetLoad(), level);
        QVERIFY(room->HasSunLoad());
        QVERIFY(!room->HasHotLoad());
        // The level's own mask (2 x level lit columns) at its strength.
        QCOMPARE(alphaOf(sun, 2 * level - 1), strengths[level - 1]);
        // Column 2 * level is the first unlit one; at level 4 all eight columns are lit, so there
        // is none to check.
        if (level < 4)
            QCOMPARE(alphaOf(sun, 2 * level), 0);
        QCOMPARE(visibleCount(room->HotOverlays()), 0);
    }
    // Going from 4 down to 3 returns to the narrower mask: column 5 is still lit, at 150.
    room->SetLoad(3);
    QCOMPARE(alphaOf(sun, 5), 150);
    room->SetLoad(0);
    QVERIFY(!sun->Visible());
    QCOMPARE(room->GetLoad(), 0);
    QVERIFY(!room->HasSunLoad());
}

void TestRoomLayer::innerRoomLoads()
{
    TMessageRecorder messages;
    TImage32 image;
    auto* room = new TRoomLayer(&image.Layers(), 0, 0, "Mid2", 1.0f, false, m_table->table.get());
    // Load n shows hot overlays 0 .. n - 1, whether n rose or fell.
    room->SetLoad(2);
    QVERIFY(showsFirst(room->HotOverlays(), 2));
    QCOMPARE(room->GetLoad(), 2);
    QVERIFY(room->HasHotLoad());
    room->SetLoad(1);
    QVERIFY(showsFirst(room->HotOverlays(), 1));
    room->SetLoad(4);
    QVERIFY(showsFirst(room->HotOverlays(), 4));
    // No cooling load and no sun in an inner room.
    room->SetColdLevel(3);
    QCOMPARE(room->ColdLevel(), 0);
    room->SetSunLevel(2);
    QCOMPARE(room->SunLevel(), 0);
    // The ignored setters leave the hot load of 4 in place.
    QCOMPARE(room->GetLoad(), 4);
    room->SetLoad(0);
    QVERIFY(showsFirst(room->HotOverlays(), 0));
}

void TestRoomLayer::loadKindSwitching()
{
    TMessageRecorder messages;
    TImage32 image;
    auto* room = new TRoomLayer(&image.Layers(), 0, 0, "Left", 1.0f, true, m_table->table.get());
    // Load calls SetLoad; Cold and Hot set their mode with value != 0.
    enum Op { Load, Cold, Hot };
    // Each row is what the room shows after one call. The three kinds exclude each other: entering
    // or leaving cold mode, or switching between hot and sun, drops the load to 0, while setting
    // hot mode when already in it keeps hot 3; leaving cold returns to the heating kind chosen
    // before it. The sun mask index is level - 1.
    const struct {
        const char* what;
        Op op;
        int value;
        int cold, hot, sunMask;  // overlays shown; sun mask index or -1 when hidden
        int load, sunLevel;
    } steps[] = {
        {"sun 2", Load, 2, 0, 0, 1, 2, 2},
        {"cold mode clears the sun", Cold, 1, 0, 0, -1, 0, 0},
        {"cold 4", Load, 4, 4, 0, -1, 4, 0},
        {"cold 1", Load, 1, 1, 0, -1, 1, 0},
        {"leaving cold clears it", Cold, 0, 0, 0, -1, 0, 0},
        {"back to sun from 0", Load, 2, 0, 0, 1, 2, 2},
        {"hot mode clears the sun", Hot, 1, 0, 0, -1, 0, 0},
        {"hot 3", Load, 3, 0, 3, -1, 3, 0},
        {"hot mode again changes nothing", Hot, 1, 0, 3, -1, 3, 0},
        {"cold mode clears hot", Cold, 1, 0, 0, -1, 0, 0},
        {"cold 2", Load, 2, 2, 0, -1, 2, 0},
        {"back to heating, still hot", Cold, 0, 0, 0, -1, 0, 0},
        {"hot 1", Load, 1, 0, 1, -1, 1, 0},
        {"sun mode clears hot", Hot, 0, 0, 0, -1, 0, 0},
        {"sun 4", Load, 4, 0, 0, 3, 4, 4},
    };
    for (const auto& s : steps) {
        switch (s.op) {
        case Load: room->SetLoad(s.value); break;
        case Cold: room->SetColdMode(s.value != 0); break;
        case Hot: room->SetHotMode(s.value != 0); break;
        }
        // QVERIFY2 names the failing row by its text.
        const QByteArray what(s.what);
        QVERIFY2(showsFirst(room->ColdOverlays(), s.cold), what);
        QVERIFY2(showsFirst(room->HotOverlays(), s.hot), what);
        QVERIFY2(room->SunLayer()->Visible() == (s.sunMask >= 0), what);
        if (s.sunMask >= 0)
            QVERIFY2(room->SunLayer()->MaskIndex() == s.sunMask, what);
        QVERIFY2(room->GetLoad() == s.load, what);
        QVERIFY2(room->SunLevel() == s.sunLevel, what);
    }
}

void TestRoomLayer::ductBuiltBlendedWithHiddenFans()
{
    TMessageRecorder messages;
    TImage32 image;
    // Duct at design place 45, 26, scale 1.28, fans at 70, 117.
    auto* duct = new TDuctLayer(&image.Layers(), 45, 26, "LowPres", 1.28f, m_table->table.get(), 70, 117);
    QCOMPARE(messages.messages(), QStringList());
    QCOMPARE(rgbOf(duct), m_table->colour("LowPres_Background"));
    // Unlike a room background, the duct blends through its mask.
    QCOMPARE(duct->Bitmap().DrawMode(), TDrawMode::dmBlend);
    QCOMPARE(alphaOf(duct, 2), 255);  // the mask's solid half
    QCOMPARE(alphaOf(duct, 9), 0);
    const double s = 1.28f;
    // 12 x 6 picture: right is 45 + 12 = 57 and bottom 26 + 6 = 32, each times the scale.
    QCOMPARE(duct->Location(),
             (TFloatRect{float(45 * s), float(26 * s), float(57 * s), float(32 * s)}));
    QVERIFY(duct->Visible());
    // A new duct is visible but not active.
    QVERIFY(!duct->Active());
    QVERIFY(!duct->MouseEvents());

    // Its only children are the two fan frames.
    QCOMPARE(duct->ChildCount(), 2);
    QCOMPARE(duct->Fans().size(), size_t(2));
    QCOMPARE(rgbOf(duct->Fans()[0]), m_table->colour("Fan1"));
    QCOMPARE(rgbOf(duct->Fans()[1]), m_table->colour("Fan2"));
    for (TMultiBitmapLayer* fan : duct->Fans()) {
        QVERIFY(!fan->Visible());
        QCOMPARE(alphaOf(fan), 255);
        // Each fan sits at the fan place with its 4 x 4 size, e.g. right edge (70 + 4) * 1.28.
        QCOMPARE(fan->Location(),
                 (TFloatRect{float(70 * s), float(117 * s), float(74 * s), float(121 * s)}));
    }
}

void TestRoomLayer::fanFramesAlternateAndStop()
{
    TMessageRecorder messages;
    TImage32 image;
    auto* duct = new TDuctLayer(&image.Layers(), 0, 0, "HighPres", 1.0f, m_table->table.get(), 25, 91);
    TMultiBitmapLayer* fan1 = duct->Fans()[0];
    TMultiBitmapLayer* fan2 = duct->Fans()[1];
    // Visibility of both fans as two digits, Fan1 then Fan2; "01" means only Fan2 shows.
    const auto shown = [&] { return QString("%1%2").arg(fan1->Visible()).arg(fan2->Visible()); };

    // Frames alternate, beginning with Fan2.
    duct->NextFanFrame();
    QCOMPARE(shown(), QString("01"));  // Fan2 first
    duct->NextFanFrame();
    QCOMPARE(shown(), QString("10"));
    duct->NextFanFrame();
    QCOMPARE(shown(), QString("01"));

    // Deactivating hides the duct and both fans; frames asked for meanwhile show nothing.
    duct->SetActive(false);
    QVERIFY(!duct->Visible());
    QVERIFY(!duct->Active());
    QCOMPARE(shown(), QString("00"));
    duct->NextFanFrame();
    duct->NextFanFrame();
    QCOMPARE(shown(), QString("00"));

    // Reactivating shows the duct but no fan until the next frame.
    duct->SetActive(true);
    QVERIFY(duct->Visible());
    QVERIFY(duct->Active());
    QCOMPARE(shown(), QString("00"));
    duct->NextFanFrame();
    QCOMPARE(shown(), QString("10"));  // the frame opposite to the last one shown
    duct->NextFanFrame();
    QCOMPARE(shown(), QString("01"));
}

// Creates a Qt application object before running the slots.
QTEST_MAIN(TestRoomLayer)
#include "tst_roomlayer.moc"
