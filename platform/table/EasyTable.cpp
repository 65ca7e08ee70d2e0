// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/table/EasyTable.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <atomic>
#include <climits>

namespace {

// Doubles every double quote inside the name and wraps the result in double quotes, so a name such
// as my"t becomes "my""t" and cannot end the identifier early in the SQL built below.
QString quoteIdentifier(const QString& name)
{
    QString q = name;
    q.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

QString newConnectionName(const QString& tableName)
{
    // Qt keys connections by name, so every table gets its own. The atomic counter keeps two
    // tables of the same name apart: for example, the third call for BitmapTable gives
    // corvair-table-3-BitmapTable.
    static std::atomic<int> counter{0};
    return QStringLiteral("corvair-table-%1-%2").arg(++counter).arg(tableName);
}

// The column of `columns` called `name` (SQLite names are case-insensitive).
QString findColumn(const QStringList& columns, const QString& name)
{
    // Returns the column's spelling as the table stores it, so later quoting uses the table's own
    // name; an empty string means no match, and callers treat that as a missing column.
    for (const QString& c : columns)
        if (c.compare(name, Qt::CaseInsensitive) == 0)
            return c;
    return QString();
}

} // namespace

// The message is kept both as std::string for what() and as the QString it came from.
TTableError::TTableError(const QString& message)
    : std::runtime_error(message.toStdString())
    , m_message(message)
{
}

QString TEasyDatabase::TableFilePath(const QString& tableName) const
{
    return QDir(m_directory).filePath(tableName + QStringLiteral(".bdf"));
}

// m_expectedColumns is empty for any table KnownColumns does not name, which makes checkSchema
// accept any column layout.
TEasyTable::TEasyTable(TEasyDatabase* database, const QString& tableName,
                       const QString& indexName)
    : m_database(database)
    , m_tableName(tableName)
    , m_indexName(indexName)
    , m_expectedColumns(KnownColumns(tableName))
{
}

TEasyTable::~TEasyTable()
{
    releaseConnection();
}

QStringList TEasyTable::ImageTableColumns()
{
    return {QStringLiteral("Name"), QStringLiteral("Data"), QStringLiteral("ImageType")};
}

QStringList TEasyTable::ArrowTableColumns()
{
    return {QStringLiteral("ArrowNr"), QStringLiteral("X"), QStringLiteral("Y"),
            QStringLiteral("Angle"), QStringLiteral("PathName")};
}

QStringList TEasyTable::KnownColumns(const QString& tableName)
{
    // Order matters: checkSchema compares these lists with the file's columns position by
    // position.
    if (tableName == QLatin1String("BitmapTable") || tableName == QLatin1String("MovieTable"))
        return ImageTableColumns();
    if (tableName == QLatin1String("ArrowTable_800x600"))
        return ArrowTableColumns();
    return {};
}

QString TEasyTable::FilePath() const
{
    // Without a database the path is a bare relative file name.
    if (!m_database)
        return m_tableName + QStringLiteral(".bdf");
    return m_database->TableFilePath(m_tableName);
}

// Always throws, so the callers go on after a fail() call only when the check passed.
void TEasyTable::fail(const QString& what) const
{
    //: %1 the table, %2 its file, %3 what is wrong with it.
    throw TTableError(tr("Cannot read the asset table %1 (file %2): %3")
                          .arg(m_tableName, QDir::toNativeSeparators(FilePath()), what));
}

void TEasyTable::SetActive(bool active)
{
    if (active)
        Open();
    else
        Close();
}

void TEasyTable::Open()
{
    // An open table is left as it is; its query is not run again.
    if (m_active)
        return;
    // A failure in any step releases whatever connection was registered and leaves the table
    // inactive before rethrowing.
    try {
        openConnection();
        checkSchema();
        m_active = true;
        runQuery();
    } catch (...) {
        releaseConnection();
        m_active = false;
        throw;
    }
}

void TEasyTable::Close()
{
    releaseConnection();
    m_active = false;
}

void TEasyTable::openConnection()
{
    if (!m_database)
        fail(tr("the table belongs to no database."));
    const QString dir = m_database->Directory();
    if (dir.isEmpty())
        fail(tr("no database folder has been set."));
    if (!QFileInfo(dir).isDir())
        fail(tr("the database folder %1 does not exist.")
                 .arg(QDir::toNativeSeparators(dir)));

    // The file is checked before SQLite sees it, so the message names the first concrete problem.
    // The probe sits in its own block so the file is closed again before the database opens it.
    const QString path = FilePath();
    const QFileInfo info(path);
    if (!info.exists())
        fail(tr("the file is missing."));
    if (!info.isFile())
        fail(tr("it is not a file."));
    {
        QFile probe(path);
        if (!probe.open(QIODevice::ReadOnly))
            fail(tr("the file cannot be read (%1).").arg(probe.errorString()));
    }
    // SQLite takes an empty file for an empty database.
    if (info.size() == 0)
        fail(tr("the file is empty, not a database."));

    // The name is stored before addDatabase, so if a later step throws, releaseConnection (from
    // Open's catch) removes the registered connection.
    m_connectionName = newConnectionName(m_tableName);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    if (!db.isValid())
        fail(tr("the SQLite driver of Qt (QSQLITE) is not available."));
    db.setDatabaseName(path);
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!db.open())
        fail(tr("the file cannot be opened as a database (%1).")
                 .arg(db.lastError().text()));
}

