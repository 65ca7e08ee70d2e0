// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as the tests build it: on the generated database, with the
// help handed to the test instead of the viewer and no intro, on a screen of
// a chosen size, its timers held so the tests run the ticks themselves; and
// its controls, reached by their design names.
#pragma once

#include "ui/HelpViewer.h"
#include "ui/SpinButton.h"
#include "ui/UnitLowPres.h"
#include "ui/UpDown.h"

#include "platform/gr32/GR32.h"
#include "platform/vcl/Messages.h"
#include "platform/vcl/Screen.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStringList>
#include <QTimer>
#include <QtGlobal>

#include <memory>

namespace fixture {

inline QString BinDir()
{
    return QCoreApplication::applicationDirPath();
}

// DataBase/ beside the test programs, drawn by the build.
inline QString GeneratedDatabase()
{
    return BinDir() + QStringLiteral("/DataBase");
}

using THelpRecorder = std::function<void(const QString& helpFile, const QString& topic)>;

// The program's setup, but the help goes to `help` (ignored when null) and
// there is no intro.
inline TLowPresFrm::TSetup MainWindowSetup(THelpRecorder help = {},
                                           const QString& database = GeneratedDatabase())
{
    TLowPresFrm::TSetup setup;
    setup.DatabaseDirectory = database;
    setup.HelpFile = DefaultHelpFilePath();
    setup.ShowHelp = help ? std::move(help) : [](const QString&, const QString&) {};
    return setup;
}

// Every timer of a window stopped: the test runs the ticks by calling the handlers.
inline void StopTimers(QWidget& window)
{
    for (QTimer* timer : window.findChildren<QTimer*>())
        timer->stop();
}

// A main window on a screen of width x height at ppi (and dpr device pixels
// to the pixel), timers held. `shown` shows it first, as the program does.
// The messages shown while it was built go to `messages`.
inline std::unique_ptr<TLowPresFrm> MakeMainWindow(TLowPresFrm::TSetup setup, int width = 800,
                                                   int height = 600, int ppi = 96, bool shown = false,
                                                   QStringList* messages = nullptr, double dpr = 1.0)
{
    TScreen::SetMetrics(width, height, ppi, dpr);
    TMessageRecorder recorder;
    auto f = std::make_unique<TLowPresFrm>(std::move(setup));
    StopTimers(*f);
    if (messages)
        *messages = recorder.messages();
    if (shown) {
        f->show();
        StopTimers(*f);
    }
    return f;
}

// The program itself, copied into `folder` so that the DataBase/ there is
// the one beside it, started on the given platform and told to quit soon
// after it shows its window. False when it could not be copied or started.
inline bool StartProgramBeside(QProcess& p, const QString& folder, const QString& platform = QStringLiteral("offscreen"))
{
    const QString program = folder + QStringLiteral("/corvair");
    if (!QFile::copy(BinDir() + QStringLiteral("/corvair"), program))
        return false;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    env.insert(QStringLiteral("CORVAIR_QUIT_AFTER_SHOW_MS"), QStringLiteral("200"));
    p.setProcessEnvironment(env);
    p.start(program, {});
    return p.waitForStarted();
}

// A control of a window by its design name; a missing one ends the test
// program with its name.
template <class T>
T* Find(const QWidget& window, const char* name)
{
    T* control = window.findChild<T*>(QLatin1String(name));
    if (!control)
        qFatal("no control %s of type %s", name, T::staticMetaObject.className());
    return control;
}

inline TImage32* Image(const QWidget& w) { return Find<TImage32>(w, "MainImage"); }
inline QLineEdit* Edit(const QWidget& w, const char* name) { return Find<QLineEdit>(w, name); }
inline QLabel* Label(const QWidget& w, const char* name) { return Find<QLabel>(w, name); }
inline QPushButton* Button(const QWidget& w, const char* name) { return Find<QPushButton>(w, name); }
inline QRadioButton* Radio(const QWidget& w, const char* name) { return Find<QRadioButton>(w, name); }
inline QSlider* Slider(const QWidget& w, const char* name) { return Find<QSlider>(w, name); }
inline TSpinButton* Spin(const QWidget& w, const char* name) { return Find<TSpinButton>(w, name); }
inline TUpDown* UpDown(const QWidget& w, const char* name) { return Find<TUpDown>(w, name); }
inline QTimer* Timer(const QWidget& w, const char* name) { return Find<QTimer>(w, name); }

} // namespace fixture
