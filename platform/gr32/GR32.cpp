// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gr32/GR32.h"

#include "platform/vcl/Screen.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Layer rectangles may lie anywhere (a broken arrow table can put an arrow
// at the 32-bit limits); pixel coordinates are kept well inside int.
int clampToPixel(double v)
{
    // 2^30 leaves headroom for the -1 and width arithmetic done on the results without leaving
    // int; NaN is mapped to 0 first because clamp gives no meaningful result for it.
    constexpr double kLimit = double(1 << 30);
    if (std::isnan(v))
        return 0;
    return int(std::clamp(v, -kLimit, kLimit));
}

// Rounds halves upward: 2.5 gives 3 and -2.5 gives -2.
int roundCoord(double v) { return clampToPixel(std::floor(v + 0.5)); }

// The buffer pixels of a rectangle in image pixels, edges rounded.
QRect pixelRect(const QRectF& r, double resolution = 1.0)
{
    // Scales the corners first and recurses once at resolution 1, so rounding happens in buffer
    // pixels: a left edge of 10.3 at ratio 2 becomes 20.6, then 21.
    if (resolution != 1.0)
        return pixelRect(QRectF(QPointF(r.left() * resolution, r.top() * resolution),
                                QPointF(r.right() * resolution, r.bottom() * resolution)));
    const int x1 = roundCoord(r.left());
    const int y1 = roundCoord(r.top());
    const int x2 = roundCoord(r.right());
    const int y2 = roundCoord(r.bottom());
    // QRect's corner form is inclusive, hence the -1: edges 21 and 41 give columns 21..40, width
    // 20, so two rectangles sharing an edge neither overlap nor leave a gap.
    return QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1));
}

// The area a change must repaint: the rectangle widened to whole pixels.
QRect dirtyRect(const QRectF& r)
{
    // An empty area yields a null rectangle, which stays empty after the intersection in
    // TImage32::Invalidate and so repaints nothing.
    if (r.isEmpty())
        return {};
    // Rounds outward: left 10.3 and right 20.2 give columns 10..20, covering every pixel the area
    // touches even partly.
    return QRect(QPoint(clampToPixel(std::floor(r.left())), clampToPixel(std::floor(r.top()))),
                 QPoint(clampToPixel(std::ceil(r.right())) - 1, clampToPixel(std::ceil(r.bottom())) - 1));
}

// src brought to size. A sharper variant (resolution above 1) is averaged down
// when drawn smaller, and is only padded or cut at its far edges when it
// misses the size by a pixel (from rounding its position), so its pixels stay
// where they are. Everything else is stretched with the bitmap's resampler.
QImage fitted(const QImage& src, QSize size, double resolution, bool smooth)
{
    // Same size returns the image as is; QImage shares its data, so no pixels are copied.
    if (src.size() == size)
        return src;
    if (resolution != 1.0) {
        const QSize miss = size - src.size();
        // Within one pixel on each axis, e.g. 201x100 wanted from 200x100, the variant is padded
        // or cut rather than resampled.
        if (std::abs(miss.width()) <= 1 && std::abs(miss.height()) <= 1) {
            QImage out = src.copy(0, 0, size.width(), size.height());
            // copy() fills what lies beyond src with 0; repeat the last column and row.
            for (int y = 0; y < size.height(); ++y) {
                auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
                // Rows past the source's height take the source's last row as their source.
                const auto* from = reinterpret_cast<const QRgb*>(src.constScanLine(std::min(y, src.height() - 1)));
                // copy() left such a row zero, so the whole last source row is written into it.
                if (y >= src.height())
                    std::copy(from, from + std::min(size.width(), src.width()), line);
                // Columns past the source's width repeat the last pixel of the row.
                for (int x = src.width(); x < size.width(); ++x)
                    line[x] = from[src.width() - 1];
            }
            return out;
        }
        // Smooth averaging is forced only when shrinking on both axes; enlarging keeps the
        // bitmap's own resampler choice.
        if (src.width() >= size.width() && src.height() >= size.height())
            smooth = true;
    }
    return src.scaled(size, Qt::IgnoreAspectRatio,
                      smooth ? Qt::SmoothTransformation : Qt::FastTransformation);
}