void TEasyTable::checkSchema()
{
    // SQLite opens foreign files without complaint; the first query finds out.
    QSqlQuery q(QSqlDatabase::database(m_connectionName, false));
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(quoteIdentifier(m_tableName))))
        fail(tr("the file is not a readable database (%1).")
                 .arg(q.lastError().text()));
    m_columns.clear();
    while (q.next())
        m_columns << q.value(1).toString();
    // next() returning false can mean the end or a failure; only lastError tells them apart.
    if (q.lastError().isValid())
        fail(tr("the file is not a readable database (%1).")
                 .arg(q.lastError().text()));
    if (m_columns.isEmpty())
        fail(tr("the database holds no table %1.").arg(m_tableName));

    if (!m_expectedColumns.isEmpty()) {
        // Same count and same names in the same order, ignoring case. For BitmapTable, "name,
        // data, imagetype" passes, but "Name, ImageType, Data" fails.
        bool same = m_columns.size() == m_expectedColumns.size();
        for (qsizetype i = 0; same && i < m_columns.size(); ++i)
            same = m_columns[i].compare(m_expectedColumns[i], Qt::CaseInsensitive) == 0;
        if (!same)
            fail(tr("the table has the columns (%1) instead of (%2).")
                     .arg(m_columns.join(QStringLiteral(", ")),
                          m_expectedColumns.join(QStringLiteral(", "))));
    }
    if (!m_indexName.isEmpty() && findColumn(m_columns, m_indexName).isEmpty())
        fail(tr("the table has no column %1 for its index.").arg(m_indexName));
}

void TEasyTable::runQuery()
{
    QString sql = QStringLiteral("SELECT * FROM %1").arg(quoteIdentifier(m_tableName));
    bool bind = false;
    QString bindValue;
    // A filter applies only while filtering is on and the text is not blank. The value is bound as
    // a parameter, never pasted into the SQL.
    if (m_filtered && !m_filter.trimmed().isEmpty()) {
        // Field='value' with '' standing for one quote inside the value.
        static const QRegularExpression re(
            QStringLiteral("^\\s*([A-Za-z_][A-Za-z0-9_]*)\\s*=\\s*'((?:[^']|'')*)'\\s*$"));
        const QRegularExpressionMatch m = re.match(m_filter);
        if (!m.hasMatch())
            fail(tr("the filter %1 is not of the form Field='value'.").arg(m_filter));
        const QString column = findColumn(m_columns, m.captured(1));
        if (column.isEmpty())
            fail(tr("the filter names the field %1, which the table lacks.")
                     .arg(m.captured(1)));
        // Filter Name='O''Brien' gives column Name and bound value O'Brien, so the SQL reads
        // SELECT * FROM "BitmapTable" WHERE "Name" = ? ORDER BY ..., rowid.
        bindValue = m.captured(2).replace(QLatin1String("''"), QLatin1String("'"));
        sql += QStringLiteral(" WHERE %1 = ?").arg(quoteIdentifier(column));
        bind = true;
    }
    sql += QStringLiteral(" ORDER BY ");
    if (!m_indexName.isEmpty())
        sql += quoteIdentifier(findColumn(m_columns, m_indexName)) + QStringLiteral(", ");
    // rowid breaks ties among equal index values, and without an index it is the whole order, so
    // rows come back in a fixed order.
    sql += QStringLiteral("rowid");

    // The old query and record are dropped first, so if a step below throws, no stale row stays
    // readable.
    m_query.reset();
    m_record = QSqlRecord();
    m_hasRecord = false;
    m_query = std::make_unique<QSqlQuery>(QSqlDatabase::database(m_connectionName, false));
    m_query->setForwardOnly(true);
    if (!m_query->prepare(sql))
        fail(tr("the table cannot be queried (%1).").arg(m_query->lastError().text()));
    if (bind)
        m_query->addBindValue(bindValue);
    if (!m_query->exec())
        fail(tr("reading the table failed (%1).").arg(m_query->lastError().text()));
    fetch(true);
}

