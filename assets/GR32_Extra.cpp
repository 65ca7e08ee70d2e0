// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/GR32_Extra.h"

#include "platform/i18n/Translations.h"
#include "platform/table/EasyTable.h"
#include "platform/vcl/Messages.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QtEndian>

#include <algorithm>
#include <iterator>

namespace {

// Decoding never allocates more than this; a larger declared picture is
// refused before any pixel is read.
constexpr int kAllocationLimitMB = 128;
constexpr int kMaxSide = 32767;

// What the loader needs from a BMP header: the bit depth (a 32-bit BMP keeps
// its stored alpha) and where the pixels lie (Qt drops the fourth byte of
// plain 32-bit BMPs, so it is taken back from the file).
struct BmpHeader {
    bool valid = false;
    qint64 width = 0;
    qint64 height = 0;
    int bitCount = 0;
    quint32 compression = 0;
    quint32 offBits = 0;
    quint32 colourMasks = 0;  // red | green | blue bit fields
    quint32 alphaMask = 0;
};

quint32 u32(const QByteArray& d, qsizetype at)
{
    return qFromLittleEndian<quint32>(d.constData() + at);
}

quint16 u16(const QByteArray& d, qsizetype at)
{
    return qFromLittleEndian<quint16>(d.constData() + at);
}

BmpHeader parseBmpHeader(const QByteArray& d)
{
    BmpHeader h;
    if (d.size() < 26 || d[0] != 'B' || d[1] != 'M')
        return h;
    h.offBits = u32(d, 10);
    const quint32 headerSize = u32(d, 14);
    if (headerSize == 12) {
        h.width = u16(d, 18);
        h.height = u16(d, 20);
        h.bitCount = u16(d, 24);
        h.valid = true;
        return h;
    }
    if (headerSize < 40 || d.size() < 54)
        return h;
    h.width = qint32(u32(d, 18));
    h.height = qint32(u32(d, 22));
    h.bitCount = u16(d, 28);
    h.compression = u32(d, 30);
    // Bit fields sit inside the larger headers or right after the 40-byte one.
    const bool hasMasks = headerSize >= 52 || h.compression == 3 || h.compression == 6;
    if (hasMasks && d.size() >= 14 + 40 + 12)
        h.colourMasks = u32(d, 54) | u32(d, 58) | u32(d, 62);
    const bool hasAlphaMask = headerSize >= 56 || (headerSize == 40 && h.compression == 6);
    if (hasAlphaMask && d.size() >= 14 + 40 + 16)
        h.alphaMask = u32(d, 66);
    h.valid = true;
    return h;
}

// Puts the stored fourth byte of each pixel of an uncompressed 32-bit BMP,
// whose colours leave the top byte free, into image's alpha. False when the
// file is not of that kind (image unchanged).
bool copyStoredAlpha(const QByteArray& d, const BmpHeader& h, QImage& image)
{
    const bool plain = h.compression == 0
        || (h.compression == 3 && h.alphaMask == 0 && (h.colourMasks & 0xFF000000u) == 0);
    if (!h.valid || h.bitCount != 32 || !plain)
        return false;
    const qint64 w = h.width;
    const qint64 rows = h.height < 0 ? -h.height : h.height;
    if (w != image.width() || rows != image.height())
        return false;
    const qint64 stride = w * 4;
    if (qint64(h.offBits) + stride * rows > d.size())
        return false;
    const bool topDown = h.height < 0;
    for (qint64 y = 0; y < rows; ++y) {
        const qint64 fileRow = topDown ? y : rows - 1 - y;
        const uchar* src =
            reinterpret_cast<const uchar*>(d.constData()) + h.offBits + fileRow * stride;
        auto* dst = reinterpret_cast<QRgb*>(image.scanLine(int(y)));
        for (qint64 x = 0; x < w; ++x)
            dst[x] = (dst[x] & 0x00FFFFFFu) | (QRgb(src[x * 4 + 3]) << 24);
    }
    return true;
}

// For uncompressed BMPs: does the file hold every pixel row it declares?
bool bmpPixelsComplete(const QByteArray& d, const BmpHeader& h)
{
    if (!h.valid || (h.compression != 0 && h.compression != 3 && h.compression != 6))
        return true;
    const qint64 rows = h.height < 0 ? -h.height : h.height;
    const qint64 stride = ((h.width * h.bitCount + 31) / 32) * 4;
    return qint64(h.offBits) + stride * rows <= d.size();
}

// Does the GIF hold its first picture whole, up to the end of its data
// blocks? Qt's GIF reader returns a partly blank picture for a cut-off file.
bool gifFirstImageComplete(const QByteArray& d)
{
    const qsizetype size = d.size();
    const auto byteAt = [&d](qsizetype i) { return uchar(d[i]); };
    const auto skipSubBlocks = [&](qsizetype& pos) {
        for (;;) {
            if (pos >= size)
                return false;
            const int length = byteAt(pos++);
            if (length == 0)
                return true;
            pos += length;
        }
    };
    if (size < 13)
        return false;
    qsizetype pos = 13;
    if (byteAt(10) & 0x80)
        pos += 3 * (qsizetype(1) << ((byteAt(10) & 7) + 1));
    while (pos < size) {
        const uchar block = byteAt(pos);
        if (block == 0x21) {  // extension: label, then data blocks
            pos += 2;
            if (!skipSubBlocks(pos))
                return false;
        } else if (block == 0x2C) {  // image descriptor
            if (pos + 10 > size)
                return false;
            const uchar packed = byteAt(pos + 9);
            pos += 10;
            if (packed & 0x80)
                pos += 3 * (qsizetype(1) << ((packed & 7) + 1));
            pos += 1;  // LZW minimum code size
            return skipSubBlocks(pos);
        } else {
            return false;  // trailer or junk before any picture
        }
    }
    return false;
}

// Does the PNG hold every chunk it starts, up to its end chunk? Qt's PNG
// reader may hand back a partly blank picture for a cut-off file.
bool pngComplete(const QByteArray& d)
{
    static const char signature[] = "\x89PNG\r\n\x1a\n";
    if (d.size() < 8 || !d.startsWith(QByteArray::fromRawData(signature, 8)))
        return false;
    qint64 pos = 8;
    bool pixels = false;
    while (pos + 12 <= d.size()) {
        const qint64 length = qFromBigEndian<quint32>(d.constData() + pos);
        const QByteArray type = d.mid(pos + 4, 4);
        pos += 12 + length;
        if (pos > d.size())
            return false;
        if (type == "IDAT")
            pixels = true;
        else if (type == "IEND")
            return pixels;
    }
    return false;
}

// Decodes data strictly as the given format, in the format the decoder
// chose; null when the bytes are not a picture of that format, are broken,
// or declare an absurd size.
QImage decodeImage(const QByteArray& data, const char* format)
{
    QImageReader::setAllocationLimit(kAllocationLimitMB);
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    reader.setDecideFormatFromContent(false);
    if (!reader.canRead())
        return QImage();
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty() || size.width() > kMaxSide
        || size.height() > kMaxSide
        || qint64(size.width()) * size.height() * 4 > qint64(kAllocationLimitMB) * 1024 * 1024)
        return QImage();
    QImage image = reader.read();
    if (image.isNull() || image.size() != size)
        return QImage();
    return image;
}

