// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AssetSink.h"

#include <QSet>
#include <QStringList>
#include <QVector>

// Collects what the families produce and writes it out:
// - one SQLite file per table in the database folder (BitmapTable.bdf,
//   ArrowTable_800x600.bdf, and MovieTable.bdf only when there are intro frames);
// - plain files (close-up pictures, logo) below the picture folder.
// Each file is written under a temporary name and renamed into place, so a failed
// run never leaves a half-written table behind.
class AssetWriter : public AssetSink {
public:
    void addBitmap(const QString& name, const QImage& image, ImageFormat format) override;
    void addMovieFrame(const QString& name, const QImage& image, ImageFormat format) override;
    void addArrowPoint(int arrowNr, int x, int y, int angle, const QString& pathName) override;
    void addFile(const QString& relativePath, const QByteArray& bytes) override;

    // A picture drawn again for another language, stored as `name` unless it
    // comes out the same as the picture `original` already stored (no words
    // in it, or words every language writes alike). True when stored.
    bool addTranslatedBitmap(const QString& name, const QString& original, const QImage& image, ImageFormat format);
    bool addTranslatedMovieFrame(const QString& name, const QString& original, const QImage& image,
                                 ImageFormat format);

    // First problem met while collecting (duplicate name, encoding failure), or empty.
    QString collectError() const { return m_error; }
    // Records a problem; the first one is what write() reports.
    void fail(const QString& what);

    // Writes everything. Returns false and sets *error when anything fails.
    bool write(const QString& databaseDir, const QString& pictureDir, QString* error);

private:
    struct ImageRecord {
        QString name;
        QByteArray data;
        int type;
    };
    struct ArrowRecord {
        int arrowNr, x, y, angle;
        QString pathName;
    };

    void addImage(QVector<ImageRecord>& table, QSet<QString>& names, const QString& tableName,
                  const QString& name, const QImage& image, ImageFormat format);
    bool addTranslation(QVector<ImageRecord>& table, QSet<QString>& names, const QString& tableName,
                        const QString& name, const QString& original, const QImage& image, ImageFormat format);
    // The encoded picture, or empty after recording why it failed.
    QByteArray encode(const QString& tableName, const QString& name, const QImage& image, ImageFormat format);
    bool writeImageTable(const QString& dir, const QString& table, const QVector<ImageRecord>& rows,
                         QString* error);
    bool writeArrowTable(const QString& dir, QString* error);

    QVector<ImageRecord> m_bitmaps;
    QSet<QString> m_bitmapNames;
    QVector<ImageRecord> m_movie;
    QSet<QString> m_movieNames;
    QVector<ArrowRecord> m_arrows;
    QVector<QPair<QString, QByteArray>> m_files;
    QString m_error;
};

// What the families draw for one more language goes to the writer under the
// language's names: "Frame_0001" becomes "Frame_0001.de" and
// "closeup/Image0.gif" becomes "closeup/Image0.de.gif". Table pictures that
// come out as the English ones are left out (the program falls back to
// those); files are always written, since the build expects them.
class TranslationSink : public AssetSink {
public:
    TranslationSink(AssetWriter& writer, const QString& language);

    void addBitmap(const QString& name, const QImage& image, ImageFormat format) override;
    void addMovieFrame(const QString& name, const QImage& image, ImageFormat format) override;
    // Arrow paths have no words; a second set would be an error.
    void addArrowPoint(int arrowNr, int x, int y, int angle, const QString& pathName) override;
    void addFile(const QString& relativePath, const QByteArray& bytes) override;

private:
    QString localized(const QString& name) const;

    AssetWriter& m_writer;
    QString m_language;
};
