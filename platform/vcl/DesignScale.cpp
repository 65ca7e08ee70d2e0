// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/vcl/DesignScale.h"

#include "platform/vcl/Rounding.h"

#include "design/WindowFont.h"

#include <QStringList>
#include <QWidget>

#include <algorithm>

TDesignScale::TDesignScale(float scale)
    : m_scale(scale)
{
}

int TDesignScale::px(double designValue) const
{
    // Multiplies in double and rounds half to even: with scale 1.25, design value 10 gives 12.5
    // and so 12, and 14 gives 17.5 and so 18.
    return RoundHalfEven(designValue * static_cast<double>(m_scale));
}

QRect TDesignScale::rect(int left, int top, int width, int height) const
{
    // Each of the four numbers is scaled on its own, so the right edge is px(left) + px(width) and
    // need not equal the scaled design right edge.
    return QRect(px(left), px(top), px(width), px(height));
}

QSize TDesignScale::size(int width, int height) const
{
    return QSize(px(width), px(height));
}

void TDesignScale::place(QWidget* widget, int left, int top, int width, int height) const
{
    if (widget)
        widget->setGeometry(rect(left, top, width, height));
}

QFont TDesignScale::windowFont(bool bold) const
{
    // Listing every family lets Qt fall back to the next one when an earlier family is not
    // installed.
    QStringList families;
    for (const char* family : WindowFont::Families)
        families << QLatin1String(family);
    QFont f;
    f.setFamilies(families);
    // Kept at one pixel or more, since a very small scale could round the design size to 0.
    f.setPixelSize(std::max(1, px(WindowFont::PixelSize)));
    f.setBold(bold);
    return f;
}

QFont TDesignScale::font(const QString& family, int designPixelSize, bool bold) const
{
    QFont f(family);
    f.setPixelSize(std::max(1, px(designPixelSize)));
    f.setBold(bold);
    return f;
}
