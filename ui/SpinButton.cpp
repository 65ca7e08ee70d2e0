// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SpinButton.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QResizeEvent>
#include <QToolButton>

namespace {

// Auto-repeat makes a held button keep emitting clicked. NoFocus leaves keyboard focus in the
// associated edit.
QToolButton* makeArrowButton(QWidget* parent, Qt::ArrowType arrow)
{
    auto* b = new QToolButton(parent);
    b->setArrowType(arrow);
    b->setAutoRepeat(true);
    b->setFocusPolicy(Qt::NoFocus);
    // The arrows are tiny; let the button shrink to half the pair's height.
    b->setMinimumSize(1, 1);
    b->setIconSize(QSize(6, 6));
    return b;
}

} // namespace

TSpinButton::TSpinButton(QWidget* parent)
    : QWidget(parent)
    , FUpButton(makeArrowButton(this, Qt::UpArrow))
    , FDownButton(makeArrowButton(this, Qt::DownArrow))
{
    // Each button's clicked drives this widget's signal directly, so a listener never deals with
    // the tool buttons.
    connect(FUpButton, &QToolButton::clicked, this, &TSpinButton::UpClick);
    connect(FDownButton, &QToolButton::clicked, this, &TSpinButton::DownClick);
}

void TSpinButton::resizeEvent(QResizeEvent* event)
{
    const int w = event->size().width();
    const int h = event->size().height();
    // The upper half gets the smaller share of an odd height: h = 15 gives the up button 7 pixels
    // and the down button 8.
    const int upper = h / 2;
    FUpButton->setGeometry(0, 0, w, upper);
    FDownButton->setGeometry(0, upper, w, h - upper);
    QWidget::resizeEvent(event);
}

void TSpinButton::SetAssociate(QLineEdit* edit)
{
    // The previous edit's filter is removed, so its Up and Down keys no longer click this pair.
    if (FAssociate)
        FAssociate->removeEventFilter(this);
    FAssociate = edit;
    if (edit)
        edit->installEventFilter(this);
}

bool TSpinButton::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses in the associate count, and only while this widget is enabled. Up and Down
    // are consumed so the edit does not handle them as well; every other key and event passes on.
    if (watched == FAssociate && event->type() == QEvent::KeyPress && isEnabled()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up) {
            emit UpClick();
            return true;
        }
        if (key == Qt::Key_Down) {
            emit DownClick();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
