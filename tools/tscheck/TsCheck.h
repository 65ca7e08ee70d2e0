// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Checks a translation (.ts) against the messages the sources use, as
// lupdate extracts them into a fresh template: every message present and
// finished, none kept that the sources dropped, and each translation with
// the placeholders and the keyboard accelerator of its English text.

#include <QString>
#include <QStringList>

#include <vector>

struct TTsMessage {
    QString Context;
    QString Source;
    QString Comment;      // the disambiguation, part of the message's identity
    QString Type;         // "", "unfinished", "obsolete" or "vanished"
    QStringList Translations; // one, or one per plural form
};

struct TTsFile {
    QString Language; // the TS element's language attribute
    std::vector<TTsMessage> Messages;
};

// Reads a .ts file; false with a reason when it cannot be read or parsed.
bool ReadTsFile(const QString& path, TTsFile& file, QString& error);

// One line per fault of `translation` against `used` (the template), each
// naming the message: "missing", "unfinished", "obsolete but used",
// "no longer used", "placeholders" or "accelerator". Empty when complete.
// `language` is what the file name promises ("de").
QStringList CheckTranslation(const TTsFile& used, const TTsFile& translation,
                             const QString& language);

// How a message is named in a fault: context, text and disambiguation.
QString DescribeMessage(const TTsMessage& message);