//: A picture or its alpha mask is missing or empty.
QString EmptyBmpMessage()
{
    return QCoreApplication::translate("GR32_Extra", "Empty BMP");
}

void makeOpaque(TBitmap32& bitmap)
{
    const int w = bitmap.Width();
    const int h = bitmap.Height();
    for (int y = 0; y < h; ++y) {
        TColor32* line = bitmap.ScanLine(y);
        for (int x = 0; x < w; ++x)
            line[x] |= 0xFF000000u;
    }
}

enum class DecodeFault { None, UnknownType, Undecodable };

// One record's blob as a bitmap, by the text of its type field; PNG only when
// allowed (variant records). Null with the fault set when it cannot be had.
std::unique_ptr<TBitmap32> decodeBlob(const QByteArray& data, const QString& typeText, bool allowPng,
                                      DecodeFault& fault)
{
    bool isNumber = false;
    const int type = typeText.toInt(&isNumber);
    const bool known = isNumber && (type == 0 || type == 1 || (allowPng && type == kPngImageType));
    if (!known) {
        fault = DecodeFault::UnknownType;
        return nullptr;
    }

    const char* format = type == 0 ? "gif" : type == 1 ? "bmp" : "png";
    QImage image = decodeImage(data, format);
    // Qt's readers hand back a partly blank picture for a cut-off file. (The
    // checks trust the header's size only once the reader has taken it.)
    if (image.isNull()
        || !(type == 0 ? gifFirstImageComplete(data)
             : type == 1 ? bmpPixelsComplete(data, parseBmpHeader(data))
                         : pngComplete(data))) {
        fault = DecodeFault::Undecodable;
        return nullptr;
    }

    fault = DecodeFault::None;
    auto result = std::make_unique<TBitmap32>();
    if (type == 0) {
        // GIF: transparent pixels keep the decoder's colour and become opaque;
        // the scenes take their transparency from masks.
        result->SetImage(std::move(image));
        makeOpaque(*result);
    } else if (type == 1) {
        const BmpHeader header = parseBmpHeader(data);
        const bool keepAlpha = header.valid && header.bitCount == 32;
        if (keepAlpha && !image.hasAlphaChannel()) {
            image = image.convertToFormat(QImage::Format_ARGB32);
            copyStoredAlpha(data, header, image);
        }
        result->SetImage(std::move(image));
        if (!keepAlpha)
            makeOpaque(*result);
    } else {
        // PNG keeps an alpha channel it has, as a 32-bit BMP does; without
        // one, the conversion to 32 bits is opaque already.
        result->SetImage(std::move(image));
    }
    result->Changed();
    return result;
}

