// SPDX-License-Identifier: GPL-3.0-or-later
// corvair-assetgen-preview DATABASE_DIR PICTURE_DIR OUTDIR
//
// Composes the generated pictures the way the main window stacks them and
// writes PNG sheets for looking at the artwork: the scene in both systems with
// loads, tints, arrows and pressure figures, with the window's controls drawn
// over it (or outlined), a sheet of every overlay step, the close-up pictures
// and the logo.

#include "tools/assetgen/ArrowGeometry.h"
#include "tools/assetgen/Palette.h"
#include "tools/assetgen/SceneGeometry.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImageReader>
#include <QMap>
#include <QPainter>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <cstdio>

namespace {

// Every bitmap from the table, keyed by its Name column. Each is converted to non-premultiplied
// ARGB32 so masked can write alpha directly. A name that is not present gives a null image from
// value(), and drawing a null image paints nothing.
QMap<QString, QImage> images;

struct PathPoint {
    int x, y, angle;
};
// Points of each arrow path, keyed by ArrowNr and kept in table row order, with the matching
// origins offset already added.
QMap<int, QVector<PathPoint>> paths;

// Offset added to each point's X and Y as the table is loaded, indexed directly by ArrowNr;
// entries 12 to 19 are zero, so those paths keep their stored coordinates.
const QPoint origins[24] = {{40, 22}, {40, 22}, {40, 22}, {33, 22}, {74, 212}, {74, 212}, {236, 212}, {236, 212},
                            {398, 212}, {398, 212}, {560, 212}, {560, 212}, {}, {}, {}, {}, {}, {}, {}, {},
                            {5, 0}, {8, 0}, {12, 0}, {15, 0}};

// Fills images and paths from two read-only SQLite tables in dbDir and returns false as soon as
// either cannot be opened; a failed second open leaves images already filled. Each table gets its
// own named connection, since adding a connection under an existing name replaces it.
bool load(const QString& dbDir)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bitmaps"));
        db.setDatabaseName(dbDir + QStringLiteral("/BitmapTable.bdf"));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open())
            return false;
        QSqlQuery q(QStringLiteral("SELECT Name, Data FROM BitmapTable"), db);
        // A repeated Name overwrites the earlier row, because QMap::insert replaces the value.
        while (q.next())
            images.insert(q.value(0).toString(), QImage::fromData(q.value(1).toByteArray()).convertToFormat(QImage::Format_ARGB32));
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("arrows"));
        db.setDatabaseName(dbDir + QStringLiteral("/ArrowTable_800x600.bdf"));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open())
            return false;
        // Ordering by rowid within an ArrowNr keeps the points in the order they were stored.
        QSqlQuery q(QStringLiteral("SELECT ArrowNr, X, Y, Angle FROM ArrowTable_800x600 ORDER BY ArrowNr, rowid"), db);
        while (q.next()) {
            const int n = q.value(0).toInt();
            // ArrowNr indexes origins without a check, so the table must hold only numbers 0 to
            // 23.
            paths[n].push_back({q.value(1).toInt() + origins[n].x(), q.value(2).toInt() + origins[n].y(), q.value(3).toInt()});
        }
    }
    return true;
}

// Returns a copy of the named image whose alpha comes from the brightness of a mask stretched to
// the same size, scaled by strength; colour channels are kept. For a grey mask pixel
// (128,128,128), (128*61 + 128*174 + 128*21) >> 8 is 128, and with strength 0.5 the alpha becomes
// 64.
QImage masked(const QString& name, const QString& maskName, double strength = 1.0)
{
    QImage img = images.value(name);
    const QImage mask = images.value(maskName).scaled(img.size());
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb m = mask.pixel(x, y);
            // The weights add up to 256, so the shift maps a white mask pixel to 255 and keeps
            // alpha within 0..255 for strengths up to 1.
            const int a = int(((qRed(m) * 61 + qGreen(m) * 174 + qBlue(m) * 21) >> 8) * strength);
            const QRgb c = img.pixel(x, y);
            img.setPixel(x, y, qRgba(qRed(c), qGreen(c), qBlue(c), a));
        }
    return img;
}

