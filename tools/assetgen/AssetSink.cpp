// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/assetgen/AssetSink.h"

#include "tools/assetgen/GifEncoder.h"

#include <QFileInfo>

#include <QPainter>

QImage alphaToMask(const QImage& drawing)
{
    // ARGB32 is unpremultiplied, so qAlpha reads each pixel's coverage directly, whatever format
    // the drawing had.
    const QImage src = drawing.convertToFormat(QImage::Format_ARGB32);
    QImage mask(src.size(), QImage::Format_RGB32);
    mask.setDevicePixelRatio(src.devicePixelRatio());
    for (int y = 0; y < src.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        QRgb* out = reinterpret_cast<QRgb*>(mask.scanLine(y));
        for (int x = 0; x < src.width(); ++x) {
            const int a = qAlpha(in[x]);
            // Grey equals alpha: 255 (white) where opaque, 0 (black) where transparent, with soft
            // edges in between.
            out[x] = qRgb(a, a, a);
        }
    }
    return mask;
}

QImage flattenOver(const QImage& drawing, QRgb matte)
{
    QImage out(drawing.size(), QImage::Format_RGB32);
    out.setDevicePixelRatio(drawing.devicePixelRatio());
    out.fill(matte);
    QPainter p(&out);
    // The painter's default SourceOver blends semi-transparent edges against the matte, leaving no
    // alpha.
    p.drawImage(0, 0, drawing);
    return out;
}

QImage flattenOver(const QImage& drawing, const QImage& below)
{
    // The output takes the size of below; the drawing is painted at its origin.
    QImage out = below.convertToFormat(QImage::Format_RGB32);
    QPainter p(&out);
    p.drawImage(0, 0, drawing);
    return out;
}

void addMaskedBitmap(AssetSink& sink, const QString& name, const QImage& drawing,
                     ImageFormat format, QRgb matte)
{
    sink.addBitmap(name, flattenOver(drawing, matte), format);
    // The mask is always stored as GIF, whatever format the colour record uses.
    sink.addBitmap(name + QStringLiteral("_Alpha"), alphaToMask(drawing), ImageFormat::Gif);
}

QString VariantSink::variantName(const QString& name, int resolution)
{
    return name + QStringLiteral("@%1x").arg(resolution);
}

void VariantSink::addBitmap(const QString& name, const QImage& image, ImageFormat)
{
    // The requested format is ignored: every variant record is PNG.
    m_target.addBitmap(variantName(name, m_resolution), image, ImageFormat::Png);
}

void VariantSink::addMovieFrame(const QString& name, const QImage& image, ImageFormat)
{
    m_target.addMovieFrame(variantName(name, m_resolution), image, ImageFormat::Png);
}

void VariantSink::addFile(const QString& relativePath, const QByteArray& bytes)
{
    // Families hand files over encoded; the variant keeps every pixel as PNG.
    const QImage image = QImage::fromData(bytes);
    // A file that cannot be decoded still gets an entry, but with empty bytes.
    const QFileInfo file(relativePath);
    const QString dir = file.path() == QLatin1String(".") ? QString() : file.path() + QLatin1Char('/');
    m_target.addFile(dir + variantName(file.completeBaseName(), m_resolution) + QStringLiteral(".png"),
                     image.isNull() ? QByteArray() : encodePng(image));
}

QString TranslationSink::translatedName(const QString& name, const QString& language)
{
    // The extension stays last, so the name still says what the file is.
    const qsizetype slash = name.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // This covers no dot at all, a dot only in a folder name, and a name that starts with a dot.
    // "Frame_0001" becomes "Frame_0001.de", and "dir/.x" becomes "dir/.x.de".
    if (dot <= slash + 1)
        return name + QLatin1Char('.') + language;
    // "closeup/Image0.gif" with "de" becomes "closeup/Image0.de.gif".
    return name.left(dot) + QLatin1Char('.') + language + name.mid(dot);
}

void TranslationSink::addBitmap(const QString& name, const QImage& image, ImageFormat format)
{
    m_target.addBitmap(translatedName(name, m_language), image, format);
}

void TranslationSink::addMovieFrame(const QString& name, const QImage& image, ImageFormat format)
{
    m_target.addMovieFrame(translatedName(name, m_language), image, format);
}

void TranslationSink::addFile(const QString& relativePath, const QByteArray& bytes)
{
    m_target.addFile(translatedName(relativePath, m_language), bytes);
}
