// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a picture family hands to the generator. Families only draw; how the
// pictures are encoded and where they are written is the sink's business.

#include <QByteArray>
#include <QImage>
#include <QString>

enum class ImageFormat {
    Gif = 0, // the ImageType stored in the image tables
    Bmp = 1,
    Png = 2, // only the @2x and @4x variants
};

class AssetSink {
public:
    virtual ~AssetSink() = default;

    // A named picture of BitmapTable.
    virtual void addBitmap(const QString& name, const QImage& image, ImageFormat format) = 0;
    // A named picture of MovieTable (the intro). The table is written only when it has frames.
    virtual void addMovieFrame(const QString& name, const QImage& image, ImageFormat format) = 0;
    // One point of an arrow path, in path order.
    virtual void addArrowPoint(int arrowNr, int x, int y, int angle, const QString& pathName) = 0;
    // A file outside the database (pictures compiled into the program), path relative
    // to the picture folder, e.g. "closeup/Image0.gif".
    virtual void addFile(const QString& relativePath, const QByteArray& bytes) = 0;
};

// Hands on the pictures of a family drawn at `resolution` pixels per design
// pixel (see Draw::Resolution) as their variants: record Name@2x (or @4x) in
// PNG beside the design-size record Name, and file dir/name@2x.png beside
// dir/name.ext. Arrow points belong to the design-size run and are dropped.
class VariantSink : public AssetSink {
public:
    VariantSink(AssetSink& target, int resolution) : m_target(target), m_resolution(resolution) {}

    void addBitmap(const QString& name, const QImage& image, ImageFormat format) override;
    void addMovieFrame(const QString& name, const QImage& image, ImageFormat format) override;
    void addArrowPoint(int, int, int, int, const QString&) override {}
    void addFile(const QString& relativePath, const QByteArray& bytes) override;

    // "Name@2x": the record of a picture at twice its design size.
    static QString variantName(const QString& name, int resolution);

private:
    AssetSink& m_target;
    int m_resolution;
};

// Hands on the pictures of a family drawn with the words of another language
// under that language's names: record Name as Name.de (its variants become
// Name.de@2x ... when a VariantSink comes after), file dir/name.gif as
// dir/name.de.gif. Arrow paths have no words and are dropped.
class TranslationSink : public AssetSink {
public:
    TranslationSink(AssetSink& target, const QString& language) : m_target(target), m_language(language) {}

    void addBitmap(const QString& name, const QImage& image, ImageFormat format) override;
    void addMovieFrame(const QString& name, const QImage& image, ImageFormat format) override;
    void addArrowPoint(int, int, int, int, const QString&) override {}
    void addFile(const QString& relativePath, const QByteArray& bytes) override;

    // "Frame_0001.de", "closeup/Image0.de.gif": the language's code before
    // the extension, or at the end without one.
    static QString translatedName(const QString& name, const QString& language);

private:
    AssetSink& m_target;
    QString m_language;
};

// Stores an overlay drawn on a transparent canvas as two records: Name (the colours,
// composed over matte so soft edges blend into what lies below) and Name_Alpha (the
// coverage as a grey mask, white where opaque).
void addMaskedBitmap(AssetSink& sink, const QString& name, const QImage& drawing,
                     ImageFormat format, QRgb matte);
// The grey mask of a drawing's coverage.
QImage alphaToMask(const QImage& drawing);
// The drawing composed over a solid colour, without alpha.
QImage flattenOver(const QImage& drawing, QRgb matte);
// The same, composed over a picture of the same size.
QImage flattenOver(const QImage& drawing, const QImage& below);
