// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/tscheck/TsCheck.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

namespace {

QString Key(const TTsMessage& m)
{
    // The NUL separators keep the fields apart, so context "a" with source "bc" and context "ab"
    // with source "c" give different keys.
    return m.Context + QChar(0) + m.Source + QChar(0) + m.Comment;
}

bool IsGone(const TTsMessage& m)
{
    // Messages of these types are skipped by the "no longer used" pass and reported as "obsolete
    // but used" when the template still has them.
    return m.Type == QLatin1String("obsolete") || m.Type == QLatin1String("vanished");
}

// %1..%99 and %L1..; repeated ones count once, order does not matter.
QSet<QString> Placeholders(const QString& text)
{
    // One digit, or two whose first is not 0: "%10" is one placeholder, while in "%100" only "%10"
    // is taken.
    static const QRegularExpression re(QStringLiteral("%L?[1-9][0-9]?"));
    QSet<QString> found;
    for (auto it = re.globalMatch(text); it.hasNext();)
        found.insert(it.next().captured());
    return found;
}

// A "&" that underlines the next character ("&&" is a plain ampersand).
bool HasAccelerator(const QString& text)
{
    // The loop stops one short of the end, so a trailing "&" has no letter to underline and does
    // not count.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        // Skipping the second "&" of a pair keeps "&&&x" counted as an escaped ampersand followed
        // by the accelerator "&x".
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        if (!text[i + 1].isSpace())
            return true;
    }
    return false;
}

QString Shorten(QString text)
{
    text.replace(QLatin1Char('\r'), QString()).replace(QLatin1Char('\n'), QLatin1String("\\n"));
    // 67 characters plus "..." caps the result at 70; a 71-character text becomes 67 + 3.
    if (text.size() > 70)
        text = text.left(67) + QLatin1String("...");
    return text;
}

// The text of the element the reader stands on, up to its end. lupdate
// writes characters XML cannot hold as <byte value="xd"/>; plural forms
// come as <numerusform> children, collected into `forms`.
QString ReadText(QXmlStreamReader& xml, QStringList* forms = nullptr)
{
    QString text;
    // Starts at 1 for the element already entered; the loop ends when its matching end tag brings
    // the depth back to 0.
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isStartElement()) {
            ++depth;
            if (xml.name() == QLatin1String("byte")) {
                const QString value = xml.attributes().value(QLatin1String("value")).toString();
                bool ok = false;
                const uint code = value.startsWith(QLatin1Char('x')) ? value.mid(1).toUInt(&ok, 16) : value.toUInt(&ok);
                // A value that does not parse appends nothing.
                if (ok)
                    text += QChar(char16_t(code));
            } else if (forms && xml.name() == QLatin1String("numerusform")) {
                forms->append(ReadText(xml));
                // The nested ReadText has consumed the numerusform end tag, so this undoes the
                // increment above that no end tag will balance.
                --depth;
            }
        } else if (xml.isEndElement()) {
            --depth;
        }
    }
    return text;
}

void ReadMessage(QXmlStreamReader& xml, const QString& context, TTsFile& file)
{
    TTsMessage m;
    m.Context = context;
    // Stops at the message's end tag; children other than source, comment and translation are
    // skipped whole.
    while (xml.readNextStartElement()) {
        const auto name = xml.name();
        if (name == QLatin1String("source")) {
            m.Source = ReadText(xml);
        } else if (name == QLatin1String("comment")) {
            m.Comment = ReadText(xml);
        } else if (name == QLatin1String("translation")) {
            m.Type = xml.attributes().value(QLatin1String("type")).toString();
            QStringList forms;
            const QString text = ReadText(xml, &forms);
            // A message with no translation element keeps an empty Type and an empty list, which
            // CheckTranslation reports as unfinished.
            m.Translations = forms.isEmpty() ? QStringList{text} : forms;
        } else {
            xml.skipCurrentElement();
        }
    }
    file.Messages.push_back(std::move(m));
}

} // namespace

bool ReadTsFile(const QString& path, TTsFile& file, QString& error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("%1: %2").arg(path, f.errorString());
        return false;
    }
    // Cleared only after the file opened, so a missing file leaves the caller's data as it was.
    file = {};
    QXmlStreamReader xml(&f);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("TS")) {
        error = QStringLiteral("%1: not a translation (.ts) file").arg(path);
        return false;
    }
    file.Language = xml.attributes().value(QLatin1String("language")).toString();
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("context")) {
            xml.skipCurrentElement();
            continue;
        }
        QString context;
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("name"))
                context = xml.readElementText();
            else if (xml.name() == QLatin1String("message"))
                ReadMessage(xml, context, file);
            else
                xml.skipCurrentElement();
        }
    }
    if (xml.hasError()) {
        // The line number lets the reader jump to the malformed XML.
        error = QStringLiteral("%1:%2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString());
        return false;
    }
    return true;
}

QString DescribeMessage(const TTsMessage& message)
{
    QString text = QStringLiteral("%1 \"%2\"").arg(message.Context, Shorten(message.Source));
    if (!message.Comment.isEmpty())
        text += QStringLiteral(" (%1)").arg(message.Comment);
    return text;
}

QStringList CheckTranslation(const TTsFile& used, const TTsFile& translation, const QString& language)
{
    QStringList faults;
    // Only the part before the first "_" is compared, so a file attribute "de_DE" matches the
    // name's "de".
    if (translation.Language.section(QLatin1Char('_'), 0, 0) != language)
        faults << QStringLiteral("language: the file says \"%1\", its name \"%2\"")
                      .arg(translation.Language, language);

    QHash<QString, const TTsMessage*> translated;
    for (const TTsMessage& m : translation.Messages)
        translated.insert(Key(m), &m);
    QSet<QString> usedKeys;
    for (const TTsMessage& m : used.Messages) {
        usedKeys.insert(Key(m));
        const TTsMessage* t = translated.value(Key(m));
        if (!t) {
            faults << QStringLiteral("missing: ") + DescribeMessage(m);
            continue;
        }
        if (IsGone(*t)) {
            faults << QStringLiteral("obsolete but used: ") + DescribeMessage(m);
            continue;
        }
        // Unfinished when there are no forms at all or any single plural form is empty.
        bool empty = t->Translations.isEmpty();
        for (const QString& form : t->Translations)
            empty = empty || form.isEmpty();
        if (t->Type == QLatin1String("unfinished") || empty) {
            faults << QStringLiteral("unfinished: ") + DescribeMessage(m);
            continue;
        }
        const QSet<QString> wanted = Placeholders(m.Source);
        // Each message yields at most one placeholders or accelerator fault, from the first form
        // that fails.
        for (const QString& form : t->Translations) {
            if (Placeholders(form) != wanted) {
                faults << QStringLiteral("placeholders: ") + DescribeMessage(m)
                              + QStringLiteral(" is translated as \"%1\"").arg(Shorten(form));
                break;
            }
            if (HasAccelerator(m.Source) && !HasAccelerator(form)) {
                faults << QStringLiteral("accelerator: ") + DescribeMessage(m)
                              + QStringLiteral(" is translated without an &-letter as \"%1\"").arg(Shorten(form));
                break;
            }
        }
    }
    // Messages lupdate already marked obsolete or vanished are left alone here; only live
    // translations the template lacks are reported.
    for (const TTsMessage& t : translation.Messages)
        if (!IsGone(t) && !usedKeys.contains(Key(t)))
            faults << QStringLiteral("no longer used: ") + DescribeMessage(t);
    return faults;
}