// A view of a composition buffer as the screen shows it: alpha ignored.
QImage screenView(const QImage& b)
{
    // Wraps the same bytes as RGB32 without copying them, so the view lives only as long as the
    // buffer's data; Snapshot copies it for that reason.
    return QImage(b.constBits(), b.width(), b.height(), b.bytesPerLine(), QImage::Format_RGB32);
}

}  // namespace

// ---------------------------------------------------------------- TBitmap32

TBitmap32::TBitmap32(const TBitmap32& other)
    : m_image(other.m_image),
      m_packed(other.m_packed),
      m_packedSize(other.m_packedSize),
      m_packedFormat(other.m_packedFormat),
      m_resolution(other.m_resolution),
      m_masterAlpha(other.m_masterAlpha),
      m_drawMode(other.m_drawMode),
      m_smooth(other.m_smooth)
{
}

TBitmap32& TBitmap32::operator=(const TBitmap32& other)
{
    // Assign ends with Changed, so assignment bumps the generation and fires the change callback.
    if (this != &other)
        Assign(&other);
    return *this;
}

void TBitmap32::Assign(const TBitmap32* src)
{
    // A null source empties the pixels but keeps master alpha, draw mode and resampler setting.
    if (!src) {
        m_image = QImage();
        m_packed = QByteArray();
        m_resolution = 1.0;
    } else {
        // A packed source is copied packed.
        m_image = src->m_image;
        // Both forms are copied together, so a packed source stays packed and an unpacked one
        // stays unpacked.
        m_packed = src->m_packed;
        m_packedSize = src->m_packedSize;
        m_packedFormat = src->m_packedFormat;
        m_resolution = src->m_resolution;
        m_masterAlpha = src->m_masterAlpha;
        m_drawMode = src->m_drawMode;
        m_smooth = src->m_smooth;
    }
    Changed();
}

void TBitmap32::SetSize(int width, int height)
{
    // Resizing drops any packed form and resolution; the new pixels start as transparent black.
    m_packed = QByteArray();
    m_resolution = 1.0;
    // A zero or negative side leaves a null image, i.e. an empty bitmap.
    if (width <= 0 || height <= 0) {
        m_image = QImage();
    } else {
        m_image = QImage(width, height, QImage::Format_ARGB32);
        m_image.fill(0);
    }
    Changed();
}

void TBitmap32::SetImage(QImage image)
{
    m_packed = QByteArray();
    // A picture of its own converts in place where the formats allow.
    m_image = image.isNull() ? QImage() : std::move(image).convertToFormat(QImage::Format_ARGB32);
    m_image.setDevicePixelRatio(1.0);
    m_resolution = 1.0;
    Changed();
}

void TBitmap32::SetResolution(double pixelsPerDesignPixel)
{
    // Zero, negative, NaN or infinite values fall back to 1; unlike the other setters this does
    // not call Changed.
    m_resolution = pixelsPerDesignPixel > 0 && std::isfinite(pixelsPerDesignPixel) ? pixelsPerDesignPixel : 1.0;
}

