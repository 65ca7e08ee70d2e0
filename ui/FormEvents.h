// SPDX-License-Identifier: GPL-3.0-or-later
// The window events every window of the program handles the same way: it
// previews the keys released in it (to hand them to the help with its own
// topic), and it starts and stops its animations as it becomes or stops
// being the active window.
//
// A window keeps its watchers as members, so they stop as soon as the
// window's destruction begins: the window still gets key and activation
// events while its base class tears it down, and its handlers must not run
// then.
#pragma once

#include <memory>

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

// Hands every key released anywhere in `window` to `keyUp` once, before the
// window's controls see it: at the first control the key reaches, not again
// as an unhandled key climbs to the control's parents. Auto-repeats are left
// out.
class TKeyPreview : public QObject {
public:
    TKeyPreview(QWidget* window, std::function<void(int key)> keyUp);
    ~TKeyPreview() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* FWindow;
    std::function<void(int key)> FKeyUp;
    // The release seen last and where, to tell a climb from a new key.
    const QEvent* FKeyEvent = nullptr;
    QPointer<QObject> FKeyWatched;
};

// Calls `activate` when `window` becomes the active window and `deactivate`
// when it stops being it.
class TActivationWatch : public QObject {
public:
    TActivationWatch(QWidget* window, std::function<void()> activate, std::function<void()> deactivate);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* FWindow;
    std::function<void()> FActivate;
    std::function<void()> FDeactivate;
};
