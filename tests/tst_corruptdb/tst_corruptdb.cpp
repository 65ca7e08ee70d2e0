// SPDX-License-Identifier: GPL-3.0-or-later
// Broken asset databases: each table file in turn is missing, empty, cut
// short, noise, the wrong table, has the wrong columns, NULLs, values of the
// wrong kind, absurd pictures, hostile names, too few or odd arrow paths, or
// a hundred thousand rows. The windows are built in-process the way the
// program builds them, and the program itself is started on the same folder:
// either it shows its fixed messages and goes on, or it names the file and
// the fault and ends with a non-zero status. Never a crash, a hang, a write
// to the database or memory without bound.

#include "ui/SpinButton.h"
#include "ui/UnitHighCali.h"
#include "ui/UnitLowCali.h"
#include "ui/UnitLowPres.h"
#include "ui/UnitMovie.h"
#include "ui/UnitZoomDif.h"

#include "tests/common/MainWindowFixture.h"

#include "platform/gr32/GR32.h"
#include "platform/table/EasyTable.h"
#include "platform/vcl/Messages.h"
#include "platform/vcl/Screen.h"
#include "scene/UnitArrow.h"
#include "scene/UnitRoomLayer.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtEndian>
#include <QtTest>

#include <sys/resource.h>

#include <cmath>
#include <memory>

