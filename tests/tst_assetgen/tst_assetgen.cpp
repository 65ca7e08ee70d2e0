// SPDX-License-Identifier: GPL-3.0-or-later
// Runs corvair-assetgen into a temporary folder and checks what the simulator
// relies on: the table layout, every picture the scene loads (present once,
// decodable, the right size and kind), pictures that line up with the window's
// controls, the arrow paths, the close-up pictures and the logo, and that two
// runs give the same bytes.

#include "tools/assetgen/AssetWriter.h"
#include "tools/assetgen/GifEncoder.h"
#include "tools/assetgen/Palette.h"
#include "tools/assetgen/families/Families.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

// Bounds of the simulator's scene in pixels; arrow boxes and the diffuser scan are checked against
// them.
constexpr int SceneW = 724, SceneH = 380;

// One room of the scene: x is its left edge in scene pixels, and outer marks the two end rooms,
// which also need cold and sun pictures.
struct RoomPlace {
    const char* name;
    int x;
    bool outer;
};
// Ordered left to right, so room path n (4 to 11) belongs to rooms[(n - 4) / 2], for example path
// 7 to Mid1 at x 236.
constexpr RoomPlace rooms[] = {{"Left", 74, true}, {"Mid1", 236, false}, {"Mid2", 398, false}, {"Right", 560, true}};
// Top edge of every room in the scene; room paths and click spots are measured from it.
constexpr int RoomY = 212;

// Returns the scene point that a path's stored coordinates are relative to. It is only defined for
// the numbers arrowPathSet expects, 0 to 11 and 20 to 23; for 20 to 23 hx[n - 20] gives x 5, 8, 12
// or 15 at the top edge.
QPoint pathOrigin(int n)
{
    if (n <= 2)
        return {40, 22};
    if (n == 3)
        return {33, 22};
    if (n <= 11)
        return {rooms[(n - 4) / 2].x, RoomY};
    static const int hx[] = {5, 8, 12, 15};
    return {hx[n - 20], 0};
}

// The window's controls over the scene (window position minus the image's 5, 4).
struct ControlRect {
    const char* name;
    QRect rect;
};
// Converts window coordinates to scene coordinates, for example RichEdit1 at 192, 40 becomes 187,
// 36 with its size kept.
QRect sceneRect(int l, int t, int w, int h) { return QRect(l - 5, t - 4, w, h); }
// Built once on first call and shared by every later call; ductsLeaveTheControlsClear walks the
// whole list.
const QVector<ControlRect>& controlRects()
{
    static const QVector<ControlRect> list{
        {"RichEdit1", sceneRect(192, 40, 126, 17)},       {"EditTempUnit", sceneRect(277, 56, 41, 17)},
        {"EditSupplyTemperature", sceneRect(320, 40, 41, 24)}, {"RichEdit3", sceneRect(248, 79, 70, 17)},
        {"EditFanSpeedUnit", sceneRect(269, 95, 49, 17)}, {"EditFanSpeed", sceneRect(320, 80, 49, 24)},
        {"RichEdit2", sceneRect(376, 40, 126, 17)},       {"EditEnergyUnit", sceneRect(461, 56, 41, 17)},
        {"EditEnergyConsumption", sceneRect(505, 41, 56, 24)}, {"RichEdit4", sceneRect(416, 79, 86, 17)},
        {"EditPressureUnit", sceneRect(448, 95, 54, 17)}, {"EditDuctPressure", sceneRect(505, 80, 56, 24)},
        {"GroupBox1", sceneRect(601, 8, 113, 80)},        {"Edit5", sceneRect(606, 93, 104, 16)},
        {"TrackBarAniSpd", sceneRect(601, 110, 113, 32)}, {"Edit1", sceneRect(32, 190, 137, 18)},
        {"EditTempSetpoint1", sceneRect(207, 183, 40, 24)}, {"UpDownTempSetpoint1", sceneRect(247, 183, 19, 24)},
        {"EditTempSetpoint2", sceneRect(341, 183, 40, 24)}, {"UpDownTempSetpoint2", sceneRect(381, 183, 19, 24)},
        {"EditTempSetpoint3", sceneRect(490, 183, 40, 24)}, {"UpDownTempSetpoint3", sceneRect(530, 183, 19, 24)},
        {"EditTempSetpoint4", sceneRect(639, 183, 40, 24)}, {"UpDownTempSetpoint4", sceneRect(679, 183, 19, 24)},
    };
    return list;
}

// Weighted grey level with weights summing to 256, so the shift by 8 maps white (255, 255, 255) to
// 255 and black to 0; the mask tests compare against it.
int intensity(QRgb c) { return (qRed(c) * 61 + qGreen(c) * 174 + qBlue(c) * 21) >> 8; }

// One BitmapTable row as loaded in initTestCase; type stays -1 until a row is read, and count
// tells how many rows share the name, so a duplicate shows as 2 or more.
struct Record {
    QByteArray data;
    int type = -1;
    int count = 0;
};

// One arrow position, relative to pathOrigin of its path, with its heading in degrees.
struct PathPoint {
    int x, y, angle;
};

// Returns an empty array when the file cannot be opened, so a missing file fails the signature and
// equality checks instead of stopping the run.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Runs the generator once in initTestCase and loads both tables into memory; most slots then only
// read m_images and m_paths, while the writer and encoder slots call the tool's classes directly.
class TestAssetGen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void tableLayout();
    void databaseFolderHoldsOnlyTheTables();

    void sceneImages_data();
    void sceneImages();
    void everyRecordMatchesItsType();
    void masksCoverPartOfTheirPicture();

    void ductsLeaveTheControlsClear_data();
    void ductsLeaveTheControlsClear();
    void diffusersLieInTheirClickSpots();
    void pressureFiguresSitOnDarkPlates_data();
    void pressureFiguresSitOnDarkPlates();

    void arrowPathSet();
    void arrowPointsStayInTheScene();
    void headingsFollowTheTravel();
    void roomPathsFallIntoTheirRoom();

    void closeupPictures_data();
    void closeupPictures();
    void logo();
    void introTintsRoomsAsTheSimulator_data();
    void introTintsRoomsAsTheSimulator();

    void variantsOfEveryPicture_data();
    void variantsOfEveryPicture();
    void variantFiles_data();
    void variantFiles();
    void introClosingStageVariants();
    void pngIsAsSmallAsItGets();

    void gifKeepsFewColoursExactly();
    void gifReducesManyColoursClosely();
    void gifTransparentPixels();
    void failedWriteKeepsTheOldTables();
    void staleIntroTableIsRemoved();

    void twoRunsGiveTheSameBytes();
    void refusesAMissingOutputFolderArgument();

    void translatedPicturesWhereTheWordsDiffer_data();
    void translatedPicturesWhereTheWordsDiffer();
    void translationsLeaveTheEnglishPicturesAlone();