// The size a GIF or BMP blob declares, read from its header only; invalid
// when the header does not say.
QSize declaredSize(const QByteArray& data, const QString& typeText)
{
    bool isNumber = false;
    const int type = typeText.toInt(&isNumber);
    if (!isNumber || (type != 0 && type != 1))
        return {};
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, type == 0 ? "gif" : "bmp");
    reader.setAutoDetectImageFormat(false);
    reader.setDecideFormatFromContent(false);
    return reader.canRead() ? reader.size() : QSize();
}

// The record on which the filtered table stands, decoded.
std::unique_ptr<TBitmap32> decodeCurrentRecord(TEasyTable* table, const QString& name)
{
    if (table->Eof()) {
        ShowMessage(QCoreApplication::translate("GR32_Extra", "Bitmap %1 not in %2").arg(name, table->TableName()));
        return nullptr;
    }
    const std::unique_ptr<QIODevice> stream = table->CreateBlobStream(1);
    const QString typeText = table->AsString(2);
    return DecodeImageBlob(stream->readAll(), typeText, name, table->TableName());
}

// Positions table on the record called name (Eof when there is none).
void selectRecord(TEasyTable* table, const QString& name)
{
    QString quoted = name;
    quoted.replace(QLatin1Char('\''), QLatin1String("''"));
    table->SetFilter(QStringLiteral("Name='") + quoted + QLatin1Char('\''));
    table->SetFiltered(true);
}

// Runs read on table positioned by name, and leaves the table as found: open
// or closed, its filter as it was. Faults of the table itself pass through.
template <typename Read>
auto withRecord(TEasyTable* table, const QString& name, Read read)
{
    // On a closed table the filter is set first, so opening runs one query.
    TTableOpenScope scope(table, false);
    selectRecord(table, name);
    scope.Open();
    return read();
}

// The stored variant of name at resolution k, if it decodes and has k times
// the design size.
std::unique_ptr<TBitmap32> readVariant(TEasyTable* table, const QString& name, int k, QSize designSize)
{
    selectRecord(table, VariantName(name, k));
    if (table->Eof())
        return nullptr;
    const std::unique_ptr<QIODevice> stream = table->CreateBlobStream(1);
    DecodeFault fault = DecodeFault::None;
    auto variant = decodeBlob(stream->readAll(), table->AsString(2), true, fault);
    if (!variant || QSize(variant->Width(), variant->Height()) != designSize * k)
        return nullptr;
    variant->SetResolution(k);
    return variant;
}

