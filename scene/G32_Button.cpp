// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/G32_Button.h"

#include <QEvent>
#include <QFontMetrics>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcutEvent>

#include <algorithm>

namespace {

// Both edge colours are fixed at compile time. EdgeLight is about twice as opaque as EdgeDark, so
// the top-left highlight shows more strongly than the bottom-right shade.
constexpr TColor32 EdgeLight = Color32(255, 255, 255, 32 * 512 / 100);  // alpha 163
constexpr TColor32 EdgeDark = Color32(0, 0, 0, 32 * 255 / 100);         // alpha 81

// Source-over blend of fg onto bg with 8-bit channels rounded to nearest. A red of 255 at alpha
// 163 over a red of 0 gives (255*163 + 127) / 255 = 163; an opaque bg stays opaque.
TColor32 blend(TColor32 fg, TColor32 bg)
{
    const int a = AlphaComponent(fg);
    // Fully transparent and fully opaque sources return one colour unchanged, with no arithmetic.
    if (a == 0)
        return bg;
    if (a == 255)
        return fg;
    const auto mix = [a](int f, int b) { return (f * a + b * (255 - a) + 127) / 255; };
    const int ba = AlphaComponent(bg);
    return Color32(mix(RedComponent(fg), RedComponent(bg)), mix(GreenComponent(fg), GreenComponent(bg)),
                   mix(BlueComponent(fg), BlueComponent(bg)), ba + ((255 - ba) * a + 127) / 255);
}

} // namespace

TG32_Button::TG32_Button(QWidget* parent) : TPaintBox32(parent)
{
    // Moves arrive without a button held, so the hover look can follow the pointer.
    setMouseTracking(true);
    // The default size before any layout or placement sets one.
    resize(75, 25);
}

TG32_Button::~TG32_Button() = default;

// ---------------------------------------------------------------- colours

QColor TG32_Button::resolve(const std::optional<QColor>& c, int role) const
{
    // An unset colour follows the current palette, so a palette change shows up at the next
    // repaint; a set colour stays as set.
    return c ? *c : palette().color(QPalette::ColorRole(role));
}

QColor TG32_Button::Color() const { return resolve(FColor, QPalette::Button); }
QColor TG32_Button::FocusColor() const { return resolve(FFocusColor, QPalette::Midlight); }
QColor TG32_Button::BackColor() const { return resolve(FBackColor, QPalette::Dark); }
QColor TG32_Button::DisabledColor() const { return resolve(FDisabledColor, QPalette::Button); }
QColor TG32_Button::FontColor() const { return resolve(FFontColor, QPalette::ButtonText); }

void TG32_Button::SetColor(const QColor& value)
{
    // Each setter stores its value and asks for a repaint, whether or not the value changed.
    FColor = value;
    Invalidate();
}

void TG32_Button::SetFocusColor(const QColor& value)
{
    FFocusColor = value;
    Invalidate();
}

void TG32_Button::SetBackColor(const QColor& value)
{
    FBackColor = value;
    Invalidate();
}

void TG32_Button::SetDisabledColor(const QColor& value)
{
    FDisabledColor = value;
    Invalidate();
}

void TG32_Button::SetFontColor(const QColor& value)
{
    FFontColor = value;
    Invalidate();
}

void TG32_Button::SetContrast(int value)
{
    FContrast = value;
    Invalidate();
}

void TG32_Button::SetCaption(const QString& value)
{
    FCaption = value;
    // The accessible name drops each '&' marker, so screen readers get plain text.
    setAccessibleName(QString(value).remove(QLatin1Char('&')));
    // The shortcut is grabbed again for the new caption before the repaint.
    updateShortcut();
    Invalidate();
}

TColor32 TG32_Button::Lighten(TColor32 color, int amount)
{
    // Adds amount to each colour channel, clamped to 0..255, and keeps alpha. Lighten(Color32(250,
    // 10, 0, 255), 20) gives red 255, green 30, blue 20.
    const auto ch = [amount](int v) { return std::clamp(v + amount, 0, 255); };
    return Color32(ch(RedComponent(color)), ch(GreenComponent(color)), ch(BlueComponent(color)),
                   AlphaComponent(color));
}