private:
    // Both folders are passed to the tool; the database folder comes last, after --pictures and
    // its folder.
    bool runGenerator(const QString& dbDir, const QString& picDir, QString* output);
    QImage image(const QString& name) const;

    // Parent of every generated folder (run1, run2, languages); removed with the test object.
    QTemporaryDir m_tmp;
    QString m_db, m_pics, m_db2, m_pics2;
    // Keyed by picture name; filled once in initTestCase and only read afterwards.
    QHash<QString, Record> m_images;
    QMap<int, QVector<PathPoint>> m_paths;
    // Distinct path names per arrow number in the order first seen; arrowPathSet needs exactly one
    // each.
    QMap<int, QStringList> m_pathNames;
};

// Merging the channels puts the tool's error text and its normal output into one string for the
// failure message. waitForFinished(-1) waits without a time limit, and success needs a normal exit
// with code 0, so a crash or a refused argument both fail.
bool TestAssetGen::runGenerator(const QString& dbDir, const QString& picDir, QString* output)
{
    QProcess gen;
    gen.setProcessChannelMode(QProcess::MergedChannels);
    gen.start(QStringLiteral(ASSETGEN_BIN), {QStringLiteral("--pictures"), picDir, dbDir});
    const bool ok = gen.waitForFinished(-1) && gen.exitStatus() == QProcess::NormalExit && gen.exitCode() == 0;
    *output = QString::fromLocal8Bit(gen.readAll());
    return ok;
}

// Decodes whatever format the stored bytes carry; an unknown name gives empty data and so a null
// image, which callers check for.
QImage TestAssetGen::image(const QString& name) const
{
    QByteArray data = m_images.value(name).data;
    QBuffer buf(&data);
    QImageReader reader(&buf);
    return reader.read();
}

// Everything else depends on this run; if it fails, QtTest skips the remaining slots.
void TestAssetGen::initTestCase()
{
    QVERIFY(m_tmp.isValid());
    m_db = m_tmp.filePath(QStringLiteral("run1/DataBase"));
    m_pics = m_tmp.filePath(QStringLiteral("run1/generated"));
    m_db2 = m_tmp.filePath(QStringLiteral("run2/DataBase"));
    m_pics2 = m_tmp.filePath(QStringLiteral("run2/generated"));
    QString out;
    QVERIFY2(runGenerator(m_db, m_pics, &out), qPrintable(out));

    {
        // Each connection lives in its own block so the QSqlDatabase handle is released before
        // cleanupTestCase removes the connection by name.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bitmaps"));
        db.setDatabaseName(m_db + QStringLiteral("/BitmapTable.bdf"));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QVERIFY2(db.open(), qPrintable(db.lastError().text()));
        QSqlQuery q(QStringLiteral("SELECT Name, Data, ImageType FROM BitmapTable"), db);
        while (q.next()) {
            // operator[] creates the record on first sight, and the count of repeated names is
            // kept for sceneImages and variantsOfEveryPicture.
            Record& r = m_images[q.value(0).toString()];
            r.data = q.value(1).toByteArray();
            r.type = q.value(2).toInt();
            ++r.count;
        }
        QVERIFY(!q.lastError().isValid());
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("arrows"));
        db.setDatabaseName(m_db + QStringLiteral("/ArrowTable_800x600.bdf"));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QVERIFY2(db.open(), qPrintable(db.lastError().text()));
        // Sorting by rowid within each ArrowNr keeps the points in the order they were written,
        // which headingsFollowTheTravel relies on.
        QSqlQuery q(QStringLiteral("SELECT ArrowNr, X, Y, Angle, PathName FROM ArrowTable_800x600 ORDER BY ArrowNr, rowid"), db);
        while (q.next()) {
            const int n = q.value(0).toInt();
            m_paths[n].push_back({q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt()});
            const QString name = q.value(4).toString();
            if (!m_pathNames[n].contains(name))
                m_pathNames[n].push_back(name);
        }
        QVERIFY(!q.lastError().isValid());
    }
}

void TestAssetGen::cleanupTestCase()
{
    QSqlDatabase::removeDatabase(QStringLiteral("bitmaps"));
    QSqlDatabase::removeDatabase(QStringLiteral("arrows"));
}

// Checks the column order of both tables, plus the ArrowNr index on the arrow table and the NOT
// NULL on BitmapTable.Name.
void TestAssetGen::tableLayout()
{
    const QHash<QString, QStringList> expected{
        {QStringLiteral("BitmapTable"), {"Name", "Data", "ImageType"}},
        {QStringLiteral("ArrowTable_800x600"), {"ArrowNr", "X", "Y", "Angle", "PathName"}},
    };
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        // One connection name is reused for both tables, so each pass closes it, drops the handle
        // and removes it before the next addDatabase.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("layout"));
        db.setDatabaseName(m_db + QLatin1Char('/') + it.key() + QStringLiteral(".bdf"));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QVERIFY(db.open());
        QStringList columns;
        // Column 1 of table_info is the column name, given in declared order, so the comparison
        // also checks order.
        QSqlQuery q(QStringLiteral("PRAGMA table_info(%1)").arg(it.key()), db);
        while (q.next())
            columns << q.value(1).toString();
        QCOMPARE(columns, it.value());
        if (it.key() == QStringLiteral("ArrowTable_800x600")) {
            // Only the first index returned is compared, and it must be named ArrowNr.
            QSqlQuery idx(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = 'ArrowTable_800x600'"), db);
            QVERIFY(idx.next());
            QCOMPARE(idx.value(0).toString(), QStringLiteral("ArrowNr"));
        } else {
            QSqlQuery notNull(QStringLiteral("SELECT \"notnull\" FROM pragma_table_info('BitmapTable') WHERE name = 'Name'"), db);
            QVERIFY(notNull.next());
            QCOMPARE(notNull.value(0).toInt(), 1);
        }
        db.close();
        // Releasing the handle first lets removeDatabase drop the connection without it still
        // being in use.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("layout"));
    }
}

void TestAssetGen::databaseFolderHoldsOnlyTheTables()
{
    // MovieTable.bdf holds the intro, which the main window plays whenever the file exists.
    const QStringList files = QDir(m_db).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    // Dirs is included so a stray subfolder fails the comparison too; QDir::Name sorts the list.
    QCOMPARE(files, QStringList({"ArrowTable_800x600.bdf", "BitmapTable.bdf", "MovieTable.bdf"}));
}

