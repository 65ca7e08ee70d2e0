// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/assetgen/GifEncoder.h"

#include <QBuffer>
#include <QImageWriter>
#include <QHash>

#include <algorithm>
#include <climits>
#include <array>
#include <gif_lib.h>
#include <vector>

namespace {

// One distinct colour and the number of pixels that use it.
struct ColorCount {
    QRgb rgb;
    quint32 count;
};

// Channel 0 is red and 1 is green; any other value gives blue.
int channel(QRgb c, int ch)
{
    switch (ch) {
    case 0: return qRed(c);
    case 1: return qGreen(c);
    default: return qBlue(c);
    }
}

// A half-open range [begin, end) of the sorted colour list. The boxes together cover the list
// without overlap.
struct Box {
    int begin;
    int end;
};

// The channel along which a box spreads most, and how much error splitting it
// there would remove: the population-weighted variance along that channel.
struct Spread {
    int channel;
    double error;
};

Spread spreadOf(const std::vector<ColorCount>& colors, const Box& box)
{
    std::array<double, 3> sum{}, sumSq{};
    double n = 0;
    for (int i = box.begin; i < box.end; ++i) {
        const double w = colors[i].count;
        n += w;
        for (int ch = 0; ch < 3; ++ch) {
            const double v = channel(colors[i].rgb, ch);
            sum[ch] += w * v;
            sumSq[ch] += w * v * v;
        }
    }
    Spread best{0, -1};
    for (int ch = 0; ch < 3; ++ch) {
        // The pixel-weighted sum of squared deviations. Example: red 0 and red 10, one pixel each:
        // 100 − 10·10/2 = 50. n is never zero because each box holds at least one colour.
        const double err = sumSq[ch] - sum[ch] * sum[ch] / n;
        if (err > best.error)
            best = {ch, err};
    }
    return best;
}

} // namespace