TColor32 TG32_Button::ToColor32(const QColor& c)
{
    // toRgb converts any colour spec; the alpha of c is dropped, so the pixel is opaque.
    const QColor rgb = c.toRgb();
    return Color32(rgb.red(), rgb.green(), rgb.blue(), 255);
}

// ---------------------------------------------------------------- lines

void TG32_Button::HorzLine(TBitmap32& b, int x1, int x2, int y, TColor32 color)
{
    // Lines are clipped to the bitmap's clip rect, which PaintBuffer resets beforehand. Both ends
    // are inclusive and may come in either order.
    const QRect clip = b.ClipRect();
    if (y < clip.top() || y > clip.bottom())
        return;
    if (x1 > x2)
        std::swap(x1, x2);
    x1 = std::max(x1, clip.left());
    x2 = std::min(x2, clip.right());
    // Pixels are written straight into the scan line, replacing what was there without blending.
    TColor32* row = b.ScanLine(y);
    for (int x = x1; x <= x2; ++x)
        row[x] = color;
}

void TG32_Button::VertLine(TBitmap32& b, int x, int y1, int y2, TColor32 color)
{
    const QRect clip = b.ClipRect();
    if (x < clip.left() || x > clip.right())
        return;
    if (y1 > y2)
        std::swap(y1, y2);
    y1 = std::max(y1, clip.top());
    y2 = std::min(y2, clip.bottom());
    for (int y = y1; y <= y2; ++y)
        b.ScanLine(y)[x] = color;
}

void TG32_Button::HorzLineBlend(TBitmap32& b, int x1, int x2, int y, TColor32 color)
{
    const QRect clip = b.ClipRect();
    if (y < clip.top() || y > clip.bottom())
        return;
    if (x1 > x2)
        std::swap(x1, x2);
    x1 = std::max(x1, clip.left());
    x2 = std::min(x2, clip.right());
    TColor32* row = b.ScanLine(y);
    // Each pixel is blended with what is already there, so a blended line drawn twice over the
    // same pixels has its effect twice.
    for (int x = x1; x <= x2; ++x)
        row[x] = blend(color, row[x]);
}

void TG32_Button::VertLineBlend(TBitmap32& b, int x, int y1, int y2, TColor32 color)
{
    const QRect clip = b.ClipRect();
    if (x < clip.left() || x > clip.right())
        return;
    if (y1 > y2)
        std::swap(y1, y2);
    y1 = std::max(y1, clip.top());
    y2 = std::min(y2, clip.bottom());
    for (int y = y1; y <= y2; ++y)
        b.ScanLine(y)[x] = blend(color, b.ScanLine(y)[x]);
}

// ---------------------------------------------------------------- drawing

void TG32_Button::PaintBuffer(TBitmap32& buffer)
{
    // The whole buffer is the button face: the pressed state picks the down or up look, and the
    // caption always goes on top.
    const QRect r(0, 0, buffer.Width(), buffer.Height());
    buffer.ResetClipRect();
    if (FDown)
        DrawDown(buffer, r);
    else
        DrawUp(buffer, r);
    DrawCaption(buffer, r);
    buffer.Changed();
}