// For every room: a background and four hot steps with masks; outer rooms also get cold steps with
// masks and sun masks sized like Yellow.
void TestAssetGen::sceneImages_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("sizeOf"); // name of the picture it must match, or empty
    QTest::addColumn<QSize>("size");     // expected size when sizeOf is empty
    // Every room picture, background or overlay, shares this size; roomPathsFallIntoTheirRoom uses
    // the same 162 x 168.
    const QSize room(162, 168);
    static const char* const steps[] = {"25", "50", "75", "100"};
    for (const RoomPlace& r : rooms) {
        const QString n = QString::fromLatin1(r.name);
        QTest::newRow(qPrintable(n + "_Background")) << n + "_Background" << QString() << room;
        for (const char* s : steps) {
            const QString hot = n + "_Hot" + s;
            QTest::newRow(qPrintable(hot)) << hot << QString() << room;
            QTest::newRow(qPrintable(hot + "_Alpha")) << hot + "_Alpha" << hot << QSize();
            if (!r.outer)
                continue;
            const QString cold = n + "_Cold" + s;
            QTest::newRow(qPrintable(cold)) << cold << QString() << room;
            QTest::newRow(qPrintable(cold + "_Alpha")) << cold + "_Alpha" << cold << QSize();
            const QString sun = n + "_Sun" + s + "_Alpha";
            QTest::newRow(qPrintable(sun)) << sun << QStringLiteral("Yellow") << QSize();
        }
    }
    QTest::newRow("Yellow") << "Yellow" << QString() << room;
    QTest::newRow("Hot") << "Hot" << QString() << room;
    QTest::newRow("Cold") << "Cold" << QString() << room;
    QTest::newRow("Hot_Alpha") << "Hot_Alpha" << QStringLiteral("Hot") << QSize();
    // The low-pressure duct is drawn from x 45 (see its origin in ductsLeaveTheControlsClear), so
    // its width SceneW - 45 reaches the right edge of the scene.
    QTest::newRow("LowPres_Background") << "LowPres_Background" << QString() << QSize(SceneW - 45, 198);
    QTest::newRow("LowPres_Alpha") << "LowPres_Alpha" << QStringLiteral("LowPres_Background") << QSize();
    QTest::newRow("HighPres_Background") << "HighPres_Background" << QString() << QSize(SceneW, 224);
    QTest::newRow("HighPres_Alpha") << "HighPres_Alpha" << QStringLiteral("HighPres_Background") << QSize();
    QTest::newRow("Fan1") << "Fan1" << QString() << QSize(60, 60);
    QTest::newRow("Fan2") << "Fan2" << QStringLiteral("Fan1") << QSize();
    QTest::newRow("Fan1_Alpha") << "Fan1_Alpha" << QStringLiteral("Fan1") << QSize();
    QTest::newRow("Fan2_Alpha") << "Fan2_Alpha" << QStringLiteral("Fan2") << QSize();
}

// A row passes only if the name is stored exactly once, decodes, and has either its fixed size or
// the decoded size of the named partner picture.
void TestAssetGen::sceneImages()
{
    QFETCH(QString, name);
    QFETCH(QString, sizeOf);
    QFETCH(QSize, size);
    QVERIFY2(m_images.contains(name), qPrintable(name));
    QCOMPARE(m_images.value(name).count, 1);
    const QImage img = image(name);
    QVERIFY2(!img.isNull(), qPrintable(name));
    QCOMPARE(img.size(), sizeOf.isEmpty() ? size : image(sizeOf).size());
}

// Each record must pass exactly one branch; any other mix of type and name stops the test at the
// QFAIL.
void TestAssetGen::everyRecordMatchesItsType()
{
    // Design-size pictures are GIF or BMP; their sharper variants PNG.
    QSet<int> types;
    QSet<int> variantTypes;
    for (auto it = m_images.cbegin(); it != m_images.cend(); ++it) {
        const Record& r = it.value();
        // An '@' in the name marks a sharper variant such as Fan1@2x.
        const bool variant = it.key().contains(QLatin1Char('@'));
        (variant ? variantTypes : types).insert(r.type);
        if (r.type == 0 && !variant)
            QVERIFY2(r.data.startsWith("GIF89a"), qPrintable(it.key()));
        else if (r.type == 1 && !variant)
            QVERIFY2(r.data.startsWith("BM"), qPrintable(it.key()));
        else if (r.type == 2 && variant)
            QVERIFY2(r.data.startsWith("\x89PNG\r\n\x1a\n"), qPrintable(it.key()));
        else
            QFAIL(qPrintable(QStringLiteral("%1 has type %2").arg(it.key()).arg(r.type)));
        QVERIFY2(!image(it.key()).isNull(), qPrintable(it.key()));
    }
    // Exact set equality: GIF and BMP must both appear among design-size pictures, and only PNG
    // among the variants.
    QCOMPARE(types, QSet<int>({0, 1}));
    QCOMPARE(variantTypes, QSet<int>({2}));
}

// Each mask must have some pixel above 16 and fewer than nine in ten pixels above 240.
void TestAssetGen::masksCoverPartOfTheirPicture()
{
    // A blank mask hides an overlay; a white one paints over the whole room.
    QStringList masks{"Hot_Alpha", "LowPres_Alpha", "HighPres_Alpha", "Fan1_Alpha", "Fan2_Alpha"};
    // Builds the same mask names as sceneImages_data: hot masks for every room, cold and sun masks
    // only for outer rooms.
    static const char* const steps[] = {"25", "50", "75", "100"};
    for (const RoomPlace& r : rooms)
        for (const char* s : steps) {
            masks << QString::fromLatin1(r.name) + "_Hot" + s + "_Alpha";
            if (r.outer)
                masks << QString::fromLatin1(r.name) + "_Cold" + s + "_Alpha" << QString::fromLatin1(r.name) + "_Sun" + s + "_Alpha";
        }
    for (const QString& name : masks) {
        const QImage m = image(name);
        QVERIFY2(!m.isNull(), qPrintable(name));
        qint64 covered = 0;
        qint64 full = 0;
        for (int y = 0; y < m.height(); ++y)
            for (int x = 0; x < m.width(); ++x) {
                const int v = intensity(m.pixel(x, y));
                covered += v > 16;
                full += v > 240;
            }
        // For a 162 x 168 room mask, all is 27216 and the limit for near-white pixels is 24494.
        const qint64 all = qint64(m.width()) * m.height();
        QVERIFY2(covered > 0, qPrintable(name));
        QVERIFY2(full < all * 9 / 10, qPrintable(name));
    }
}

// origin is where the duct picture's top-left sits in the scene; control rectangles are shifted
// back by it to index the mask.
void TestAssetGen::ductsLeaveTheControlsClear_data()
{
    QTest::addColumn<QString>("duct");
    QTest::addColumn<QPoint>("origin");
    QTest::newRow("low") << QStringLiteral("LowPres") << QPoint(45, 26);
    QTest::newRow("high") << QStringLiteral("HighPres") << QPoint(0, 0);
}

// For every control rectangle, counts scene pixels where the duct mask is brighter than 64; any
// such pixel fails. Points outside the mask's rectangle count as clear.
void TestAssetGen::ductsLeaveTheControlsClear()
{
    QFETCH(QString, duct);
    QFETCH(QPoint, origin);
    const QImage mask = image(duct + QStringLiteral("_Alpha"));
    QVERIFY(!mask.isNull());
    for (const ControlRect& c : controlRects()) {
        // The centre-right setpoint is hidden in the high-pressure system.
        if (duct == QStringLiteral("HighPres") && QByteArray(c.name).endsWith('3'))
            continue;
        int hidden = 0;
        for (int y = c.rect.top(); y <= c.rect.bottom(); ++y)
            for (int x = c.rect.left(); x <= c.rect.right(); ++x) {
                const QPoint p = QPoint(x, y) - origin;
                if (mask.rect().contains(p) && intensity(mask.pixel(p)) > 64)
                    ++hidden;
            }
        QVERIFY2(hidden == 0, qPrintable(QStringLiteral("%1 hides %2 pixels of %3").arg(QLatin1String(c.name)).arg(hidden).arg(duct)));
    }
}

