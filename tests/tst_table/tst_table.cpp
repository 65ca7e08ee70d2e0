// SPDX-License-Identifier: GPL-3.0-or-later
// The read-only table engine over the SQLite asset files.
#include "platform/table/EasyTable.h"

#include "tests/common/AssetFixture.h"

#include <QFile>
#include <QIODevice>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QtTest>

using fixture::ArrowRow;
using fixture::ImageRow;

namespace {

// Builds a filter that matches one name exactly, doubling each single quote. O'Brien gives
// Name='O''Brien', and the empty name gives Name=''.
QString filterFor(const QString& name)
{
    QString quoted = name;
    quoted.replace(QLatin1Char('\''), QLatin1String("''"));
    return QStringLiteral("Name='") + quoted + QLatin1Char('\'');
}

// Every record from the current position to the end, as "field0/field4".
QStringList readArrowRows(TEasyTable& t)
{
    // First rewinds before reading, so the whole table is read whatever the position, and the
    // cursor is left at Eof. Each record becomes field 0 and field 4, for example "5/b1".
    QStringList rows;
    for (t.First(); !t.Eof(); t.Next())
        rows << QStringLiteral("%1/%2").arg(t.AsInteger(0)).arg(t.AsString(4));
    return rows;
}

// damagedRecordsFailWhileReading requires the error to come before this many records have been
// read.
constexpr int kManyImages = 200;

// Enough records with overflowing blobs that the file spans many pages.
QString writeManyImages(const QString& dir, const QString& table)
{
    // Writes records Image0 to Image199, each with 3000 bytes filled with its own index byte, and
    // type 1. brokenStoreIsAnError filters on Image199, the last of them.
    std::vector<ImageRow> rows;
    for (int i = 0; i < kManyImages; ++i)
        rows.push_back({QStringLiteral("Image%1").arg(i), QByteArray(3000, char(i)), 1});
    return fixture::writeImageTable(dir, table, rows);
}

} // namespace