// What one room shows: family selects the overlay set, level how many of its steps are drawn (1 to
// 4 are used), and temperature the strength of the hot or cold tint.
struct RoomState {
    QString family; // "", "Hot", "Cold", "Sun"
    int level = 0;
    double temperature = 22.5;
};

// Draws one room at its scene position in layers: background, then the family overlay, then a tint
// over the whole room, so the tint always lies on top.
void drawRoom(QPainter& p, const Scene::Room& room, const RoomState& s)
{
    const QString n = QString::fromLatin1(room.name);
    const QPoint at(room.x, Scene::RoomTop);
    p.drawImage(at, images.value(n + QStringLiteral("_Background")));
    static const char* const steps[] = {"25", "50", "75", "100"};
    // Sun is a single yellow wash whose mask and strength follow the level, for example level 3
    // uses the 75 mask at 150/256.
    if (s.family == QStringLiteral("Sun")) {
        if (s.level > 0) {
            const int strength[] = {110, 130, 150, 170};
            p.drawImage(at, masked(QStringLiteral("Yellow"),
                                   n + QStringLiteral("_Sun") + QString::fromLatin1(steps[s.level - 1]) + QStringLiteral("_Alpha"),
                                   strength[s.level - 1] / 256.0));
        }
    } else if (!s.family.isEmpty()) {
        // Hot and Cold overlays are cumulative: level 2 draws the 25 picture and then the 50
        // picture, each through its own alpha mask.
        for (int i = 0; i < s.level; ++i) {
            const QString img = n + QLatin1Char('_') + s.family + QString::fromLatin1(steps[i]);
            p.drawImage(at, masked(img, img + QStringLiteral("_Alpha")));
        }
    }
    const double t = s.temperature;
    // The tint rises linearly from 0 at 22.5 to 170 at 7.5 degrees away and stays at 170 beyond.
    // For 25.0, 2.5 / (7.5/170) is about 56.7, giving 57 with the Hot picture; 18.0 gives 102 with
    // the Cold picture; exactly 22.5 gives 0, drawn with Cold.
    const int alpha = t > 22.5 ? (t >= 30 ? 170 : int(std::nearbyint((t - 22.5) / (7.5 / 170))))
                               : (t > 15 ? int(std::nearbyint((22.5 - t) / (7.5 / 170))) : 170);
    // Both tints use the Hot_Alpha mask; only the picture differs.
    p.drawImage(at, masked(t > 22.5 ? QStringLiteral("Hot") : QStringLiteral("Cold"), QStringLiteral("Hot_Alpha"),
                           alpha / 255.0));
}

// Draws the six-cornered outline for a heading as one-pixel black lines, closing the shape by
// joining the last corner back to the first; antialiasing is off so each line covers whole pixels.
void drawArrowOutline(QPainter& p, int x, int y, int heading)
{
    const auto v = ArrowGeometry::outline(heading);
    p.setPen(QPen(Qt::black, 1));
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int i = 0; i < 6; ++i)
        p.drawLine(QPoint(x, y) + v[i], QPoint(x, y) + v[(i + 1) % 6]);
}