// Every mask pixel brighter than 64 from the top of the rooms to the bottom of the duct must lie
// in some room's click spot, and each spot must hold more than 100 of them.
void TestAssetGen::diffusersLieInTheirClickSpots()
{
    // Below the ceiling line only the diffusers of the low-pressure duct show,
    // and each lies inside its room's click spot.
    const QImage mask = image(QStringLiteral("LowPres_Alpha"));
    const QPoint origin(45, 26);
    QVector<QRect> spots;
    // Spot for Left, for example, runs from 99, 202 to 214, 237 inclusive, since QRect built from
    // two points includes both corners.
    for (const RoomPlace& r : rooms)
        spots.push_back(QRect(QPoint(r.x + 25, RoomY - 10), QPoint(r.x + 140, RoomY + 25)));
    QVector<int> inSpot(spots.size(), 0);
    // The scan ends at the bottom of the low-pressure duct, 26 + its height in scene pixels.
    for (int y = RoomY; y < origin.y() + mask.height(); ++y)
        for (int x = 0; x < SceneW; ++x) {
            const QPoint p = QPoint(x, y) - origin;
            if (!mask.rect().contains(p) || intensity(mask.pixel(p)) <= 64)
                continue;
            bool found = false;
            // A pixel is counted for every spot that contains it; found stays false only if no
            // spot does.
            for (int s = 0; s < spots.size(); ++s)
                if (spots[s].contains(x, y)) {
                    ++inSpot[s];
                    found = true;
                }
            QVERIFY2(found, qPrintable(QStringLiteral("duct pixel at %1,%2 outside every click spot").arg(x).arg(y)));
        }
    for (int s = 0; s < spots.size(); ++s)
        QVERIFY2(inSpot[s] > 100, rooms[s].name);
}

// Each text rectangle is in scene pixels; the test subtracts the duct's origin to reach picture
// pixels.
void TestAssetGen::pressureFiguresSitOnDarkPlates_data()
{
    QTest::addColumn<QString>("duct");
    QTest::addColumn<QPoint>("origin");
    QTest::addColumn<QRect>("text"); // where the white 8-point figure is drawn, scene pixels
    const QPoint low(45, 26);
    QTest::newRow("low 200") << "LowPres" << low << QRect(200, 147, 29, 12);
    QTest::newRow("low 440") << "LowPres" << low << QRect(440, 147, 29, 12);
    QTest::newRow("low 490") << "LowPres" << low << QRect(490, 147, 29, 12);
    QTest::newRow("low 600") << "LowPres" << low << QRect(600, 147, 29, 12);
    QTest::newRow("high 365") << "HighPres" << QPoint(0, 0) << QRect(365, 159, 67, 12);
}

