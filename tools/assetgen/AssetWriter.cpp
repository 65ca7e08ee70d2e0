// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/assetgen/AssetWriter.h"

#include "tools/assetgen/GifEncoder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <cstdio>
#include <functional>

// Only the first failure is kept; later ones are ignored, and write() reports it before writing
// anything.
void AssetWriter::fail(const QString& what)
{
    if (m_error.isEmpty())
        m_error = what;
}

// Checks run in order: empty name, name already in this table, null image. Each table has its own
// name set, so the same name may appear in BitmapTable and MovieTable.
void AssetWriter::addImage(QVector<ImageRecord>& table, QSet<QString>& names, const QString& tableName,
                           const QString& name, const QImage& image, ImageFormat format)
{
    if (name.isEmpty()) {
        fail(QStringLiteral("%1: a picture without a name").arg(tableName));
        return;
    }
    if (names.contains(name)) {
        fail(QStringLiteral("%1: picture %2 drawn twice").arg(tableName, name));
        return;
    }
    if (image.isNull()) {
        fail(QStringLiteral("%1: picture %2 is empty").arg(tableName, name));
        return;
    }
    QByteArray data;
    if (format == ImageFormat::Gif) {
        QString why;
        // encodeGif signals failure with empty data and gives the reason in why.
        data = encodeGif(image, {}, &why);
        if (data.isEmpty()) {
            fail(QStringLiteral("%1: picture %2: %3").arg(tableName, name, why));
            return;
        }
    } else if (format == ImageFormat::Png) {
        data = encodePng(image);
    } else {
        // Every format other than Gif and Png, that is Bmp, is encoded as BMP.
        data = encodeBmp(image);
    }
    // The name is reserved only after encoding succeeds, so a rejected picture leaves no trace in
    // the table.
    names.insert(name);
    // The type is stored as the enum's integer: Gif 0, Bmp 1, Png 2.
    table.push_back({name, data, int(format)});
}

void AssetWriter::dropUntranslated(QVector<ImageRecord>& table, QSet<QString>& names, const QString& language)
{
    // The pointers stay valid because the table is not changed until after the last lookup.
    QHash<QString, const ImageRecord*> byName;
    for (const ImageRecord& r : table)
        byName.insert(r.name, &r);
    QSet<QString> dropped;
    const QString suffix = QLatin1Char('.') + language;
    for (const ImageRecord& r : table) {
        if (!r.name.endsWith(suffix))
            continue;
        // "Title.de" is checked against "Title". Only a byte-identical picture of the same type is
        // dropped, since the translation changed nothing. Variant names such as "Title.de@2x" do
        // not end in the suffix and are never compared themselves.
        const ImageRecord* english = byName.value(r.name.chopped(suffix.size()));
        if (!english || english->data != r.data || english->type != r.type)
            continue;
        dropped.insert(r.name);
    }
    // The picture and its variants ("Name.de@2x") go together.
    const auto isDropped = [&dropped](const QString& name) {
        // Everything from the first '@' on is cut off. A variant therefore follows its base, even
        // if its own bytes differ from the English variant.
        const qsizetype at = name.indexOf(QLatin1Char('@'));
        return dropped.contains(at < 0 ? name : name.left(at));
    };
    table.erase(std::remove_if(table.begin(), table.end(), [&](const ImageRecord& r) { return isDropped(r.name); }),
                table.end());
    // The name set is pruned too, so it keeps matching the table and a dropped name can be added
    // again.
    for (auto it = names.begin(); it != names.end();)
        it = isDropped(*it) ? names.erase(it) : std::next(it);
}

void AssetWriter::dropUntranslatedPictures(const QString& language)
{
    dropUntranslated(m_bitmaps, m_bitmapNames, language);
    dropUntranslated(m_movie, m_movieNames, language);
}

void AssetWriter::addBitmap(const QString& name, const QImage& image, ImageFormat format)
{
    addImage(m_bitmaps, m_bitmapNames, QStringLiteral("BitmapTable"), name, image, format);
}