// The window's controls over the scene, in scene coordinates.
struct Control {
    const char* text;
    int x, y, w, h;
    bool edit;
};
// Each entry is drawn at x-5, y-4 with its own width and height. edit marks an input box, drawn
// white with a grey border and left-aligned text, while labels are flat grey with right-aligned
// text.
const Control controls[] = {
    {"Supply Temperature", 192, 40, 126, 17, false}, {"( \xb0" "F )", 277, 56, 41, 17, false},
    {"79", 320, 40, 41, 24, true},                   {"Fan Speed", 248, 79, 70, 17, false},
    {"( RPM )", 269, 95, 49, 17, false},             {"1500", 320, 80, 49, 24, true},
    {"Energy ", 376, 40, 126, 17, false},            {"( Hp )", 461, 56, 41, 17, false},
    {"200", 505, 41, 56, 24, true},                  {"Fan Pressure", 416, 79, 86, 17, false},
    {"( ins.wg )", 448, 95, 54, 17, false},          {"0.32", 505, 80, 56, 24, true},
    {"Units", 601, 8, 113, 80, false},               {"Animation Speed", 606, 93, 104, 16, false},
    {"", 601, 110, 113, 32, false},                  {"Temperature Setpoint", 32, 190, 137, 18, false},
    {"71.60", 207, 183, 40, 24, true},               {"", 247, 183, 19, 24, true},
    {"71.60", 341, 183, 40, 24, true},               {"", 381, 183, 19, 24, true},
    {"71.60", 490, 183, 40, 24, true},               {"", 530, 183, 19, 24, true},
    {"71.60", 639, 183, 40, 24, true},               {"", 679, 183, 19, 24, true},
};

// Draws every control either as a filled box with its text or, with outlineOnly, as a translucent
// blue rectangle showing only where it sits. With hideMid2Setpoint the two controls at x 490 and
// 530 are skipped. save and restore keep these pen, brush and font changes out of the caller's
// painter.
void drawControls(QPainter& p, bool outlineOnly, bool hideMid2Setpoint)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(11);
    p.setFont(f);
    for (const Control& c : controls) {
        if (hideMid2Setpoint && (c.x == 490 || c.x == 530))
            continue;
        const QRect r(c.x - 5, c.y - 4, c.w, c.h);
        if (outlineOnly) {
            p.setPen(QPen(QColor(0, 60, 255), 1));
            p.setBrush(QColor(0, 60, 255, 40));
            // adjusted(0,0,-1,-1) keeps a one-pixel pen inside the w by h area, since drawRect
            // with a pen covers one extra pixel on the right and bottom.
            p.drawRect(r.adjusted(0, 0, -1, -1));
            continue;
        }
        p.setPen(c.edit ? QColor(120, 120, 120) : Qt::NoPen);
        p.setBrush(c.edit ? QColor(255, 255, 255) : QColor(0xF0, 0xF0, 0xF0));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.setPen(Qt::black);
        p.drawText(r.adjusted(2, 0, -2, 0), (c.edit ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter,
                   QString::fromLatin1(c.text));
    }
    p.restore();
}

// Writes the pressure figures in white, unantialiased 8-point text: one range label for the high
// system, four figures for the low one.
void drawPressureLabels(QPainter& p, bool high)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSize(8);
    f.setStyleStrategy(QFont::NoAntialias);
    p.setFont(f);
    p.setPen(Qt::white);
    const QFontMetrics fm(f);
    // Adding the ascent turns y into the top of the text instead of its baseline.
    auto put = [&](int x, int y, const QString& t) { p.drawText(QPoint(x, y + fm.ascent()), t); };
    if (high) {
        put(365, 159, QStringLiteral("10 Pa - 60 Pa"));
    } else {
        put(200, 147, QStringLiteral("80 Pa"));
        put(440, 147, QStringLiteral("60 Pa"));
        put(490, 147, QStringLiteral("70 Pa"));
        put(600, 147, QStringLiteral("0.24\""));
    }
}