// Inside each rectangle the duct must be fully shown (mask above 240) and the picture dark (below
// 110), so the white figure drawn there by the simulator stands out.
void TestAssetGen::pressureFiguresSitOnDarkPlates()
{
    QFETCH(QString, duct);
    QFETCH(QPoint, origin);
    QFETCH(QRect, text);
    const QImage pic = image(duct + QStringLiteral("_Background"));
    const QImage mask = image(duct + QStringLiteral("_Alpha"));
    for (int y = text.top(); y <= text.bottom(); ++y)
        for (int x = text.left(); x <= text.right(); ++x) {
            // For "low 200" the first picture pixel read is 155, 121.
            const QPoint p = QPoint(x, y) - origin;
            QVERIFY(intensity(mask.pixel(p)) > 240);
            QVERIFY2(intensity(pic.pixel(p)) < 110, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
}

// QMap keys come out sorted, so the list must be exactly 0 to 11 followed by 20 to 23.
void TestAssetGen::arrowPathSet()
{
    QList<int> numbers = m_paths.keys();
    QList<int> expected;
    for (int n = 0; n <= 11; ++n)
        expected << n;
    for (int n = 20; n <= 23; ++n)
        expected << n;
    QCOMPARE(numbers, expected);
    // Room names for paths 4 to 11 in order; the names are compared as written, case included.
    const QStringList roomNames{"LeftL", "LeftR", "Mid1L", "Mid1R", "mid2L", "mid2R", "RightL", "RightR"};
    QString previous;
    for (int n : expected) {
        QCOMPARE(m_pathNames.value(n).size(), 1);
        const QString name = m_pathNames.value(n).first();
        QVERIFY(!name.isEmpty());
        // A path ends where the name changes, so neighbouring paths need different names.
        QVERIFY2(name != previous, qPrintable(name));
        previous = name;
        if (n >= 4 && n <= 11)
            QCOMPARE(name, roomNames[n - 4]);
        else
            QVERIFY2(!roomNames.contains(name), qPrintable(name));
        // Every path needs at least 20 points.
        QVERIFY2(m_paths.value(n).size() >= 20, qPrintable(name));
    }
}

// Adds the path's origin to each point and requires the 16 x 16 arrow box to lie wholly inside the
// scene and the heading to lie within -180 to 180.
void TestAssetGen::arrowPointsStayInTheScene()
{
    for (auto it = m_paths.cbegin(); it != m_paths.cend(); ++it) {
        const QPoint o = pathOrigin(it.key());
        for (const PathPoint& p : it.value()) {
            // The arrow itself takes about the top-left 16 x 16 of its box.
            const QRect arrow(p.x + o.x(), p.y + o.y(), 16, 16);
            QVERIFY2(QRect(0, 0, SceneW, SceneH).contains(arrow),
                     qPrintable(QStringLiteral("path %1 at %2,%3").arg(it.key()).arg(arrow.x()).arg(arrow.y())));
            QVERIFY(p.angle >= -180 && p.angle <= 180);
        }
    }
}

// Compares each point's heading with the direction of travel from the point before it.
void TestAssetGen::headingsFollowTheTravel()
{
    for (auto it = m_paths.cbegin(); it != m_paths.cend(); ++it) {
        const auto& pts = it.value();
        for (int i = 1; i < pts.size(); ++i) {
            const int dx = pts[i].x - pts[i - 1].x;
            const int dy = pts[i].y - pts[i - 1].y;
            const double step = std::hypot(dx, dy);
            // Jumps longer than 30 pixels are skipped as wraps; all other steps must move at least
            // 2 pixels.
            if (step > 30) // the wrap from a duct's far end back to its intake
                continue;
            QVERIFY2(step >= 2, qPrintable(QStringLiteral("path %1 point %2 barely moves").arg(it.key()).arg(i)));
            // y grows downwards on screen, so dy is negated: moving 3 right and 3 down gives
            // atan2(-3, 3), that is -45 degrees, and 90 means straight up.
            const double travel = std::atan2(-dy, dx) * 180 / M_PI;
            // Folds the difference into 0 to 180: travel 170 against heading -170 gives 340, then
            // min(340, 20) = 20, which passes.
            double diff = std::fmod(std::abs(travel - pts[i].angle), 360.0);
            diff = std::min(diff, 360 - diff);
            QVERIFY2(diff <= 30, qPrintable(QStringLiteral("path %1 point %2: heading %3, travel %4")
                                               .arg(it.key()).arg(i).arg(pts[i].angle).arg(travel)));
        }
    }
}

// Even numbers are the left-hand paths (4 is LeftL, 5 LeftR), so n % 2 picks the side each room
// path must blow towards.
void TestAssetGen::roomPathsFallIntoTheirRoom()
{
    for (int n = 4; n <= 11; ++n) {
        const auto& pts = m_paths.value(n);
        const bool toLeft = (n % 2) == 0;
        // Stored relative to the room; the air stays inside it.
        for (const PathPoint& p : pts)
            QVERIFY2(QRect(0, 0, 162, 168).contains(QRect(p.x, p.y, 16, 16)), qPrintable(QString::number(n)));
        // Out of the diffuser sideways, near the ceiling...
        QVERIFY(pts.first().y < 20);
        // Left-going paths must start within 20 degrees of 180 or -180, right-going ones within 20
        // degrees of 0.
        QVERIFY2(toLeft ? std::abs(pts.first().angle) >= 160 : std::abs(pts.first().angle) <= 20,
                 qPrintable(QString::number(pts.first().angle)));
        // ...towards its own side, and down towards the floor at the end.
        QVERIFY(toLeft ? pts.last().x < pts.first().x : pts.last().x > pts.first().x);
        QVERIFY(pts.last().y > 110);
        // Ends within 20 degrees of -90, which under the heading convention above points straight
        // down.
        QVERIFY2(std::abs(pts.last().angle + 90) <= 20, qPrintable(QString::number(pts.last().angle)));
    }
}

// Eight numbered close-up pictures plus the heating one, all read from the closeup folder.
void TestAssetGen::closeupPictures_data()
{
    QTest::addColumn<QString>("file");
    for (int i = 0; i < 8; ++i)
        QTest::newRow(qPrintable(QStringLiteral("Image%1").arg(i))) << QStringLiteral("Image%1.gif").arg(i);
    QTest::newRow("ImageHeat") << QStringLiteral("ImageHeat.gif");
}

// Checks the GIF89a signature on the raw bytes before decoding, then size and transparency.
void TestAssetGen::closeupPictures()
{
    QFETCH(QString, file);
    const QString path = m_pics + QStringLiteral("/closeup/") + file;
    QVERIFY(fileBytes(path).startsWith("GIF89a"));
    QImageReader reader(path);
    const QImage img = reader.read();
    QVERIFY2(!img.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(img.size(), QSize(345, 190));
    // Transparent background: the corners are clear, the diffuser in the middle is not.
    QVERIFY(img.hasAlphaChannel());
    QCOMPARE(qAlpha(img.pixel(344, 189)), 0);
    QCOMPARE(qAlpha(img.pixel(0, 0)), 0);
    // Column 172 is the middle of the 345-pixel width.
    QCOMPARE(qAlpha(img.pixel(172, 30)), 255);
}

// In a BMP, bytes 28 and 29 hold the bits per pixel as a little-endian 16-bit value; the size
// check first makes sure both bytes exist.
void TestAssetGen::logo()
{
    const QByteArray bytes = fileBytes(m_pics + QStringLiteral("/logo/Logo.bmp"));
    QVERIFY(bytes.startsWith("BM"));
    QVERIFY(bytes.size() > 30);
    QCOMPARE(int(quint8(bytes[28])) | int(quint8(bytes[29])) << 8, 24); // bits per pixel
    const QImage img = QImage::fromData(bytes);
    QCOMPARE(img.size(), QSize(207, 47));
}

// side gives the tint the simulator would choose for that temperature.
void TestAssetGen::introTintsRoomsAsTheSimulator_data()
{
    QTest::addColumn<double>("celsius");
    QTest::addColumn<int>("side"); // 1 warm, -1 cool, 0 no tint
    // The simulator tints a room by its own temperature, warm above 22.5 °C
    // and cool below, whatever its setpoint (the intro's is 22 °C).
    QTest::newRow("18") << 18.0 << -1;
    QTest::newRow("22, the setpoint") << 22.0 << -1;
    QTest::newRow("22.3, above the setpoint") << 22.3 << -1;
    QTest::newRow("22.5") << 22.5 << 0;
    QTest::newRow("22.7") << 22.7 << 1;
    QTest::newRow("26") << 26.0 << 1;
}

void TestAssetGen::introTintsRoomsAsTheSimulator()
{
    QFETCH(double, celsius);
    QFETCH(int, side);
    // introRoomTint returns the colour with the strength in its alpha; 22.5 exactly must give
    // alpha 0.
    const QColor tint = introRoomTint(celsius);
    if (side == 0) {
        QCOMPARE(tint.alpha(), 0);
        return;
    }
    QVERIFY(tint.alpha() > 0);
    // rgb() drops alpha, so only the hue is compared with Palette::Warm or Palette::Cool.
    QCOMPARE(tint.rgb(), QColor::fromRgba(side > 0 ? Palette::Warm : Palette::Cool).rgb());
    // Stronger the further from 22.5 °C.
    QVERIFY(introRoomTint(22.5 + 1.5 * (celsius - 22.5)).alpha() >= tint.alpha());
}

// m_images is filled by initTestCase before this data function runs; the names are sorted because
// QHash order is not fixed, and rows are only made for design-size names.
void TestAssetGen::variantsOfEveryPicture_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("resolution");
    QStringList names = m_images.keys();
    names.sort();
    for (const QString& name : std::as_const(names)) {
        if (name.contains(QLatin1Char('@')))
            continue;
        for (int k : {2, 4})
            QTest::addRow("%s@%dx", qPrintable(name), k) << name << k;
    }
}

// Every picture of the scene, the fan and the walkthroughs also comes at two
// and four times its size: the same drawing, only sharper.
void TestAssetGen::variantsOfEveryPicture()
{
    QFETCH(QString, name);
    QFETCH(int, resolution);
    const QString variantName = name + QStringLiteral("@%1x").arg(resolution);
    QVERIFY2(m_images.contains(variantName), qPrintable(variantName));
    QCOMPARE(m_images.value(variantName).count, 1);
    // Converted to RGB32 so every design picture, GIF or BMP, is compared pixel by pixel in one
    // format.
    const QImage design = image(name).convertToFormat(QImage::Format_RGB32);
    const QImage variant = image(variantName);
    QCOMPARE(variant.size(), design.size() * resolution);
    // Masks keep one channel.
    if (design.allGray())
        QCOMPARE(variant.format(), QImage::Format_Grayscale8);

    // Averaged down to the design size it is the design-size picture, give
    // or take its GIF colours and the edges of shapes drawn at a finer grid.
    const QImage down = variant.convertToFormat(QImage::Format_RGB32)
                            .scaled(design.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    qint64 difference = 0;
    for (int y = 0; y < design.height(); ++y)
        for (int x = 0; x < design.width(); ++x) {
            const QRgb a = design.pixel(x, y);
            const QRgb b = down.pixel(x, y);
            difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
        }
    // Mean absolute difference per colour channel over the whole picture.
    const double perChannel = double(difference) / (3.0 * design.width() * design.height());
    // In the few small targets the outlines are most of the picture.
    const double limit = design.width() * design.height() >= 1000 ? 6.0 : 12.0;
    QVERIFY2(perChannel < limit, qPrintable(QStringLiteral("%1 differs by %2 per channel").arg(variantName).arg(perChannel)));
}

// Paths are relative to the pictures folder; the expected sizes match closeupPictures and logo.
void TestAssetGen::variantFiles_data()
{
    QTest::addColumn<QString>("design");
    QTest::addColumn<QSize>("size");
    for (int i = 0; i < 8; ++i)
        QTest::addRow("Image%d", i) << QStringLiteral("closeup/Image%1.gif").arg(i) << QSize(345, 190);
    QTest::newRow("ImageHeat") << QStringLiteral("closeup/ImageHeat.gif") << QSize(345, 190);
    QTest::newRow("Logo") << QStringLiteral("logo/Logo.bmp") << QSize(207, 47);
}

// The pictures compiled into the program come as file@2x.png and file@4x.png.
void TestAssetGen::variantFiles()
{
    QFETCH(QString, design);
    QFETCH(QSize, size);
    const QImage designImage(m_pics + QLatin1Char('/') + design);
    QCOMPARE(designImage.size(), size);
    for (int k : {2, 4}) {
        const QString path = m_pics + QLatin1Char('/') + design.section(QLatin1Char('.'), 0, 0)
            + QStringLiteral("@%1x.png").arg(k);
        QVERIFY2(fileBytes(path).startsWith("\x89PNG"), qPrintable(path));
        const QImage variant(path);
        QCOMPARE(variant.size(), size * k);
        // Transparent where the design-size picture is.
        QCOMPARE(variant.hasAlphaChannel(), designImage.hasAlphaChannel());
        // Alpha is compared at the corner and at the centre point used by closeupPictures, scaled
        // by k; for the logo that point still lies inside 207 x 47.
        if (designImage.hasAlphaChannel()) {
            QCOMPARE(qAlpha(variant.pixel(0, 0)), qAlpha(designImage.pixel(0, 0)));
            QCOMPARE(qAlpha(variant.pixel(172 * k, 30 * k)), qAlpha(designImage.pixel(172, 30)));
        }
    }
}

// The intro's closing stage comes sharp too; its film stays at design size.
void TestAssetGen::introClosingStageVariants()
{
    // Reads the whole movie table into memory, then closes and releases the connection before
    // removing it by name.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("movie"));
    db.setDatabaseName(m_db + QStringLiteral("/MovieTable.bdf"));
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    QVERIFY(db.open());
    QHash<QString, QImage> pictures;
    QHash<QString, int> types;
    {
        QSqlQuery q(QStringLiteral("SELECT Name, Data, ImageType FROM MovieTable"), db);
        while (q.next()) {
            pictures.insert(q.value(0).toString(), QImage::fromData(q.value(1).toByteArray()));
            types.insert(q.value(0).toString(), q.value(2).toInt());
        }
    }
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("movie"));

    // Each closing-stage picture needs @2x and @4x rows of type 2 at k times its size.
    const QStringList closing{"IntroBackground", "Logo", "Logo_Alpha", "Building", "Building_Alpha",
                              "GreenScreen", "GreenScreen_Alpha"};
    for (const QString& name : closing)
        for (int k : {2, 4}) {
            const QString variant = name + QStringLiteral("@%1x").arg(k);
            QVERIFY2(pictures.contains(variant), qPrintable(variant));
            QCOMPARE(types.value(variant), 2);
            QCOMPARE(pictures.value(variant).size(), pictures.value(name).size() * k);
        }
    // Frames are counted only without '@', and any frame name with '@' fails, so there must be
    // exactly 98 design-size frames and no frame variants.
    int frames = 0;
    for (auto it = pictures.cbegin(); it != pictures.cend(); ++it) {
        frames += it.key().startsWith(QLatin1String("Frame_")) && !it.key().contains(QLatin1Char('@'));
        QVERIFY2(!it.key().startsWith(QLatin1String("Frame_")) || !it.key().contains(QLatin1Char('@')),
                 qPrintable(it.key()));
    }
    QCOMPARE(frames, 98);
}

// encodePng must choose the narrowest colour type that still decodes back to the same pixels.
void TestAssetGen::pngIsAsSmallAsItGets()
{
    QImage grey(40, 20, QImage::Format_RGB32);
    QImage colour(40, 20, QImage::Format_RGB32);
    QImage clear(40, 20, QImage::Format_ARGB32);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x) {
            grey.setPixel(x, y, qRgb(x * 6, x * 6, x * 6));
            colour.setPixel(x, y, qRgb(x * 6, y * 12, 90));
            // Left half opaque, right half fully clear, so alpha is really needed.
            clear.setPixel(x, y, qRgba(x * 6, y * 12, 90, x < 20 ? 255 : 0));
        }
    const QImage opaqueArgb = colour.convertToFormat(QImage::Format_ARGB32);
    // PNG colour types: 0 grey, 2 RGB, 6 RGB with alpha; 8 bits each.
    const struct {
        QImage in;
        int colourType;
    } cases[] = {
        {grey, 0},
        {colour, 2},
        {opaqueArgb, 2}, // an alpha channel without transparency is dropped
        {clear, 6},
    };
    for (const auto& c : cases) {
        const QByteArray png = encodePng(c.in);
        // In a PNG, IHDR's type sits at bytes 12 to 15, its bit depth at byte 24 and its colour
        // type at byte 25.
        QCOMPARE(png.mid(12, 4), QByteArray("IHDR"));
        QCOMPARE(int(quint8(png[24])), 8);
        QCOMPARE(int(quint8(png[25])), c.colourType);
        const QImage back = QImage::fromData(png, "PNG");
        // Both sides are compared as ARGB32, so the round trip must be lossless.
        QCOMPARE(back.convertToFormat(QImage::Format_ARGB32), c.in.convertToFormat(QImage::Format_ARGB32));
    }
}

// The middle row ascends and the outer rows descend, so all 256 greys occur and exactly fill a GIF
// palette.
void TestAssetGen::gifKeepsFewColoursExactly()
{
    // Masks are grey ramps: all 256 levels must come back unchanged.
    QImage ramp(256, 3, QImage::Format_RGB32);
    for (int x = 0; x < 256; ++x)
        for (int y = 0; y < 3; ++y)
            ramp.setPixel(x, y, y == 1 ? qRgb(x, x, x) : qRgb(255 - x, 255 - x, 255 - x));
    const QImage back = QImage::fromData(encodeGif(ramp)).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(back.size(), ramp.size());
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 256; ++x)
            QCOMPARE(back.pixel(x, y), ramp.pixel(x, y));
}