namespace {

// Breaks copies of the generated asset database on purpose and checks two things: how the windows
// react when built in-process, and how a child run of the program reacts. Each brokenTable row
// copies the three table files into a fresh temporary folder. ApplyFault then damages one file
// directly or rewrites it through RunSql, and all three files are hashed. RunInProcess builds the
// main and calibration windows, plays the intro when the movie table is under test, and works the
// controls while a TMessageRecorder collects every shown message. The child program then runs on
// the same folder. brokenVariants does the same for the sharper picture variants, and the intro
// test cuts the movie file mid-play.
const QString kBitmap = QStringLiteral("BitmapTable");
const QString kArrow = QStringLiteral("ArrowTable_800x600");
const QString kMovie = QStringLiteral("MovieTable");
// Every file is one of these names plus ".bdf". Copying, hashing and the per-table rows all walk
// this list in this order.
const QStringList kTables = {kBitmap, kArrow, kMovie};

// Stored in the test data as int. Fatal requires a TTableError in-process, GoesOn forbids one, and
// Either skips both checks.
enum Outcome {
    Fatal,   // the window being built reports the table fault (the intro: only the intro is lost)
    GoesOn,  // the program goes on, with or without its fixed messages
    Either,  // a cut-off file: which read fails first depends on where the cut falls
};
// None requires that no message was shown, Some requires at least one, and Any leaves the count
// unchecked. In every case, each message must still match IsKnownMessage.
enum Messages { None, Some, Any };

using namespace fixture;

#if defined(__SANITIZE_ADDRESS__)
// True when GCC defines its AddressSanitizer macro or when Clang reports the feature; every other
// build counts as unsanitized.
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

// The most memory a child may ever have held; the program needs a fraction.
// AddressSanitizer's shadow and quarantine count too.
constexpr long kChildRssLimitKb = kSanitized ? 3L * 1024 * 1024 : 1024L * 1024;

// The fixed texts the loaders show, and the clear one for a table that
// breaks while the intro plays.
bool IsKnownMessage(const QString& m)
{
    // Built once on the first call. Each pattern is anchored at both ends, so a known text with
    // anything added before or after it does not match.
    static const QList<QRegularExpression> known = {
        QRegularExpression(QStringLiteral("^Bitmap .* not in (BitmapTable|MovieTable)$")),
        QRegularExpression(
            QStringLiteral("^Bitmap .* has unknown image type .* in (BitmapTable|MovieTable)$")),
        QRegularExpression(
            QStringLiteral("^Bitmap .* in (BitmapTable|MovieTable) could not be decoded$")),
        QRegularExpression(QStringLiteral("^Empty BMP$")),
        QRegularExpression(
            QStringLiteral("^The Database table containing the arrow path is empty\\.$")),
        QRegularExpression(QStringLiteral("^Error\\. Could not load arrows$")),
        QRegularExpression(QStringLiteral(
            "^Cannot read the asset table MovieTable \\(file .*MovieTable\\.bdf\\): .+")),
    };
    // Returns at the first pattern that matches; a message matching none of them fails the
    // brokenTable check.
    for (const QRegularExpression& re : known)
        if (re.match(m).hasMatch())
            return true;
    return false;
}

// The three generated tables, copied into a new folder dir.
bool CopyGeneratedDatabase(const QString& dir)
{
    // mkpath also succeeds if the folder already exists, but each copy below fails if its target
    // file is already there, because QFile::copy does not overwrite.
    if (!QDir().mkpath(dir))
        return false;
    // Stops at the first copy that fails, so a false result can leave the folder partly filled.
    for (const QString& t : kTables)
        if (!QFile::copy(GeneratedDatabase() + QLatin1Char('/') + t + QStringLiteral(".bdf"),
                         dir + QLatin1Char('/') + t + QStringLiteral(".bdf")))
            return false;
    return true;
}

// Runs the statements in order on the SQLite file at path. It returns an empty string on success,
// or the text of the first error, prefixed with the failing statement.
QString RunSql(const QString& path, const QStringList& statements)
{
    // Qt keeps connections in a process-wide registry by name, so each call gets a fresh name,
    // such as corrupt-writer-1 and then corrupt-writer-2.
    static int counter = 0;
    const QString name = QStringLiteral("corrupt-writer-%1").arg(++counter);
    QString error;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        // A failed open sets error, which makes the loop below break before it runs any statement.
        if (!db.open())
            error = db.lastError().text();
        for (const QString& s : statements) {
            if (!error.isEmpty())
                break;
            // No transaction is opened, so statements that ran before a failing one stay written
            // to the file.
            QSqlQuery q(db);
            if (!q.exec(s))
                error = s + QStringLiteral(": ") + q.lastError().text();
        }
        // The inner block ends here so that db and its queries are gone before removeDatabase,
        // which Qt expects to be called only once no handle uses the connection.
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return error;
}

// Gives an empty array for a file that cannot be opened. A removed table therefore hashes the same
// before and after the child run, so the no-write check still holds for it.
QByteArray FileHash(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash h(QCryptographicHash::Sha1);
    h.addData(&f);
    return h.result();
}

// A BMP and a GIF that declare 30000 x 30000 pixels and hold a few bytes.
QByteArray HugeBmp()
{
    // Laid out by the BMP format: a 14-byte file header, a 40-byte info header, and only 16 bytes
    // of pixel data. At 24 bits per pixel, 30000 x 30000 would need 90000 bytes per row, which
    // comes to 2.7 GB in all.
    QByteArray d(14 + 40 + 16, '\0');
    d[0] = 'B';
    d[1] = 'M';
    auto put32 = [&d](int at, quint32 v) { qToLittleEndian<quint32>(v, d.data() + at); };
    auto put16 = [&d](int at, quint16 v) { qToLittleEndian<quint16>(v, d.data() + at); };
    // File size and pixel-data offset (14 + 40 = 54), then the info header size, width, height,
    // one plane and 24 bits per pixel, all little-endian.
    put32(2, quint32(d.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, 30000);
    put32(22, 30000);
    put16(26, 1);
    put16(28, 24);
    return d;
}

QByteArray HugeGif()
{
    // GIF header. The logical screen is 30000 x 30000, then comes a zero flags byte, background
    // index and aspect byte, so there is no global colour table.
    QByteArray d("GIF89a");
    auto put16 = [&d](quint16 v) { d.append(char(v & 0xFF)).append(char(v >> 8)); };
    put16(30000);
    put16(30000);
    d.append('\0').append('\0').append('\0');
    // An image descriptor at 0,0 covering the whole 30000 x 30000 screen with zero flags, followed
    // by a few fixed data bytes and the ';' trailer.
    d.append(',');
    put16(0);
    put16(0);
    put16(30000);
    put16(30000);
    d.append('\0');
    d.append(QByteArray::fromHex("02024c0100"));
    d.append(';');
    return d;
}

QString Hex(const QByteArray& bytes)
{
    // Writes the bytes as an SQLite blob literal, so a picture can be put straight into an UPDATE
    // or INSERT.
    return QStringLiteral("X'%1'").arg(QString::fromLatin1(bytes.toHex()));
}

// Turns the copy of `table` at `path` into the fault. False: unknown fault.
bool ApplyFault(const QString& table, const QString& path, const QString& fault, QString& error)
{
    // Returns true for every known fault, even when error was filled; the caller checks error
    // separately. Faults guarded by !arrows, or only by arrows, fall through to the final else on
    // the other kind of table and return false.
    const bool arrows = table == kArrow;
    const QString t = table;
    QStringList sql;
    if (fault == QLatin1String("missing")) {
        // A file that is already missing is not an error here; the remove result is ignored.
        QFile::remove(path);
        return true;
    }
    if (fault == QLatin1String("empty") || fault == QLatin1String("truncated")
        || fault == QLatin1String("random bytes") || fault == QLatin1String("damaged pages")) {
        QFile f(path);
        const qint64 size = f.size();
        if (fault == QLatin1String("empty")) {
            // QFile::resize works on the closed file by name; this handles both empty and
            // truncated, where a 1 MB file becomes 512 KB.
            f.resize(0);
        } else if (fault == QLatin1String("truncated")) {
            f.resize(size / 2);
        } else if (fault == QLatin1String("damaged pages")) {
            // Zeros over the third quarter: the header and the first rows stay readable.
            if (!f.open(QIODevice::ReadWrite) || !f.seek(size / 2)
                || f.write(QByteArray(int(size / 4), '\0')) != size / 4)
                error = f.errorString();
        } else {
            // The noise replaces the whole file and is at most 256 KiB, so a larger table also
            // becomes shorter.
            QByteArray noise(int(std::min<qint64>(size, 256 * 1024)), '\0');
            // A fixed seed gives the same bytes on every run, so a failing row can be repeated.
            QRandomGenerator gen(8);
            for (char& c : noise)
                c = char(gen.bounded(256));
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(noise) != noise.size())
                error = f.errorString();
        }
        return true;
    }
    if (fault == QLatin1String("no rows")) {
        sql << QStringLiteral("DELETE FROM %1").arg(t);
    } else if (fault == QLatin1String("wrong table")) {
        // The file stays a valid database, but the table the loaders look for is no longer in it.
        sql << QStringLiteral("ALTER TABLE %1 RENAME TO Pictures").arg(t);
    } else if (fault == QLatin1String("wrong columns")) {
        // Only one column is renamed: Angle in the arrow table and ImageType in the image tables.
        // The fatal text expected for this row is the new name, Kind.
        sql << QStringLiteral("ALTER TABLE %1 RENAME COLUMN %2 TO Kind")
                   .arg(t, arrows ? QStringLiteral("Angle") : QStringLiteral("ImageType"));
    } else if (fault == QLatin1String("NULL fields")) {
        if (arrows)
            sql << QStringLiteral("UPDATE %1 SET X = NULL, Y = NULL, Angle = NULL WHERE rowid % 3 = 0").arg(t)
                << QStringLiteral("UPDATE %1 SET PathName = NULL WHERE rowid % 7 = 0").arg(t)
                << QStringLiteral("UPDATE %1 SET ArrowNr = NULL WHERE rowid % 11 = 0").arg(t);
        else
            sql << QStringLiteral("UPDATE %1 SET Data = NULL WHERE rowid % 3 = 0").arg(t)
                << QStringLiteral("UPDATE %1 SET ImageType = NULL WHERE rowid % 3 = 1").arg(t);
    } else if (fault == QLatin1String("wrong field types")) {
        if (arrows)
            sql << QStringLiteral("UPDATE %1 SET Angle = 12.75 WHERE rowid % 2 = 0").arg(t)
                << QStringLiteral("UPDATE %1 SET X = 'left' WHERE rowid = 3").arg(t);
        else
            sql << QStringLiteral("UPDATE %1 SET ImageType = 'gif' WHERE rowid % 4 = 0").arg(t)
                << QStringLiteral("UPDATE %1 SET ImageType = 1.5 WHERE rowid % 4 = 1").arg(t)
                << QStringLiteral("UPDATE %1 SET Data = 'not a picture' WHERE rowid % 4 = 2").arg(t)
                << QStringLiteral("UPDATE %1 SET Name = 42 WHERE rowid % 9 = 3").arg(t);
    } else if (fault == QLatin1String("30000 x 30000 header") && !arrows) {
        // Type 1 rows get the BMP and type 0 rows get the GIF, so each oversized header is read by
        // the decoder that its type number selects.
        sql << QStringLiteral("UPDATE %1 SET Data = %2 WHERE ImageType = 1").arg(t, Hex(HugeBmp()))
            << QStringLiteral("UPDATE %1 SET Data = %2 WHERE ImageType = 0").arg(t, Hex(HugeGif()));
    } else if (fault == QLatin1String("quotes and SQL in names")) {
        if (arrows) {
            // Inside the SQL literal each doubled quote is one quote. The stored suffix is
            // therefore an unmatched quote, a tautology, a DROP of this table and a comment, added
            // to the first path numbers.
            sql << QStringLiteral("UPDATE %1 SET PathName = PathName || ''' OR ''1''=''1; "
                                  "DROP TABLE %1; --' WHERE ArrowNr <= 3").arg(t);
        } else {
            // Hostile rows first, so a lookup that matched too much would find them.
            const QString gif = Hex(QByteArray::fromHex(
                "47494638396101000100800000ff0000ffffff2c00000000010001000002024401003b"));
            // The table is rebuilt rather than updated so the hostile rows get the lowest rowids.
            // The copy back with SELECT * assumes the old table has these three columns in this
            // order.
            sql << QStringLiteral("ALTER TABLE %1 RENAME TO Old").arg(t)
                << QStringLiteral("CREATE TABLE %1 (Name TEXT NOT NULL, Data BLOB, ImageType INTEGER)").arg(t);
            for (const char* name : {"' OR '1'='1", "Left_Background'; DROP TABLE BitmapTable; --",
                                     "Robert\"); DELETE FROM MovieTable; --", "%", "_", "*",
                                     "Name='Frame_0001'", "Frame_0001' --"}) {
                QString quoted = QString::fromUtf8(name);
                // Quotes are doubled only to write the literal. The stored names keep their single
                // quotes, percent, underscore and star as written.
                quoted.replace(QLatin1Char('\''), QLatin1String("''"));
                sql << QStringLiteral("INSERT INTO %1 VALUES ('%2', %3, 0)").arg(t, quoted, gif);
            }
            sql << QStringLiteral("INSERT INTO %1 SELECT * FROM Old").arg(t)
                << QStringLiteral("DROP TABLE Old");
        }
    } else if (fault == QLatin1String("100 000 rows")) {
        // A recursive common table expression counting from 1 to 100000, used as the source of the
        // bulk rows.
        const QString rows = QStringLiteral("WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                                            "FROM c WHERE i < 100000) ");
        if (arrows) {
            // Five values per row in the table's own column order. The i % 24 terms give 24
            // distinct path numbers and names, and the other terms cycle through 500, 300 and 360
            // values.
            sql << QStringLiteral("INSERT INTO %1 %2 SELECT i % 24, i % 500, i % 300, (i * 7) % 360, "
                                  "'Bulk' || (i % 24) FROM c").arg(t, rows);
        } else {
            // Before the real rows: every lookup walks past them.
            sql << QStringLiteral("ALTER TABLE %1 RENAME TO Old").arg(t)
                << QStringLiteral("CREATE TABLE %1 (Name TEXT NOT NULL, Data BLOB, ImageType INTEGER)").arg(t)
                << QStringLiteral("INSERT INTO %1 %2 SELECT 'Junk' || i, X'00', i % 2 FROM c").arg(t, rows)
                << QStringLiteral("INSERT INTO %1 SELECT * FROM Old").arg(t)
                << QStringLiteral("DROP TABLE Old");
        }
    } else if (fault == QLatin1String("fewer than sixteen paths") && arrows) {
        // Only path numbers up to 5 are kept, so the loader sees a short set of paths.
        sql << QStringLiteral("DELETE FROM %1 WHERE ArrowNr > 5").arg(t);
    } else if (fault == QLatin1String("path numbers out of range") && arrows) {
        // Even rowids move up by 100, and odd rowids map n to -1 - n, so 0 becomes -1 and 5
        // becomes -6; no value stays in its old range.
        sql << QStringLiteral("UPDATE %1 SET ArrowNr = ArrowNr + 100 WHERE rowid % 2 = 0").arg(t)
            << QStringLiteral("UPDATE %1 SET ArrowNr = -1 - ArrowNr WHERE rowid % 2 = 1").arg(t);
    } else if (fault == QLatin1String("a single point per path") && arrows) {
        // Keeps the lowest-rowid row of each path number and name pair, leaving one point per
        // path.
        sql << QStringLiteral("DELETE FROM %1 WHERE rowid NOT IN "
                              "(SELECT MIN(rowid) FROM %1 GROUP BY ArrowNr, PathName)").arg(t);
    } else if (fault == QLatin1String("coordinates at the 32-bit limits") && arrows) {
        // Every row gets two fields at the signed 32-bit maximum or minimum, so any sum or
        // difference of them would overflow an int.
        sql << QStringLiteral("UPDATE %1 SET X = 2147483647, Y = -2147483648 WHERE rowid % 3 = 0").arg(t)
            << QStringLiteral("UPDATE %1 SET X = -2147483648, Angle = -2147483648 WHERE rowid % 3 = 1").arg(t)
            << QStringLiteral("UPDATE %1 SET Y = 2147483647, Angle = 2147483647 WHERE rowid % 3 = 2").arg(t);
    } else {
        return false;
    }
    error = RunSql(path, sql);
    return true;
}

// A PNG whose header says 30000 x 30000 pixels, with a correct checksum.
QByteArray HugePng()
{
    // The chunk type and its 13 data bytes: width, height, bit depth 8, colour type 2 and three
    // zero method bytes. The CRC covers exactly these bytes.
    QByteArray header;
    auto put32 = [](QByteArray& d, quint32 v) {
        char b[4];
        qToBigEndian(v, b);
        d.append(b, 4);
    };
    header.append("IHDR");
    put32(header, 30000);
    put32(header, 30000);
    header.append("\x08\x02\x00\x00\x00", 5);
    // The bitwise form of the CRC-32 that PNG uses: start from all ones, shift each bit out, and
    // invert the result when it is stored.
    quint32 crc = 0xFFFFFFFFu;
    for (char c : header) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    // The PNG signature, then the 13-byte length, the IHDR chunk and its CRC, followed by a fixed
    // run of bytes.
    QByteArray d("\x89PNG\r\n\x1a\n", 8);
    put32(d, 13);
    d.append(header);
    put32(d, ~crc);
    d.append(QByteArray::fromHex("0000000049444154789c6300000000010001000000000049454e44ae426082"));
    return d;
}

// Breaks every sharper variant (Name@2x, Name@4x) of an image table.
QStringList VariantFault(const QString& t, const QString& fault)
{
    // LIKE here matches any name with an '@' followed later by a final 'x', which covers Name@2x
    // and Name@4x. SQLite LIKE ignores ASCII case.
    const QString variants = QStringLiteral("Name LIKE '%@%x'");
    if (fault == QLatin1String("noise"))
        return {QStringLiteral("UPDATE %1 SET Data = randomblob(300) WHERE %2").arg(t, variants)};
    if (fault == QLatin1String("NULL data"))
        return {QStringLiteral("UPDATE %1 SET Data = NULL WHERE %2").arg(t, variants)};
    if (fault == QLatin1String("unknown type"))
        return {QStringLiteral("UPDATE %1 SET ImageType = 9 WHERE %2").arg(t, variants)};
    if (fault == QLatin1String("type of another format"))
        return {QStringLiteral("UPDATE %1 SET ImageType = 1 WHERE %2").arg(t, variants)};
    if (fault == QLatin1String("cut short"))
        return {QStringLiteral("UPDATE %1 SET Data = substr(Data, 1, length(Data) / 2) WHERE %2").arg(t, variants)};
    if (fault == QLatin1String("30000 x 30000 header"))
        return {QStringLiteral("UPDATE %1 SET Data = %2 WHERE %3").arg(t, Hex(HugePng()), variants)};
    if (fault == QLatin1String("wrong size"))  // the @2x and @4x pictures swapped
        return {QStringLiteral("UPDATE %1 SET Name = replace(Name, '@2x', '@tmp') WHERE Name LIKE '%@2x'").arg(t),
                QStringLiteral("UPDATE %1 SET Name = replace(Name, '@4x', '@2x') WHERE Name LIKE '%@4x'").arg(t),
                QStringLiteral("UPDATE %1 SET Name = replace(Name, '@tmp', '@4x') WHERE Name LIKE '%@tmp'").arg(t)};
    if (fault == QLatin1String("missing"))
        return {QStringLiteral("DELETE FROM %1 WHERE %2").arg(t, variants)};
    // An unknown fault gives no statements, and RunSql then only opens and closes the file.
    return {};
}

double ParseReadout(const QString& text, bool& ok)
{
    const QString t = text.trimmed();
    // Tries the current locale first and then the C locale, so both "1,5" and "1.5" parse wherever
    // a comma is the decimal sign. ok reports the last attempt.
    double v = QLocale().toDouble(t, &ok);
    if (!ok)
        v = QLocale::c().toDouble(t, &ok);
    return v;
}

} // namespace

