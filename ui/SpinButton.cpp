// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SpinButton.h"

#include "ui/FocusFrame.h"
#include "ui/PictureParts.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QResizeEvent>
#include <QToolButton>

namespace {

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

// A spin box to assistive technology: the box's text is its value, and its
// actions are the arrows.
class TSpinAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit TSpinAccessible(TSpinButton* spin)
        : QAccessibleWidget(spin, QAccessible::SpinBox)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return Spin()->Associate() ? Spin()->Associate()->text().trimmed() : QString();
        return QAccessibleWidget::text(t);
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QVariant currentValue() const override
    {
        bool ok = false;
        const double v = QLocale().toDouble(text(QAccessible::Value), &ok);
        return ok ? QVariant(v) : QVariant();
    }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return {}; }
    QVariant minimumValue() const override { return {}; }
    QVariant minimumStepSize() const override { return {}; }

    QStringList actionNames() const override { return {increaseAction(), decreaseAction()}; }
    void doAction(const QString& name) override
    {
        if (name == increaseAction())
            emit Spin()->UpClick();
        else if (name == decreaseAction())
            emit Spin()->DownClick();
    }

private:
    TSpinButton* Spin() const { return static_cast<TSpinButton*>(widget()); }
};

QAccessibleInterface* SpinFactory(const QString& key, QObject* object)
{
    if (key == QLatin1String("TSpinButton"))
        return new TSpinAccessible(static_cast<TSpinButton*>(object));
    return nullptr;
}

} // namespace

TSpinButton::TSpinButton(QWidget* parent)
    : QWidget(parent)
    , FUpButton(makeArrowButton(this, Qt::UpArrow))
    , FDownButton(makeArrowButton(this, Qt::DownArrow))
{
    static const bool accessible = [] {
        QAccessible::installFactory(SpinFactory);
        return true;
    }();
    Q_UNUSED(accessible);
    setFocusPolicy(Qt::TabFocus);
    FUpButton->setAccessibleName(tr("Up"));
    FDownButton->setAccessibleName(tr("Down"));
    connect(FUpButton, &QToolButton::clicked, this, &TSpinButton::UpClick);
    connect(FDownButton, &QToolButton::clicked, this, &TSpinButton::DownClick);
}

void TSpinButton::resizeEvent(QResizeEvent* event)
{
    const int w = event->size().width();
    const int h = event->size().height();
    const int upper = h / 2;
    FUpButton->setGeometry(0, 0, w, upper);
    FDownButton->setGeometry(0, upper, w, h - upper);
    QWidget::resizeEvent(event);
}

void TSpinButton::SetAssociate(QLineEdit* edit)
{
    if (FAssociate) {
        FAssociate->removeEventFilter(this);
        disconnect(FAssociate, nullptr, this, nullptr);
    }
    FAssociate = edit;
    if (edit) {
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::textChanged, this, &TSpinButton::AssociateChanged);
    }
}

void TSpinButton::AssociateChanged()
{
    // The value the keyboard works on changed: say it while the pair has the keys.
    if (hasFocus() && AccessibleListening()) {
        QAccessibleValueChangeEvent event(this, FAssociate->text().trimmed());
        Announce(&event);
    }
}

void TSpinButton::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        if (event->key() == Qt::Key_Up) {
            emit UpClick();
            return;
        }
        if (event->key() == Qt::Key_Down) {
            emit DownClick();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void TSpinButton::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // The frame goes round the arrows and their box, over the parent.
    if (!FFocusFrame)
        FFocusFrame = new TFocusFrame(parentWidget());
    QRect r = geometry();
    if (FAssociate && FAssociate->parentWidget() == parentWidget() && FAssociate->isVisible())
        r = r.united(FAssociate->geometry());
    FFocusFrame->Frame(r);
}

void TSpinButton::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    if (FFocusFrame)
        FFocusFrame->hide();
}

bool TSpinButton::eventFilter(QObject* watched, QEvent* event)
{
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