// Most slots read the BitmapTable in m_dir; the others write their own file into a fresh temporary
// directory.
class TestTable : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Shared database, pointed at m_dir by initTestCase before any slot uses it.
    TEasyDatabase m_db;

    // Rows are in insertion order, so an unfiltered open shows Fan1 first. The names with quotes
    // test filter quoting, and Empty has a null blob and type 7.
    const std::vector<ImageRow> m_images{
        {QStringLiteral("Fan1"), QByteArray("fan one"), 0},
        {QStringLiteral("Fan2"), QByteArray("fan two"), 1},
        {QStringLiteral("O'Brien"), QByteArray("quote"), 1},
        {QStringLiteral("x' OR '1'='1"), QByteArray("sql-looking"), 1},
        {QStringLiteral("Empty"), QByteArray(), 7},
    };

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_db.SetDirectory(m_dir.path());
        fixture::writeImageTable(m_dir.path(), QStringLiteral("BitmapTable"), m_images);
    }

    void databaseDefaults()
    {
        TEasyDatabase db;
        // A new database has this name by default. A table's file is the directory, a slash, the
        // table name and ".bdf".
        QCOMPARE(db.DatabaseName(), QStringLiteral("CorvAir"));
        db.SetDirectory(QStringLiteral("/some/where/DataBase"));
        QCOMPARE(db.TableFilePath(QStringLiteral("BitmapTable")),
                 QStringLiteral("/some/where/DataBase/BitmapTable.bdf"));
    }

    void filterByName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("plain") << "Fan2" << true << QByteArray("fan two");
        QTest::newRow("quote in the name") << "O'Brien" << true << QByteArray("quote");
        QTest::newRow("SQL-looking name is a name") << "x' OR '1'='1" << true
                                                    << QByteArray("sql-looking");
        // The text after the quote becomes part of the name, so nothing matches.
        QTest::newRow("injection finds nothing") << "' OR 1=1 --" << false << QByteArray();
        // Names compare case-sensitively.
        QTest::newRow("case matters") << "fan1" << false << QByteArray();
        QTest::newRow("missing") << "Nobody" << false << QByteArray();
        QTest::newRow("empty name") << "" << false << QByteArray();
    }
    void filterByName()
    {
        QFETCH(QString, name);
        QFETCH(bool, found);
        QFETCH(QByteArray, data);
        TEasyTable t(&m_db, QStringLiteral("BitmapTable"));
        // Filtering an open table moves it to its first matching record or, when nothing matches,
        // to Eof.
        t.Open();
        t.SetFilter(filterFor(name));
        t.SetFiltered(true);
        QCOMPARE(t.Eof(), !found);
        if (found) {
            QCOMPARE(t.AsString(0), name);
            QCOMPARE(t.CreateBlobStream(1)->readAll(), data);
            t.Next();
            // Each name occurs once, so one Next leaves the filtered view.
            QVERIFY(t.Eof());
        }
        // Filtering off shows the whole table again, from its first record.
        t.SetFiltered(false);
        QVERIFY(!t.Eof());
        QCOMPARE(t.AsString(0), QStringLiteral("Fan1"));
        // Switching filtering off keeps the filter text for the next time it is switched on.
        QCOMPARE(t.Filter(), filterFor(name));
    }

    void filterSetWhileClosedAppliesOnOpen()
    {
        TEasyTable t(&m_db, QStringLiteral("BitmapTable"));
        t.SetFilter(filterFor(QStringLiteral("Fan2")));
        t.SetFiltered(true);
        // While the table is closed the filter is only stored, and Open applies it.
        QVERIFY(!t.Active());
        t.Open();
        QCOMPARE(t.AsString(0), QStringLiteral("Fan2"));
        // A new filter on a filtered table repositions at once.
        t.SetFilter(filterFor(QStringLiteral("O'Brien")));
        QCOMPARE(t.AsString(0), QStringLiteral("O'Brien"));
    }

    // "Open this table, restore it after", whatever state it was found in
    // and however the scope is left.
    void openScopeLeavesTheTableAsFound_data()
    {
        QTest::addColumn<bool>("wasOpen");
        QTest::addColumn<QString>("filter"); // empty: not filtered
        QTest::addColumn<bool>("throwInside");
        // Every combination of open or closed, filtered or not, and left normally or by a throw
        // gives eight rows.
        for (bool open : {false, true})
            for (const char* filter : {"", "Fan2"})
                for (bool thrown : {false, true})
                    QTest::addRow("%s, %s, %s", open ? "open" : "closed", *filter ? "filtered" : "unfiltered",
                                  thrown ? "left by an error" : "left normally")
                        << open << QString::fromLatin1(filter) << thrown;
    }
    void openScopeLeavesTheTableAsFound()
    {
        QFETCH(bool, wasOpen);
        QFETCH(QString, filter);
        QFETCH(bool, throwInside);
        TEasyTable t(&m_db, QStringLiteral("BitmapTable"));
        if (!filter.isEmpty()) {
            t.SetFilter(filterFor(filter));
            t.SetFiltered(true);
        }
        if (wasOpen)
            t.Open();
        // Kept to check that the scope restores the filter text exactly.
        const QString filterBefore = t.Filter();
        try {
            // With false, the scope opens nothing on construction, and the table is opened by
            // scope.Open.
            TTableOpenScope scope(&t, false);
            // The filter of the read is set before the opening.
            t.SetFilter(filterFor(QStringLiteral("O'Brien")));
            t.SetFiltered(true);
            scope.Open();
            QVERIFY(t.Active());
            QCOMPARE(t.AsString(0), QStringLiteral("O'Brien"));
            // The throw leaves the scope by unwinding, so the restore must happen as the scope
            // object is destroyed.
            if (throwInside)
                throw TTableError(QStringLiteral("a read failed"));
        } catch (const TTableError&) {
            QVERIFY(throwInside);
        }
        // The table is back in its former open state, with its filter flag and filter text,
        // whether the scope ended normally or by the throw.
        QCOMPARE(t.Active(), wasOpen);
        QCOMPARE(t.Filtered(), !filter.isEmpty());
        QCOMPARE(t.Filter(), filterBefore);
        if (wasOpen) // positioned as the restored filter says
            QCOMPARE(t.AsString(0), filter.isEmpty() ? QStringLiteral("Fan1") : filter);
    }

    void openScopeOpensAtOnceAndPassesOpeningFaults()
    {
        TEasyTable t(&m_db, QStringLiteral("BitmapTable"));
        {
            // Without a second argument the scope opens the table at construction, and it closes
            // the table only if it opened it.
            const TTableOpenScope scope(&t);
            QVERIFY(t.Active());
            // Nested: the inner scope finds it open and leaves it open.
            { const TTableOpenScope inner(&t); }
            QVERIFY(t.Active());
        }
        QVERIFY(!t.Active());
        // A scope over no table does nothing and must not throw.
        const TTableOpenScope none(nullptr);

        TEasyTable missing(&m_db, QStringLiteral("NoSuchTable"));
        // A failed open throws out of the constructor and leaves the table closed.
        QVERIFY_THROWS_EXCEPTION(TTableError, TTableOpenScope{&missing});
        QVERIFY(!missing.Active());
    }

    void badFilterIsAnError_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("fragment");
        // Accepted filters have the form Name='...' with doubled quotes inside. A bare value or a
        // lone quote inside breaks that form.
        QTest::newRow("unquoted") << "Name=Fan1" << "not of the form";
        QTest::newRow("unbalanced quote") << "Name='O'Brien'" << "not of the form";
        // A well-formed filter on a field other than Name is refused, and the error names the
        // field.
        QTest::newRow("unknown field") << "Colour='red'" << "Colour";
    }
    void badFilterIsAnError()
    {
        QFETCH(QString, filter);
        QFETCH(QString, fragment);
        TEasyTable t(&m_db, QStringLiteral("BitmapTable"));
        t.Open();
        t.SetFilter(filter);
        try {
            // The error comes when filtering is switched on with the table open, not when the text
            // is set.
            t.SetFiltered(true);
            QFAIL("no error");
        } catch (const TTableError& e) {
            QVERIFY2(e.message().contains(fragment), qPrintable(e.message()));
        }
    }

    void fieldsByPosition()
    {
        TEasyTable t(&m_db, QStringLiteral("BitmapTable"));
        t.Open();
        // The image table has three fields by position: name, data blob and type.
        QCOMPARE(t.FieldCount(), 3);
        QCOMPARE(t.AsString(0), QStringLiteral("Fan1"));
        QCOMPARE(t.AsInteger(2), 0);
        // An integer field reads as its decimal text through AsString.
        QCOMPARE(t.AsString(2), QStringLiteral("0"));
        QVERIFY(!t.IsNull(1));
        t.SetFilter(filterFor(QStringLiteral("Empty")));
        t.SetFiltered(true);
        QCOMPARE(t.AsInteger(2), 7);
        // An empty blob reads as null and gives a stream of zero bytes.
        QVERIFY(t.IsNull(1));
        QCOMPARE(t.CreateBlobStream(1)->size(), 0);
        // Positions outside 0 to FieldCount-1 throw rather than read as null.
        QVERIFY_THROWS_EXCEPTION(TTableError, t.AsString(3));
        QVERIFY_THROWS_EXCEPTION(TTableError, t.AsInteger(-1));
        // Text that is no integer is an error, not a silent 0.
        QVERIFY_THROWS_EXCEPTION(TTableError, t.AsInteger(0));
        // Without a current record the fields read as null.
        t.SetFilter(filterFor(QStringLiteral("Nobody")));
        // Nothing matches, so there is no current record. Reads give null, an empty string and 0
        // instead of throwing.
        QVERIFY(t.IsNull(0));
        QCOMPARE(t.AsString(0), QString());
        QCOMPARE(t.AsInteger(2), 0);
    }

    void blobStreamIsReadOnlyAndComplete()
    {
        // The blob is 1 MiB and its bytes depend on position, so a dropped, repeated or shifted
        // chunk fails the comparison.
        QByteArray big(1 << 20, Qt::Uninitialized);
        for (int i = 0; i < big.size(); ++i)
            big[i] = char((i * 7 + i / 251) & 0xFF);
        QTemporaryDir dir;
        fixture::writeImageTable(dir.path(), QStringLiteral("MovieTable"),
                                 {{QStringLiteral("Big"), big, 1}});
        TEasyDatabase db;
        db.SetDirectory(dir.path());
        TEasyTable t(&db, QStringLiteral("MovieTable"));
        t.Open();
        const std::unique_ptr<QIODevice> s = t.CreateBlobStream(1);
        QVERIFY(s->isOpen());
        QVERIFY(s->isReadable());
        QVERIFY(!s->isWritable());
        // QTest::ignoreMessage also fails the test if this warning is not printed, so the write
        // must go to a read-only QBuffer.
        QTest::ignoreMessage(QtWarningMsg, "QIODevice::write (QBuffer): ReadOnly device");
        QCOMPARE(s->write("x"), qint64(-1));
        // The whole blob comes back in one readAll.
        QCOMPARE(s->readAll(), big);
        // The stream keeps its bytes after the table has moved on.
        const std::unique_ptr<QIODevice> kept = t.CreateBlobStream(1);
        // Closing the table after taking the stream must not empty the stream.
        t.Close();
        QCOMPARE(kept->readAll().size(), big.size());
    }

    void arrowRowsInIndexThenInsertionOrder()
    {
        QTemporaryDir dir;
        // Records are inserted out of index order, with repeated index values 0 and 5.
        fixture::writeArrowTable(dir.path(), {
                                                 {5, 1, 1, 0, QStringLiteral("b1")},
                                                 {20, 1, 1, 0, QStringLiteral("d1")},
                                                 {0, 1, 1, 0, QStringLiteral("a1")},
                                                 {5, 2, 2, 0, QStringLiteral("b2")},
                                                 {0, 2, 2, 0, QStringLiteral("a2")},
                                                 {5, 3, 3, 90, QStringLiteral("b3")},
                                             });
        TEasyDatabase db;
        db.SetDirectory(dir.path());
        // The third argument names the index field. Records come sorted by ArrowNr, and equal
        // values keep their insertion order: a1 before a2, and b1 before b2 before b3.
        TEasyTable t(&db, QStringLiteral("ArrowTable_800x600"), QStringLiteral("ArrowNr"));
        t.SetSmallRecordCache(true);
        t.Open();
        // Right after Open the cursor is on the first record, so Bof holds and Eof does not.
        QVERIFY(t.Bof());
        QVERIFY(!t.Eof());
        QCOMPARE(readArrowRows(t), (QStringList{"0/a1", "0/a2", "5/b1", "5/b2", "5/b3", "20/d1"}));
        QVERIFY(t.Eof());
        QVERIFY(!t.Bof());
        // Next past the end stays at the end.
        t.Next();
        QVERIFY(t.Eof());
        // First goes back to a1, whose field 1 is 1, and one Next reaches a2.
        t.First();
        QVERIFY(t.Bof());
        QCOMPARE(t.AsInteger(1), 1);
        t.Next();
        QVERIFY(!t.Bof());
        QCOMPARE(t.AsString(4), QStringLiteral("a2"));
        QCOMPARE(t.AsInteger(2), 2);
    }

    void emptyTableIsAtEndAndBeginning()
    {
        QTemporaryDir dir;
        fixture::writeArrowTable(dir.path(), {});
        TEasyDatabase db;
        db.SetDirectory(dir.path());
        TEasyTable t(&db, QStringLiteral("ArrowTable_800x600"), QStringLiteral("ArrowNr"));
        t.Open();
        // With no records the cursor is at both the end and the beginning, also after First.
        QVERIFY(t.Eof());
        QVERIFY(t.Bof());
        t.First();
        QVERIFY(t.Eof() && t.Bof());
    }

    void openCloseAndConnections()
    {
        const QStringList before = QSqlDatabase::connectionNames();
        {
            TEasyTable a(&m_db, QStringLiteral("BitmapTable"));
            TEasyTable b(&m_db, QStringLiteral("BitmapTable"));
            QVERIFY(!a.Active());
            // A closed table reports Eof, and moving it throws.
            QVERIFY(a.Eof());
            QVERIFY_THROWS_EXCEPTION(TTableError, a.Next());
            a.Open();
            a.Open();  // opening an open table changes nothing
            b.SetActive(true);
            QVERIFY(a.Active() && b.Active());
            // Each open table holds its own connection, so two open tables add two names; opening
            // a a second time added none.
            QCOMPARE(QSqlDatabase::connectionNames().size(), before.size() + 2);
            // The two tables share the database but move separately: b moves on to Fan2 while a
            // stays on Fan1.
            b.Next();
            QCOMPARE(a.AsString(0), QStringLiteral("Fan1"));
            QCOMPARE(b.AsString(0), QStringLiteral("Fan2"));
            a.Close();
            QVERIFY(!a.Active());
            // Close removes the table's connection at once, and reading a closed table throws.
            QCOMPARE(QSqlDatabase::connectionNames().size(), before.size() + 1);
            QVERIFY_THROWS_EXCEPTION(TTableError, a.AsString(0));
            a.Open();
            // Reopening starts again from the first record.
            QCOMPARE(a.AsString(0), QStringLiteral("Fan1"));
        }
        // Destruction closes and removes the connections.
        QCOMPARE(QSqlDatabase::connectionNames(), before);
    }

    void neverWritesTheFile()
    {
        // The file is compared byte for byte before and after a full read.
        const QString path = m_db.TableFilePath(QStringLiteral("BitmapTable"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray before = f.readAll();
        f.close();
        {
            TEasyTable t(&m_db, QStringLiteral("BitmapTable"));
            t.Open();
            while (!t.Eof())
                t.Next();
        }
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
        // No journal or write-ahead-log file may appear next to it either.
        QVERIFY(!QFile::exists(path + QStringLiteral("-journal")));
        QVERIFY(!QFile::exists(path + QStringLiteral("-wal")));
    }

    // Whatever is wrong with the store, opening (or reading) the table throws
    // a TTableError that names the file and the fault, and leaves nothing open.
    void brokenStoreIsAnError_data()
    {
        // kind picks how the store is broken, and table picks the file to open. fragment is text
        // the message must contain; an empty fragment only checks that the file is named.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("fragment");
        QTest::newRow("missing folder") << "noFolder" << "BitmapTable" << "does not exist";
        QTest::newRow("missing file") << "noFile" << "BitmapTable" << "missing";
        QTest::newRow("folder instead of file") << "dirFile" << "BitmapTable" << "not a file";
        QTest::newRow("empty file") << "emptyFile" << "BitmapTable" << "empty";
        QTest::newRow("random bytes") << "random" << "BitmapTable" << "not a readable database";
        QTest::newRow("forged header") << "forged" << "BitmapTable" << "database";
        QTest::newRow("truncated database") << "truncated" << "BitmapTable" << "";
        QTest::newRow("wrong table") << "wrongTable" << "BitmapTable" << "no table BitmapTable";
        QTest::newRow("too few columns") << "twoColumns" << "BitmapTable" << "columns (Name, Data)";
        QTest::newRow("columns out of order") << "swapped" << "BitmapTable"
                                              << "instead of (Name, Data, ImageType)";
        QTest::newRow("arrow table lacks a column") << "arrowFour" << "ArrowTable_800x600"
                                                    << "columns";
    }
    void brokenStoreIsAnError()
    {
        QFETCH(QString, kind);
        QFETCH(QString, table);
        QFETCH(QString, fragment);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        TEasyDatabase db;
        db.SetDirectory(dir.path());
        const QString file = db.TableFilePath(table);
        // Writes the given bytes as the whole table file. For noFile nothing is written, so the
        // file is missing.
        const auto writeBytes = [&file](const QByteArray& bytes) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        };
        // The message must name the table's full path, except for a missing folder, where the
        // folder name is checked.
        QString named = file;

        if (kind == "noFolder") {
            db.SetDirectory(dir.filePath(QStringLiteral("NoSuchDataBase")));
            named = QStringLiteral("NoSuchDataBase");
        } else if (kind == "dirFile") {
            QVERIFY(QDir(dir.path()).mkdir(table + QStringLiteral(".bdf")));
        } else if (kind == "emptyFile") {
            writeBytes(QByteArray());
        } else if (kind == "random") {
            QByteArray bytes(4096, Qt::Uninitialized);
            // A fixed seed gives the same bytes on each run.
            QRandomGenerator gen(1234);
            for (char& c : bytes)
                c = char(gen.bounded(256));
            writeBytes(bytes);
        } else if (kind == "forged") {
            // The SQLite header string with its closing NUL, followed by filler instead of a
            // database.
            QByteArray bytes("SQLite format 3");
            bytes.append('\0');
            bytes.append(QByteArray(2000, char(0x5A)));
            writeBytes(bytes);
        } else if (kind == "truncated") {
            // Keeps the first two fifths of a file spanning many pages, so the start still reads
            // while later records are cut off.
            writeManyImages(dir.path(), table);
            QFile f(file);
            QVERIFY(f.resize(f.size() * 2 / 5));
        } else if (kind == "wrongTable") {
            fixture::writeImageTable(dir.path(), QStringLiteral("Other"), {});
            // A valid database whose only table is Other, placed under BitmapTable's file name.
            QVERIFY(QFile::rename(db.TableFilePath(QStringLiteral("Other")), file));
        } else if (kind == "twoColumns" || kind == "swapped" || kind == "arrowFour") {
            // Schemas with the wrong columns: one too few, Data and ImageType swapped, and an
            // arrow table with only four columns.
            const QString create = kind == "twoColumns"
                ? QStringLiteral("CREATE TABLE %1 (Name TEXT, Data BLOB)")
                : kind == "swapped"
                ? QStringLiteral("CREATE TABLE %1 (Name TEXT, ImageType INTEGER, Data BLOB)")
                : QStringLiteral("CREATE TABLE %1 (ArrowNr INTEGER, X INTEGER, Y INTEGER, Angle INTEGER)");
            fixture::writeDatabase(file, [&](QSqlDatabase& d) { fixture::exec(d, create.arg(table)); });
        }

        const QStringList connectionsBefore = QSqlDatabase::connectionNames();
        // Image tables open without an index field; the arrow table is indexed by ArrowNr.
        TEasyTable t(&db, table, table == "BitmapTable" ? QString() : QStringLiteral("ArrowNr"));
        try {
            t.Open();
            // A damaged file may only show when its records are read.
            for (int pass = 0; pass < 2; ++pass) {
                for (t.First(); !t.Eof(); t.Next())
                    t.CreateBlobStream(1)->readAll();
                t.SetFilter(QStringLiteral("Name='Image199'"));
                t.SetFiltered(true);
            }
            QFAIL("no error");
        } catch (const TTableError& e) {
            QVERIFY2(e.message().contains(named), qPrintable(e.message()));
            QVERIFY2(e.message().contains(fragment), qPrintable(e.message()));
            // what() carries the same text as message().
            QCOMPARE(QString::fromStdString(e.what()), e.message());
        }
        t.Close();
        QVERIFY(!t.Active());
        // After the error the table is closed, and every connection it made is gone.
        QCOMPARE(QSqlDatabase::connectionNames(), connectionsBefore);
    }

    // Schema and first records intact, later records damaged: the fault shows
    // while stepping through the records and must not pass for their end.
    void damagedRecordsFailWhileReading()
    {
        QTemporaryDir dir;
        const QString file = writeManyImages(dir.path(), QStringLiteral("BitmapTable"));
        {
            // The middle fifth of the file, from 2/5 to 3/5, is overwritten with filler while the
            // start stays intact.
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadWrite));
            const qint64 size = f.size();
            QVERIFY(f.seek(size * 2 / 5));
            f.write(QByteArray(int(size / 5), char(0xA5)));
        }
        TEasyDatabase db;
        db.SetDirectory(dir.path());
        TEasyTable t(&db, QStringLiteral("BitmapTable"));
        t.Open();
        // The first record still reads correctly.
        QCOMPARE(t.AsString(0), QStringLiteral("Image0"));
        int read = 0;
        try {
            while (!t.Eof()) {
                t.CreateBlobStream(1)->readAll();
                ++read;
                t.Next();
            }
            // Reaching Eof without an error means the damage passed for the end of the table.
            QFAIL(qPrintable(QStringLiteral("damage went unnoticed after %1 records").arg(read)));
        } catch (const TTableError& e) {
            QVERIFY2(e.message().contains(file), qPrintable(e.message()));
            QVERIFY2(e.message().contains(QStringLiteral("reading the table failed")),
                     qPrintable(e.message()));
        }
        // At least one record was read, and the error came before the last.
        QVERIFY(read > 0 && read < kManyImages);
    }

    void indexMustBeAColumn()
    {
        QTemporaryDir dir;
        fixture::writeImageTable(dir.path(), QStringLiteral("Custom"), {});
        TEasyDatabase db;
        db.SetDirectory(dir.path());
        TEasyTable t(&db, QStringLiteral("Custom"), QStringLiteral("Missing"));
        // For a table name the engine does not know, the expected column list is empty.
        QVERIFY(t.ExpectedColumns().isEmpty());
        try {
            // The named index column is checked on Open, and the error names it.
            t.Open();
            QFAIL("no error");
        } catch (const TTableError& e) {
            QVERIFY2(e.message().contains(QStringLiteral("no column Missing")),
                     qPrintable(e.message()));
        }
        QVERIFY(!t.Active());
    }
};

QTEST_MAIN(TestTable)
#include "tst_table.moc"