// Packed pixels: a sequence of 32-bit words. A word with the top bit set is
// a run, (count | top bit) followed by the one pixel repeated; a word without
// it is a count of pixels that follow as they are.
namespace {

// The top bit marks a run, leaving 31 bits for the count, so no word can count more than 2^31 - 1
// pixels.
constexpr quint32 kRunBit = 0x80000000u;
// A run costs two words, so a repeat of two pixels saves nothing and is left among the literals.
constexpr int kShortestRun = 3;

// Example: pixels A A A A B C pack to [4|run bit, A] then [2, B, C], five words for six pixels.
QByteArray packPixels(const quint32* p, qint64 n)
{
    // At worst one count word per pixel more than the pixels themselves.
    std::vector<quint32> out;
    // The reservation is capped at 65536 words so a large picture does not reserve its full worst
    // case up front.
    out.reserve(size_t(std::min<qint64>(n, 1 << 16)));
    qint64 i = 0;
    qint64 literalStart = 0;
    const auto flushLiterals = [&](qint64 end) {
        while (literalStart < end) {
            // Literal blocks longer than 2^31 - 1 are split so a count never sets the run bit.
            const qint64 count = std::min<qint64>(end - literalStart, kRunBit - 1);
            out.push_back(quint32(count));
            out.insert(out.end(), p + literalStart, p + literalStart + count);
            literalStart += count;
        }
    };
    const qint64 longest = kRunBit - 1;
    while (i < n) {
        const quint32 v = p[i];
        // Runs are capped the same way, at the largest count the 31 bits hold.
        const qint64 end = std::min(n, i + longest);
        qint64 j = i + 1;
        // Long runs of one colour are the common case: four at a time.
        while (j + 4 <= end && p[j] == v && p[j + 1] == v && p[j + 2] == v && p[j + 3] == v)
            j += 4;
        while (j < end && p[j] == v)
            ++j;
        // Shorter repeats are skipped over without flushing: literalStart stays put, so they go
        // out later with the surrounding literals.
        if (j - i >= kShortestRun) {
            flushLiterals(i);
            out.push_back(quint32(j - i) | kRunBit);
            out.push_back(p[i]);
            literalStart = j;
        }
        i = j;
    }
    // Whatever follows the last run is written as literals here.
    flushLiterals(n);
    return QByteArray(reinterpret_cast<const char*>(out.data()), qsizetype(out.size() * 4));
}

void unpackPixels(const QByteArray& packed, quint32* out, qint64 n)
{
    // Words are read in native byte order, the same order packPixels wrote them.
    const auto* w = reinterpret_cast<const quint32*>(packed.constData());
    const auto* end = w + packed.size() / 4;
    qint64 at = 0;
    while (w < end && at < n) {
        const quint32 head = *w++;
        // The count is clipped to the pixels still wanted, so output never goes past n.
        const qint64 count = std::min<qint64>(head & ~kRunBit, n - at);
        if (head & kRunBit) {
            std::fill_n(out + at, count, *w++);
        } else {
            std::copy_n(w, count, out + at);
            w += head;
        }
        at += count;
    }
}

}  // namespace

void TBitmap32::Pack()
{
    if (Packed() || Empty())
        return;
    const QImage& image = m_image;
    // Only images whose rows follow each other without padding, at 32 bits, can be treated as one
    // flat pixel array.
    if (image.bytesPerLine() != image.width() * 4 || image.depth() != 32)
        return;
    QByteArray packed = packPixels(reinterpret_cast<const quint32*>(image.constBits()),
                                   qint64(image.width()) * image.height());
    // Not worth it for pictures without runs.
    if (packed.size() > image.sizeInBytes() / 2)
        return;
    m_packedSize = image.size();
    m_packedFormat = image.format();
    m_packed = std::move(packed);
    // Once packed the pixels exist only in m_packed; Pixels rebuilds them on demand.
    m_image = QImage();
}

QImage TBitmap32::Pixels() const
{
    if (!Packed())
        return m_image;
    // Rebuilt with the size and format recorded at pack time.
    QImage image(m_packedSize, m_packedFormat);
    unpackPixels(m_packed, reinterpret_cast<quint32*>(image.bits()),
                 qint64(m_packedSize.width()) * m_packedSize.height());
    return image;
}

void TBitmap32::unpackNow() const
{
    // A const method that replaces the stored pixels, so afterwards the bitmap holds unpacked
    // pixels again.
    m_image = Pixels();
    m_packed = QByteArray();
}

QSize TBitmap32::DesignSize() const
{
    if (m_resolution == 1.0)
        return QSize(Width(), Height());
    // Pixels divided by resolution and rounded: 301 pixels at 2.0 give lround(150.5) = 151.
    return QSize(int(std::lround(Width() / m_resolution)), int(std::lround(Height() / m_resolution)));
}

void TBitmap32::SetMasterAlpha(int value)
{
    // Setting an unchanged value does nothing, so no generation bump or repaint follows.
    if (value == m_masterAlpha)
        return;
    m_masterAlpha = value;
    Changed();
}

void TBitmap32::SetDrawMode(TDrawMode mode)
{
    if (mode == m_drawMode)
        return;
    m_drawMode = mode;
    Changed();
}

void TBitmap32::SetSmoothResampler(bool smooth)
{
    if (smooth == m_smooth)
        return;
    m_smooth = smooth;
    Changed();
}

void TBitmap32::Changed()
{
    // The generation lets caches (the bitmap layer's and the widget's background cache) see a
    // change without needing the callback.
    ++m_generation;
    if (m_onChange)
        m_onChange();
}

QRect TBitmap32::ClipRect() const
{
    const QRect all(0, 0, Width(), Height());
    // A null clip means the whole bitmap; a set clip is trimmed to the bitmap's bounds.
    return m_clip.isNull() ? all : m_clip.intersected(all);
}