// The scene's reshaping of a room path for a flow strength (weak air uses fewer
// points, squeezed towards the diffuser).
QVector<PathPoint> reshaped(const QVector<PathPoint>& base, double strength)
{
    const int full = base.size();
    // Below 0.5, half the points are kept whatever the strength; otherwise the count follows the
    // strength. With 10 points, 0.3 keeps 5 and 0.75 keeps 8, since nearbyint rounds 7.5 to even
    // under the default rounding mode.
    const int active = strength < 0.5 ? full / 2 : std::min(full, int(std::nearbyint(full * strength)));
    QVector<PathPoint> pts = base.mid(0, active);
    const int x0 = base[0].x;
    for (auto& p : pts)
        p.x = x0 + int(std::nearbyint((p.x - x0) * strength));
    for (int i = 1; i < pts.size(); ++i) {
        const int dx = pts[i].x - pts[i - 1].x, dy = pts[i - 1].y - pts[i].y;
        // Each angle is recomputed in degrees from the previous point, with dy taken as previous
        // minus current so that upward on screen counts as positive; vertical steps get 90 or -90.
        pts[i].angle = dx != 0 ? int(std::nearbyint(std::atan2(dy, dx) * 180 / M_PI)) : (dy > 0 ? 90 : -90);
    }
    // Point 0 has no predecessor, so it borrows an angle: above 0.9 from point 1, otherwise points
    // 0 to n copy point n+1's angle. At 0.75, n is 2 (2.5 rounds to even), so points 0 to 2 take
    // point 3's angle; at 0.3, n is 7, beyond the 5 kept points, so point 0 keeps its stored
    // angle.
    if (strength > 0.9) {
        if (pts.size() > 1)
            pts[0].angle = pts[1].angle;
    } else {
        const int n = int(std::nearbyint((1 - strength) * 10));
        if (n >= 0 && n < pts.size() && n + 1 < pts.size())
            for (int j = n; j >= 0; --j)
                pts[j].angle = pts[j + 1].angle;
    }
    return pts;
}

// Flow strength for each pair of room paths 4 to 11, read by scene; main changes it between
// renders.
double strengths[4] = {1, 1, 1, 1};

// Renders one full scene: rooms, then the duct and fan picture for the chosen system, then arrow
// paths, pressure labels and controls, each painted over the earlier layers. The high system skips
// paths below 4 and the low system paths 20 and above.
QImage scene(bool high, const RoomState (&rooms)[4], int arrowPhase, bool outlineControls)
{
    QImage img(Scene::Width, Scene::Height, QImage::Format_ARGB32_Premultiplied);
    img.fill(Palette::Page);
    QPainter p(&img);
    for (int r = 0; r < 4; ++r)
        drawRoom(p, Scene::Rooms[r], rooms[r]);
    if (high) {
        p.drawImage(0, 0, masked(QStringLiteral("HighPres_Background"), QStringLiteral("HighPres_Alpha")));
        p.drawImage(Scene::HighFanX, Scene::HighFanY, masked(QStringLiteral("Fan2"), QStringLiteral("Fan2_Alpha")));
    } else {
        p.drawImage(Scene::LowDuctX, Scene::LowDuctY, masked(QStringLiteral("LowPres_Background"), QStringLiteral("LowPres_Alpha")));
        p.drawImage(Scene::LowFanX, Scene::LowFanY, masked(QStringLiteral("Fan1"), QStringLiteral("Fan1_Alpha")));
    }
    // Arrows: a dot at every point's arrow centre, the arrow itself at a few points.
    for (auto it = paths.cbegin(); it != paths.cend(); ++it) {
        const int n = it.key();
        if ((high && n < 4) || (!high && n >= 20))
            continue;
        // Paths 4 to 11 share strengths in pairs: 4 and 5 use strengths[0], and 10 and 11 use
        // strengths[3].
        const auto pts = n >= 4 && n <= 11 ? reshaped(it.value(), strengths[(n - 4) / 2]) : it.value();
        for (int i = 0; i < pts.size(); ++i) {
            const QPointF c = QPointF(pts[i].x, pts[i].y) + ArrowGeometry::centre(pts[i].angle);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(40, 40, 40, 150));
            p.drawEllipse(c, 0.9, 0.9);
        }
        // Room paths draw an arrow on every sixth point starting at arrowPhase % 6, so phase 3
        // uses points 3, 9, 15 and on. Other paths draw a single arrow, at index arrowPhase modulo
        // their length.
        const int step = n >= 4 && n <= 11 ? 6 : pts.size();
        for (int i = arrowPhase % step; i < pts.size(); i += step)
            drawArrowOutline(p, pts[i].x, pts[i].y, pts[i].angle);
    }
    drawPressureLabels(p, high);
    // Passing high hides the two controls at x 490 and 530 in the high scene.
    drawControls(p, outlineControls, high);
    return img;
}