QuantizedImage quantize(const QImage& opaqueImage, int maxColors)
{
    const QImage img = opaqueImage.convertToFormat(QImage::Format_RGB32);
    QuantizedImage out;
    out.width = img.width();
    out.height = img.height();

    QHash<QRgb, quint32> histogram;
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            ++histogram[line[x] | 0xFF000000u];
    }
    std::vector<ColorCount> colors;
    colors.reserve(histogram.size());
    for (auto it = histogram.cbegin(); it != histogram.cend(); ++it)
        colors.push_back({it.key(), it.value()});
    // Hash order is not stable between runs; sorting makes everything below deterministic.
    std::sort(colors.begin(), colors.end(), [](const ColorCount& a, const ColorCount& b) { return a.rgb < b.rgb; });

    std::vector<Box> boxes;
    // An empty image gives no boxes, an empty palette and no indices.
    if (!colors.empty())
        boxes.push_back({0, int(colors.size())});
    std::vector<Spread> spreads;
    for (const Box& b : boxes)
        spreads.push_back(spreadOf(colors, b));
    // Stops at maxColors boxes or when no box of two or more colours has positive error. pickError
    // starts at 0, so boxes with zero error are never split.
    while (int(boxes.size()) < maxColors) {
        // Split the box whose colours are spread most (weighted by how many pixels use them).
        int pick = -1;
        int pickChannel = 0;
        double pickError = 0;
        for (int b = 0; b < int(boxes.size()); ++b) {
            if (boxes[b].end - boxes[b].begin < 2)
                continue;
            if (spreads[b].error > pickError) {
                pick = b;
                pickChannel = spreads[b].channel;
                pickError = spreads[b].error;
            }
        }
        if (pick < 0)
            break;
        Box box = boxes[pick];
        // Only this box's slice is reordered. Ties break on the whole colour value, which keeps
        // the result deterministic.
        std::sort(colors.begin() + box.begin, colors.begin() + box.end,
                  [pickChannel](const ColorCount& a, const ColorCount& b) {
                      const int va = channel(a.rgb, pickChannel);
                      const int vb = channel(b.rgb, pickChannel);
                      return va != vb ? va < vb : a.rgb < b.rgb;
                  });
        quint64 total = 0;
        for (int i = box.begin; i < box.end; ++i)
            total += colors[i].count;
        quint64 running = 0;
        // Splits after the first colour where the running pixel count reaches half, and always
        // leaves at least one colour on each side. Example: counts 5, 1, 1, 1 split into {5} and
        // {1, 1, 1}.
        int split = box.begin + 1;
        for (int i = box.begin; i < box.end - 1; ++i) {
            running += colors[i].count;
            split = i + 1;
            if (running * 2 >= total)
                break;
        }
        boxes[pick] = {box.begin, split};
        // Inserting next to the parent keeps boxes in list order. The spreads vector stays
        // parallel to boxes.
        boxes.insert(boxes.begin() + pick + 1, Box{split, box.end});
        spreads[pick] = spreadOf(colors, boxes[pick]);
        spreads.insert(spreads.begin() + pick + 1, spreadOf(colors, boxes[pick + 1]));
    }

    QHash<QRgb, quint8> lookup;
    for (int b = 0; b < int(boxes.size()); ++b) {
        quint64 r = 0, g = 0, bl = 0, n = 0;
        for (int i = boxes[b].begin; i < boxes[b].end; ++i) {
            const quint64 c = colors[i].count;
            r += c * qRed(colors[i].rgb);
            g += c * qGreen(colors[i].rgb);
            bl += c * qBlue(colors[i].rgb);
            n += c;
        }
        // Each entry is the pixel-weighted mean of its box; adding n/2 rounds to the nearest
        // value.
        out.palette.push_back(qRgb(int((r + n / 2) / n), int((g + n / 2) / n), int((bl + n / 2) / n)));
    }
    // Each colour takes the nearest palette entry (the lowest index on a tie).
    for (const ColorCount& cc : colors) {
        int best = 0;
        int bestDistance = INT_MAX;
        for (int i = 0; i < out.palette.size(); ++i) {
            const QRgb p = out.palette[i];
            const int dr = qRed(p) - qRed(cc.rgb), dg = qGreen(p) - qGreen(cc.rgb), db = qBlue(p) - qBlue(cc.rgb);
            const int d = dr * dr + dg * dg + db * db;
            if (d < bestDistance) {
                bestDistance = d;
                best = i;
            }
        }
        // encodeGif asks for at most 256 colours, so every index fits a byte.
        lookup.insert(cc.rgb, quint8(best));
    }

    out.indices.resize(out.width * out.height);
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            out.indices[y * out.width + x] = lookup.value(line[x] | 0xFF000000u);
    }
    return out;
}

namespace {

int writeToByteArray(GifFileType* gif, const GifByteType* data, int length)
{
    // giflib's output callback. UserData is the QByteArray given to EGifOpen, and returning length
    // reports every byte as written.
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
    return length;
}

} // namespace

