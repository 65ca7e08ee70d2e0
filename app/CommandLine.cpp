// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"
#include "ui/Licence.h"

#include "design/Version.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <string>


namespace {

// The text --help prints on standard output; it names the options HandleCommandLine accepts, so
// the two change together.
const char* const kUsage =
    "Usage: corvair [--lesson FILE] [--help] [--version]\n"
    "\n"
    "Corvane-Air Calorift: an interactive simulator of a variable-air-volume\n"
    "air-distribution system with self-balancing control-disc diffusers.\n"
    "Without options it opens the system simulator window.\n"
    "\n"
    "Options:\n"
    "  --lesson FILE  play the lesson FILE in the window from a fresh start\n"
    "  -h, --help     show this text and exit\n"
    "  -v, --version  show the version and the licence and exit\n"
    "\n"
    "The program reads its pictures from DataBase/ and its help from\n"
    "Help/Corv_Air.html beside the program file, and its lessons from Lessons/.\n"
    "It writes only the files the user saves.\n"
    "corvair-sim runs the same air-system models without a window (CSV out).\n";

// Keeps an argument readable on one line of the terminal, whatever it holds.
std::string printable(const char* text)
{
    std::string out(text);
    for (char& c : out) {
        // Cast to unsigned so bytes from 0x80 up, such as UTF-8 sequences, pass unchanged while
        // control bytes become '?': "a\tb" shows as "a?b".
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f)
            c = '?';
    }
    return out;
}

// Watches every object's events from the application and, on the first top-level window shown,
// queues one exit after m_delayMs.
class QuitAfterShowFilter : public QObject
{
public:
    QuitAfterShowFilter(int delayMs, QObject* parent)
        : QObject(parent), m_delayMs(delayMs) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Any top-level window counts, so a start-up message box ends the
        // run too (with the status its caller returns) instead of waiting
        // for a click nobody will make.
        if (!m_armed && event->type() == QEvent::Show && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->isWindow()) {
            // Set before scheduling so later windows queue no further exits.
            m_armed = true;
            // With a delay of 0 the exit runs on the next pass of the event loop.
            QTimer::singleShot(m_delayMs, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
        }
        // The Show event is never consumed, so the window still appears.
        return QObject::eventFilter(watched, event);
    }

private:
    int m_delayMs;
    bool m_armed = false;
};

} // namespace

int HandleCommandLine(int argc, char** argv, std::string& lessonFile)
{
    // No arguments: open the window with lessonFile left as it was.
    if (argc <= 1)
        return -1;
    // --lesson FILE opens the window; nothing else may come with it.
    if (argc == 3 && std::strcmp(argv[1], "--lesson") == 0 && argv[2][0] != '\0') {
        lessonFile = argv[2];
        return -1;
    }
    // 9 is the length of "--lesson=", so "--lesson=a" yields "a".
    if (argc == 2 && std::strncmp(argv[1], "--lesson=", 9) == 0 && argv[1][9] != '\0') {
        lessonFile = argv[1] + 9;
        return -1;
    }
    if (argc == 2 && (std::strcmp(argv[1], "--lesson") == 0 || std::strcmp(argv[1], "--lesson=") == 0)) {
        std::fputs("corvair: --lesson needs a lesson file\n", stderr);
        return 2;
    }
    const auto is = [](const char* arg, const char* shortName, const char* longName) {
        return std::strcmp(arg, shortName) == 0 || std::strcmp(arg, longName) == 0;
    };
    if (argc == 2 && is(argv[1], "-h", "--help")) {
        std::fputs(kUsage, stdout);
        // Status 1 when flushing standard output fails, for example into a closed pipe, so the
        // write error is not lost.
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    if (argc == 2 && is(argv[1], "-v", "--version")) {
        // The blank line keeps the copyright and the licence apart in the
        // manual page made from this text.
        std::printf("corvair %s\n%s\n\n"
                    "Licence %s: %s.\n"
                    "This is free software: you are free to change and share it.\n"
                    "There is NO WARRANTY, to the extent permitted by law.\n",
                    Version::Number, CopyrightLine(), LicenceId(), LicenceName());
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    // Help and version arguments are skipped so the first other argument is named: "--help foo"
    // reports unexpected argument 'foo'.
    for (int i = 1; i < argc; ++i) {
        if (is(argv[i], "-h", "--help") || is(argv[i], "-v", "--version"))
            continue;
        const std::string shown = printable(argv[i]);
        if (argv[i][0] == '-')
            std::fprintf(stderr, "corvair: unknown option '%s' (try 'corvair --help')\n", shown.c_str());
        else
            std::fprintf(stderr, "corvair: unexpected argument '%s' (try 'corvair --help')\n", shown.c_str());
        return 2;
    }
    // Reached only when every argument is a help or version form, such as "-h -v".
    std::fputs("corvair: give --help or --version alone\n", stderr);
    return 2;
}

void ArmQuitAfterShow()
{
    // Called before QApplication exists, it does nothing.
    if (!QCoreApplication::instance())
        return;
    bool ok = false;
    // ok stays false when the variable is unset or not a whole number; "250" quits 250 ms after
    // the first window is shown.
    const int delayMs = qEnvironmentVariableIntValue("CORVAIR_QUIT_AFTER_SHOW_MS", &ok);
    if (!ok || delayMs < 0)
        return;
    // Parented to the application, which frees the filter with itself.
    auto* filter = new QuitAfterShowFilter(delayMs, QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter);
}
