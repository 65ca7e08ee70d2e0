// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FocusFrame.h"

#include "design/Colours.h"

#include <QPainter>

TFocusFrame::TFocusFrame(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FocusMark"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void TFocusFrame::Frame(const QRect& r)
{
    // Grows r by Margin on every side and clips it to the parent, so a control at the parent's
    // edge is framed only up to that edge. raise() keeps the frame above its siblings.
    setGeometry(r.adjusted(-Margin, -Margin, Margin, Margin).intersected(parentWidget()->rect()));
    raise();
    show();
}

void TFocusFrame::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The half-pixel inset puts each line on whole pixels. White covers pixel 0 from the edge, the
    // 2-pixel blue covers 1 and 2, and the inner white covers 3. Together they fill the 4 pixels
    // of Margin outside the framed rectangle.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(Qt::white, 1.0));
    p.drawRect(r);
    p.setPen(QPen(QColor::fromRgba(Colours::KeyboardFocus), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawRect(r.adjusted(1.5, 1.5, -1.5, -1.5));
    p.setPen(QPen(Qt::white, 1.0));
    p.drawRect(r.adjusted(3, 3, -3, -3));
}
