// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/vcl/Forms.h"

#include "platform/vcl/Screen.h"

#include <QEvent>
#include <QWidget>

namespace {

// Keeps a window's inside right for the frame its window manager gives it.
class TFrameKeeper : public QObject {
public:
    // Parented to the window, so it is deleted with it. The constructor installs the filter and
    // sizes the inside at once.
    TFrameKeeper(QWidget* window, const QSize& framedSize)
        : QObject(window)
        , m_window(window)
        , m_framedSize(framedSize)
    {
        window->installEventFilter(this);
        Fit();
    }

    // Pins the inside to a fixed size, so the user cannot resize the window. The size is
    // recomputed each time the assumed frame changes.
    void Fit() { m_window->setFixedSize(InsideForFramedSize(m_framedSize)); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_window)
            return false;
        switch (event->type()) {
        case QEvent::Show:
            // Before the window appears: the frame other windows were given.
            Fit();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            Measure();
            break;
        default:
            break;
        }
        // Always returns false, so the window still receives every event this filter looks at.
        return false;
    }

private:
    void Measure()
    {
        // Under test metrics TScreen dictates the frame, so measured frames are ignored. A hidden
        // window has no frame to measure.
        if (!m_window->isVisible() || TScreen::HasOverride())
            return;
        const QRect outer = m_window->frameGeometry();
        const QRect inner = m_window->geometry();
        // The margins are the gaps between the frame and client rectangles: outer
        // (100,70)-(920,650) and inner (104,100)-(916,646) give left 4, top 30, right 4 and bottom
        // 4.
        const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                             outer.right() - inner.right(), outer.bottom() - inner.bottom());
        // No frame yet: the window manager has not framed the window.
        if (frame.isNull() || frame == TScreen::FrameMargins())
            return;
        TScreen::NoteFrameMargins(frame);
        Fit();
    }

    QWidget* m_window;
    QSize m_framedSize;
};

QSize OuterSize(const QSize& framedSize)
{
    // Caps each side on its own: a 900 x 700 design on an 800 x 600 area becomes 800 x 600.
    return framedSize.boundedTo(TScreen::AvailableGeometry().size());
}

} // namespace

QSize InsideForFramedSize(const QSize& framedSize)
{
    const QMargins frame = TScreen::FrameMargins();
    const QSize inside = OuterSize(framedSize)
        - QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    // At least 1 x 1, so a frame bigger than the capped size still leaves a usable fixed size.
    return inside.expandedTo(QSize(1, 1));
}

void PlaceFramedWindow(QWidget* window, const QSize& framedSize)
{
    if (!window)
        return;
    new TFrameKeeper(window, framedSize);
    // A window's position is that of its frame.
    const QRect area = TScreen::AvailableGeometry();
    const QSize outer = OuterSize(framedSize);
    // Centres the capped outer size. An 800 x 600 window in a 1024 x 738 area at (0,30) puts the
    // frame at (112, 99).
    window->move(area.left() + (area.width() - outer.width()) / 2,
                 area.top() + (area.height() - outer.height()) / 2);
}

void ShowAndActivate(QWidget* window)
{
    if (!window)
        return;
    // A minimised window needs showNormal to come back; show() alone would leave its minimised
    // state in place.
    if (window->isMinimized())
        window->showNormal();
    else
        window->show();
    window->raise();
    window->activateWindow();
}