// Cells are padded by 6 pixels. Rooms whose outer flag is false fill only the first five columns.
// Each cell renders its room into a scene-sized image and cuts the room rectangle out, so the room
// is drawn at its real coordinates.
QImage sheet()
{
    // One row per room: background, hot 1..4 (cumulative), cold 1..4, sun 1..4.
    const int cw = Scene::RoomWidth + 6, ch = Scene::RoomHeight + 6;
    QImage img(cw * 13, ch * 4, QImage::Format_ARGB32_Premultiplied);
    img.fill(Palette::Page);
    QPainter p(&img);
    for (int r = 0; r < 4; ++r) {
        const Scene::Room& room = Scene::Rooms[r];
        auto cell = [&](int col, const RoomState& s) {
            QImage one(Scene::Width, Scene::Height, QImage::Format_ARGB32_Premultiplied);
            QPainter q(&one);
            drawRoom(q, room, s);
            q.end();
            p.drawImage(col * cw, r * ch, one.copy(room.x, Scene::RoomTop, Scene::RoomWidth, Scene::RoomHeight));
        };
        // The default state has an empty family and 22.5 degrees, so the tint alpha is 0 and only
        // the background shows.
        cell(0, {});
        for (int l = 1; l <= 4; ++l)
            cell(l, {QStringLiteral("Hot"), l, 22.5});
        if (!room.outer)
            continue;
        for (int l = 1; l <= 4; ++l)
            cell(4 + l, {QStringLiteral("Cold"), l, 22.5});
        for (int l = 1; l <= 4; ++l)
            cell(8 + l, {QStringLiteral("Sun"), l, 22.5});
    }
    return img;
}

// Lays the nine close-up pictures out in a 3 by 3 grid of 345 by 190 cells at a stride of 353 by
// 195, each with a light grey frame starting one pixel above and left of the cell. A picture that
// cannot be read comes back as a null image and leaves its cell empty.
QImage closeups(const QString& dir)
{
    QImage img(2 * 8 + 3 * 345 + 16, 3 * 190 + 16, QImage::Format_RGB32);
    img.fill(Palette::CloseupMatte);
    QPainter p(&img);
    const QStringList names{"Image0", "Image1", "Image2", "Image3", "Image4", "Image5", "Image6", "Image7", "ImageHeat"};
    for (int i = 0; i < names.size(); ++i) {
        QImageReader reader(dir + QStringLiteral("/closeup/") + names[i] + QStringLiteral(".gif"));
        const QImage pic = reader.read();
        const QRect r((i % 3) * 353 + 4, (i / 3) * 195 + 4, 345, 190);
        p.setPen(QColor(190, 190, 190));
        p.drawRect(r.adjusted(-1, -1, 0, 0));
        p.drawImage(r.topLeft(), pic);
    }
    return img;
}

} // namespace