// A variant brought down to deviceScale pixels per design pixel when that
// saves much memory; one only a little larger is left for drawing to average
// down, which it does only for what is shown.
void fitToDeviceScale(TBitmap32& bitmap, QSize designSize, double deviceScale)
{
    constexpr double kWorthIt = 1.5;  // pixels kept / pixels needed
    const double ratio = bitmap.Resolution() / deviceScale;
    if (ratio * ratio < kWorthIt)
        return;
    const QSize size(std::max(1, int(std::lround(designSize.width() * deviceScale))),
                     std::max(1, int(std::lround(designSize.height() * deviceScale))));
    bitmap.SetImage(bitmap.Image().scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    bitmap.SetResolution(deviceScale);
}

float scaled(int designValue, float scale)
{
    return static_cast<float>(double(designValue) * double(scale));
}

} // namespace

std::unique_ptr<TBitmap32> DecodeImageBlob(const QByteArray& data, const QString& typeText,
                                           const QString& name, const QString& tableName)
{
    DecodeFault fault = DecodeFault::None;
    auto result = decodeBlob(data, typeText, false, fault);
    if (fault == DecodeFault::UnknownType)
        ShowMessage(QCoreApplication::translate("GR32_Extra", "Bitmap %1 has unknown image type %2 in %3")
                        .arg(name, typeText, tableName));
    else if (fault == DecodeFault::Undecodable)
        ShowMessage(QCoreApplication::translate("GR32_Extra", "Bitmap %1 in %2 could not be decoded")
                        .arg(name, tableName));
    return result;
}

std::unique_ptr<TBitmap32> DecodeVariantBlob(const QByteArray& data, const QString& typeText)
{
    DecodeFault fault = DecodeFault::None;
    return decodeBlob(data, typeText, true, fault);
}

QString VariantName(const QString& name, int resolution)
{
    return name + QStringLiteral("@%1x").arg(resolution);
}

int VariantResolutionFor(double deviceScale)
{
    // A scale a hair above a resolution (float arithmetic) still takes it.
    constexpr double kSlack = 1e-4;
    if (!(deviceScale > 1.0 + kSlack))
        return 1;
    for (int k : kVariantResolutions)
        if (deviceScale <= k + kSlack)
            return k;
    return std::end(kVariantResolutions)[-1];
}

std::vector<int> VariantPreference(int wanted)
{
    std::vector<int> order;
    if (wanted == 1)
        return order;
    for (int k : kVariantResolutions)
        if (k >= wanted)
            order.push_back(k);
    for (auto k = std::rbegin(kVariantResolutions); k != std::rend(kVariantResolutions); ++k)
        if (*k < wanted)
            order.push_back(*k);
    return order;
}

double DeviceScale(const TLayerCollection* collection, float scale)
{
    const TImage32* owner = collection ? collection->Owner() : nullptr;
    return double(scale) * (owner ? owner->DevicePixelRatio() : 1.0);
}

std::unique_ptr<TBitmap32> LoadNamedBitmap(TEasyTable* table, const QString& name)
{
    if (!table)
        return nullptr;
    return withRecord(table, name, [&] { return decodeCurrentRecord(table, name); });
}

bool HasNamedBitmap(TEasyTable* table, const QString& name)
{
    if (!table)
        return false;
    return withRecord(table, name, [&] { return !table->Eof(); });
}

QString LocalizedBitmapName(TEasyTable* table, const QString& name)
{
    const QString localized = LocalizedName(name, UiLanguage());
    return localized != name && HasNamedBitmap(table, localized) ? localized : name;
}

std::unique_ptr<TBitmap32> LoadNamedBitmap(TEasyTable* table, const QString& name, double deviceScale)
{
    const int wanted = VariantResolutionFor(deviceScale);
    if (!table || wanted == 1)
        return LoadNamedBitmap(table, name);
    return withRecord(table, name, [&]() -> std::unique_ptr<TBitmap32> {
        if (table->Eof())
            return decodeCurrentRecord(table, name);  // says it is missing
        // The design-size record rules: a variant must match its size.
        const QByteArray design = table->CreateBlobStream(1)->readAll();
        const QString designType = table->AsString(2);
        const QSize designSize = declaredSize(design, designType);
        if (designSize.isValid() && !designSize.isEmpty()) {
            for (int k : VariantPreference(wanted)) {
                if (auto variant = readVariant(table, name, k, designSize)) {
                    fitToDeviceScale(*variant, designSize, deviceScale);
                    return variant;
                }
            }
        }
        return DecodeImageBlob(design, designType, name, table->TableName());
    });
}

