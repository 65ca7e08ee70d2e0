// SPDX-License-Identifier: GPL-3.0-or-later
// Named images, alpha masks, multi-bitmap layers and bitmap layer lists.
#include "assets/GR32_Extra.h"

#include "platform/table/EasyTable.h"
#include "platform/vcl/Messages.h"

#include "tests/common/AssetFixture.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <array>

using fixture::ImageRow;

namespace {

// ---- picture files built by hand ------------------------------------------

QByteArray bmp24(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

QImage gradient(int w, int h)
{
    QImage im(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            im.setPixel(x, y, qRgb(x * 60, y * 80, 200));
    return im;
}

void put16(QByteArray& a, quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    a.append(b, 2);
}

void put32(QByteArray& a, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    a.append(b, 4);
}

// A 32-bit BMP; pixels listed top row first as 0xAARRGGBB. The plain form
// (40-byte header, no compression) leaves the fourth byte to the reader;
// the V5 form declares it as alpha.
QByteArray bmp32(int w, int h, const QList<quint32>& pixels, bool v5)
{
    // The V5 header is 124 bytes: the 40 of the plain header, four channel masks (16), a
    // colour-space tag (4), endpoints and gammas (48), the intent (4) and the profile fields (12).
    const int headerSize = v5 ? 124 : 40;
    // Pixel data starts after the 14-byte file header and the info header, so at 54 for the plain
    // form and at 138 for V5.
    const int offset = 14 + headerSize;
    QByteArray a("BM");
    // The file size in the file header is the offset plus four bytes a pixel; for the plain 2 x 2
    // picture that is 54 + 16 = 70.
    put32(a, quint32(offset + w * h * 4));
    put32(a, 0);
    put32(a, quint32(offset));
    put32(a, quint32(headerSize));
    put32(a, quint32(w));
    put32(a, quint32(h));
    put16(a, 1);
    put16(a, 32);
    put32(a, v5 ? 3 : 0);  // BI_BITFIELDS : BI_RGB
    put32(a, quint32(w * h * 4));
    put32(a, 2835);
    put32(a, 2835);
    put32(a, 0);
    put32(a, 0);
    if (v5) {
        // These channel masks match the 0xAARRGGBB order the pixels are listed in, and the fourth
        // mask is what declares the top byte as alpha.
        put32(a, 0x00FF0000);
        put32(a, 0x0000FF00);
        put32(a, 0x000000FF);
        put32(a, 0xFF000000);
        put32(a, 0x73524742);  // sRGB
        a.append(QByteArray(36 + 12, '\0'));
        put32(a, 4);  // intent
        a.append(QByteArray(12, '\0'));
    }
    // The height is written as a positive number, which in BMP means rows are stored bottom-up, so
    // the top row of the list is written last.
    for (int y = h - 1; y >= 0; --y)  // bottom-up
        for (int x = 0; x < w; ++x)
            put32(a, pixels[y * w + x]);
    return a;
}

// A BMP with an absurd header (a fuzzer's find): refused by the reader, and
// its pixel count must not be worked out from the header.
QByteArray absurdBmpHeader()
{
    return QByteArray::fromHex("424d46000000000000003e000000280000130b0000130b00000200000025000000000000"
                               "000000010000007fffffff000008000000130b0000130bffffff0b0000250000000000"
                               "000000ffffff00a50000005a000000");
}

// A BMP header that declares a huge picture and carries no pixels.
QByteArray hugeBmpHeader()
{
    // 54 is the 14-byte file header plus the 40-byte info header. The file size and the pixel
    // offset both point at the end, so no pixel bytes follow.
    QByteArray a("BM");
    put32(a, 54);
    put32(a, 0);
    put32(a, 54);
    put32(a, 40);
    // At 24 bits, 30000 x 30000 would need 30000 * 30000 * 3, about 2.7 GB of pixel data.
    put32(a, 30000);
    put32(a, 30000);
    put16(a, 1);
    put16(a, 24);
    // These 24 zero bytes fill six fields: compression, image size, both resolutions and both
    // colour counts.
    a.append(QByteArray(24, '\0'));
    return a;
}

// A GIF89a with a four-colour table and, when transparentIndex >= 0, a
// graphic control extension that makes that index transparent. A clear code
// before every pixel keeps every LZW code 3 bits wide.
QByteArray gif(int w, int h, const std::array<QRgb, 4>& palette, int transparentIndex,
               const QList<int>& indexes)
{
    QByteArray a("GIF89a");
    put16(a, quint16(w));
    put16(a, quint16(h));
    a.append(char(0x81));  // global colour table of 4 entries
    a.append('\0');
    a.append('\0');
    for (QRgb c : palette) {
        a.append(char(qRed(c)));
        a.append(char(qGreen(c)));
        a.append(char(qBlue(c)));
    }
    // The graphic control extension comes before the image descriptor so that it applies to it.
    // Its flag byte 1 turns on transparency for the index written next.
    if (transparentIndex >= 0) {
        a.append("\x21\xF9\x04\x01\x00\x00", 6);
        a.append(char(transparentIndex));
        a.append('\0');
    }
    // The image descriptor is placed at (0, 0) and covers the whole logical screen; its zero flag
    // byte means no local colour table and no interlacing.
    a.append(char(0x2C));
    put16(a, 0);
    put16(a, 0);
    put16(a, quint16(w));
    put16(a, quint16(h));
    a.append('\0');
    a.append(char(2));  // LZW minimum code size
    QByteArray packed;
    quint32 acc = 0;
    int bits = 0;
    // Codes are packed least-significant bit first, as GIF's LZW stream expects, and each whole
    // byte is flushed as soon as it fills.
    const auto code = [&](int c) {
        acc |= quint32(c) << bits;
        bits += 3;
        while (bits >= 8) {
            packed.append(char(acc & 0xFF));
            acc >>= 8;
            bits -= 8;
        }
    };
    // With a minimum size of 2 the clear code is 4, so each pixel costs 6 bits. An 8 x 8 picture
    // needs 64 * 6 + 3 = 387 bits, which is 49 bytes of packed data.
    for (int i : indexes) {
        code(4);
        code(i);
    }
    // Code 5 is the end-of-information code; a partly filled last byte is flushed after it.
    code(5);
    if (bits)
        packed.append(char(acc & 0xFF));
    // Image data goes out in sub-blocks of at most 255 bytes, each preceded by its length. A
    // zero-length block ends the data and 0x3B ends the file.
    for (qsizetype i = 0; i < packed.size(); i += 255) {
        const QByteArray chunk = packed.mid(i, 255);
        a.append(char(chunk.size()));
        a.append(chunk);
    }
    a.append('\0');
    a.append(char(0x3B));
    return a;
}

// The four colours are distinct, so a wrong palette index shows in any pixel comparison; index 3
// is the one the small GIF makes transparent.
const std::array<QRgb, 4> kPalette{qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255),
                                   qRgb(10, 20, 30)};
// There is one pixel for each alpha case: half, full, zero and quarter opacity.
const QList<quint32> kAlphaPixels{0x80102030, 0xFF0000FF, 0x00000000, 0x40FFFFFF};

// Encodes through Qt's PNG writer into memory, so test rows can hold PNG bytes without a file.
QByteArray png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QImage filled(int w, int h, QRgb colour)
{
    QImage im(w, h, QImage::Format_RGB32);
    im.fill(colour);
    return im;
}

// Computes a bitwise CRC-32 with the reflected polynomial that PNG chunks use. After the header is
// edited the checksum is recomputed, so the chunk stays well-formed and only its declared size is
// odd.
quint32 crc32(const char* data, int n)
{
    quint32 c = 0xFFFFFFFFu;
    for (int i = 0; i < n; ++i) {
        c ^= quint8(data[i]);
        for (int k = 0; k < 8; ++k)
            c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

// A PNG whose (well-formed) header declares 30000 x 30000 pixels and that
// holds only a scrap of data.
QByteArray hugePngHeader()
{
    // A PNG starts with an 8-byte signature. The IHDR length follows at 8, its type at 12, the
    // width at 16 and the height at 20. The CRC covers the type and 13 data bytes, 17 bytes from
    // offset 12, and sits at 29.
    QByteArray d = png(filled(2, 2, qRgb(1, 2, 3)));
    qToBigEndian<quint32>(30000, d.data() + 16);
    qToBigEndian<quint32>(30000, d.data() + 20);
    qToBigEndian<quint32>(crc32(d.constData() + 12, 17), d.data() + 29);
    return d;
}

QByteArray randomBytes(int n, quint32 seed)
{
    // The generator is seeded, so each garbage picture has the same bytes on every run and a
    // failure can be reproduced.
    QByteArray bytes(n, Qt::Uninitialized);
    QRandomGenerator gen(seed);
    for (char& c : bytes)
        c = char(gen.bounded(256));
    return bytes;
}

// ---- bitmaps --------------------------------------------------------------

TBitmap32 solid(int w, int h, TColor32 colour)
{
    // Changed() follows the direct write through Image(), so the bitmap takes note of the new
    // pixels.
    TBitmap32 b;
    b.SetSize(w, h);
    b.Image().fill(colour);
    b.Changed();
    return b;
}

TBitmap32 blendMask(int w, int h, TColor32 colour, int strength)
{
    // Builds a mask in blend mode; its master alpha is the strength the mask is applied with.
    TBitmap32 m = solid(w, h, colour);
    m.SetDrawMode(TDrawMode::dmBlend);
    m.SetMasterAlpha(strength);
    return m;
}

// Every pixel's alpha is within tolerance of expected, colour untouched.
bool alphaEverywhere(const TBitmap32& b, int expected, int tolerance = 0)
{
    // Only the alpha byte is compared; colour channels are checked separately by the callers.
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            if (std::abs(AlphaComponent(b.Pixel(x, y)) - expected) > tolerance)
                return false;
    // An empty bitmap fails the check instead of passing because it has no pixels to test.
    return !b.Empty();
}

QString locationText(const TFloatRect& r)
{
    // Used only to build failure text, because a failed TFloatRect comparison prints no values by
    // itself.
    return QStringLiteral("(%1, %2, %3, %4)").arg(r.Left).arg(r.Top).arg(r.Right).arg(r.Bottom);
}

TFloatRect rectF(float l, float t, float r, float b)
{
    return TFloatRect{l, t, r, b};
}

} // namespace

// The tables are written once into a temporary directory that lives as long as the test object,
// while each test function gets its own message recorder.
class TestAssets : public QObject {
    Q_OBJECT

private:
    // Holds the table files written in initTestCase; QTemporaryDir removes them when the object is
    // destroyed.
    QTemporaryDir m_dir;
    TEasyDatabase m_db;
    // init() recreates this before every test function, so messages() holds only what the current
    // test produced.
    std::unique_ptr<TMessageRecorder> m_messages;

    // Dereferences the recorder, so it may only be called between init() and cleanup().
    QStringList messages() const { return m_messages->messages(); }

    // A design-size picture P (4 x 3, green) with its variants P@2x (red) and
    // P@4x (blue); pictures with some of the variants, and broken ones.
    void writeVariantTable()
    {
        // Each resolution has its own single colour (design green, 2x red, 4x blue), so any pixel
        // shows which variant was delivered.
        const QRgb green = qRgb(0, 200, 0);
        const QByteArray design = bmp24(filled(4, 3, green));
        const QByteArray red2 = png(filled(8, 6, qRgb(220, 0, 0)));
        const QByteArray blue4 = png(filled(16, 12, qRgb(0, 0, 220)));
        // Dropping the last 20 bytes removes the end of the PNG, leaving a file that starts well
        // and stops early.
        QByteArray cutPng = png(gradient(8, 6));
        cutPng.truncate(cutPng.size() - 20);
        // The third field is the stored type code: 1 for the BMP design pictures, 2 for PNG and 0
        // for GIF. A name with @2x or @4x is a variant of the name without the suffix, and each
        // row from Garbage@2x on breaks its variant, or the design picture, in one way.
        fixture::writeImageTable(
            m_dir.path(), QStringLiteral("VariantTable"),
            {
                {QStringLiteral("P"), design, 1},
                {QStringLiteral("P@2x"), red2, 2},
                {QStringLiteral("P@4x"), blue4, 2},
                {QStringLiteral("Only2"), design, 1},
                {QStringLiteral("Only2@2x"), red2, 2},
                {QStringLiteral("Only4"), design, 1},
                {QStringLiteral("Only4@4x"), blue4, 2},
                {QStringLiteral("Plain"), gif(4, 3, kPalette, -1, QList<int>(12, 1)), 0},
                {QStringLiteral("Gif"), design, 1},
                {QStringLiteral("Gif@2x"), gif(8, 6, kPalette, -1, QList<int>(48, 0)), 0},
                {QStringLiteral("Garbage"), design, 1},
                {QStringLiteral("Garbage@2x"), randomBytes(300, 9), 2},
                {QStringLiteral("Type7"), design, 1},
                {QStringLiteral("Type7@2x"), red2, 7},
                {QStringLiteral("PngAsGif"), design, 1},
                {QStringLiteral("PngAsGif@2x"), red2, 0},
                {QStringLiteral("WrongSize"), design, 1},
                {QStringLiteral("WrongSize@2x"), png(filled(6, 6, qRgb(220, 0, 0))), 2},
                {QStringLiteral("Cut"), design, 1},
                {QStringLiteral("Cut@2x"), cutPng, 2},
                {QStringLiteral("Huge"), design, 1},
                {QStringLiteral("Huge@2x"), hugePngHeader(), 2},
                {QStringLiteral("NoData"), design, 1},
                {QStringLiteral("NoData@2x"), QByteArray(), 2},
                {QStringLiteral("NullType"), design, 1},
                {QStringLiteral("NullType@2x"), red2, QVariant()},
                {QStringLiteral("NoDesign@2x"), red2, 2},
                {QStringLiteral("BrokenDesign"), randomBytes(200, 3), 1},
                {QStringLiteral("BrokenDesign@2x"), red2, 2},
            });
    }

private slots:
    void initTestCase()
    {
        // The tables are written into this directory, so it must exist before the database points
        // at it.
        QVERIFY(m_dir.isValid());
        m_db.SetDirectory(m_dir.path());
        const QByteArray redBmp = bmp24(gradient(4, 3));
        const QByteArray smallGif = gif(2, 2, kPalette, 3, {0, 1, 2, 3});
        // bigGif.left(30) below stops inside the image descriptor. The header and screen
        // descriptor take 13 bytes and the palette 12, so the 10-byte descriptor starts at 25.
        QByteArray bigGif = gif(8, 8, kPalette, -1, QList<int>(64, 1));
        QByteArray cutBmp = bmp24(gradient(16, 16));
        // Only 3/5 of the bytes are kept: the headers survive but the pixel rows run out.
        cutBmp.truncate(cutBmp.size() * 3 / 5);
        // The header declares 30000 x 30000, but only a single pixel is encoded.
        QByteArray hugeGif = gif(30000, 30000, kPalette, -1, {0});
        // Codes here are 1 for BMP and 0 for GIF. The Type rows hold a valid BMP under codes the
        // loader does not know, including a null and a text value; the other failing rows pair
        // broken or mismatched data with a known code.
        fixture::writeImageTable(
            m_dir.path(), QStringLiteral("BitmapTable"),
            {
                {QStringLiteral("Red"), redBmp, 1},
                {QStringLiteral("O'Brien"), bmp24(QImage(2, 2, QImage::Format_RGB32)), 1},
                {QStringLiteral("Gif"), smallGif, 0},
                {QStringLiteral("Alpha32"), bmp32(2, 2, kAlphaPixels, false), 1},
                {QStringLiteral("Alpha32V5"), bmp32(2, 2, kAlphaPixels, true), 1},
                {QStringLiteral("Type2"), redBmp, 2},
                {QStringLiteral("TypeMinus1"), redBmp, -1},
                {QStringLiteral("Type7"), redBmp, 7},
                {QStringLiteral("TypeNull"), redBmp, QVariant()},
                {QStringLiteral("TypeText"), redBmp, QStringLiteral("gif")},
                {QStringLiteral("CutBmp"), cutBmp, 1},
                {QStringLiteral("CutGif"), bigGif.left(30), 0},
                {QStringLiteral("CutGifData"), bigGif.left(bigGif.size() - 20), 0},
                {QStringLiteral("Garbage"), randomBytes(300, 7), 1},
                {QStringLiteral("GarbageGif"), randomBytes(300, 8), 0},
                {QStringLiteral("BmpAsGif"), redBmp, 0},
                {QStringLiteral("GifAsBmp"), smallGif, 1},
                {QStringLiteral("HugeBmp"), hugeBmpHeader(), 1},
                {QStringLiteral("HugeGif"), hugeGif, 0},
                {QStringLiteral("NoData"), QByteArray(), 1},
                {QStringLiteral("AbsurdBmp"), absurdBmpHeader(), 1},
            });
        // The variant table goes into the same directory, so both tables exist before any test
        // opens a TEasyTable.
        writeVariantTable();
    }

    // Each test function gets a fresh recorder, and cleanup drops it, so messages never carry over
    // into the next test.
    void init() { m_messages = std::make_unique<TMessageRecorder>(); }
    void cleanup() { m_messages.reset(); }

    // ---- LoadNamedBitmap ----------------------------------------------------

    void loadsBmpAsOpaqueBitmap()
    {
        TEasyTable t(&m_db, QStringLiteral("BitmapTable"));
        const std::unique_ptr<TBitmap32> b = LoadNamedBitmap(&t, QStringLiteral("Red"));
        QVERIFY(b);
        QCOMPARE(b->Width(), 4);
        QCOMPARE(b->Height(), 3);
        // The BMP has no alpha, so every loaded pixel must equal the source colour with alpha
        // forced to 255.
        const QImage expected = gradient(4, 3);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x)
                QCOMPARE(b->Pixel(x, y), TColor32(expected.pixel(x, y)) | 0xFF000000u);
        // These are the settings a loaded picture gets: full master alpha, opaque drawing and no
        // smooth resampling.
        QCOMPARE(b->MasterAlpha(), 255);
        QCOMPARE(b->DrawMode(), TDrawMode::dmOpaque);
        QVERIFY(!b->SmoothResampler());
        QVERIFY(messages().isEmpty());
    }

    // Whatever the outcome, the table is left open or closed as found, with
    // filtering off, and only the named fault is reported.
    void tableLeftAsFound_data()
    {
        // Every case runs once with the table closed and once with it already open. The message
        // column is empty where the load is expected to succeed.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("wasOpen");
        QTest::addColumn<bool>("delivered");
        QTest::addColumn<QString>("message");
        for (bool open : {false, true}) {
            const char* state = open ? "open" : "closed";
            QTest::addRow("found, %s", state) << "Red" << open << true << "";
            QTest::addRow("quote in the name, %s", state) << "O'Brien" << open << true << "";
            QTest::addRow("missing, %s", state)
                << "Fan1" << open << false << "Bitmap Fan1 not in BitmapTable";
            QTest::addRow("unknown type, %s", state)
                << "Type7" << open << false << "Bitmap Type7 has unknown image type 7 in BitmapTable";
            QTest::addRow("undecodable, %s", state)
                << "Garbage" << open << false << "Bitmap Garbage in BitmapTable could not be decoded";
        }
    }
    void tableLeftAsFound()
    {
        QFETCH(QString, name);
        QFETCH(bool, wasOpen);
        QFETCH(bool, delivered);
        QFETCH(QString, message);
        TEasyTable t(&m_db, QStringLiteral("BitmapTable"));
        // Opening the table first checks that the loader does not close a table it did not open
        // itself.
        if (wasOpen)
            t.Open();
        // Twice in a row: a closed table is opened and closed by each call.
        for (int call = 0; call < 2; ++call) {
            const std::unique_ptr<TBitmap32> b = LoadNamedBitmap(&t, name);
            QCOMPARE(bool(b), delivered);
            QCOMPARE(t.Active(), wasOpen);
            QVERIFY(!t.Filtered());
        }
        if (wasOpen)  // the whole table is visible again
            QCOMPARE(t.AsString(0), QStringLiteral("Red"));
        // Each of the two calls reports once, so a failing case expects its message twice.
        const QStringList expected =
            message.isEmpty() ? QStringList() : QStringList{message, message};
        QCOMPARE(messages(), expected);
    }

    // Codes the loader does not know are quoted as stored: numbers as written, text as it is, and
    // a null value as an empty string.
    void unknownTypeCodeShownAsStored_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("code");
        QTest::newRow("2") << "Type2" << "2";
        QTest::newRow("-1") << "TypeMinus1" << "-1";
        QTest::newRow("7") << "Type7" << "7";
        QTest::newRow("text") << "TypeText" << "gif";
        QTest::newRow("null") << "TypeNull" << "";
    }
    void unknownTypeCodeShownAsStored()
    {
        QFETCH(QString, name);
        QFETCH(QString, code);
        TEasyTable t(&m_db, QStringLiteral("BitmapTable"));
        // With no device scale given, code 2 is reported as unknown here, even though the variant
        // rows use it for PNG.
        QVERIFY(!LoadNamedBitmap(&t, name));
        QCOMPARE(messages(), QStringList{QStringLiteral("Bitmap %1 has unknown image type %2 in BitmapTable")
                                             .arg(name, code)});
    }

    // In the 2 x 2 GIF, indexes 0 to 2 map to red, green and blue, and index 3, at (1, 1), is the
    // transparent one.
    void gifTransparencyBecomesOpaque()
    {
        TEasyTable t(&m_db, QStringLiteral("BitmapTable"));
        const std::unique_ptr<TBitmap32> b = LoadNamedBitmap(&t, QStringLiteral("Gif"));
        QVERIFY(b);
        QCOMPARE(b->Width(), 2);
        QCOMPARE(b->Height(), 2);
        QCOMPARE(b->Pixel(0, 0), Color32(255, 0, 0));
        QCOMPARE(b->Pixel(1, 0), Color32(0, 255, 0));
        QCOMPARE(b->Pixel(0, 1), Color32(0, 0, 255));
        // The transparent pixel keeps the decoder's colour and turns opaque.
        QCOMPARE(AlphaComponent(b->Pixel(1, 1)), 255);
        QVERIFY(messages().isEmpty());
    }

    // Both forms of the 32-bit BMP must keep the stored alpha, not only the V5 form that declares
    // an alpha mask.
    void thirtyTwoBitBmpKeepsItsAlpha_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("plain 32-bit") << "Alpha32";
        QTest::newRow("V5 with alpha mask") << "Alpha32V5";
    }
    void thirtyTwoBitBmpKeepsItsAlpha()
    {
        QFETCH(QString, name);
        TEasyTable t(&m_db, QStringLiteral("BitmapTable"));
        const std::unique_ptr<TBitmap32> b = LoadNamedBitmap(&t, name);
        QVERIFY(b);
        QCOMPARE(b->Pixel(0, 0), TColor32(kAlphaPixels[0]));
        QCOMPARE(b->Pixel(1, 0), TColor32(kAlphaPixels[1]));
        // This pixel is fully transparent, so only its alpha is compared.
        QCOMPARE(AlphaComponent(b->Pixel(0, 1)), 0);
        QCOMPARE(b->Pixel(1, 1), TColor32(kAlphaPixels[3]));
        QVERIFY(messages().isEmpty());
    }

