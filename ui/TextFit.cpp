// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TextFit.h"

#include "platform/i18n/Translations.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVariant>
#include <QWidget>

// A font set in points reports a pixel size of -1, so the size actually in use is taken from
// QFontInfo and the shrinking works in whole pixels.
void ShrinkToFit(QWidget* widget, const QString& text, int width)
{
    QFont font = widget->font();
    if (font.pixelSize() <= 0)
        font.setPixelSize(QFontInfo(font).pixelSize());
    // Mnemonic ampersands take no room on screen.
    QString shown = text;
    shown.remove(QLatin1Char('&'));
    bool changed = false;
    // The loop stops at 9 pixels even if the text still overflows. The font is set only when it
    // actually shrank, so a text that already fits leaves the widget untouched.
    while (font.pixelSize() > 9 && QFontMetrics(font).horizontalAdvance(shown) > width) {
        font.setPixelSize(font.pixelSize() - 1);
        changed = true;
    }
    if (changed)
        widget->setFont(font);
}

void FitCaption(QPushButton* button)
{
    // Four pixels of the button's face stay clear on either side, as with
    // the longest English caption.
    ShrinkToFit(button, button->text(), button->width() - 8);
}

namespace {

// The font a control had before FitText first made it smaller.
constexpr const char* DesignFontProperty = "DesignFont";

// QAbstractButton covers push, radio and check buttons alike. Any other control yields an empty
// caption.
QString Caption(const QWidget* control)
{
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(control))
        return group->title();
    return {};
}

} // namespace

int CaptionRoom(const QWidget* control)
{
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        // Wrapping labels, rich-text labels and labels showing a pixmap are left alone.
        if (label->wordWrap() || label->textFormat() == Qt::RichText || !label->pixmap().isNull())
            return -1;
        return label->contentsRect().width();
    }
    if (const auto* button = qobject_cast<const QPushButton*>(control))
        return button->width() - 8;
    if (const auto* radio = qobject_cast<const QRadioButton*>(control)) {
        QStyleOptionButton option;
        option.initFrom(radio);
        // The room is the style's contents rect beside the indicator, so it follows the style in
        // use, including a scaled one.
        return radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio).width();
    }
    if (const auto* check = qobject_cast<const QCheckBox*>(control)) {
        QStyleOptionButton option;
        option.initFrom(check);
        return check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check).width();
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(control)) {
        // The frame runs on either side of the title.
        return group->width() - 16;
    }
    return -1;
}

void FitText(QWidget* control)
{
    // English stays as designed, to the pixel.
    if (UiLanguage().isEmpty())
        return;
    const int room = CaptionRoom(control);
    if (room < 0)
        return;
    // The design font is restored before measuring, so a shorter new text grows back. The design
    // font is stored only at the first shrink, so every later call starts from it and never from
    // an already reduced font.
    const QVariant designed = control->property(DesignFontProperty);
    if (designed.isValid())
        control->setFont(designed.value<QFont>());
    const QFont before = control->font();
    ShrinkToFit(control, Caption(control), room);
    if (!designed.isValid() && control->font() != before)
        control->setProperty(DesignFontProperty, before);
}

void FitTexts(QWidget* window)
{
    // findChildren searches recursively, so nested controls are fitted too.
    for (QWidget* control : window->findChildren<QWidget*>())
        FitText(control);
}