// Hue runs 0 to 359 across the 320 columns and value 80 to 255 down the 96 rows, more colours than
// a GIF palette holds.
void TestAssetGen::gifReducesManyColoursClosely()
{
    QImage img(320, 96, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, QColor::fromHsv(x * 359 / 319, 200, 80 + y * 175 / 95).rgb());
    const QByteArray bytes = encodeGif(img);
    QCOMPARE(encodeGif(img), bytes); // same picture, same bytes
    const QImage back = QImage::fromData(bytes).convertToFormat(QImage::Format_RGB32);
    QSet<QRgb> colours;
    double total = 0;
    int worst = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb a = img.pixel(x, y), b = back.pixel(x, y);
            colours.insert(b);
            // The error at a pixel is its largest channel difference; the mean must stay under 10
            // and the largest under 24.
            const int e = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
            worst = std::max(worst, e);
            total += e;
        }
    QVERIFY(colours.size() <= 256);
    QVERIFY2(total / (img.width() * img.height()) < 10, qPrintable(QString::number(total / (img.width() * img.height()))));
    QVERIFY2(worst <= 24, qPrintable(QString::number(worst)));
}

// Fully clear pixels, including the untouched fill, must come back transparent; partly clear ones
// are either blended or dropped.
void TestAssetGen::gifTransparentPixels()
{
    QImage img(8, 2, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    img.setPixel(1, 0, qRgba(200, 0, 0, 255));
    img.setPixel(2, 0, qRgba(0, 0, 200, 140)); // soft edge: composed over the matte, kept
    img.setPixel(3, 0, qRgba(0, 0, 200, 100)); // mostly clear: becomes transparent
    GifOptions options;
    options.transparent = true;
    options.matte = qRgb(240, 240, 240);
    const QImage back = QImage::fromData(encodeGif(img, options)).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(qAlpha(back.pixel(0, 0)), 0);
    QCOMPARE(back.pixel(1, 0), qRgba(200, 0, 0, 255));
    const QRgb soft = back.pixel(2, 0);
    QCOMPARE(qAlpha(soft), 255);
    // Blended over the matte with weight 255 - 140 = 115: red is (0 + 240 x 115 + 127) / 255 = 108
    // and blue (200 x 140 + 27600 + 127) / 255 = 218.
    QCOMPARE(qRed(soft), (240 * 115 + 127) / 255);
    QCOMPARE(qBlue(soft), (200 * 140 + 240 * 115 + 127) / 255);
    QCOMPARE(qAlpha(back.pixel(3, 0)), 0);
    QCOMPARE(qAlpha(back.pixel(7, 1)), 0);
}

// The same folder serves as database and picture folder, so the listing below covers every file
// written.
void TestAssetGen::failedWriteKeepsTheOldTables()
{
    QTemporaryDir dir;
    QImage pic(4, 4, QImage::Format_RGB32);
    pic.fill(Qt::red);
    {
        AssetWriter good;
        good.addBitmap(QStringLiteral("A"), pic, ImageFormat::Bmp);
        good.addArrowPoint(0, 1, 2, 0, QStringLiteral("P"));
        QString error;
        QVERIFY2(good.write(dir.path(), dir.path(), &error), qPrintable(error));
    }
    // Byte snapshot of the good run's table, to prove a failed run leaves it untouched.
    const QByteArray before = fileBytes(dir.filePath(QStringLiteral("BitmapTable.bdf")));
    QVERIFY(!before.isEmpty());

    AssetWriter bad;
    bad.addBitmap(QStringLiteral("A"), pic, ImageFormat::Gif);
    bad.addBitmap(QStringLiteral("A"), pic, ImageFormat::Gif); // drawn twice: the run must fail
    QString error;
    QVERIFY(!bad.write(dir.path(), dir.path(), &error));
    // The error text must name the duplicate picture.
    QVERIFY2(error.contains(QStringLiteral("A")), qPrintable(error));
    QCOMPARE(fileBytes(dir.filePath(QStringLiteral("BitmapTable.bdf"))), before);
    // No movie table or leftover files from the failed run may remain.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files, QDir::Name),
             QStringList({"ArrowTable_800x600.bdf", "BitmapTable.bdf"}));

    // A file name that climbs out of the picture folder is refused as well.
    AssetWriter escaping;
    escaping.addFile(QStringLiteral("../outside.gif"), QByteArray("x"));
    // The error string is reused; only the return value is checked here.
    QVERIFY(!escaping.write(dir.path(), dir.path(), &error));
}