// Test slots run in declaration order with the screen metrics and the VSDFrm made in initTestCase.
// brokenVariants changes the metrics and sets them back before its last checks.
class TstCorruptDb : public QObject {
    Q_OBJECT

    // What one in-process run saw.
    struct Seen {
        // Empty when every window was built and the intro, if played, raised no table error.
        QString fatal;          // the TTableError that stopped a window, if any
        QStringList messages;   // everything shown with ShowMessage
    };

    // Plays the whole intro by its timers, as far as it goes.
    static void PlayIntro(TMovieFrm* intro)
    {
        // The intro may delete itself when a frame fails or the movie ends, so every step
        // re-checks the guarded pointer before touching it.
        QPointer<TMovieFrm> alive(intro);
        intro->show();
        // At most 40 ticks beyond the frame count, and it stops as soon as the intro stops its own
        // timer. A compose on every tenth tick (0, 10, 20 and so on) makes the pictures actually
        // get drawn.
        for (int i = 0; i < TMovieFrm::FrameTotal + 40 && alive && intro->MovieTimer->isActive(); ++i) {
            intro->MovieTimerTimer();
            if (alive && i % 10 == 0)
                intro->MainImage->ComposeNow();
        }
        for (int i = 0; i < 3 && alive && intro->GreenTimer->isActive(); ++i)
            intro->GreenTimerTimer();
        if (alive)
            intro->close();
        // Carries out pending deleteLater calls, so an intro that closed itself is really
        // destroyed before the windows are worked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The main window keeps working with whatever it could load.
    static void Exercise(TLowPresFrm& f, TLowCaliFrm& low, THighCaliFrm& high)
    {
        // Two passes, one per system, with the toggle button pressed after each, so both systems'
        // timers, rooms and pictures run.
        f.show();
        for (int system = 0; system < 2; ++system) {
            for (int i = 0; i < 4; ++i) {
                f.ControlLoopTimerTimer();
                f.ArrowTimerTimer();
                f.FanTimerTimer();
            }
            // Clicks the centre of each room's click region, taken from the layer's location.
            for (TPositionedLayer* spot : f.RoomClickRegions())
                QTest::mouseClick(Image(f), Qt::LeftButton, {},
                                  spot->Location().toQRectF().center().toPoint());
            Image(f)->ComposeNow();
            QTest::mouseClick(Button(f, "BtnToggleSystems"), Qt::LeftButton);
        }
        QTest::mouseClick(Spin(f, "SpinBtnLeft")->UpButton(), Qt::LeftButton);
        QTest::mouseClick(Button(f, "BtnLowCali"), Qt::LeftButton);
        low.MainImage->ComposeNow();
        high.MainImage->ComposeNow();
        low.close();
        high.close();
        // The shared VSD window may have been opened by a room click, and it is closed so it does
        // not outlive the row.
        if (VSDFrm)
            VSDFrm->close();
        f.ControlLoopTimerTimer();
    }

    // Eight of the main window's value fields. RunInProcess requires each one to parse to a finite
    // number, whatever table was broken.
    static QStringList Readouts(const TLowPresFrm& f)
    {
        QStringList texts;
        for (const QLineEdit* e : {Edit(f, "EditSupplyTemperature"), Edit(f, "EditFanSpeed"), Edit(f, "EditDuctPressure"),
                                   Edit(f, "EditEnergyConsumption"), Edit(f, "EditTemp1"), Edit(f, "EditTemp4"),
                                   Edit(f, "EditDiscOpening2"), Edit(f, "EditLoad1")})
            texts << e->text();
        return texts;
    }

    Seen RunInProcess(const QString& table, const QString& dir)
    {
        Seen seen;
        TMessageRecorder recorder;
        std::unique_ptr<TLowPresFrm> f;
        std::unique_ptr<TLowCaliFrm> low;
        std::unique_ptr<THighCaliFrm> high;
        // Built in the program's order; the first table fault stops it.
        try {
            // The windows are built in the program's own order. A TTableError from any of them
            // leaves the later ones unbuilt, and their pointers stay null.
            f = std::make_unique<TLowPresFrm>(MainWindowSetup({}, dir));
            low = std::make_unique<TLowCaliFrm>(f->ScaleFactor(), f->EasyImages());
            high = std::make_unique<THighCaliFrm>(f->ScaleFactor(), f->EasyImages());
        } catch (const TTableError& e) {
            seen.fatal = e.message();
        }
        if (!seen.fatal.isEmpty()) {
            // Only f can exist at this point, since a failed low or high leaves only the windows
            // built before it. It is destroyed before the messages are read.
            f.reset();
            seen.messages = recorder.messages();
            return seen;
        }
        // Stopped so the loop runs only when the test ticks it, which keeps the number of ticks
        // the same on every row.
        Timer(*f, "ControlLoopTimer")->stop();
        f->SetCalibrationWindows({low.get(), [&](bool m) { low->SetPressureLabels(m); }},
                                 {high.get(), [&](bool m) { high->SetPressureLabels(m); }});

        // The intro, as the program makes it on the first show.
        if (table == kMovie && QFileInfo::exists(dir + QStringLiteral("/MovieTable.bdf"))) {
            try {
                PlayIntro(new TMovieFrm(f->EasyCorvAirData(), f.get()));
            } catch (const TTableError& e) {
                seen.fatal = e.message();
            }
        }
        Exercise(*f, *low, *high);
        Timer(*f, "ArrowTimer")->stop();
        Timer(*f, "FanTimer")->stop();
        for (const QString& text : Readouts(*f)) {
            bool ok = false;
            const double v = ParseReadout(text, ok);
            // Any readout that is not a finite number is added as a message. No known pattern
            // matches it, so brokenTable then fails on it.
            if (!ok || !std::isfinite(v))
                seen.messages << QStringLiteral("readout '%1' is not a number").arg(text);
        }
        // Recorded messages come first, in the order they were shown, and the readout complaints
        // follow.
        seen.messages = recorder.messages() + seen.messages;
        return seen;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(QFileInfo::exists(GeneratedDatabase() + QStringLiteral("/MovieTable.bdf")),
                 "the generated database must be built first");
        // An 800 x 600 screen at 96 dpi, which the later rows rely on as the scale-1 baseline.
        TScreen::SetMetrics(800, 600, 96);
        new TVSDFrm();  // becomes VSDFrm, as the program makes it
        VSDFrm->close();
    }

    void cleanupTestCase()
    {
        delete VSDFrm;
        TScreen::ResetMetrics();
    }

    // The intro reads its frames while it plays. A table that breaks then
    // (the file cut short under the running program) ends the intro with a
    // message naming the file; the program goes on.
    void introTableBreaksWhilePlaying()
    {
        // The tables are copied straight into the temporary folder, with no DataBase subfolder,
        // and the main window is pointed at that folder.
        QTemporaryDir tmp;
        for (const QString& t : kTables)
            QVERIFY(QFile::copy(GeneratedDatabase() + QLatin1Char('/') + t + QStringLiteral(".bdf"),
                                tmp.filePath(t + QStringLiteral(".bdf"))));
        TMessageRecorder recorder;
        TLowPresFrm f(MainWindowSetup({}, tmp.path()));
        Timer(f, "ControlLoopTimer")->stop();
        QPointer<TMovieFrm> intro = new TMovieFrm(f.EasyCorvAirData(), &f);
        intro->show();
        // Three clean frames first, so the later message can only come from the cut.
        for (int i = 0; i < 3; ++i)
            intro->MovieTimerTimer();
        QVERIFY(recorder.messages().isEmpty());
        // The file is cut to 4096 bytes while the intro still holds it open.
        QVERIFY(QFile::resize(tmp.filePath(QStringLiteral("MovieTable.bdf")), 4096));
        for (int i = 0; i < TMovieFrm::FrameTotal && intro && intro->MovieTimer->isActive(); ++i)
            intro->MovieTimerTimer();
        // Exactly one message is allowed: the intro must stop at the first failing frame rather
        // than report every frame after it.
        QCOMPARE(recorder.messages().size(), 1);
        QVERIFY2(recorder.messages().first().contains(QStringLiteral("MovieTable.bdf")),
                 qPrintable(recorder.messages().first()));
        QVERIFY(!intro || !intro->isVisible());
        // MovieFrm must already be cleared even before the intro object is deleted, as checked by
        // the next lines.
        QCOMPARE(MovieFrm, nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!intro);
        // The main window must keep ticking after the intro is gone.
        f.ControlLoopTimerTimer();
        f.ArrowTimerTimer();
        Timer(f, "ArrowTimer")->stop();
        Timer(f, "FanTimer")->stop();
    }

    void brokenVariants_data();
    void brokenVariants();

    void brokenTable_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("outcome");
        // For Fatal rows the in-process message must contain this text and the file name. An empty
        // text is contained in any string, so it checks nothing.
        QTest::addColumn<QString>("faultText");  // the fatal message says this
        QTest::addColumn<int>("messages");

        // Faults of the file itself: every table.
        for (const QString& t : kTables) {
            const QByteArray n = t.toUtf8();
            const bool movie = t == kMovie;
            // Without its table there is simply no intro.
            if (movie)
                QTest::newRow(n + ": missing") << t << "missing" << int(GoesOn) << "" << int(None);
            else
                QTest::newRow(n + ": missing") << t << "missing" << int(Fatal) << "missing" << int(None);
            QTest::newRow(n + ": empty") << t << "empty" << int(Fatal) << "empty" << int(None);
            // Where the cut falls decides whether the schema or only later rows are lost, so
            // either outcome is accepted, with any known messages.
            QTest::newRow(n + ": truncated") << t << "truncated" << int(Either) << "" << int(Any);
            QTest::newRow(n + ": damaged pages") << t << "damaged pages" << int(Either) << "" << int(Any);
            QTest::newRow(n + ": random bytes") << t << "random bytes" << int(Fatal) << "not a readable database" << int(None);
            QTest::newRow(n + ": wrong table") << t << "wrong table" << int(Fatal) << "holds no table " + t << int(None);
            QTest::newRow(n + ": wrong columns") << t << "wrong columns" << int(Fatal) << "Kind" << int(None);
            QTest::newRow(n + ": no rows") << t << "no rows" << int(GoesOn) << "" << int(Some);
            QTest::newRow(n + ": quotes and SQL in names") << t << "quotes and SQL in names" << int(GoesOn) << "" << int(None);
            QTest::newRow(n + ": 100 000 rows") << t << "100 000 rows" << int(GoesOn) << "" << int(None);
        }
        for (const QString& t : {kBitmap, kMovie}) {
            const QByteArray n = t.toUtf8();
            QTest::newRow(n + ": NULL fields") << t << "NULL fields" << int(GoesOn) << "" << int(Some);
            QTest::newRow(n + ": wrong field types") << t << "wrong field types" << int(GoesOn) << "" << int(Some);
            QTest::newRow(n + ": 30000 x 30000 header") << t << "30000 x 30000 header" << int(GoesOn) << "" << int(Some);
        }
        const QByteArray a = kArrow.toUtf8();
        // Unlike the image tables, arrow rows with NULL fields must pass silently, while a
        // fractional angle below is fatal.
        QTest::newRow(a + ": NULL fields") << kArrow << "NULL fields" << int(GoesOn) << "" << int(None);
        QTest::newRow(a + ": wrong field types") << kArrow << "wrong field types" << int(Fatal) << "not an integer" << int(None);
        QTest::newRow(a + ": fewer than sixteen paths") << kArrow << "fewer than sixteen paths" << int(GoesOn) << "" << int(None);
        QTest::newRow(a + ": path numbers out of range") << kArrow << "path numbers out of range" << int(GoesOn) << "" << int(Some);
        QTest::newRow(a + ": a single point per path") << kArrow << "a single point per path" << int(GoesOn) << "" << int(None);
        QTest::newRow(a + ": coordinates at the 32-bit limits") << kArrow << "coordinates at the 32-bit limits" << int(GoesOn) << "" << int(None);
    }