void TEasyTable::fetch(bool first)
{
    // On success, BOF holds only for the first row of a fresh query.
    if (m_query->next()) {
        m_record = m_query->record();
        m_hasRecord = true;
        m_eof = false;
        m_bof = first;
        return;
    }
    // A corrupt file can end a result early: that is an error, not the end.
    if (m_query->lastError().isValid()) {
        m_eof = true;
        fail(tr("reading the table failed (%1).").arg(m_query->lastError().text()));
    }
    m_eof = true;
    // An empty result sets both BOF and EOF and leaves no record. Past the last row, the last
    // record stays in m_record, so value() still returns that row.
    if (first) {
        m_bof = true;
        m_hasRecord = false;
        m_record = QSqlRecord();
    } else {
        m_bof = false;
    }
}

void TEasyTable::releaseConnection()
{
    // Resets the cursor even when no connection exists, so a second call, such as Close followed
    // by the destructor, only resets the state.
    m_query.reset();
    m_record = QSqlRecord();
    m_hasRecord = false;
    m_eof = true;
    m_bof = true;
    if (m_connectionName.isEmpty())
        return;
    {
        // The local handle must be destroyed before removeDatabase, since Qt expects no
        // QSqlDatabase copies of a connection to be alive when it is removed.
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
    m_connectionName.clear();
}

void TEasyTable::SetFilter(const QString& filter)
{
    // Unchanged text does nothing. New text reruns the query only while the table is active and
    // filtered; otherwise it is stored for later.
    if (filter == m_filter)
        return;
    m_filter = filter;
    if (m_active && m_filtered)
        runQuery();
}

void TEasyTable::SetFiltered(bool filtered)
{
    m_filtered = filtered;
    // Reruns even when the flag is unchanged, which moves an open table back to its first row.
    if (m_active)
        runQuery();
}

void TEasyTable::First()
{
    if (!m_active)
        fail(tr("the table is not open."));
    // The query is forward-only, so going back to the start means running it again.
    runQuery();
}

void TEasyTable::Next()
{
    if (!m_active)
        fail(tr("the table is not open."));
    // At the end, further calls do nothing and throw nothing.
    if (m_eof)
        return;
    fetch(false);
}

int TEasyTable::FieldCount() const
{
    return static_cast<int>(m_columns.size());
}

QVariant TEasyTable::value(int pos) const
{
    if (!m_active)
        fail(tr("the table is not open."));
    // A position is checked against the schema's columns, so an empty result gives a null QVariant
    // rather than an error.
    if (pos < 0 || pos >= m_columns.size())
        fail(tr("the table has no field at position %1.").arg(pos));
    if (!m_hasRecord)
        return QVariant();
    return m_record.value(pos);
}

bool TEasyTable::IsNull(int pos) const
{
    return value(pos).isNull();
}

int TEasyTable::AsInteger(int pos) const
{
    const QVariant v = value(pos);
    // A null field reads as 0. Text that is not a number, or a value such as 3000000000 that is
    // outside the int range, throws.
    if (v.isNull())
        return 0;
    bool ok = false;
    const qlonglong n = v.toLongLong(&ok);
    if (!ok || n < INT_MIN || n > INT_MAX)
        fail(tr("field %1 holds \"%2\", not an integer.").arg(pos).arg(v.toString()));
    return static_cast<int>(n);
}

QString TEasyTable::AsString(int pos) const
{
    return value(pos).toString();
}

QByteArray TEasyTable::AsBytes(int pos) const
{
    return value(pos).toByteArray();
}

std::unique_ptr<QIODevice> TEasyTable::CreateBlobStream(int pos) const
{
    // The caller owns a read-only buffer holding a copy of the field's bytes; a null field gives
    // an empty stream.
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(AsBytes(pos));
    buffer->open(QIODevice::ReadOnly);
    return buffer;
}

// ---------------------------------------------------------------- TTableOpenScope

TTableOpenScope::TTableOpenScope(TEasyTable* table, bool openNow)
    : m_table(table)
    , m_wasOpen(table && table->Active())
    , m_wasFiltered(table && table->Filtered())
    , m_wasFilter(table ? table->Filter() : QString())
{
    // The state to restore was captured above either way; with openNow false, the caller opens the
    // table later through Open().
    if (openNow)
        Open();
}

void TTableOpenScope::Open()
{
    if (m_table)
        m_table->Open();
}

TTableOpenScope::~TTableOpenScope()
{
    if (!m_table)
        return;
    // A destructor must not throw, so errors are swallowed. For a table that was open, restoring
    // the filter settings reruns its query, which leaves it at the first row.
    try {
        // Closed first, so switching the filter back runs no query.
        if (!m_wasOpen)
            m_table->Close();
        if (m_table->Filtered() != m_wasFiltered)
            m_table->SetFiltered(m_wasFiltered);
        m_table->SetFilter(m_wasFilter);
    } catch (...) {
        // The table is already broken; the next read reports it.
    }
}