void ApplyAlphaMask(TBitmap32* target, const TBitmap32* mask)
{
    if (!target) {
        ShowMessage(EmptyBmpMessage());
        return;
    }
    if (target->Empty() || !mask || mask->Empty()) {
        // A refused mask leaves a solid picture. (Otherwise every alpha is
        // written below.)
        makeOpaque(*target);
        target->Changed();
        ShowMessage(EmptyBmpMessage());
        return;
    }

    const int w = target->Width();
    const int h = target->Height();
    const int mw = mask->Width();
    const int mh = mask->Height();
    // Nearest-neighbour stretch: the mask pixel under each target pixel's centre.
    std::vector<int> sourceX(static_cast<size_t>(w));
    for (int x = 0; x < w; ++x)
        sourceX[size_t(x)] = int((qint64(2 * x + 1) * mw) / (qint64(2) * w));

    const bool blend = mask->DrawMode() == TDrawMode::dmBlend;
    const quint32 strength = quint32(mask->EffectiveMasterAlpha());
    // A stored mask stays packed.
    const QImage maskPixels = mask->Pixels();
    const auto alphaOf = [blend, strength](TColor32 m) {
        quint32 r = quint32(RedComponent(m));
        quint32 g = quint32(GreenComponent(m));
        quint32 b = quint32(BlueComponent(m));
        if (blend) {
            // Blended over a zero pixel; full weight copies the pixel unchanged.
            const quint32 weight = ((strength + 1) * quint32(AlphaComponent(m))) >> 8;
            r = (r * weight + 127) / 255;
            g = (g * weight + 127) / 255;
            b = (b * weight + 127) / 255;
        }
        return std::min<quint32>(255, (r * 61 + g * 174 + b * 21) >> 8) << 24;
    };
    // Masks are mostly runs of one grey: the last result is kept.
    TColor32 last = reinterpret_cast<const TColor32*>(maskPixels.constScanLine(0))[0];
    quint32 lastAlpha = alphaOf(last);
    for (int y = 0; y < h; ++y) {
        const int sy = int((qint64(2 * y + 1) * mh) / (qint64(2) * h));
        const auto* src = reinterpret_cast<const TColor32*>(maskPixels.constScanLine(sy));
        TColor32* dst = target->ScanLine(y);
        for (int x = 0; x < w; ++x) {
            const TColor32 m = src[sourceX[size_t(x)]];
            if (m != last) {
                last = m;
                lastAlpha = alphaOf(m);
            }
            dst[x] = (dst[x] & 0x00FFFFFFu) | lastAlpha;
        }
    }
    target->Changed();
}

// ---------------------------------------------------------------------------

TMultiBitmapLayer::TMultiBitmapLayer(TLayerCollection* collection)
    : TBitmapLayer(collection)
{
    SetMouseEvents(false);
}

TMultiBitmapLayer::~TMultiBitmapLayer() = default;

namespace {

std::unique_ptr<TBitmap32> storedCopy(const TBitmap32* bitmap, int masterAlpha)
{
    auto copy = std::make_unique<TBitmap32>();
    copy->Assign(bitmap);
    copy->SetMasterAlpha(masterAlpha);
    copy->SetDrawMode(TDrawMode::dmBlend);
    return copy;
}

} // namespace

// The stored copies are read only when they are selected, so they are kept
// packed. A selected image without a mask shares its packed pixels.
void TMultiBitmapLayer::AddImage(const TBitmap32* bitmap, int alpha)
{
    FImages.push_back(storedCopy(bitmap, alpha));
    FImages.back()->Pack();
    if (FImages.size() == 1)
        SelectImage(0);
}

void TMultiBitmapLayer::AddMask(const TBitmap32* bitmap, int strength)
{
    FMasks.push_back(storedCopy(bitmap, strength));
    FMasks.back()->Pack();
    if (FMasks.size() == 1)
        SelectMask(0);
}

void TMultiBitmapLayer::SelectImage(int index)
{
    if (index < 0 || index >= ImageCount())
        return;
    FImageIndex = index;
    Bitmap().Assign(FImages[size_t(index)].get());
    SelectMask(FMaskIndex);
    packWhileHidden();
}

void TMultiBitmapLayer::SelectMask(int index)
{
    if (index < 0 || index >= MaskCount())
        return;
    FMaskIndex = index;
    ApplyAlphaMask(&Bitmap(), FMasks[size_t(index)].get());
    packWhileHidden();
}