void TG32_Button::DrawUp(TBitmap32& buffer, const QRect& r)
{
    const int w = r.width();
    const int h = r.height();
    // Hover picks FocusColor; a disabled button uses DisabledColor whatever the hover.
    QColor baseColor = FMouseIn ? FocusColor() : Color();
    if (!isEnabled())
        baseColor = DisabledColor();
    const TColor32 base = ToColor32(baseColor);

    if (FContrast != 0) {
        // Row y gets base lightened by (mid - y) * FContrast / h. With h 25 and contrast 40, mid
        // is 12: the top row gets +19, row 12 gets 0 and the bottom row gets -19, integer division
        // cutting toward zero.
        const int mid = (0 + h) / 2;
        for (int y = 0; y < h; ++y)
            HorzLine(buffer, 0, w - 1, y, Lighten(base, ((mid - y) * FContrast) / h));
        // While hovered, short marks in value 0 are drawn near each corner, but only when the
        // gradient is on.
        if (FMouseIn) {
            const TColor32 black = 0;
            VertLine(buffer, 3, 3, 7, black);
            VertLine(buffer, 3, h - 8, h - 4, black);
            VertLine(buffer, w - 3, 3, 7, black);
            VertLine(buffer, w - 3, h - 8, h - 4, black);
            HorzLine(buffer, 3, 7, 3, black);
            HorzLine(buffer, w - 7, w - 3, 3, black);
            HorzLine(buffer, 3, 7, h - 4, black);
            HorzLine(buffer, w - 7, w - 3, h - 4, black);
        }
    } else {
        // Without contrast the face is one flat colour, and no hover marks are drawn.
        buffer.FillRectS(0, 0, w, h, base);
    }

    // The bevel is blended over the face: a light top row and left column, and a dark bottom row
    // and right column. The columns stop short of the rows, so no corner pixel is blended twice.
    HorzLineBlend(buffer, 0, w - 1, 0, EdgeLight);
    VertLineBlend(buffer, 0, 1, h - 2, EdgeLight);
    HorzLineBlend(buffer, 0, w - 1, h - 1, EdgeDark);
    VertLineBlend(buffer, w - 1, 1, h - 2, EdgeDark);
}

void TG32_Button::DrawDown(TBitmap32& buffer, const QRect& r)
{
    const int w = r.width();
    const int h = r.height();
    // The pressed look ignores hover and Color: a Shadow-coloured outline around a BackColor face.
    const TColor32 frame = ToColor32(palette().color(QPalette::Shadow));
    HorzLine(buffer, 0, w - 1, 0, frame);
    HorzLine(buffer, 0, w - 1, h - 1, frame);
    VertLine(buffer, 0, 1, h - 2, frame);
    VertLine(buffer, w - 1, 1, h - 2, frame);

    const TColor32 back = ToColor32(BackColor());
    buffer.FillRectS(1, 1, w - 1, h - 1, back);

    // The inner bevel is the reverse of the up look, dark along the top and left and light along
    // the bottom and right, so the face seems sunk.
    const TColor32 dark = Lighten(back, -32);
    HorzLine(buffer, 1, w - 2, 1, dark);
    VertLine(buffer, 1, 2, h - 2, dark);
    // From the clamped dark colour, so a channel near 0 ends up at 64.
    const TColor32 light = Lighten(dark, 64);
    HorzLine(buffer, 1, w - 2, h - 2, light);
    VertLine(buffer, w - 2, 2, h - 2, light);
}

void TG32_Button::DrawCaption(TBitmap32& buffer, const QRect& r)
{
    if (FCaption.isEmpty())
        return;
    QFont f = font();
    // Crisp glyphs: the caption's pixels are exactly the font colour.
    f.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics fm(f);
    const int flags = Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic;
    // The caption's size as drawn with the '&' marker hidden. Centring it by integer halving puts
    // any odd spare pixel on the right and bottom.
    const QSize size = fm.size(flags, FCaption);
    const int cx = size.width();
    const int cy = size.height();
    QRect text((r.width() - cx) / 2, (r.height() - cy) / 2, cx, cy);

    QPainter p(&buffer.Image());
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setFont(f);
    if (isEnabled()) {
        // A pressed caption moves 2 pixels right and down along with the sunk face.
        if (FDown)
            text.translate(2, 2);
        p.setPen(FontColor());
        p.drawText(text, flags, FCaption);
    } else {
        // A disabled caption is embossed: a Light copy one pixel down and right, under a Dark copy
        // at the normal place.
        text.translate(1, 1);
        p.setPen(palette().color(QPalette::Light));
        p.drawText(text, flags, FCaption);
        text.translate(-1, -1);
        p.setPen(palette().color(QPalette::Dark));
        p.drawText(text, flags, FCaption);
    }
}

// ---------------------------------------------------------------- input

bool TG32_Button::IsInside(int x, int y) const
{
    // Half-open test in widget coordinates: x runs from 0 to width - 1, and y likewise.
    return x >= 0 && x < width() && y >= 0 && y < height();
}