void AssetWriter::addMovieFrame(const QString& name, const QImage& image, ImageFormat format)
{
    addImage(m_movie, m_movieNames, QStringLiteral("MovieTable"), name, image, format);
}

void AssetWriter::addArrowPoint(int arrowNr, int x, int y, int angle, const QString& pathName)
{
    // Only the path name is checked; numbers, coordinates and angles are taken as given.
    if (pathName.isEmpty()) {
        fail(QStringLiteral("ArrowTable_800x600: path %1 without a name").arg(arrowNr));
        return;
    }
    m_arrows.push_back({arrowNr, x, y, angle, pathName});
}

void AssetWriter::addFile(const QString& relativePath, const QByteArray& bytes)
{
    // Any occurrence of "..", even inside a name such as "a..b", is rejected along with empty and
    // absolute paths.
    if (relativePath.isEmpty() || QDir::isAbsolutePath(relativePath) || relativePath.contains(QStringLiteral(".."))) {
        fail(QStringLiteral("file name %1 is not a plain relative path").arg(relativePath));
        return;
    }
    // A linear scan; relative paths are compared exactly as given, so "a/b" and "a//b" count as
    // different.
    for (const auto& f : m_files) {
        if (f.first == relativePath) {
            fail(QStringLiteral("file %1 written twice").arg(relativePath));
            return;
        }
    }
    m_files.push_back({relativePath, bytes});
}