    void brokenTable()
    {
        QFETCH(QString, table);
        QFETCH(QString, fault);
        QFETCH(int, outcome);
        QFETCH(QString, faultText);
        QFETCH(int, messages);

        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        // The tables go into a DataBase subfolder of the temporary folder, which is where the
        // child program started beside it looks.
        const QString dir = tmp.filePath(QStringLiteral("DataBase"));
        QVERIFY(CopyGeneratedDatabase(dir));
        const QString path = dir + QLatin1Char('/') + table + QStringLiteral(".bdf");
        QString error;
        QVERIFY2(ApplyFault(table, path, fault, error), qPrintable(fault));
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Hashed after the fault is applied, so only writes made by the windows or the program can
        // change them.
        QMap<QString, QByteArray> hashes;
        for (const QString& t : kTables)
            hashes[t] = FileHash(dir + QLatin1Char('/') + t + QStringLiteral(".bdf"));

        // ---- in-process: the windows as the program builds them
        const Seen seen = RunInProcess(table, dir);
        const QString file = table + QStringLiteral(".bdf");
        // Printed for every row, so the log shows what each fault actually did even when its
        // outcome is Either.
        qInfo("%s", qPrintable(seen.fatal.isEmpty()
                                   ? QStringLiteral("goes on, %1 message(s)%2").arg(seen.messages.size())
                                         .arg(seen.messages.isEmpty() ? QString() : QStringLiteral(", first: ") + seen.messages.first())
                                   : QStringLiteral("stops: ") + seen.fatal));
        if (outcome == Fatal)
            QVERIFY2(!seen.fatal.isEmpty(), "the fault went unnoticed");
        if (outcome == GoesOn)
            QVERIFY2(seen.fatal.isEmpty(), qPrintable(seen.fatal));
        if (!seen.fatal.isEmpty()) {
            QVERIFY2(seen.fatal.contains(file), qPrintable(seen.fatal));
            QVERIFY2(seen.fatal.contains(faultText), qPrintable(seen.fatal));
        }
        for (const QString& m : seen.messages)
            QVERIFY2(IsKnownMessage(m), qPrintable(m));
        if (messages == None)
            QVERIFY2(seen.messages.isEmpty(), qPrintable(seen.messages.join(QLatin1Char('\n'))));
        if (messages == Some)
            QVERIFY(!seen.messages.isEmpty());
        // No main window may outlive the run. A fatal run has already reset it, and a normal run
        // destroys it when RunInProcess returns.
        QCOMPARE(LowPresFrm, nullptr);

        // ---- the program itself on the same folder
        QProcess p;
        QVERIFY(StartProgramBeside(p, tmp.path(), QStringLiteral("offscreen")));
        // A guard against a hang only, far beyond any run.
        QVERIFY2(p.waitForFinished(600000), "the program did not end");
        const QString err = QString::fromLocal8Bit(p.readAllStandardError());
        QVERIFY2(p.exitStatus() == QProcess::NormalExit, qPrintable(QStringLiteral("crashed:\n") + err));
        // The intro's table only costs the intro.
        const bool stops = table != kMovie && !seen.fatal.isEmpty();
        QVERIFY2(p.exitCode() == (stops ? 1 : 0),
                 qPrintable(QStringLiteral("exit %1:\n%2").arg(p.exitCode()).arg(err)));
        // For the movie table, an Either row that failed in-process is not required to name the
        // file on the program's standard error.
        if (!seen.fatal.isEmpty() && (table != kMovie || outcome == Fatal))
            QVERIFY2(err.contains(file), qPrintable(err));

        rusage usage{};
        // RUSAGE_CHILDREN reports the largest peak of any child waited for so far, in kilobytes on
        // Linux. Every earlier row's child therefore counts against the limit as well.
        QCOMPARE(getrusage(RUSAGE_CHILDREN, &usage), 0);
        QVERIFY2(usage.ru_maxrss < kChildRssLimitKb,
                 qPrintable(QStringLiteral("the program held %1 MB").arg(usage.ru_maxrss / 1024)));

        // Nobody wrote to the database.
        for (const QString& t : kTables)
            QVERIFY2(FileHash(dir + QLatin1Char('/') + t + QStringLiteral(".bdf")) == hashes[t],
                     qPrintable(t));
    }
};