void TG32_Button::mousePressEvent(QMouseEvent* event)
{
    TPaintBox32::mousePressEvent(event);
    // Qt keeps sending moves and the release here while a button is held.
    if (event->button() == Qt::LeftButton && isEnabled()) {
        // FTracking marks a press that began on this button; FDown only says whether the button
        // currently looks pressed.
        FDown = true;
        FTracking = true;
        Invalidate();
    }
}

void TG32_Button::mouseMoveEvent(QMouseEvent* event)
{
    TPaintBox32::mouseMoveEvent(event);
    const QPoint p = event->position().toPoint();
    // Hover follows every move. During a press, sliding off shows the button up and sliding back
    // shows it down again.
    FMouseIn = IsInside(p.x(), p.y());
    if (FTracking)
        FDown = FMouseIn;
    Invalidate();
}

void TG32_Button::mouseReleaseEvent(QMouseEvent* event)
{
    TPaintBox32::mouseReleaseEvent(event);
    // A release with no press in progress, such as one that began elsewhere, changes nothing.
    if (!FDown && !FTracking)
        return;
    FDown = false;
    if (FTracking) {
        FTracking = false;
        // Any release ends the press; only the left one over the button clicks.
        const QPoint p = event->position().toPoint();
        if (event->button() == Qt::LeftButton && IsInside(p.x(), p.y()))
            emit Click();
    }
    Invalidate();
}

void TG32_Button::leaveEvent(QEvent* event)
{
    TPaintBox32::leaveEvent(event);
    // A disabled button, or one the pointer was not over, keeps its state on leave.
    if (isEnabled() && FMouseIn) {
        FMouseIn = false;
        FDown = false;
        // FTracking stays: coming back during the same press looks pressed again.
        Invalidate();
    }
}

void TG32_Button::changeEvent(QEvent* event)
{
    TPaintBox32::changeEvent(event);
    // Each of these changes alters what is painted, the colours, the font or the disabled look, so
    // the buffer is redrawn.
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::PaletteChange
        || event->type() == QEvent::FontChange)
        Invalidate();
}

// ---------------------------------------------------------------- accelerator

QChar TG32_Button::Accelerator() const
{
    // Finds the first '&' followed by anything but '&'. "Save && &Quit" gives 'Q', and a '&' that
    // ends the caption gives no accelerator.
    for (qsizetype i = 0; i + 1 < FCaption.size(); ++i) {
        if (FCaption[i] != QLatin1Char('&'))
            continue;
        if (FCaption[i + 1] == QLatin1Char('&')) {
            ++i;  // "&&" is a literal ampersand
            continue;
        }
        return FCaption[i + 1];
    }
    return {};
}

bool TG32_Button::DialogChar(QChar ch)
{
    const QChar acc = Accelerator();
    // Compares case-folded, so 'q' and 'Q' both match a marked 'Q'. A disabled or unmarked button
    // declines the key.
    if (acc.isNull() || !isEnabled() || ch.toCaseFolded() != acc.toCaseFolded())
        return false;
    emit Click();
    return true;
}

void TG32_Button::updateShortcut()
{
    // The old grab is released first, so a caption change never leaves two shortcuts registered
    // for one button.
    if (FShortcutId != 0) {
        releaseShortcut(FShortcutId);
        FShortcutId = 0;
    }
    // Alt + the marked letter reaches the button wherever the focus is in its window.
    const QKeySequence seq = QKeySequence::mnemonic(FCaption);
    // A caption without a marked letter grabs nothing, and FShortcutId stays 0.
    if (!seq.isEmpty())
        FShortcutId = grabShortcut(seq);
}

bool TG32_Button::event(QEvent* event)
{
    if (event->type() == QEvent::Shortcut) {
        auto* se = static_cast<QShortcutEvent*>(event);
        // Only this button's own grab is handled here; every other event goes on to the base
        // class.
        if (se->shortcutId() == FShortcutId) {
            // DialogChar makes the enabled check. A disabled button still consumes its shortcut,
            // but emits no click.
            DialogChar(Accelerator());
            return true;
        }
    }
    return TPaintBox32::event(event);
}