void TestAssetGen::staleIntroTableIsRemoved()
{
    // The main window plays the intro whenever MovieTable.bdf exists, so a run
    // without intro frames must not leave an old table behind.
    QTemporaryDir dir;
    // A dummy file stands in for an earlier table; its content does not matter.
    QFile stale(dir.filePath(QStringLiteral("MovieTable.bdf")));
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.write("old");
    stale.close();
    AssetWriter writer;
    QImage pic(2, 2, QImage::Format_RGB32);
    pic.fill(Qt::blue);
    writer.addBitmap(QStringLiteral("B"), pic, ImageFormat::Gif);
    writer.addArrowPoint(0, 0, 0, 0, QStringLiteral("P"));
    QString error;
    QVERIFY2(writer.write(dir.path(), dir.path(), &error), qPrintable(error));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("MovieTable.bdf"))));

    // With frames it is written like the other tables.
    AssetWriter withIntro;
    withIntro.addBitmap(QStringLiteral("B"), pic, ImageFormat::Gif);
    withIntro.addMovieFrame(QStringLiteral("Frame1"), pic, ImageFormat::Bmp);
    withIntro.addArrowPoint(0, 0, 0, 0, QStringLiteral("P"));
    QVERIFY2(withIntro.write(dir.path(), dir.path(), &error), qPrintable(error));
    // Every SQLite database file starts with this header.
    QVERIFY(fileBytes(dir.filePath(QStringLiteral("MovieTable.bdf"))).startsWith("SQLite format 3"));
}