// The sharper pictures are an extra: whatever is wrong with them, the
// windows are built from the design-size pictures, in their places, without
// a word, and the program runs on a screen that wants them.
void TstCorruptDb::brokenVariants_data()
{
    // One fault per row, applied to the variant rows of both image tables at once.
    QTest::addColumn<QString>("fault");
    for (const char* fault : {"noise", "NULL data", "unknown type", "type of another format", "cut short",
                              "30000 x 30000 header", "wrong size", "missing"})
        QTest::newRow(fault) << QString::fromLatin1(fault);
}

void TstCorruptDb::brokenVariants()
{
    QFETCH(QString, fault);
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString dir = tmp.filePath(QStringLiteral("DataBase"));
    QVERIFY(CopyGeneratedDatabase(dir));
    for (const QString& t : {kBitmap, kMovie}) {
        // An error here means the fault statements themselves failed, not the program.
        const QString error = RunSql(dir + QLatin1Char('/') + t + QStringLiteral(".bdf"), VariantFault(t, fault));
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    // ---- in-process, at scale 2: the scene and the walkthroughs want @2x
    TScreen::SetMetrics(1600, 1200, 96);
    TMessageRecorder recorder;
    {
        TLowPresFrm f(MainWindowSetup({}, dir));
        TLowCaliFrm low(f.ScaleFactor(), f.EasyImages());
        THighCaliFrm high(f.ScaleFactor(), f.EasyImages());
        Timer(f, "ControlLoopTimer")->stop();
        PlayIntro(new TMovieFrm(f.EasyCorvAirData(), &f));
        Exercise(f, low, high);
        Timer(f, "ArrowTimer")->stop();
        Timer(f, "FanTimer")->stop();
        const TBitmap32& room = f.LeftRoom()->Bitmap();
        // Resolution 1.0 shows the design-size picture was used. Its 162 x 168 pixels placed in a
        // 324 x 336 rectangle (472 - 148 by 760 - 424) means it was drawn at scale 2 in its usual
        // place.
        QCOMPARE(room.Resolution(), 1.0);
        QCOMPARE(QSize(room.Width(), room.Height()), QSize(162, 168));
        QCOMPARE(f.LeftRoom()->Location(), (TFloatRect{148, 424, 472, 760}));
        QCOMPARE(f.LowPresDuct()->Bitmap().Resolution(), 1.0);
    }
    // The metrics are restored before the message check, so later rows start from the 800 x 600
    // baseline.
    TScreen::SetMetrics(800, 600, 96);
    QVERIFY2(recorder.messages().isEmpty(), qPrintable(recorder.messages().join(QLatin1Char('\n'))));

    // ---- the program itself on a 3200 x 2400 screen at 200 %
    const QString screen = tmp.filePath(QStringLiteral("screen.json"));
    {
        QFile f(screen);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // One 1600 x 1200 logical screen with a device pixel ratio of 2, which is 3200 x 2400
        // device pixels, for the offscreen platform plugin.
        f.write(R"({"screens": [{"name": "s", "x": 0, "y": 0, "width": 1600, "height": 1200,
                    "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 2}]})");
    }
    QProcess p;
    QVERIFY(StartProgramBeside(p, tmp.path(), QStringLiteral("offscreen:configfile=") + screen));
    // A guard against a hang (a message box waiting for a click) only.
    QVERIFY2(p.waitForFinished(600000), "the program did not end");
    const QString err = QString::fromLocal8Bit(p.readAllStandardError());
    // The child must end normally with status 0, whatever is wrong with the variants.
    QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0, qPrintable(err));
}

QTEST_MAIN(TstCorruptDb)
#include "tst_corruptdb.moc"
