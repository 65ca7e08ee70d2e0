// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FormEvents.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

TKeyPreview::TKeyPreview(QWidget* window, std::function<void(int key)> keyUp)
    : FWindow(window)
    , FKeyUp(std::move(keyUp))
{
    // Application-wide, so the release is seen at the control it goes to
    // first, whichever that is.
    qApp->installEventFilter(this);
}

TKeyPreview::~TKeyPreview()
{
    qApp->removeEventFilter(this);
}

bool TKeyPreview::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        // Every key is pressed before it is released, so the release that
        // follows is a new key even if it sits where the last one did.
        FKeyEvent = nullptr;
        break;
    case QEvent::KeyRelease: {
        if (!watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != FWindow)
            break;
        // An unhandled key climbs from the control to its parents; each step
        // passes this filter again, so only its first stop counts. A new key
        // event may sit at the address of the last one, so the same control
        // seen again is a new key, not a climb.
        auto* previous = qobject_cast<QWidget*>(FKeyWatched.data());
        const bool climbing = event == FKeyEvent && previous && previous->parentWidget() == watched;
        FKeyEvent = event;
        FKeyWatched = watched;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!climbing && !key->isAutoRepeat() && FKeyUp)
            FKeyUp(key->key());
        break;
    }
    default:
        break;
    }
    return false;
}

TActivationWatch::TActivationWatch(QWidget* window, std::function<void()> activate,
                                   std::function<void()> deactivate)
    : FWindow(window)
    , FActivate(std::move(activate))
    , FDeactivate(std::move(deactivate))
{
    window->installEventFilter(this);
}

bool TActivationWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FWindow && event->type() == QEvent::ActivationChange) {
        if (FWindow->isActiveWindow()) {
            if (FActivate)
                FActivate();
        } else if (FDeactivate) {
            FDeactivate();
        }
    }
    return false;
}