// Renders every preview sheet into OUTDIR from the tables in DATABASE_DIR and the pictures in
// PICTURE_DIR. It exits with 2 on a wrong argument count and with 1 when the tables cannot be
// opened; the results of the image saves are not checked.
int main(int argc, char* argv[])
{
    // The platform is chosen when QGuiApplication is constructed, so this must come first;
    // offscreen lets the tool run without a display, and an explicit QT_QPA_PLATFORM is left as it
    // is.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: corvair-assetgen-preview DATABASE_DIR PICTURE_DIR OUTDIR\n");
        return 2;
    }
    const QString dbDir = QString::fromLocal8Bit(argv[1]);
    const QString picDir = QString::fromLocal8Bit(argv[2]);
    const QString out = QString::fromLocal8Bit(argv[3]);
    QDir().mkpath(out);
    if (!load(dbDir)) {
        std::fprintf(stderr, "cannot open the tables in %s\n", argv[1]);
        return 1;
    }
    const RoomState low[4] = {{QStringLiteral("Sun"), 3, 25.0}, {QStringLiteral("Hot"), 2, 23.5},
                              {QStringLiteral("Hot"), 4, 27.0}, {QStringLiteral("Cold"), 3, 18.0}};
    const RoomState high[4] = {{QStringLiteral("Cold"), 4, 16.0}, {QStringLiteral("Hot"), 1, 22.0},
                               {QStringLiteral("Hot"), 3, 22.5}, {QStringLiteral("Sun"), 4, 29.0}};
    scene(false, low, 0, false).save(out + QStringLiteral("/scene-low.png"));
    scene(false, low, 3, true).save(out + QStringLiteral("/scene-low-controls.png"));
    // The high scenes show weakened flow in the first three pairs of room paths. The strengths
    // must be set before these scene calls and reset afterwards, since later renders read the same
    // array.
    strengths[0] = 0.3;
    strengths[1] = 0.5;
    strengths[2] = 0.75;
    strengths[3] = 1.0;
    scene(true, high, 0, false).save(out + QStringLiteral("/scene-high.png"));
    scene(true, high, 3, true).save(out + QStringLiteral("/scene-high-controls.png"));
    std::fill(std::begin(strengths), std::end(strengths), 1.0);
    const QImage s = scene(false, low, 0, false);
    // Each zoom scales by 2 with nearest-neighbour sampling, so pixels stay square, and then
    // crops; the crop coordinates refer to the doubled image.
    s.scaled(s.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation).copy(0, 0, 760, 500)
        .save(out + QStringLiteral("/zoom-left.png"));
    s.scaled(s.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation).copy(700, 200, 760, 560)
        .save(out + QStringLiteral("/zoom-mid.png"));
    const QImage h = scene(true, high, 0, false);
    h.scaled(h.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation).copy(540, 240, 560, 260)
        .save(out + QStringLiteral("/zoom-high-mid.png"));
    h.scaled(h.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation).copy(0, 0, 560, 480)
        .save(out + QStringLiteral("/zoom-high-left.png"));
    s.scaled(s.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation).copy(796, 400, 652, 360)
        .save(out + QStringLiteral("/zoom-rooms-right.png"));
    // 1.28 times the scene size, with each side rounded by qRound.
    s.scaled(qRound(s.width() * 1.28), qRound(s.height() * 1.28), Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .save(out + QStringLiteral("/scene-low-1024.png"));
    sheet().save(out + QStringLiteral("/overlays.png"));
    const QImage all = closeups(picDir);
    all.save(out + QStringLiteral("/closeups.png"));
    // The top two close-up cells, 706 by 195, doubled to 1412 by 390.
    all.copy(0, 0, 353 * 2, 195).scaled(353 * 4, 390, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .save(out + QStringLiteral("/closeup-zoom.png"));
    const QImage logo(picDir + QStringLiteral("/logo/Logo.bmp"));
    logo.scaled(logo.size() * 3, Qt::IgnoreAspectRatio, Qt::FastTransformation).save(out + QStringLiteral("/logo.png"));
    const QImage fan = masked(QStringLiteral("Fan1"), QStringLiteral("Fan1_Alpha"));
    const QImage fan2 = masked(QStringLiteral("Fan2"), QStringLiteral("Fan2_Alpha"));
    // A 130 by 60 strip with Fan1 at x 0 and Fan2 at x 70, enlarged four times; fp.end() must come
    // before scaling so the painting is finished.
    QImage fans(130, 60, QImage::Format_ARGB32_Premultiplied);
    fans.fill(Palette::Page);
    QPainter fp(&fans);
    fp.drawImage(0, 0, fan);
    fp.drawImage(70, 0, fan2);
    fp.end();
    fans.scaled(fans.size() * 4, Qt::IgnoreAspectRatio, Qt::FastTransformation).save(out + QStringLiteral("/fans.png"));
    return 0;
}
