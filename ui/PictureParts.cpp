// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PictureParts.h"

#include "ui/FocusFrame.h"

#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

namespace {

// Each part gets one accessible object with no QObject behind it. Every query reads the part again
// from TPictureParts by index, so the answers stay current. The QPointer makes the object report
// itself invalid once its owner is gone.
class TPartAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TPartAccessible(const TPictureParts* parts, int index)
        : FParts(parts)
        , FIndex(index)
    {
    }

    // The object is also invalid once the count drops to its index or below.
    bool isValid() const override { return FParts && FIndex < FParts->Count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override
    {
        return FParts ? FParts->Widget()->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override
    {
        // The parent is the widget's own interface, which the factory makes a
        // TPicturePartsAccessible.
        return FParts ? QAccessible::queryAccessibleInterface(FParts->Widget()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        switch (t) {
        case QAccessible::Name:
            return FParts->Part(FIndex).Name;
        case QAccessible::Description:
            return FParts->Part(FIndex).Description;
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        if (!isValid())
            return {};
        // The part as far as the widget shows it.
        const QRect r = FParts->Part(FIndex).Rect.intersected(FParts->Widget()->rect());
        // The rectangle is clipped to the widget and then mapped to screen coordinates, so a part
        // half outside the widget reports only its visible half.
        return QRect(FParts->Widget()->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return FParts ? FParts->Role() : QAccessible::NoRole; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        const QWidget* w = FParts->Widget();
        s.invisible = !w->isVisible();
        if (FParts->Keyboard()) {
            s.focusable = true;
            // A part is focused only while the widget holds focus and this index is the focused
            // one.
            s.focused = w->hasFocus() && FParts->Focused() == FIndex;
        }
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        // The press action is offered only when a press callback was given.
        if (t == QAccessible::ActionInterface && FParts && FParts->CanPress())
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }
    QStringList actionNames() const override
    {
        return FParts && FParts->CanPress() ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString& name) override
    {
        if (name == pressAction() && FParts)
            const_cast<TPictureParts*>(FParts.data())->Press(FIndex);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<const TPictureParts> FParts;
    int FIndex;
};

// The widget with its child widgets first, then its parts.
class TPicturePartsAccessible : public QAccessibleWidget {
public:
    TPicturePartsAccessible(QWidget* widget, TPictureParts* parts)
        : QAccessibleWidget(widget, QAccessible::Canvas)
        , FParts(parts)
    {
    }

    // Real child widgets come first and the parts follow; with 2 child widgets, index 2 is part 0.
    int childCount() const override { return QAccessibleWidget::childCount() + Parts(); }
    QAccessibleInterface* child(int index) const override
    {
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets)
            return QAccessibleWidget::child(index);
        return FParts ? FParts->PartInterface(index - widgets) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // The parts are searched first, because QAccessibleWidget knows only real children.
        for (int i = 0; i < Parts(); ++i)
            if (FParts->PartInterface(i) == child)
                return QAccessibleWidget::childCount() + i;
        return QAccessibleWidget::indexOfChild(child);
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // A child widget under the point wins over the parts. Among overlapping parts, the lowest
        // index wins.
        if (QAccessibleInterface* w = QAccessibleWidget::childAt(x, y))
            return w;
        for (int i = 0; i < Parts(); ++i) {
            QAccessibleInterface* part = FParts->PartInterface(i);
            if (part->rect().contains(x, y))
                return part;
        }
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        // While the keyboard moves among the parts, the focused part is reported as the focus
        // child.
        if (FParts && FParts->Keyboard() && widget()->hasFocus() && FParts->Focused() >= 0)
            return FParts->PartInterface(FParts->Focused());
        return QAccessibleWidget::focusChild();
    }

private:
    int Parts() const { return FParts ? FParts->Count() : 0; }
    QPointer<TPictureParts> FParts;
};

QAccessibleInterface* PartsFactory(const QString& key, QObject* object)
{
    // Asked once for each class an object derives from; the widget's own class is enough.
    if (!object || !object->isWidgetType() || key != QLatin1String(object->metaObject()->className()))
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    // Only a TPictureParts that is a direct child of the widget gives it parts.
    auto* parts = widget->findChild<TPictureParts*>(QString(), Qt::FindDirectChildrenOnly);
    return parts ? new TPicturePartsAccessible(widget, parts) : nullptr;
}

TAccessibleListener& Listener()
{
    // The listener is created on first use, and one instance serves the whole program.
    static TAccessibleListener listener;
    return listener;
}

bool IsTab(int key, Qt::KeyboardModifiers modifiers, bool& forward)
{
    // Tab with Ctrl or Alt held is left to other handlers.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    if (key == Qt::Key_Backtab || (key == Qt::Key_Tab && (modifiers & Qt::ShiftModifier))) {
        forward = false;
        return true;
    }
    if (key == Qt::Key_Tab) {
        forward = true;
        return true;
    }
    return false;
}

} // namespace

void SetAccessibleListener(TAccessibleListener listener)
{
    Listener() = std::move(listener);
}

bool AccessibleListening()
{
    // Events count as heard when a listener is set or platform accessibility is active.
    return Listener() || QAccessible::isActive();
}

void Announce(QAccessibleEvent* event)
{
    // A set listener takes the events instead of the platform.
    if (Listener())
        Listener()(event);
    else if (QAccessible::isActive())
        QAccessible::updateAccessibility(event);
}

TPictureParts::TPictureParts(QWidget* widget, QAccessible::Role role, TCount count, TDescribe describe,
                             TPress press)
    : QObject(widget)
    , FWidget(widget)
    , FRole(role)
    , FCount(std::move(count))
    , FDescribe(std::move(describe))
    , FPress(std::move(press))
{
    setObjectName(QStringLiteral("PictureParts"));
    // The factory is installed once for the whole process, on the first TPictureParts.
    static const bool installed = [] {
        QAccessible::installFactory(PartsFactory);
        return true;
    }();
    Q_UNUSED(installed);
    // An accessible object made for the widget before it had parts goes, so
    // the next one asked for has them.
    if (QAccessibleInterface* old = QAccessible::queryAccessibleInterface(widget);
        old && !dynamic_cast<TPicturePartsAccessible*>(old))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
}

TPictureParts::~TPictureParts()
{
    // The registered part interfaces are deleted with their owner.
    DropInterfaces();
}

int TPictureParts::Count() const
{
    // A negative count reads as 0.
    return FCount ? std::max(0, FCount()) : 0;
}

TPictureParts::TPart TPictureParts::Part(int index) const
{
    // An index out of range gives an empty part: no name and an empty rectangle.
    if (index < 0 || index >= Count() || !FDescribe)
        return {};
    return FDescribe(index);
}

bool TPictureParts::Press(int index)
{
    if (!FPress || index < 0 || index >= Count())
        return false;
    FPress(index);
    return true;
}

QWidget* TPictureParts::FocusMark() const
{
    return FMark;
}

// Turning keyboard mode on creates the focus frame and filters the widget's events; turning it off
// undoes both. PartsChanged then sets the focus policy.
void TPictureParts::SetKeyboard(bool on)
{
    if (FKeyboard == on)
        return;
    FKeyboard = on;
    if (on) {
        FMark = new TFocusFrame(FWidget);
        FWidget->installEventFilter(this);
    } else {
        FWidget->removeEventFilter(this);
        delete FMark;
        FMark = nullptr;
    }
    PartsChanged();
}

void TPictureParts::SetFocused(int index)
{
    const int count = Count();
    // The index is clamped: -1 becomes 0, and 9 with 4 parts becomes 3. With no parts it is -1.
    FFocused = count == 0 ? -1 : std::clamp(index, 0, count - 1);
    UpdateMark();
    if (FFocused >= 0 && FWidget->hasFocus() && AccessibleListening()) {
        QAccessibleEvent event(PartInterface(FFocused), QAccessible::Focus);
        Announce(&event);
    }
}

void TPictureParts::PartsChanged()
{
    const int count = Count();
    if (AccessibleListening()) {
        // The cached interfaces are announced as destroyed before they are deleted, and the
        // current parts as created after, which builds new interfaces for all of them.
        for (auto it = FInterfaces.cbegin(); it != FInterfaces.cend(); ++it) {
            QAccessibleEvent gone(QAccessible::accessibleInterface(it.value()), QAccessible::ObjectDestroyed);
            Announce(&gone);
        }
    }
    DropInterfaces();
    if (AccessibleListening()) {
        for (int i = 0; i < count; ++i) {
            QAccessibleEvent added(PartInterface(i), QAccessible::ObjectCreated);
            Announce(&added);
        }
    }
    // The focus policy is only managed in keyboard mode.
    if (!FKeyboard)
        return;
    // A picture with nothing to press is left out of the Tab order; the
    // keyboard on it moves on to the next control.
    FWidget->setFocusPolicy(count > 0 ? Qt::TabFocus : Qt::NoFocus);
    if (count == 0 && FWidget->hasFocus()) {
        // The focus chain is walked for the next visible, enabled control in the same window that
        // takes Tab focus; the walk stops when the chain comes back to the widget.
        for (QWidget* w = FWidget->nextInFocusChain(); w && w != FWidget; w = w->nextInFocusChain()) {
            if (w->window() == FWidget->window() && (w->focusPolicy() & Qt::TabFocus) && w->isVisible()
                && w->isEnabled()) {
                w->setFocus(Qt::TabFocusReason);
                break;
            }
        }
    }
    // The same position, which may now be another part; the first part
    // when there was none.
    SetFocused(FFocused < 0 ? 0 : FFocused);
}

void TPictureParts::NameChanged(int index)
{
    if (!AccessibleListening() || index < 0 || index >= Count())
        return;
    QAccessibleEvent event(PartInterface(index), QAccessible::NameChanged);
    Announce(&event);
}

QAccessibleInterface* TPictureParts::PartInterface(int index) const
{
    if (index < 0 || index >= Count())
        return nullptr;
    // Interfaces are made on first request and cached by index; the registry owns them, and the
    // map keeps their ids.
    if (const auto it = FInterfaces.constFind(index); it != FInterfaces.cend())
        return QAccessible::accessibleInterface(it.value());
    auto* part = new TPartAccessible(this, index);
    FInterfaces.insert(index, QAccessible::registerAccessibleInterface(part));
    return part;
}

void TPictureParts::DropInterfaces()
{
    for (QAccessible::Id id : std::as_const(FInterfaces))
        QAccessible::deleteAccessibleInterface(id);
    FInterfaces.clear();
}

void TPictureParts::UpdateMark()
{
    if (!FMark)
        return;
    // The frame is hidden whenever the widget lacks focus or there is no focused part.
    if (FFocused < 0 || !FWidget->hasFocus()) {
        FMark->hide();
        return;
    }
    FMark->Frame(Part(FFocused).Rect);
}

bool TPictureParts::HandleKey(int key, Qt::KeyboardModifiers modifiers)
{
    const int count = Count();
    if (count == 0)
        return false;
    bool forward = true;
    if (IsTab(key, modifiers, forward)) {
        // Past the last part (or before the first) the keys go on to the
        // window's next (previous) control.
        const int next = FFocused + (forward ? 1 : -1);
        // With 4 parts and part 3 focused, Tab gives 4, so false is returned and Qt moves on to
        // the next control.
        if (next < 0 || next >= count)
            return false;
        SetFocused(next);
        return true;
    }
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    switch (key) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        // The arrow keys stop at either end because SetFocused clamps.
        SetFocused(FFocused + 1);
        return true;
    case Qt::Key_Left:
    case Qt::Key_Up:
        SetFocused(FFocused - 1);
        return true;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Press(FFocused);
    default:
        return false;
    }
}

bool TPictureParts::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != FWidget)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn: {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Tab into the widget starts at the first part and Backtab at the last; any other reason
        // keeps the last position.
        if (reason == Qt::TabFocusReason)
            SetFocused(0);
        else if (reason == Qt::BacktabFocusReason)
            SetFocused(Count() - 1);
        else
            SetFocused(FFocused < 0 ? 0 : FFocused);
        break;
    }
    case QEvent::FocusOut:
        UpdateMark();
        break;
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // A key the parts use is consumed; any other key reaches the widget.
        if (HandleKey(key->key(), key->modifiers()))
            return true;
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