void TBitmap32::Clear(TColor32 color)
{
    // Fills the whole image, ignoring the clip rectangle.
    if (!Empty())
        Image().fill(color);
}

void TBitmap32::FillRectS(int x1, int y1, int x2, int y2, TColor32 color)
{
    // x2 and y2 are exclusive: FillRectS(0, 0, 10, 1) fills row 0, columns 0..9; if the clipped
    // rectangle is empty the loop runs zero times.
    const QRect r = QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)).intersected(ClipRect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        std::fill(ScanLine(y) + r.left(), ScanLine(y) + r.right() + 1, color);
}

void TBitmap32::FrameRectS(int x1, int y1, int x2, int y2, TColor32 color)
{
    // Draws four one-pixel strips inside the exclusive bounds; the corners are filled twice.
    if (x2 <= x1 || y2 <= y1)
        return;
    FillRectS(x1, y1, x2, y1 + 1, color);
    FillRectS(x1, y2 - 1, x2, y2, color);
    FillRectS(x1, y1, x1 + 1, y2, color);
    FillRectS(x2 - 1, y1, x2, y2, color);
}

void TBitmap32::LineS(int x1, int y1, int x2, int y2, TColor32 color)
{
    // Bresenham; every pixel is tested against the clip rectangle, which is
    // cheap for the short lines the scenes draw.
    const QRect clip = ClipRect();
    const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    int x = x1, y = y1;
    // The loop ends on reaching the end point before plotting it, so (x2, y2) itself is not drawn
    // and a zero-length line draws nothing.
    while (x != x2 || y != y2) {
        if (clip.contains(x, y))
            ScanLine(y)[x] = color;
        // The doubled error decides the step: e2 >= dy moves in x, e2 <= dx moves in y, both
        // together give a diagonal step.
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

void TBitmap32::RenderText(int x, int y, const QString& text, const QFont& font, TColor32 color,
                           bool antialias)
{
    if (Empty() || text.isEmpty())
        return;
    QFont f(font);
    f.setStyleStrategy(antialias ? QFont::PreferAntialias : QFont::NoAntialias);
    QPainter p(&Image());
    p.setClipRect(ClipRect());
    p.setFont(f);
    p.setPen(QColor::fromRgba(color));
    const QFontMetrics fm(f);
    // y is the top of the text; drawText expects the baseline, so the ascent is added.
    p.drawText(QPoint(x, y + fm.ascent()), text);
}

// ---------------------------------------------------------------- layers

TCustomLayer::TCustomLayer(TLayerCollection* collection) : m_collection(collection)
{
    // Each layer adds itself to its collection here and removes itself in the destructor.
    if (m_collection)
        m_collection->Insert(this);
}

TCustomLayer::~TCustomLayer()
{
    if (m_collection)
        m_collection->Remove(this);
}

// A layer without a collection reports -1.
int TCustomLayer::Index() const { return m_collection ? m_collection->IndexOf(this) : -1; }

void TCustomLayer::SetVisible(bool value)
{
    if (value == m_visible)
        return;
    m_visible = value;
    // The layer's area is invalidated both when shown and when hidden, since either way those
    // pixels change.
    if (m_collection)
        m_collection->Invalidate(PaintBounds());
}

void TCustomLayer::SetMouseEvents(bool value) { m_mouseEvents = value; }

bool TCustomLayer::HitTest(QPointF) const { return false; }

double TCustomLayer::DevicePixelRatio() const
{
    return m_collection && m_collection->Owner() ? m_collection->Owner()->DevicePixelRatio() : 1.0;
}

void TCustomLayer::Paint(TBitmap32&) {}

void TCustomLayer::Changed()
{
    // A hidden layer's change repaints nothing; SetVisible covers the moment it appears.
    if (m_visible && m_collection)
        m_collection->Invalidate(PaintBounds());
}

void TCustomLayer::Changed(const QRectF& area)
{
    if (m_visible && m_collection)
        m_collection->Invalidate(area);
}

TPositionedLayer::TPositionedLayer(TLayerCollection* collection) : TCustomLayer(collection)
{
    // Positioned layers take part in hit testing from the start.
    SetMouseEvents(true);
}

void TPositionedLayer::SetLocation(const TFloatRect& r)
{
    if (r == m_location)
        return;
    // Invalidated before and after the move, so both the old and the new area are repainted and
    // the layer leaves no trace.
    Changed();
    m_location = r;
    Changed();
}

bool TPositionedLayer::HitTest(QPointF p) const
{
    // Right and bottom edges are excluded, matching how pixelRect turns the location into pixels.
    return p.x() >= m_location.Left && p.x() < m_location.Right && p.y() >= m_location.Top
        && p.y() < m_location.Bottom;
}

void TPositionedLayer::Paint(TBitmap32& buffer)
{
    if (m_onPaint)
        m_onPaint(this, buffer);
}

// Repaints the area the layer covered; the base destructor then removes it from the collection.
TPositionedLayer::~TPositionedLayer() { Changed(); }

TBitmapLayer::TBitmapLayer(TLayerCollection* collection) : TPositionedLayer(collection)
{
    // Any change to the bitmap repaints the layer's area.
    m_bitmap.SetOnChange([this] { Changed(); });
}

void TBitmapLayer::Paint(TBitmap32& buffer)
{
    if (m_bitmap.Empty())
        return;
    const int alpha = m_bitmap.EffectiveMasterAlpha();
    const bool opaque = m_bitmap.DrawMode() == TDrawMode::dmOpaque;
    // A blending layer at zero alpha draws nothing; an opaque one draws whatever its alpha.
    if (!opaque && alpha == 0)
        return;
    // The location, in image pixels, is scaled to the buffer's resolution before rounding.
    const QRect target = pixelRect(Location().toQRectF(), buffer.Resolution());
    if (target.isEmpty() || !target.intersects(buffer.ClipRect()))
        return;
    // The resampled copy is rebuilt only when the bitmap's generation or the target size changes,
    // e.g. after a device pixel ratio change.
    if (m_cacheGeneration != m_bitmap.Generation() || m_cacheSize != target.size()) {
        const QImage scaled = fitted(m_bitmap.Image(), target.size(), m_bitmap.Resolution(),
                                     m_bitmap.SmoothResampler());
        // Opaque drawing copies the colours and ignores alpha.
        m_cache = scaled.convertToFormat(opaque ? QImage::Format_RGB32
                                                : QImage::Format_ARGB32_Premultiplied);
        m_cacheGeneration = m_bitmap.Generation();
        m_cacheSize = target.size();
    }
    QPainter p(&buffer.Image());
    p.setClipRect(buffer.ClipRect());
    if (opaque) {
        // Source replaces the buffer's pixels, alpha included, instead of blending over them.
        p.setCompositionMode(QPainter::CompositionMode_Source);
    } else {
        // Master alpha 128 gives opacity of about 0.502.
        p.setOpacity(alpha / 255.0);
    }
    p.drawImage(target.topLeft(), m_cache);
}

void TBitmapLayer::Pack()
{
    m_bitmap.Pack();
    m_cache = QImage();
    // A generation of all ones forces the cache to be rebuilt on the next Paint.
    m_cacheGeneration = ~0ull;
}

// ---------------------------------------------------------------- collection

TLayerCollection::~TLayerCollection() { Clear(); }

void TLayerCollection::Clear()
{
    // While clearing, Invalidate is suppressed; one ComposeAll at the end repaints everything
    // instead.
    m_clearing = true;
    std::vector<TCustomLayer*> layers;
    // Swapping empties the list first, so IndexOf finds no layer while they are being deleted.
    layers.swap(m_layers);
    for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
        (*it)->m_collection = nullptr;
        delete *it;
    }
    m_clearing = false;
    if (m_owner)
        m_owner->ComposeAll();
}

int TLayerCollection::IndexOf(const TCustomLayer* layer) const
{
    const auto it = std::find(m_layers.begin(), m_layers.end(), layer);
    return it == m_layers.end() ? -1 : int(it - m_layers.begin());
}

void TLayerCollection::Remove(TCustomLayer* layer)
{
    const auto it = std::find(m_layers.begin(), m_layers.end(), layer);
    if (it != m_layers.end())
        m_layers.erase(it);
}

TCustomLayer* TLayerCollection::LayerAt(QPointF p) const
{
    // Walks from the last layer (drawn on top) down; the first one with mouse events that is hit
    // wins.
    for (auto it = m_layers.rbegin(); it != m_layers.rend(); ++it) {
        if ((*it)->MouseEvents() && (*it)->HitTest(p))
            return *it;
    }
    return nullptr;
}

void TLayerCollection::Invalidate(const QRectF& area)
{
    if (!m_clearing && m_owner)
        m_owner->Invalidate(area);
}

// ---------------------------------------------------------------- TImage32

TImage32::TImage32(QWidget* parent)
    : QWidget(parent), m_layers(new TLayerCollection(this)), m_backColor(palette().color(QPalette::Window))
{
    // The widget paints every pixel itself, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

TImage32::~TImage32()
{
    // Layers may refer to the widget while they go; free them first.
    TLayerCollection* layers = m_layers;
    // Clear runs while m_layers is still set, so its ComposeAll works; once it is null, ComposeAll
    // returns at once.
    layers->Clear();
    m_layers = nullptr;
    delete layers;
}

void TImage32::BackgroundChanged() { ComposeAll(); }

void TImage32::SetBackColor(const QColor& c)
{
    m_backColor = c;
    ComposeAll();
}

void TImage32::Invalidate(const QRectF& area)
{
    const QRect r = dirtyRect(area).intersected(rect());
    if (r.isEmpty())
        return;
    // Dirty areas accumulate until the next ComposeNow.
    m_dirty += r;
    update(r);
}

void TImage32::ComposeAll()
{
    if (!m_layers)
        return;
    m_dirty = QRegion(rect());
    update();
}

double TImage32::DevicePixelRatio() const { return TScreen::DevicePixelRatio(this); }

void TImage32::ensureBuffer()
{
    const double ratio = DevicePixelRatio();
    // The buffer is in device pixels: 101 logical pixels at ratio 1.5 give ceil(151.5) = 152.
    const int w = std::max(1, int(std::ceil(width() * ratio)));
    const int h = std::max(1, int(std::ceil(height() * ratio)));
    // A new QImage's contents are undefined, so any reallocation marks the whole widget dirty.
    if (m_buffer.Width() != w || m_buffer.Height() != h || m_buffer.Resolution() != ratio) {
        m_buffer.Image() = QImage(w, h, QImage::Format_ARGB32_Premultiplied);
        m_buffer.SetResolution(ratio);
        m_dirty = QRegion(rect());
    }
}

QRect TImage32::devicePixels(const QRect& area) const
{
    const double ratio = m_buffer.Resolution();
    if (ratio == 1.0)
        return area;
    // Widget rects are inclusive: columns 10..19 at ratio 1.5 give floor(15) = 15 to ceil(30) - 1
    // = 29.
    return QRect(QPoint(int(std::floor(area.left() * ratio)), int(std::floor(area.top() * ratio))),
                 QPoint(int(std::ceil((area.right() + 1) * ratio)) - 1,
                        int(std::ceil((area.bottom() + 1) * ratio)) - 1));
}

void TImage32::compose(const QRect& r)
{
    const QRect device = devicePixels(r).intersected(QRect(0, 0, m_buffer.Width(), m_buffer.Height()));
    // The clip keeps every layer's painting inside the area being recomposed.
    m_buffer.SetClipRect(device);
    {
        QPainter p(&m_buffer.Image());
        // Source mode makes the back colour replace the old pixels, alpha included.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(device, m_backColor);
        if (!m_background.Empty()) {
            // Drawn 1:1 in image pixels from the top-left, at its design size.
            const QSize size = pixelRect(QRectF(QPointF(0, 0), QSizeF(m_background.DesignSize())),
                                         m_buffer.Resolution()).size();
            // The scaled background is rebuilt only when its generation or its size in buffer
            // pixels changes.
            if (m_backgroundCacheGeneration != m_background.Generation() || m_backgroundCache.size() != size) {
                m_backgroundCache = fitted(m_background.Image(), size, m_background.Resolution(),
                                           m_background.SmoothResampler())
                                        .convertToFormat(QImage::Format_RGB32);
                m_backgroundCacheGeneration = m_background.Generation();
            }
            p.setClipRect(device);
            p.drawImage(QPoint(0, 0), m_backgroundCache);
        }
    }
    for (int i = 0; i < m_layers->Count(); ++i) {
        TCustomLayer* layer = m_layers->Items(i);
        if (!layer->Visible())
            continue;
        const QRectF bounds = layer->PaintBounds();
        // Layers with empty bounds are always painted; others are skipped if they do not touch the
        // area.
        if (!bounds.isEmpty() && !dirtyRect(bounds).intersects(r))
            continue;
        layer->Paint(m_buffer);
    }
    // The clip is reset so drawing done outside compose is not confined to the last area.
    m_buffer.ResetClipRect();
}

void TImage32::ComposeNow()
{
    ensureBuffer();
    // Each rectangle of the dirty region is composed separately.
    for (const QRect& r : m_dirty)
        compose(r);
    m_dirty = QRegion();
}

void TImage32::PackForLater()
{
    // Frees memory until the next paint: bitmaps are packed, caches and buffer dropped, and the
    // whole widget marked dirty so everything is rebuilt.
    m_background.Pack();
    m_backgroundCache = QImage();
    m_backgroundCacheGeneration = ~0ull;
    for (int i = 0; i < m_layers->Count(); ++i)
        if (auto* layer = dynamic_cast<TBitmapLayer*>(m_layers->Items(i)))
            layer->Pack();
    m_buffer = TBitmap32();
    m_dirty = QRegion(rect());
}

QImage TImage32::Snapshot()
{
    ComposeNow();
    // copy() detaches the result from the buffer the view wraps.
    return screenView(m_buffer.Image()).copy();
}

void TImage32::paintEvent(QPaintEvent* event)
{
    ComposeNow();
    const QImage screen = screenView(m_buffer.Image());
    const double ratio = m_buffer.Resolution();
    QPainter p(this);
    for (const QRect& r : event->region()) {
        if (ratio == 1.0) {
            // At ratio 1 buffer pixels are widget pixels, so the region is copied as is.
            p.drawImage(r.topLeft(), screen, r);
            continue;
        }
        // Buffer pixels to device pixels one to one.
        const QRect device = devicePixels(r).intersected(screen.rect());
        // The target is given in logical units (device / ratio), so the painter maps each buffer
        // pixel onto one device pixel.
        p.drawImage(QRectF(device.x() / ratio, device.y() / ratio, device.width() / ratio,
                           device.height() / ratio),
                    screen, QRectF(device));
    }
}

void TImage32::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ensureBuffer();
}

void TImage32::mousePressEvent(QMouseEvent* event)
{
    TCustomLayer* layer = LayerAt(event->position());
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        // The pressed layer is remembered so the release can be reported to it.
        m_pressLayer = layer;
    }
    emit MouseDown(event, layer);
}