void TMultiBitmapLayer::packWhileHidden()
{
    // Most overlays wait hidden for their load level; drawing unpacks them.
    if (!Visible())
        Bitmap().Pack();
}

TMultiBitmapLayer* CreateMultiBitmapLayer(TLayerCollection* collection, int x, int y,
                                          const TBitmap32* bitmap, float scale)
{
    auto* layer = new TMultiBitmapLayer(collection);
    try {
        layer->Bitmap().Assign(bitmap);
        const int w = layer->Bitmap().DesignSize().width();
        const int h = layer->Bitmap().DesignSize().height();
        layer->SetLocation(TFloatRect{scaled(x, scale), scaled(y, scale), scaled(x + w, scale),
                                      scaled(y + h, scale)});
        layer->Bitmap().SetDrawMode(TDrawMode::dmBlend);
        layer->SetMouseEvents(false);
        layer->SetScaled(true);
    } catch (...) {
        delete layer;
        throw;
    }
    return layer;
}

bool IsLayerActive(const TCustomLayer* layer)
{
    return layer && layer->Visible() && layer->MouseEvents();
}

void SetLayerActive(TCustomLayer* layer, bool value)
{
    if (!layer)
        return;
    layer->SetVisible(value);
    layer->SetMouseEvents(value);
}

// ---------------------------------------------------------------------------

TBitmapLayerList::TBitmapLayerList(TLayerCollection* collection, int x, int y,
                                   const TBitmap32* bitmap, float scale)
    : TBitmapLayer(collection)
    , FCollection(collection)
    , FX(x)
    , FY(y)
    , FScale(scale)
{
    SetMouseEvents(false);
    if (bitmap) {
        Bitmap().Assign(bitmap);
        const int w = Bitmap().DesignSize().width();
        const int h = Bitmap().DesignSize().height();
        SetLocation(TFloatRect{scaled(x, scale), scaled(y, scale), scaled(x + w, scale),
                               scaled(y + h, scale)});
        Bitmap().SetDrawMode(TDrawMode::dmOpaque);
    } else {
        SetLocation(TFloatRect{scaled(x, scale), scaled(y, scale), scaled(x, scale),
                               scaled(y, scale)});
    }
    SetScaled(true);
}

// The children belong to the collection, which frees them.
TBitmapLayerList::~TBitmapLayerList() = default;

int TBitmapLayerList::AddChild(const TBitmap32* bitmap, int alpha, bool asMask)
{
    return AddChildAt(bitmap, alpha, asMask, FX, FY);
}

int TBitmapLayerList::AddChildAt(const TBitmap32* bitmap, int alpha, bool asMask, int x, int y)
{
    TMultiBitmapLayer* child = CreateMultiBitmapLayer(FCollection, x, y, bitmap, FScale);
    child->SetVisible(false);
    if (asMask)
        child->AddMask(bitmap, alpha);
    else
        child->AddImage(bitmap, alpha);
    FChildren.push_back(child);
    return ChildCount() - 1;
}

void TBitmapLayerList::AddToChild(const TBitmap32* bitmap, int index, int alpha, bool asMask)
{
    if (index < 0 || index >= ChildCount())
        return;
    if (asMask)
        FChildren[size_t(index)]->AddMask(bitmap, alpha);
    else
        FChildren[size_t(index)]->AddImage(bitmap, alpha);
}

bool TBitmapLayerList::AllChildrenInactive() const
{
    return std::none_of(FChildren.begin(), FChildren.end(),
                        [](const TMultiBitmapLayer* c) { return IsLayerActive(c); });
}

void TBitmapLayerList::MoveTo(float left, float top)
{
    const TFloatRect own = Location();
    const float dx = left - own.Left;
    const float dy = top - own.Top;
    SetLocation(TFloatRect{left, top, own.Right + dx, own.Bottom + dy});
    for (TMultiBitmapLayer* child : FChildren) {
        const TFloatRect r = child->Location();
        child->SetLocation(TFloatRect{r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy});
    }
}

void TBitmapLayerList::SetChildrenActive(bool value)
{
    for (TMultiBitmapLayer* child : FChildren)
        SetLayerActive(child, value);
}
