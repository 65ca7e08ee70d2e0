// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/vcl/Messages.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>

#include <cstdio>

namespace {

// A function-local static holds the innermost recorder. It starts null, so messages are shown
// until a recorder is created.
TMessageRecorder*& currentRecorder()
{
    static TMessageRecorder* recorder = nullptr;
    return recorder;
}

bool canShowDialog()
{
    // Only a QApplication can run a QMessageBox; with a QCoreApplication, a QGuiApplication or no
    // application, the text goes to stderr.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return false;
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

} // namespace

TMessageRecorder::TMessageRecorder()
    : m_previous(currentRecorder())
{
    currentRecorder() = this;
}

TMessageRecorder::~TMessageRecorder()
{
    currentRecorder() = m_previous;
}

void ShowMessage(const QString& text)
{
    if (TMessageRecorder* recorder = currentRecorder()) {
        recorder->m_messages.append(text);
        return;
    }
    if (!canShowDialog()) {
        // Converted to the local 8-bit encoding and flushed at once, so the text is out even if
        // the process ends right after.
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
        std::fflush(stderr);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), text,
                    QMessageBox::Ok);
    box.exec();
}