void TImage32::mouseMoveEvent(QMouseEvent* event)
{
    TCustomLayer* layer = LayerAt(event->position());
    setCursor(layer ? layer->Cursor() : Qt::ArrowCursor);
    emit MouseMove(event, layer);
}

void TImage32::mouseReleaseEvent(QMouseEvent* event)
{
    TCustomLayer* layer = LayerAt(event->position());
    if (event->button() == Qt::LeftButton && m_pressed) {
        // The release goes to the pressed layer even if the pointer left it, but only while that
        // layer is still in the collection.
        if (m_pressLayer && m_layers->IndexOf(m_pressLayer) >= 0)
            layer = m_pressLayer;
        m_pressed = false;
        m_pressLayer = nullptr;
    }
    emit MouseUp(event, layer);
}

void TImage32::leaveEvent(QEvent* event)
{
    setCursor(Qt::ArrowCursor);
    QWidget::leaveEvent(event);
}

// ---------------------------------------------------------------- TPaintBox32

TPaintBox32::TPaintBox32(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPaintBox32::Invalidate()
{
    m_invalid = true;
    update();
}

void TPaintBox32::ValidateBuffer()
{
    // This buffer is in logical pixels, with no device pixel ratio; a size change reallocates it
    // and forces a repaint.
    if (m_buffer.Width() != width() || m_buffer.Height() != height()) {
        m_buffer.SetSize(std::max(1, width()), std::max(1, height()));
        m_invalid = true;
    }
    if (m_invalid) {
        // The flag is cleared before PaintBuffer runs, so an Invalidate during painting schedules
        // another pass.
        m_invalid = false;
        PaintBuffer(m_buffer);
    }
}

void TPaintBox32::paintEvent(QPaintEvent*)
{
    ValidateBuffer();
    QPainter p(this);
    // Drawn through the screen view, so the buffer's alpha is ignored.
    p.drawImage(QPoint(0, 0), screenView(m_buffer.Image()));
}

void TPaintBox32::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Invalidate();
}