namespace {

// Runs fill() on a fresh SQLite file at a temporary name, then moves it over target.
bool writeSqliteFile(const QString& target, const std::function<bool(QSqlDatabase&, QString*)>& fill,
                     QString* error)
{
    const QString temp = target + QStringLiteral(".tmp");
    // Leftovers of an interrupted run are removed so that the database starts empty.
    QFile::remove(temp);
    QFile::remove(temp + QStringLiteral("-journal"));
    // A connection name per target keeps the tables on separate connections.
    const QString connection = QStringLiteral("assetgen:") + target;
    bool ok = false;
    {
        // The inner scope destroys this handle before removeDatabase, which Qt requires to close
        // the connection cleanly.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(temp);
        if (!db.open()) {
            *error = QStringLiteral("%1: %2").arg(temp, db.lastError().text());
        } else {
            // The whole fill runs in one transaction; if the transaction cannot start, fill is not
            // called.
            ok = db.transaction() && fill(db, error);
            if (ok && !db.commit()) {
                *error = QStringLiteral("%1: %2").arg(temp, db.lastError().text());
                ok = false;
            }
            if (!ok)
                db.rollback();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    // The target is replaced only after a successful commit and close, so a failure leaves the
    // previous target file untouched.
    if (ok && std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(target).constData()) != 0) {
        *error = QStringLiteral("cannot move %1 to %2").arg(temp, target);
        ok = false;
    }
    // On any failure the temporary file and its journal are deleted.
    if (!ok) {
        QFile::remove(temp);
        QFile::remove(temp + QStringLiteral("-journal"));
    }
    return ok;
}

bool exec(QSqlQuery& q, const QString& sql, QString* error)
{
    if (q.exec(sql))
        return true;
    *error = QStringLiteral("%1: %2").arg(sql, q.lastError().text());
    return false;
}

} // namespace

bool AssetWriter::writeImageTable(const QString& dir, const QString& table, const QVector<ImageRecord>& rows,
                                  QString* error)
{
    // Each table lives in its own file, <table>.bdf, in the database folder.
    return writeSqliteFile(dir + QLatin1Char('/') + table + QStringLiteral(".bdf"),
        [&](QSqlDatabase& db, QString* err) {
            QSqlQuery q(db);
            if (!exec(q, QStringLiteral("CREATE TABLE %1 (Name TEXT NOT NULL, Data BLOB, ImageType INTEGER)").arg(table), err)
                || !exec(q, QStringLiteral("CREATE INDEX %1_Name ON %1 (Name)").arg(table), err))
                return false;
            // The insert is prepared once and rebound for each row; rows go in the order they were
            // added.
            if (!q.prepare(QStringLiteral("INSERT INTO %1 (Name, Data, ImageType) VALUES (?, ?, ?)").arg(table))) {
                *err = q.lastError().text();
                return false;
            }
            for (const ImageRecord& r : rows) {
                q.bindValue(0, r.name);
                q.bindValue(1, r.data);
                q.bindValue(2, r.type);
                if (!q.exec()) {
                    *err = QStringLiteral("%1 %2: %3").arg(table, r.name, q.lastError().text());
                    return false;
                }
            }
            return true;
        },
        error);
}

bool AssetWriter::writeArrowTable(const QString& dir, QString* error)
{
    return writeSqliteFile(dir + QStringLiteral("/ArrowTable_800x600.bdf"),
        [&](QSqlDatabase& db, QString* err) {
            QSqlQuery q(db);
            if (!exec(q, QStringLiteral("CREATE TABLE ArrowTable_800x600 (ArrowNr INTEGER, X INTEGER, Y INTEGER, "
                                        "Angle INTEGER, PathName TEXT)"), err)
                || !exec(q, QStringLiteral("CREATE INDEX ArrowNr ON ArrowTable_800x600 (ArrowNr)"), err))
                return false;
            if (!q.prepare(QStringLiteral("INSERT INTO ArrowTable_800x600 (ArrowNr, X, Y, Angle, PathName) "
                                          "VALUES (?, ?, ?, ?, ?)"))) {
                *err = q.lastError().text();
                return false;
            }
            // Rows go in by path number; the points of a path keep their order.
            QVector<ArrowRecord> rows = m_arrows;
            std::stable_sort(rows.begin(), rows.end(),
                             [](const ArrowRecord& a, const ArrowRecord& b) { return a.arrowNr < b.arrowNr; });
            for (const ArrowRecord& r : rows) {
                q.bindValue(0, r.arrowNr);
                q.bindValue(1, r.x);
                q.bindValue(2, r.y);
                q.bindValue(3, r.angle);
                q.bindValue(4, r.pathName);
                if (!q.exec()) {
                    *err = QStringLiteral("arrow path %1: %2").arg(r.arrowNr).arg(q.lastError().text());
                    return false;
                }
            }
            return true;
        },
        error);
}

bool AssetWriter::write(const QString& databaseDir, const QString& pictureDir, QString* error)
{
    // A failure recorded while collecting stops the run before any file is touched.
    if (!m_error.isEmpty()) {
        *error = m_error;
        return false;
    }
    if (!QDir().mkpath(databaseDir)) {
        *error = QStringLiteral("cannot create %1").arg(databaseDir);
        return false;
    }
    // BitmapTable is written first; if the arrow table then fails, the new BitmapTable.bdf is
    // already in place.
    if (!writeImageTable(databaseDir, QStringLiteral("BitmapTable"), m_bitmaps, error)
        || !writeArrowTable(databaseDir, error))
        return false;
    // The main window plays the intro whenever MovieTable.bdf exists, so a run
    // without intro frames must not leave an old one behind.
    const QString movie = databaseDir + QStringLiteral("/MovieTable.bdf");
    if (!m_movie.isEmpty()) {
        if (!writeImageTable(databaseDir, QStringLiteral("MovieTable"), m_movie, error))
            return false;
    } else if (QFile::exists(movie) && !QFile::remove(movie)) {
        *error = QStringLiteral("cannot remove the stale %1").arg(movie);
        return false;
    }

    // Picture files are written only after every database file has succeeded.
    for (const auto& [relative, bytes] : m_files) {
        const QString path = pictureDir + QLatin1Char('/') + relative;
        if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
            *error = QStringLiteral("cannot create the folder of %1").arg(path);
            return false;
        }
        QSaveFile file(path);
        // QSaveFile writes to a temporary file and replaces the path only on commit. A short write
        // also counts as a failure.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
            *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
            return false;
        }
    }
    return true;
}