QByteArray encodeGif(const QImage& image, const GifOptions& options, QString* error)
{
    auto fail = [error](const QString& what) {
        if (error)
            *error = what;
        return QByteArray();
    };
    if (image.isNull())
        return fail(QStringLiteral("empty picture"));

    // Colour pixels over the matte; remember which are transparent.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QImage opaque(argb.size(), QImage::Format_RGB32);
    std::vector<bool> clear(size_t(argb.width()) * argb.height(), false);
    bool anyClear = false;
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        QRgb* out = reinterpret_cast<QRgb*>(opaque.scanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb p = in[x];
            // With transparency off, every pixel counts as opaque, and mix returns it unchanged.
            const int a = options.transparent ? qAlpha(p) : 255;
            if (a < 128) {
                clear[size_t(y) * argb.width() + x] = true;
                anyClear = true;
                out[x] = options.matte | 0xFF000000u;
                continue;
            }
            const QRgb m = options.matte;
            // Rounded blend over the matte. Example: black at alpha 128 over white gives (255·127
            // + 127) / 255 = 127.
            auto mix = [a](int c, int bg) { return (c * a + bg * (255 - a) + 127) / 255; };
            out[x] = qRgb(mix(qRed(p), qRed(m)), mix(qGreen(p), qGreen(m)), mix(qBlue(p), qBlue(m)));
        }
    }

    // One palette slot is kept free for the transparent colour, so its index is at most 255.
    const int maxColors = anyClear ? 255 : 256;
    QuantizedImage q = quantize(opaque, maxColors);
    const int transparentIndex = anyClear ? int(q.palette.size()) : -1;
    if (anyClear)
        q.palette.push_back(options.matte | 0xFF000000u);

    int bits = 1;
    // GIF colour tables have a power-of-two size of at least 2. Example: 5 colours give 3 bits and
    // an 8-entry map whose unused entries are black.
    while ((1 << bits) < q.palette.size())
        ++bits;
    const int mapSize = 1 << bits;
    std::vector<GifColorType> colors(mapSize, GifColorType{0, 0, 0});
    for (int i = 0; i < q.palette.size(); ++i)
        colors[i] = GifColorType{GifByteType(qRed(q.palette[i])), GifByteType(qGreen(q.palette[i])),
                                 GifByteType(qBlue(q.palette[i]))};

    QByteArray bytes;
    int err = 0;
    GifFileType* gif = EGifOpen(&bytes, writeToByteArray, &err);
    if (!gif)
        return fail(QStringLiteral("giflib: %1").arg(GifErrorString(err)));
    // Writes a GIF89a header, which the graphics control extension needs.
    EGifSetGifVersion(gif, true);

    ColorMapObject* map = GifMakeMapObject(mapSize, colors.data());
    bool ok = map && EGifPutScreenDesc(gif, q.width, q.height, bits, 0, map) == GIF_OK;
    if (ok && transparentIndex >= 0) {
        // The graphics control extension goes before the image descriptor and names the
        // transparent index, with no delay.
        GraphicsControlBlock gcb{};
        gcb.DisposalMode = DISPOSAL_UNSPECIFIED;
        gcb.UserInputFlag = false;
        gcb.DelayTime = 0;
        gcb.TransparentColor = transparentIndex;
        GifByteType ext[4];
        const size_t len = EGifGCBToExtension(&gcb, ext);
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(len), ext) == GIF_OK;
    }
    ok = ok && EGifPutImageDesc(gif, 0, 0, q.width, q.height, false, nullptr) == GIF_OK;
    std::vector<GifPixelType> line(q.width);
    for (int y = 0; ok && y < q.height; ++y) {
        for (int x = 0; x < q.width; ++x) {
            const size_t i = size_t(y) * q.width + x;
            // Clear pixels take the transparent index, whatever palette entry their matte colour
            // was given.
            line[x] = clear[i] ? GifPixelType(transparentIndex) : q.indices[int(i)];
        }
        ok = EGifPutLine(gif, line.data(), q.width) == GIF_OK;
    }
    // The error is read before EGifCloseFile releases gif. The map is freed and the file closed
    // even after a failure, and a write failure is reported ahead of a close failure.
    const int lastError = gif->Error;
    GifFreeMapObject(map);
    int closeErr = 0;
    const bool closed = EGifCloseFile(gif, &closeErr) == GIF_OK;
    if (!ok)
        return fail(QStringLiteral("giflib: %1").arg(GifErrorString(lastError)));
    if (!closed)
        return fail(QStringLiteral("giflib: %1").arg(GifErrorString(closeErr)));
    return bytes;
}

QByteArray encodeBmp(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP");
    return bytes;
}

namespace {

bool hasTransparency(const QImage& image)
{
    // A picture without an alpha channel cannot be transparent; otherwise one pixel below 255 is
    // enough.
    if (!image.hasAlphaChannel())
        return false;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(line[x]) != 255)
                return true;
    }
    return false;
}

} // namespace

QByteArray encodePng(const QImage& image)
{
    QImage pixels;
    // Transparency is tested first, so a grey picture with alpha keeps its alpha channel.
    if (hasTransparency(image))
        pixels = image.convertToFormat(QImage::Format_ARGB32);
    else if (image.allGray())
        pixels = image.convertToFormat(QImage::Format_Grayscale8);
    else
        pixels = image.convertToFormat(QImage::Format_RGB888);
    pixels.setDevicePixelRatio(1);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setQuality(0);  // strongest compression; decoding costs the same
    writer.write(pixels);
    return bytes;
}