    void undecodableDataGivesMessageAndNull_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("cut-off BMP") << "CutBmp";
        QTest::newRow("cut-off GIF") << "CutGif";
        QTest::newRow("GIF cut in its pixel data") << "CutGifData";
        QTest::newRow("garbage as BMP") << "Garbage";
        QTest::newRow("garbage as GIF") << "GarbageGif";
        QTest::newRow("BMP bytes typed GIF") << "BmpAsGif";
        QTest::newRow("GIF bytes typed BMP") << "GifAsBmp";
        QTest::newRow("30000x30000 BMP header") << "HugeBmp";
        QTest::newRow("30000x30000 GIF header") << "HugeGif";
        QTest::newRow("no data") << "NoData";
        QTest::newRow("BMP header of 2^31 rows") << "AbsurdBmp";
    }
    // Each case must give a null result, exactly one "could not be decoded" message, and a table
    // left closed and unfiltered.
    void undecodableDataGivesMessageAndNull()
    {
        QFETCH(QString, name);
        TEasyTable t(&m_db, QStringLiteral("BitmapTable"));
        QVERIFY(!LoadNamedBitmap(&t, name));
        QCOMPARE(messages(),
                 QStringList{QStringLiteral("Bitmap %1 in BitmapTable could not be decoded").arg(name)});
        QVERIFY(!t.Active());
        QVERIFY(!t.Filtered());
    }

    // A fault of the store itself is the caller's to handle; the table is
    // still left closed and unfiltered.
    void brokenTableReachesTheCaller()
    {
        // An empty directory holds no BitmapTable, so opening the table fails inside the loader.
        // The TTableError is expected to reach the caller unchanged, with no message recorded.
        QTemporaryDir dir;
        TEasyDatabase db;
        db.SetDirectory(dir.path());
        TEasyTable t(&db, QStringLiteral("BitmapTable"));
        QVERIFY_THROWS_EXCEPTION(TTableError, LoadNamedBitmap(&t, QStringLiteral("Red")));
        QVERIFY(!t.Active());
        QVERIFY(!t.Filtered());
        QVERIFY(messages().isEmpty());
    }

    // ---- ApplyAlphaMask -----------------------------------------------------

    void maskStrengthAndChannels_data()
    {
        // The alpha column is the expected result; the tolerance allows one step of rounding in
        // the blend-mode rows.
        QTest::addColumn<bool>("blend");
        QTest::addColumn<int>("strength");
        QTest::addColumn<quint32>("maskPixel");
        QTest::addColumn<int>("alpha");
        QTest::addColumn<int>("tolerance");
        QTest::newRow("white as loaded") << false << 255 << 0xFFFFFFFFu << 255 << 0;
        QTest::newRow("opaque mode ignores strength") << false << 110 << 0xFFFFFFFFu << 255 << 0;
        QTest::newRow("black") << false << 255 << 0xFF000000u << 0 << 0;
        // In opaque mode alpha is the mask's intensity, weighted 61:174:21 out of 256. Pure red
        // gives 255*61>>8 = 60, green 255*174>>8 = 173, blue 255*21>>8 = 20, and grey 100 gives
        // 100*256>>8 = 100.
        QTest::newRow("pure red") << false << 255 << 0xFFFF0000u << 60 << 0;
        QTest::newRow("pure green") << false << 255 << 0xFF00FF00u << 173 << 0;
        QTest::newRow("pure blue") << false << 255 << 0xFF0000FFu << 20 << 0;
        QTest::newRow("grey 100") << false << 255 << 0xFF646464u << 100 << 0;
        QTest::newRow("mask alpha does not count when opaque") << false << 255 << 0x00FFFFFFu << 255 << 0;
        QTest::newRow("stored at 255 copies") << true << 255 << 0xFFFFFFFFu << 255 << 0;
        QTest::newRow("stored at 110") << true << 110 << 0xFFFFFFFFu << 110 << 1;
        QTest::newRow("stored at 170") << true << 170 << 0xFFFFFFFFu << 170 << 1;
        QTest::newRow("stored at 0") << true << 0 << 0xFFFFFFFFu << 0 << 0;
        QTest::newRow("half-transparent mask pixel") << true << 255 << 0x80FFFFFFu << 128 << 1;
        QTest::newRow("transparent mask pixel") << true << 255 << 0x00FFFFFFu << 0 << 0;
        // In blend mode both the master alpha and the mask pixel's own alpha scale the result.
        // 0x80 gives 128, and red at strength 110 gives 60*110/255 = 25.9, expected as 26 within
        // 1.
        QTest::newRow("red stored at 110") << true << 110 << 0xFFFF0000u << 26 << 1;
    }
    void maskStrengthAndChannels()
    {
        QFETCH(bool, blend);
        QFETCH(int, strength);
        QFETCH(quint32, maskPixel);
        QFETCH(int, alpha);
        QFETCH(int, tolerance);
        // The target starts with alpha 0 and a distinctive colour, so the checks can see that only
        // alpha changes.
        TBitmap32 target = solid(3, 2, 0x00123456);
        TBitmap32 mask = solid(3, 2, maskPixel);
        mask.SetDrawMode(blend ? TDrawMode::dmBlend : TDrawMode::dmOpaque);
        mask.SetMasterAlpha(strength);
        // This is a deep copy, so the comparison after the call shows whether the mask's own
        // pixels were touched.
        const QImage maskBefore = mask.Image().copy();
        ApplyAlphaMask(&target, &mask);
        QVERIFY2(alphaEverywhere(target, alpha, tolerance),
                 qPrintable(QString::number(AlphaComponent(target.Pixel(0, 0)))));
        QCOMPARE(target.Pixel(2, 1) & 0x00FFFFFFu, 0x00123456u);
        QCOMPARE(mask.Image(), maskBefore);
        QVERIFY(messages().isEmpty());
    }

    void halfSizeMaskIsStretched()
    {
        TBitmap32 target = solid(4, 4, 0xFF808080);
        TBitmap32 mask;
        mask.SetSize(2, 2);
        mask.SetPixel(0, 0, Color32(0, 0, 0));
        mask.SetPixel(1, 0, Color32(85, 85, 85));
        mask.SetPixel(0, 1, Color32(170, 170, 170));
        mask.SetPixel(1, 1, Color32(255, 255, 255));
        // The 2 x 2 mask is applied to a 4 x 4 target, so it must be stretched to fit.
        ApplyAlphaMask(&target, &mask);
        // Each mask pixel covers a 2 x 2 block of the target, and a grey level g gives g*256>>8 =
        // g as alpha.
        const int expected[4][4] = {{0, 0, 85, 85}, {0, 0, 85, 85}, {170, 170, 255, 255},
                                    {170, 170, 255, 255}};
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                QCOMPARE(AlphaComponent(target.Pixel(x, y)), expected[y][x]);
        QVERIFY(messages().isEmpty());
    }

    void applyKeepsTargetSettingsAndSignalsChange()
    {
        TBitmap32 target = solid(2, 2, 0x00ABCDEF);
        target.SetMasterAlpha(77);
        target.SetDrawMode(TDrawMode::dmBlend);
        target.SetSmoothResampler(true);
        // The generation counter is captured here to check that applying a mask counts as a change
        // to the target.
        const quint64 generation = target.Generation();
        // The sizes need not match: a 5 x 7 mask is applied to a 2 x 2 target. White at strength
        // 110 gives alpha 110 everywhere, while every other target setting stays as set.
        const TBitmap32 mask = blendMask(5, 7, 0xFFFFFFFF, 110);
        ApplyAlphaMask(&target, &mask);
        QCOMPARE(target.Width(), 2);
        QCOMPARE(target.Height(), 2);
        QCOMPARE(target.MasterAlpha(), 77);
        QCOMPARE(target.DrawMode(), TDrawMode::dmBlend);
        QVERIFY(target.SmoothResampler());
        QVERIFY(target.Generation() > generation);
        QVERIFY(alphaEverywhere(target, 110, 1));
    }

    void emptyTargetOrMask_data()
    {
        QTest::addColumn<int>("targetSize");
        QTest::addColumn<int>("maskKind");  // 0 absent, 1 empty, 2 white 2x2
        QTest::newRow("absent mask") << 2 << 0;
        QTest::newRow("empty mask") << 2 << 1;
        QTest::newRow("empty target") << 0 << 2;
    }
    void emptyTargetOrMask()
    {
        QFETCH(int, targetSize);
        QFETCH(int, maskKind);
        // 0x10203040 has alpha 0x10. After the fallback its alpha must be 0xFF, with the colour
        // 0x203040 kept.
        TBitmap32 target = targetSize ? solid(targetSize, targetSize, 0x10203040) : TBitmap32();
        TBitmap32 emptyMask;
        const TBitmap32 white = solid(2, 2, 0xFFFFFFFF);
        const TBitmap32* mask = maskKind == 0 ? nullptr : maskKind == 1 ? &emptyMask : &white;
        ApplyAlphaMask(&target, mask);
        // Each failing case reports "Empty BMP" once. A non-empty target is not left as it was but
        // made fully opaque.
        QCOMPARE(messages(), QStringList{QStringLiteral("Empty BMP")});
        if (targetSize) {
            QVERIFY(alphaEverywhere(target, 255));
            QCOMPARE(target.Pixel(1, 1), 0xFF203040u);
        } else {
            QVERIFY(target.Empty());
        }
    }

    void absentTargetIsReportedNotDereferenced()
    {
        const TBitmap32 white = solid(2, 2, 0xFFFFFFFF);
        // A null target gets the same message as an empty mask, and the call must return without
        // using it.
        ApplyAlphaMask(nullptr, &white);
        QCOMPARE(messages(), QStringList{QStringLiteral("Empty BMP")});
    }

    // ---- sharper variants ------------------------------------------------

    void variantForDeviceScale_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("deviceScale");
        QTest::addColumn<QRgb>("colour");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("resolution");
        const QRgb green = qRgb(0, 200, 0), red = qRgb(220, 0, 0), blue = qRgb(0, 0, 220);
        // Scale factor x device pixel ratio: 800 x 600; 1024 x 768; 1920 x 1080;
        // 800 x 600 at 200 %; 3840 x 2160; 3840 x 2160 seen at 200 % by a 7680 x 4320 screen.
        QTest::newRow("1") << "P" << 1.0 << green << QSize(4, 3) << 1.0;
        // The delivered size is the design size times the scale, rounded: at 1.28, 4*1.28 = 5.12
        // gives 5 and 3*1.28 = 3.84 gives 4; at 2.5, 10 x 7.5 gives 10 x 8.
        QTest::newRow("1.28") << "P" << 1.28 << red << QSize(5, 4) << 1.28;
        // A variant only a little larger than needed is left for drawing to average.
        QTest::newRow("1.8") << "P" << 1.8 << red << QSize(8, 6) << 2.0;
        QTest::newRow("2") << "P" << 2.0 << red << QSize(8, 6) << 2.0;
        QTest::newRow("2.5") << "P" << 2.5 << blue << QSize(10, 8) << 2.5;
        // 16 x 12 is 16/14.4 = 1.11 times what 3.6 needs, close enough to deliver as it is. At 7.2
        // nothing sharper exists, so the resolution stays 4.
        QTest::newRow("3.6") << "P" << 3.6 << blue << QSize(16, 12) << 4.0;
        QTest::newRow("7.2") << "P" << 7.2 << blue << QSize(16, 12) << 4.0;
        // Below scale 1 the design picture is used at its own size; it is not shrunk.
        QTest::newRow("smaller than design") << "P" << 0.8 << green << QSize(4, 3) << 1.0;
        // What a table lacks: a larger variant, then a smaller one, then the design size.
        QTest::newRow("4x missing, 3.6") << "Only2" << 3.6 << red << QSize(8, 6) << 2.0;
        // With no 2x variant, the 4x blue picture is shrunk to 4*1.8 = 7.2, so 7, by 3*1.8 = 5.4,
        // so 5.
        QTest::newRow("2x missing, 1.8") << "Only4" << 1.8 << blue << QSize(7, 5) << 1.8;
        // Plain is a GIF whose pixels are all index 1, so it shows the palette's green.
        QTest::newRow("no variants, 1.8") << "Plain" << 1.8 << kPalette[1] << QSize(4, 3) << 1.0;
        QTest::newRow("no variants, 3.6") << "Plain" << 3.6 << kPalette[1] << QSize(4, 3) << 1.0;
        // Gif@2x is all index 0, red, so a GIF can serve as a variant too.
        QTest::newRow("GIF variant") << "Gif" << 2.0 << kPalette[0] << QSize(8, 6) << 2.0;
    }
    void variantForDeviceScale()
    {
        QFETCH(QString, name);
        QFETCH(double, deviceScale);
        QFETCH(QRgb, colour);
        QFETCH(QSize, size);
        QFETCH(double, resolution);
        TEasyTable t(&m_db, QStringLiteral("VariantTable"));
        const std::unique_ptr<TBitmap32> b = LoadNamedBitmap(&t, name, deviceScale);
        QVERIFY(b);
        QCOMPARE(QSize(b->Width(), b->Height()), size);
        QCOMPARE(b->Resolution(), resolution);
        // DesignSize is the design record's 4 x 3, whichever variant was delivered.
        QCOMPARE(b->DesignSize(), QSize(4, 3));
        for (int y = 0; y < b->Height(); ++y)
            for (int x = 0; x < b->Width(); ++x)
                QCOMPARE(b->Pixel(x, y), TColor32(colour) | 0xFF000000u);
        QVERIFY(messages().isEmpty());
        QVERIFY(!t.Active());
        QVERIFY(!t.Filtered());
    }

    // A variant that cannot be used is passed over without a word: the
    // design-size picture still shows, only less sharp.
    void brokenVariantFallsBackToDesignSize_data()
    {
        // Each name has a valid design record and a variant broken in one way.
        QTest::addColumn<QString>("name");
        for (const char* n : {"Garbage", "Type7", "PngAsGif", "WrongSize", "Cut", "Huge", "NoData", "NullType"})
            QTest::newRow(n) << QString::fromLatin1(n);
    }
    void brokenVariantFallsBackToDesignSize()
    {
        QFETCH(QString, name);
        TEasyTable t(&m_db, QStringLiteral("VariantTable"));
        // The table is opened beforehand, so it must still be open after the load.
        t.Open();
        const std::unique_ptr<TBitmap32> b = LoadNamedBitmap(&t, name, 2.0);
        QVERIFY(b);
        QCOMPARE(QSize(b->Width(), b->Height()), QSize(4, 3));
        QCOMPARE(b->Resolution(), 1.0);
        QCOMPARE(b->Pixel(2, 1), TColor32(qRgb(0, 200, 0)) | 0xFF000000u);
        // Broken variants must fail silently; any message is printed to show which one slipped
        // through.
        QVERIFY2(messages().isEmpty(), qPrintable(messages().join(QLatin1Char('\n'))));
        QVERIFY(t.Active());
        QVERIFY(!t.Filtered());
    }

    // The design-size record says whether there is a picture and how big it
    // is; without it no variant is shown, and the loader says why.
    void variantNeedsItsDesignRecord_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << "NoDesign" << "Bitmap NoDesign not in VariantTable";
        QTest::newRow("broken") << "BrokenDesign" << "Bitmap BrokenDesign in VariantTable could not be decoded";
    }
    void variantNeedsItsDesignRecord()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        TEasyTable t(&m_db, QStringLiteral("VariantTable"));
        // Here the design record itself is missing or broken, so the valid @2x variant is not
        // used.
        QVERIFY(!LoadNamedBitmap(&t, name, 2.0));
        QCOMPARE(messages(), QStringList{message});
        QVERIFY(!t.Active());
    }

    void variantResolution_data()
    {
        // Scales up to 1 take the design size, up to 2 the 2x, and above that the 4x. A value only
        // a hair over a step stays on it: 1.00001 gives 1, while 1.01 gives 2. NaN gives 1, and
        // anything above 4 is capped at 4.
        QTest::addColumn<double>("deviceScale");
        QTest::addColumn<int>("resolution");
        QTest::newRow("0.5") << 0.5 << 1;
        QTest::newRow("1") << 1.0 << 1;
        QTest::newRow("a hair above 1") << 1.00001 << 1;
        QTest::newRow("1.01") << 1.01 << 2;
        QTest::newRow("2") << 2.0 << 2;
        QTest::newRow("a hair above 2") << 2.00001 << 2;
        QTest::newRow("2.5") << 2.5 << 4;
        QTest::newRow("4") << 4.0 << 4;
        QTest::newRow("9") << 9.0 << 4;
        QTest::newRow("not a number") << std::nan("") << 1;
    }
    void variantResolution()
    {
        QFETCH(double, deviceScale);
        QFETCH(int, resolution);
        QCOMPARE(VariantResolutionFor(deviceScale), resolution);
    }

    // A sharper picture takes the place its design size gives it.
    void layersPlaceVariantsByDesignSize()
    {
        // A 20 x 10 bitmap at resolution 2 has design size 10 x 5, and the location uses that:
        // left 3*1.5 = 4.5, top 4*1.5 = 6, right (3+10)*1.5 = 19.5, bottom (4+5)*1.5 = 13.5.
        TImage32 image;
        TBitmap32 sharp = solid(20, 10, 0xFF336699);
        sharp.SetResolution(2.0);
        QCOMPARE(sharp.DesignSize(), QSize(10, 5));
        TMultiBitmapLayer* l = CreateMultiBitmapLayer(&image.Layers(), 3, 4, &sharp, 1.5f);
        QVERIFY2(l->Location() == rectF(4.5f, 6, 19.5f, 13.5f), qPrintable(locationText(l->Location())));
        auto* list = new TBitmapLayerList(&image.Layers(), 3, 4, &sharp, 1.5f);
        QVERIFY2(list->Location() == rectF(4.5f, 6, 19.5f, 13.5f), qPrintable(locationText(list->Location())));
        // A child at design position (10, 10) gives 15, 15, (10+10)*1.5 = 30 and (10+5)*1.5 =
        // 22.5.
        list->AddChildAt(&sharp, 255, false, 10, 10);
        QVERIFY(list->Children(0)->Location() == rectF(15, 15, 30, 22.5f));
        // Stored and selected, it keeps its resolution.
        QCOMPARE(list->Children(0)->Bitmap().Resolution(), 2.0);
        QCOMPARE(list->Children(0)->Bitmap().Width(), 20);
    }

    // ---- TMultiBitmapLayer and CreateMultiBitmapLayer ---------------------

    void createMultiBitmapLayer_data()
    {
        QTest::addColumn<bool>("withBitmap");
        QTest::addColumn<float>("scale");
        QTest::addColumn<TFloatRect>("location");
        // The location is (x, y, x + width, y + height) in design pixels times the scale. Scale 2
        // gives 6, 8, (3+10)*2 = 26, (4+5)*2 = 18; a null bitmap collapses to the corner point.
        QTest::newRow("scale 2") << true << 2.0f << rectF(6, 8, 26, 18);
        QTest::newRow("scale 1.28") << true << 1.28f << rectF(3 * 1.28f, 4 * 1.28f, 13 * 1.28f, 9 * 1.28f);
        QTest::newRow("null bitmap") << false << 2.0f << rectF(6, 8, 6, 8);
    }
    void createMultiBitmapLayer()
    {
        QFETCH(bool, withBitmap);
        QFETCH(float, scale);
        QFETCH(TFloatRect, location);
        TImage32 image;
        TLayerCollection& layers = image.Layers();
        // A layer already in the collection shows that the new layer is added at index 1.
        new TBitmapLayer(&layers);
        const TBitmap32 source = solid(10, 5, 0xFF336699);
        TMultiBitmapLayer* l =
            CreateMultiBitmapLayer(&layers, 3, 4, withBitmap ? &source : nullptr, scale);
        QCOMPARE(layers.Count(), 2);
        QCOMPARE(layers.Items(1), l);
        QVERIFY2(l->Location() == location, qPrintable(locationText(l->Location())));
        QCOMPARE(l->Bitmap().Empty(), !withBitmap);
        // Created layers draw in blend mode, ignore the mouse, are visible and scaled, and start
        // with no stored images or masks even when given a bitmap.
        QCOMPARE(l->Bitmap().DrawMode(), TDrawMode::dmBlend);
        QVERIFY(!l->MouseEvents());
        QVERIFY(l->Visible());
        QVERIFY(l->Scaled());
        QCOMPARE(l->ImageCount(), 0);
        QCOMPARE(l->MaskCount(), 0);
    }

    void addImageTwiceThenSelect()
    {
        TImage32 image;
        const TBitmap32 first = solid(4, 4, 0xFF112233);
        const TBitmap32 second = solid(4, 4, 0xFF445566);
        TMultiBitmapLayer* l = CreateMultiBitmapLayer(&image.Layers(), 0, 0, &first, 1.0f);
        l->AddMask(&first, 255);  // grey-ish mask: alpha from its intensity
        l->AddImage(&first, 200);
        l->AddImage(&second, 100);
        QCOMPARE(l->ImageCount(), 2);
        // The first image added is selected, and adding the second does not switch to it.
        QCOMPARE(l->ImageIndex(), 0);
        QCOMPARE(l->Bitmap().Pixel(0, 0) & 0x00FFFFFFu, 0x00112233u);
        // The alpha passed with each image becomes the bitmap's master alpha when that image is
        // selected.
        QCOMPARE(l->Bitmap().MasterAlpha(), 200);
        // The intensity of 0x112233 is (17*61 + 34*174 + 51*21) >> 8 = 8024 >> 8 = 31.
        const int maskAlpha = (0x11 * 61 + 0x22 * 174 + 0x33 * 21) >> 8;
        QVERIFY(alphaEverywhere(l->Bitmap(), maskAlpha, 1));

        // Selecting another image applies the selected mask to it again.
        l->SelectImage(1);
        QCOMPARE(l->ImageIndex(), 1);
        QCOMPARE(l->Bitmap().Pixel(3, 3) & 0x00FFFFFFu, 0x00445566u);
        QCOMPARE(l->Bitmap().MasterAlpha(), 100);
        QCOMPARE(l->Bitmap().DrawMode(), TDrawMode::dmBlend);
        QVERIFY(alphaEverywhere(l->Bitmap(), maskAlpha, 1));  // the mask again
        QVERIFY(messages().isEmpty());
    }

    void addMaskTwiceThenSelect()
    {
        TImage32 image;
        const TBitmap32 picture = solid(4, 4, 0xFF808080);
        TMultiBitmapLayer* l = CreateMultiBitmapLayer(&image.Layers(), 0, 0, &picture, 1.0f);
        l->AddImage(&picture, 255);
        QVERIFY(alphaEverywhere(l->Bitmap(), 255));
        const TBitmap32 white = solid(2, 2, 0xFFFFFFFF);
        const TBitmap32 black = solid(4, 4, 0xFF000000);
        // The 2 x 2 white mask at strength 110 is stretched over the 4 x 4 picture and takes
        // effect at once. The second mask added below stays unselected until SelectMask.
        l->AddMask(&white, 110);
        QVERIFY(alphaEverywhere(l->Bitmap(), 110, 1));
        l->AddMask(&black, 255);
        QCOMPARE(l->MaskIndex(), 0);
        QVERIFY(alphaEverywhere(l->Bitmap(), 110, 1));
        l->SelectMask(1);
        QCOMPARE(l->MaskIndex(), 1);
        // A black mask at full strength gives alpha 0 and leaves the colour unchanged.
        QVERIFY(alphaEverywhere(l->Bitmap(), 0));
        QCOMPARE(l->Bitmap().Pixel(1, 1) & 0x00FFFFFFu, 0x00808080u);
    }

    void selectionOutsideTheListsChangesNothing_data()
    {
        QTest::addColumn<bool>("image");
        QTest::addColumn<int>("index");
        QTest::newRow("image = count") << true << 2;
        QTest::newRow("image -1") << true << -1;
        QTest::newRow("mask = count") << false << 2;
        QTest::newRow("mask -1") << false << -1;
    }
    // Both lists hold two entries with index 1 selected. Index -1 and index 2 fall outside and
    // must leave the indexes and pixels as they were.
    void selectionOutsideTheListsChangesNothing()
    {
        QFETCH(bool, image);
        QFETCH(int, index);
        TImage32 control;
        const TBitmap32 a = solid(2, 2, 0xFF0000FF);
        const TBitmap32 b = solid(2, 2, 0xFF00FF00);
        TMultiBitmapLayer* l = CreateMultiBitmapLayer(&control.Layers(), 0, 0, &a, 1.0f);
        l->AddImage(&a, 255);
        l->AddImage(&b, 255);
        l->AddMask(&a, 255);
        l->AddMask(&b, 255);
        l->SelectImage(1);
        l->SelectMask(1);
        const QImage before = l->Bitmap().Image().copy();
        if (image)
            l->SelectImage(index);
        else
            l->SelectMask(index);
        QCOMPARE(l->ImageIndex(), 1);
        QCOMPARE(l->MaskIndex(), 1);
        QCOMPARE(l->Bitmap().Image(), before);
    }

    // Stored images are copies, so recolouring the caller's bitmap afterwards must not reach the
    // layer. The location set at creation, 4 x 4 at (10, 10), also stays when the 8 x 2 image is
    // selected.
    void storedImagesAreCopiesAndKeepTheLocation()
    {
        TImage32 control;
        TBitmap32 a = solid(4, 4, 0xFF0000FF);
        const TBitmap32 wide = solid(8, 2, 0xFF00FF00);
        TMultiBitmapLayer* l = CreateMultiBitmapLayer(&control.Layers(), 10, 10, &a, 1.0f);
        l->AddImage(&a, 255);
        l->AddImage(&wide, 255);
        a.Image().fill(0xFFFF0000u);  // the caller's bitmap is its own
        l->SelectImage(1);
        QCOMPARE(l->Bitmap().Width(), 8);
        QVERIFY(l->Location() == rectF(10, 10, 14, 14));
        l->SelectImage(0);
        QCOMPARE(l->Bitmap().Pixel(0, 0), 0xFF0000FFu);
    }

    // ---- TBitmapLayerList ---------------------------------------------------

    void listAndChildLocations()
    {
        TImage32 control;
        const TBitmap32 background = solid(30, 40, 0xFF000000);
        const TBitmap32 b = solid(16, 8, 0xFFFFFFFF);
        // A 30 x 40 background at (10, 20) with scale 2 gives 20, 40, 80, 120.
        auto* list = new TBitmapLayerList(&control.Layers(), 10, 20, &background, 2.0f);
        QVERIFY(list->Location() == rectF(20, 40, 80, 120));
        // The list's own background draws opaque, unlike a multi-bitmap layer.
        QCOMPARE(list->Bitmap().DrawMode(), TDrawMode::dmOpaque);
        QVERIFY(!list->MouseEvents());
        QVERIFY(list->Visible());
        QVERIFY(list->Scaled());

        // A child placed at design position (70, 117) lands at 140, 234, 172, 250. AddChildAt
        // returns the new child's index.
        QCOMPARE(list->AddChildAt(&b, 255, false, 70, 117), 0);
        TMultiBitmapLayer* at = list->Children(0);
        QVERIFY2(at->Location() == rectF(140, 234, (70 + 16) * 2, (117 + 8) * 2),
                 qPrintable(locationText(at->Location())));
        // A child without a position takes the list's: 20, 40, (10+16)*2 = 52, (20+8)*2 = 56.
        QCOMPARE(list->AddChild(&b, 255, false), 1);
        QVERIFY(list->Children(1)->Location() == rectF(20, 40, 52, 56));
        QCOMPARE(list->ChildCount(), 2);
        // Children start hidden and ignore the mouse, and they sit after the list in the
        // collection.
        for (int i = 0; i < 2; ++i) {
            QVERIFY(!list->Children(i)->Visible());
            QVERIFY(!list->Children(i)->MouseEvents());
            QVERIFY(control.Layers().IndexOf(list->Children(i)) > control.Layers().IndexOf(list));
        }
    }

    void childFromMaskOrAddedToLater()
    {
        TImage32 control;
        // A list may have no background bitmap.
        auto* list = new TBitmapLayerList(&control.Layers(), 0, 0, nullptr, 1.0f);
        const TBitmap32 grey = solid(4, 4, 0xFF404040);
        const TBitmap32 white = solid(4, 4, 0xFFFFFFFF);
        list->AddChild(&grey, 255, true);  // a mask child: its own intensity as alpha
        QCOMPARE(list->Children(0)->MaskCount(), 1);
        QCOMPARE(list->Children(0)->ImageCount(), 0);
        // The 0x40 grey gives 64*256>>8 = 64.
        QVERIFY(alphaEverywhere(list->Children(0)->Bitmap(), 0x40));

        list->AddChild(&grey, 255, false);
        // AddToChild takes the bitmap, the child index, the alpha and whether it is a mask; here
        // child 1 gets a white mask at strength 110.
        list->AddToChild(&white, 1, 110, true);
        QVERIFY(alphaEverywhere(list->Children(1)->Bitmap(), 110, 1));
        list->AddToChild(&white, 2, 255, false);  // no child 2: ignored
        list->AddToChild(&white, -1, 255, true);
        QCOMPARE(list->ChildCount(), 2);
        QCOMPARE(list->Children(1)->ImageCount(), 1);
        QCOMPARE(list->Children(1)->MaskCount(), 1);
        QVERIFY(messages().isEmpty());
    }

    void listWithoutBitmap()
    {
        TImage32 control;
        // Without a bitmap, the list's location is just the point (50*2, 60*2).
        auto* list = new TBitmapLayerList(&control.Layers(), 50, 60, nullptr, 2.0f);
        QVERIFY(list->Bitmap().Empty());
        QVERIFY(list->Location() == rectF(100, 120, 100, 120));
        const TBitmap32 b = solid(10, 10, 0xFFFFFFFF);
        list->AddChild(&b, 255, false);
        // AddChild puts the 10 x 10 child at the list's position, 100..120 by 120..140 at scale 2.
        // AddChildAt(0, 0) puts it at the origin instead.
        list->AddChildAt(&b, 255, false, 0, 0);
        QVERIFY(list->Children(0)->Location() == rectF(100, 120, 120, 140));
        QVERIFY(list->Children(1)->Location() == rectF(0, 0, 20, 20));
        // A null bitmap makes an empty child at its position.
        list->AddChild(nullptr, 255, false);
        QVERIFY(list->Children(2)->Bitmap().Empty());
        QVERIFY(list->Children(2)->Location() == rectF(100, 120, 100, 120));
    }

    void moveToCarriesTheChildren()
    {
        TImage32 control;
        const TBitmap32 background = solid(200, 100, 0xFF000000);
        const TBitmap32 b = solid(20, 20, 0xFFFFFFFF);
        // The child at (120, 60) is 20 right and 10 down from the list at (100, 50). MoveTo keeps
        // that offset, so moving the list to (10, 20) puts the child at 30, 30.
        auto* list = new TBitmapLayerList(&control.Layers(), 100, 50, &background, 1.0f);
        list->AddChildAt(&b, 255, false, 120, 60);
        QVERIFY(list->Children(0)->Location() == rectF(120, 60, 140, 80));
        list->MoveTo(10, 20);
        QVERIFY2(list->Location() == rectF(10, 20, 210, 120), qPrintable(locationText(list->Location())));
        QVERIFY2(list->Children(0)->Location() == rectF(30, 30, 50, 50),
                 qPrintable(locationText(list->Children(0)->Location())));
        QCOMPARE(list->X(), 100);  // the design position stays what it was
    }

    void activeChildren()
    {
        TImage32 control;
        // Active means visible and taking mouse events. A list with no children counts as all
        // inactive.
        auto* list = new TBitmapLayerList(&control.Layers(), 0, 0, nullptr, 1.0f);
        QVERIFY(list->AllChildrenInactive());
        const TBitmap32 b = solid(4, 4, 0xFFFFFFFF);
        list->AddChild(&b, 255, false);
        list->AddChild(&b, 255, false);
        QVERIFY(list->AllChildrenInactive());
        list->Children(0)->SetVisible(true);  // visible without mouse events
        QVERIFY(!IsLayerActive(list->Children(0)));
        QVERIFY(list->AllChildrenInactive());
        SetLayerActive(list->Children(1), true);
        QVERIFY(IsLayerActive(list->Children(1)));
        QVERIFY(!list->AllChildrenInactive());
        // SetChildrenActive sets both properties on every child, so turning it off also hides
        // child 0.
        list->SetChildrenActive(false);
        QVERIFY(list->AllChildrenInactive());
        QVERIFY(!list->Children(0)->Visible());
        list->SetChildrenActive(true);
        QVERIFY(IsLayerActive(list->Children(0)) && IsLayerActive(list->Children(1)));
    }

    void hiddenListLeavesItsChildrenOnScreen()
    {
        TImage32 control;
        // The list's red background covers 0..50 and the green child covers 20..30, so (5, 5)
        // samples the list and (25, 25) samples the child.
        control.resize(100, 100);
        control.SetBackColor(Qt::black);
        const TBitmap32 red = solid(50, 50, 0xFFFF0000);
        const TBitmap32 green = solid(10, 10, 0xFF00FF00);
        auto* list = new TBitmapLayerList(&control.Layers(), 0, 0, &red, 1.0f);
        list->AddChildAt(&green, 255, false, 20, 20);
        list->Children(0)->SetVisible(true);
        QImage shot = control.Snapshot();
        // Only the colour bits are compared; the snapshot's alpha byte is masked off.
        QCOMPARE(shot.pixel(5, 5) & 0xFFFFFFu, 0xFF0000u);
        QCOMPARE(shot.pixel(25, 25) & 0xFFFFFFu, 0x00FF00u);
        // Hiding the list shows the black back colour at (5, 5), but the child stays drawn and
        // keeps its own visibility.
        list->SetVisible(false);
        shot = control.Snapshot();
        QCOMPARE(shot.pixel(5, 5) & 0xFFFFFFu, 0x000000u);
        QCOMPARE(shot.pixel(25, 25) & 0xFFFFFFu, 0x00FF00u);
        QVERIFY(list->Children(0)->Visible());
    }

    void hiddenChildWithMouseEventsStillCatchesClicks()
    {
        TImage32 control;
        control.resize(100, 100);
        // The window must be shown and exposed for QTest to deliver real mouse clicks to it.
        control.show();
        QVERIFY(QTest::qWaitForWindowExposed(&control));
        const TBitmap32 back = solid(50, 50, 0xFF000000);
        const TBitmap32 b = solid(10, 10, 0xFFFFFFFF);
        auto* list = new TBitmapLayerList(&control.Layers(), 0, 0, &back, 1.0f);
        list->AddChildAt(&b, 255, false, 20, 20);
        TMultiBitmapLayer* child = list->Children(0);
        TCustomLayer* pressed = list;  // anything but what a press reports
        connect(&control, &TImage32::MouseDown,
                [&pressed](QMouseEvent*, TCustomLayer* layer) { pressed = layer; });

        // The child is made active and then hidden. With its mouse events still on, hit testing
        // still finds it at (25, 25).
        SetLayerActive(child, true);
        child->SetVisible(false);
        QCOMPARE(control.LayerAt(QPointF(25, 25)), child);
        QCOMPARE(control.LayerAt(QPointF(5, 5)), nullptr);  // the list takes no clicks
        QTest::mouseClick(&control, Qt::LeftButton, {}, QPoint(25, 25));
        QCOMPARE(pressed, child);

        // With mouse events off, nothing answers at (25, 25) and the press reports no layer.
        SetLayerActive(child, false);
        QCOMPARE(control.LayerAt(QPointF(25, 25)), nullptr);
        QTest::mouseClick(&control, Qt::LeftButton, {}, QPoint(25, 25));
        QCOMPARE(pressed, nullptr);
    }
};

// Creates the application object and runs each private slot of TestAssets as a test function.
QTEST_MAIN(TestAssets)
#include "tst_assets.moc"
