// SPDX-License-Identifier: GPL-3.0-or-later
// The parts of a picture that a screen reader and the keyboard reach on
// their own: the rooms of the building, the targets of a walkthrough step,
// the intro's start target. They are drawn into one widget, so without this
// assistive technology sees one blank picture and the keyboard nothing.
//
// Each part becomes a child of the widget's accessible object, with a name,
// a description, a place and, if it can be pressed, a press action. With the
// keyboard switched on, Tab and Shift+Tab move between the parts inside the
// widget (and on to the next or previous control past the last or first),
// Space and Enter press the part, and a frame is drawn round it.
#pragma once

#include <QAccessible>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>

#include <functional>

class QWidget;
class TFocusFrame;

// Where the pictures' changes go: to assistive technology while it listens,
// else nowhere. A test can listen in its place.
using TAccessibleListener = std::function<void(QAccessibleEvent* event)>;
void SetAccessibleListener(TAccessibleListener listener);
bool AccessibleListening();
void Announce(QAccessibleEvent* event);

class TPictureParts : public QObject {
    Q_OBJECT
public:
    struct TPart {
        QString Name;
        QString Description;
        QRect Rect; // in the widget's pixels
    };
    using TCount = std::function<int()>;
    using TDescribe = std::function<TPart(int index)>;
    using TPress = std::function<void(int index)>;

    // Becomes a child of `widget` and its accessible face; each part has
    // `role`. `press` null: the parts cannot be pressed.
    TPictureParts(QWidget* widget, QAccessible::Role role, TCount count, TDescribe describe,
                  TPress press = {});
    ~TPictureParts() override;

    QWidget* Widget() const { return FWidget; }
    QAccessible::Role Role() const { return FRole; }
    int Count() const;
    TPart Part(int index) const;
    bool CanPress() const { return bool(FPress); }
    // Presses part `index`; false when there is no such part.
    bool Press(int index);

    // Tab, Shift+Tab, Space and Enter over the parts, and the frame round the
    // part the keyboard is on. Off by default.
    void SetKeyboard(bool on);
    bool Keyboard() const { return FKeyboard; }
    // The part the keyboard is on, -1 for none.
    int Focused() const { return FFocused; }
    void SetFocused(int index);
    // The frame drawn round the focused part, while the keyboard is in the widget.
    QWidget* FocusMark() const;

    // The parts changed (number, places): the keyboard stays at the same
    // position among them, and assistive technology hears of it.
    void PartsChanged();
    // Part `index`'s name changed; said only when assistive technology listens.
    void NameChanged(int index);

    // The accessible object of part `index`, made when first asked for.
    QAccessibleInterface* PartInterface(int index) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void UpdateMark();
    void DropInterfaces();
    bool HandleKey(int key, Qt::KeyboardModifiers modifiers);

    QWidget* FWidget;
    QAccessible::Role FRole;
    TCount FCount;
    TDescribe FDescribe;
    TPress FPress;
    bool FKeyboard = false;
    int FFocused = -1;
    TFocusFrame* FMark = nullptr;
    mutable QHash<int, QAccessible::Id> FInterfaces;
};