// Runs the tool a second time into run2 and requires every file found under run1's folders,
// subfolders included, to exist there with identical, non-empty bytes.
void TestAssetGen::twoRunsGiveTheSameBytes()
{
    QString out;
    QVERIFY2(runGenerator(m_db2, m_pics2, &out), qPrintable(out));
    // Each pair is a run1 folder and its run2 counterpart: the database folder first, then the
    // pictures folder.
    for (const auto& [a, b] : {std::pair{m_db, m_db2}, std::pair{m_pics, m_pics2}}) {
        QStringList files;
        QDirIterator it(a, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << QDir(a).relativeFilePath(it.next());
        QVERIFY(!files.isEmpty());
        for (const QString& f : files) {
            const QByteArray first = fileBytes(a + QLatin1Char('/') + f);
            const QByteArray second = fileBytes(b + QLatin1Char('/') + f);
            QVERIFY2(!first.isEmpty() && first == second, qPrintable(f));
        }
    }
}

// Started without any arguments; waitForFinished fails if the tool cannot be started at all.
void TestAssetGen::refusesAMissingOutputFolderArgument()
{
    QProcess gen;
    gen.start(QStringLiteral(ASSETGEN_BIN), {});
    QVERIFY(gen.waitForFinished(-1));
    QVERIFY(gen.exitCode() != 0);
}

// A picture drawn again for a language is kept only when it differs from
// the English one, its variants with it; files compiled into the program are
// always written.
void TestAssetGen::translatedPicturesWhereTheWordsDiffer_data()
{
    // sameWords decides whether the German picture equals the English one; the lists give the
    // names expected in each table in rowid order.
    QTest::addColumn<bool>("sameWords");
    QTest::addColumn<QStringList>("bitmaps");
    QTest::addColumn<QStringList>("movie");
    QTest::newRow("other words") << false << QStringList{"Sign", "Sign@2x", "Sign.de", "Sign.de@2x"}
                                 << QStringList{"Frame_0001", "Frame_0001.de"};
    QTest::newRow("the same words") << true << QStringList{"Sign", "Sign@2x"} << QStringList{"Frame_0001"};
}

// Feeds English pictures straight to the writer and German ones through TranslationSink, then lets
// dropUntranslatedPictures remove German copies before writing.
void TestAssetGen::translatedPicturesWhereTheWordsDiffer()
{
    QFETCH(bool, sameWords);
    QFETCH(QStringList, bitmaps);
    QFETCH(QStringList, movie);
    QImage english(8, 4, QImage::Format_RGB32);
    english.fill(Qt::white);
    QImage german = english;
    // One black pixel is enough to make the German picture differ.
    if (!sameWords)
        german.setPixel(3, 2, qRgb(0, 0, 0));
    const QImage english2x = english.scaled(english.size() * 2);
    // The variant differs in any case: one pixel of it drawn sharper.
    QImage german2x = german.scaled(german.size() * 2);
    german2x.setPixel(0, 0, qRgb(1, 2, 3));

    AssetWriter writer;
    writer.addBitmap(QStringLiteral("Sign"), english, ImageFormat::Gif);
    // Names passed through it gain "@2x", as the expected lists show.
    VariantSink variants(writer, 2);
    variants.addBitmap(QStringLiteral("Sign"), english2x, ImageFormat::Gif);
    writer.addMovieFrame(QStringLiteral("Frame_0001"), english, ImageFormat::Bmp);
    writer.addFile(QStringLiteral("closeup/Image0.gif"), QByteArray("english"));
    writer.addArrowPoint(0, 0, 0, 0, QStringLiteral("P"));
    // Adds ".de" to each name it passes on, Sign becoming Sign.de.
    TranslationSink sink(writer, QStringLiteral("de"));
    sink.addBitmap(QStringLiteral("Sign"), german, ImageFormat::Gif);
    // Stacked on the variant sink, this gives Sign.de@2x.
    TranslationSink sinkVariants(variants, QStringLiteral("de"));
    sinkVariants.addBitmap(QStringLiteral("Sign"), german2x, ImageFormat::Gif);
    sink.addMovieFrame(QStringLiteral("Frame_0001"), german, ImageFormat::Bmp);
    sink.addFile(QStringLiteral("closeup/Image0.gif"), QByteArray("deutsch"));
    sink.addArrowPoint(1, 0, 0, 0, QStringLiteral("Q")); // no words: dropped
    // Called after all adds and before write; in the same-words row Sign.de@2x goes too, although
    // german2x differs at 0, 0, so a variant follows its design-size picture.
    writer.dropUntranslatedPictures(QStringLiteral("de"));
    QTemporaryDir dir;
    QString error;
    QVERIFY2(writer.write(dir.path(), dir.path(), &error), qPrintable(error));

    for (const auto& [table, names] : {std::pair{QStringLiteral("BitmapTable"), bitmaps},
                                       std::pair{QStringLiteral("MovieTable"), movie}}) {
        QStringList stored;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("translated"));
            db.setDatabaseName(dir.filePath(table + QStringLiteral(".bdf")));
            QVERIFY(db.open());
            // Ordered by rowid so the comparison also checks the order of writing.
            QSqlQuery q(QStringLiteral("SELECT Name FROM %1 ORDER BY rowid").arg(table), db);
            while (q.next())
                stored << q.value(0).toString();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("translated"));
        QCOMPARE(stored, names);
    }
    // The language code goes before the extension, and compiled-in files are written in both rows.
    QCOMPARE(fileBytes(dir.filePath(QStringLiteral("closeup/Image0.de.gif"))), QByteArray("deutsch"));
    QCOMPARE(fileBytes(dir.filePath(QStringLiteral("closeup/Image0.gif"))), QByteArray("english"));
}

// Drawing the languages changes nothing in the English pictures, and adds a
// language's variant of exactly the pictures with words in them.
void TestAssetGen::translationsLeaveTheEnglishPicturesAlone()
{
    const QString db = m_tmp.filePath(QStringLiteral("languages/DataBase"));
    const QString pics = m_tmp.filePath(QStringLiteral("languages/generated"));
    QProcess gen;
    gen.setProcessChannelMode(QProcess::MergedChannels);
    gen.start(QStringLiteral(ASSETGEN_BIN), {QStringLiteral("--pictures"), pics, QStringLiteral("--translations"),
                                             QStringLiteral(CORVAIR_TRANSLATIONS_DIR), db});
    QVERIFY(gen.waitForFinished(-1));
    // Merged output is shown on failure since it holds the tool's error text.
    QVERIFY2(gen.exitCode() == 0, gen.readAll().constData());

    QHash<QString, QByteArray> records;
    {
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("languages"));
        d.setDatabaseName(db + QStringLiteral("/BitmapTable.bdf"));
        QVERIFY(d.open());
        QSqlQuery q(QStringLiteral("SELECT Name, Data FROM BitmapTable"), d);
        while (q.next())
            records.insert(q.value(0).toString(), q.value(1).toByteArray());
    }
    QSqlDatabase::removeDatabase(QStringLiteral("languages"));
    // Every picture of the first run must be stored with identical bytes in the translated run.
    for (auto it = m_images.cbegin(); it != m_images.cend(); ++it)
        QVERIFY2(records.value(it.key()) == it.value().data, qPrintable(it.key()));
    for (const char* lang : {"de", "es", "fr"}) {
        const QString suffix = QLatin1Char('.') + QLatin1String(lang);
        // Each language's pictures are checked at design size and at both variant sizes.
        for (const QString& variant : {QString(), QStringLiteral("@2x"), QStringLiteral("@4x")}) {
            QVERIFY2(records.contains(QStringLiteral("LowPres_Balance") + suffix + variant), lang);
            QVERIFY2(records.contains(QStringLiteral("HighPres_Balance") + suffix + variant), lang);
            // Fan1 and HP_DialMax must not gain a copy for any of the three languages.
            QVERIFY2(!records.contains(QStringLiteral("Fan1") + suffix + variant), lang);
            QVERIFY2(!records.contains(QStringLiteral("HP_DialMax") + suffix + variant), lang);
        }
        QVERIFY(QFile::exists(pics + QStringLiteral("/closeup/ImageHeat") + suffix + QStringLiteral(".gif")));
        QVERIFY(QFile::exists(pics + QStringLiteral("/closeup/ImageHeat") + suffix + QStringLiteral("@4x.png")));
    }
    // The compiled-in close-up files must also stay byte for byte the same.
    QCOMPARE(fileBytes(pics + QStringLiteral("/closeup/Image3.gif")), fileBytes(m_pics + QStringLiteral("/closeup/Image3.gif")));
}

QTEST_GUILESS_MAIN(TestAssetGen)
#include "tst_assetgen.moc"
