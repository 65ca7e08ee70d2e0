// SPDX-License-Identifier: GPL-3.0-or-later
// The translation check that runs on every build: a translation against
// the texts the sources use, read from .ts files as lupdate writes them.
#include "tools/tscheck/TsCheck.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A .ts file around the given <context> elements.
QByteArray Ts(const QByteArray& language, const QByteArray& contexts)
{
    // Builds a whole .ts document around the contexts: XML declaration, DOCTYPE, and a TS root
    // whose language attribute is the language under test. The contexts go in verbatim, so callers
    // pass text already escaped for XML, such as &amp; for an ampersand.
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"" + language
        + "\">\n" + contexts + "</TS>\n";
}

// The name given here is the context each message is reported under, as in "missing: TWindow ..."
// in the fault texts.
QByteArray Context(const QByteArray& name, const QByteArray& messages)
{
    return "<context>\n    <name>" + name + "</name>\n" + messages + "</context>\n";
}

// An empty type leaves out the type attribute, so the translation counts as finished unless its
// text is empty. An empty comment leaves out the <comment> element. That element is the
// disambiguation: it makes two messages with the same source text different messages.
QByteArray Message(const QByteArray& source, const QByteArray& translation, const QByteArray& type = {},
                   const QByteArray& comment = {})
{
    QByteArray m = "    <message>\n        <source>" + source + "</source>\n";
    if (!comment.isEmpty())
        m += "        <comment>" + comment + "</comment>\n";
    m += "        <translation" + (type.isEmpty() ? QByteArray() : " type=\"" + type + "\"") + ">" + translation
        + "</translation>\n    </message>\n";
    return m;
}

// What lupdate extracts from the sources: every message unfinished.
const QByteArray Used = Ts("de",
    Context("TWindow", Message("&amp;Close", "", "unfinished") + Message("Load", "", "unfinished", "noun: heat load")
                           + Message("Saved %1 of %2", "", "unfinished"))
    + Context("TSteps", Message("Line one<byte value=\"xd\"/>\nline two", "", "unfinished")));

// The translation in which every used message is finished, keeps its placeholders and keeps an
// &-letter. Most rows below change one piece of a copy of it with replace, so each row brings out
// a single fault. The copy is needed because Complete is const.
const QByteArray Complete = Context("TWindow", Message("&amp;Close", "&amp;Schließen") + Message("Load", "Last", {}, "noun: heat load")
                                                   + Message("Saved %1 of %2", "%2: %1 gespeichert"))
    + Context("TSteps", Message("Line one<byte value=\"xd\"/>\nline two", "Zeile eins\nZeile zwei"));

// True only if the file opened for writing and every byte went out. The QFile closes when the
// function returns, so the bytes are in the file before ReadTsFile opens it.
bool Write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

// Each case writes Used and one translation into a fresh temporary directory, reads both back with
// ReadTsFile and compares CheckTranslation's fault list exactly. Order matters, because the
// comparison is between whole QStringLists.
class TestTsCheck : public QObject {
    Q_OBJECT

private slots:
    void faults_data()
    {
        QTest::addColumn<QByteArray>("translation");
        QTest::addColumn<QStringList>("faults");

        // A translation equal to Complete under the expected language yields an empty fault list.
        QTest::newRow("complete") << Ts("de", Complete) << QStringList{};
        // A region suffix ("de_DE") still matches the expected language "de".
        QTest::newRow("a language with a region") << Ts("de_DE", Complete) << QStringList{};
        // Only the language is reported here. Every message still matches, so there are no
        // per-message faults.
        QTest::newRow("another language")
            << Ts("fr", Complete) << QStringList{QStringLiteral("language: the file says \"fr\", its name \"de\"")};
        QTest::newRow("a text the sources added")
            << Ts("de", Context("TWindow", Message("&amp;Close", "&amp;Schließen") + Message("Load", "Last", {}, "noun: heat load"))
                            + Context("TSteps", Message("Line one<byte value=\"xd\"/>\nline two", "Zeile eins\nZeile zwei")))
            << QStringList{QStringLiteral("missing: TWindow \"Saved %1 of %2\"")};
        // Without its comment, "Load" is a different message. The used one with the comment is
        // therefore missing, and the uncommented one is no longer used. Both faults are listed,
        // missing first.
        QTest::newRow("the same text without its disambiguation is another message")
            << Ts("de", Context("TWindow", Message("&amp;Close", "&amp;Schließen") + Message("Load", "Last")
                                           + Message("Saved %1 of %2", "%2: %1 gespeichert"))
                            + Context("TSteps", Message("Line one<byte value=\"xd\"/>\nline two", "Zeile eins\nZeile zwei")))
            << QStringList{QStringLiteral("missing: TWindow \"Load\" (noun: heat load)"),
                           QStringLiteral("no longer used: TWindow \"Load\"")};
        // A text that is present but carries type="unfinished" still counts as unfinished. The
        // message's comment follows in parentheses.
        QTest::newRow("marked unfinished")
            << Ts("de", QByteArray(Complete).replace("<translation>Last</translation>",
                                                     "<translation type=\"unfinished\">Last</translation>"))
            << QStringList{QStringLiteral("unfinished: TWindow \"Load\" (noun: heat load)")};
        QTest::newRow("empty without a mark")
            << Ts("de", QByteArray(Complete).replace("<translation>Last</translation>", "<translation></translation>"))
            << QStringList{QStringLiteral("unfinished: TWindow \"Load\" (noun: heat load)")};
        // "vanished" on a message the sources still use is its own fault, not unfinished.
        QTest::newRow("obsolete but used")
            << Ts("de", QByteArray(Complete).replace("<translation>Last</translation>",
                                                     "<translation type=\"vanished\">Last</translation>"))
            << QStringList{QStringLiteral("obsolete but used: TWindow \"Load\" (noun: heat load)")};
        QTest::newRow("a dropped text kept as obsolete is fine")
            << Ts("de", Complete + Context("TOld", Message("Gone", "Weg", "obsolete"))) << QStringList{};
        QTest::newRow("a dropped text still translated")
            << Ts("de", Complete + Context("TOld", Message("Gone", "Weg")))
            << QStringList{QStringLiteral("no longer used: TOld \"Gone\"")};
        // The %2 is gone from the translation. The fault quotes the translation as decoded text.
        QTest::newRow("a placeholder lost")
            << Ts("de", QByteArray(Complete).replace("%2: %1 gespeichert", "%1 gespeichert"))
            << QStringList{QStringLiteral("placeholders: TWindow \"Saved %1 of %2\" is translated as \"%1 gespeichert\"")};
        QTest::newRow("a placeholder too many")
            << Ts("de", QByteArray(Complete).replace("%2: %1 gespeichert", "%2: %1 von %3 gespeichert"))
            << QStringList{QStringLiteral("placeholders: TWindow \"Saved %1 of %2\" is translated as \"%2: %1 von %3 gespeichert\"")};
        QTest::newRow("the keyboard letter lost")
            << Ts("de", QByteArray(Complete).replace("&amp;Schließen", "Schließen"))
            << QStringList{QStringLiteral("accelerator: TWindow \"&Close\" is translated without an &-letter as \"Schließen\"")};
        // "&amp;&amp;" decodes to "&&", an escaped literal ampersand. It marks no keyboard letter,
        // so the fault stands, quoted as "Schließen && fertig".
        QTest::newRow("a doubled ampersand is no keyboard letter")
            << Ts("de", QByteArray(Complete).replace("&amp;Schließen", "Schließen &amp;&amp; fertig"))
            << QStringList{QStringLiteral("accelerator: TWindow \"&Close\" is translated without an &-letter as \"Schließen && fertig\"")};
        // One empty plural form is enough to make the message unfinished, even though the other
        // form is filled. No parentheses follow the text, because this message has no comment.
        QTest::newRow("plural forms, one empty")
            << Ts("de", QByteArray(Complete).replace("<translation>%2: %1 gespeichert</translation>",
                                                     "<translation><numerusform>%2: %1 gespeichert</numerusform><numerusform></numerusform></translation>"))
            << QStringList{QStringLiteral("unfinished: TWindow \"Saved %1 of %2\"")};
        // Both forms are filled and keep %1 and %2. The forms may differ from each other (here by
        // a trailing period) without a fault.
        QTest::newRow("plural forms, all there")
            << Ts("de", QByteArray(Complete).replace("<translation>%2: %1 gespeichert</translation>",
                                                     "<translation><numerusform>%2: %1 gespeichert</numerusform><numerusform>%2: %1 gespeichert.</numerusform></translation>"))
            << QStringList{};
    }

    // Both files go through ReadTsFile, so the check sees the text as the reader decodes it
    // (entities, byte elements), not the raw bytes. "de" is the language the translation is
    // expected to have.
    void faults()
    {
        QFETCH(QByteArray, translation);
        QFETCH(QStringList, faults);
        QTemporaryDir dir;
        QVERIFY(Write(dir.filePath(QStringLiteral("used.ts")), Used));
        QVERIFY(Write(dir.filePath(QStringLiteral("corvair_de.ts")), translation));
        TTsFile used, translated;
        QString error;
        // On failure, QVERIFY2 prints the reader's error text.
        QVERIFY2(ReadTsFile(dir.filePath(QStringLiteral("used.ts")), used, error), qPrintable(error));
        QVERIFY2(ReadTsFile(dir.filePath(QStringLiteral("corvair_de.ts")), translated, error), qPrintable(error));
        QCOMPARE(CheckTranslation(used, translated, QStringLiteral("de")), faults);
    }

    // lupdate writes a carriage return as <byte value="xd"/>.
    void readsTheTextAsTheProgramHasIt()
    {
        QTemporaryDir dir;
        QVERIFY(Write(dir.filePath(QStringLiteral("used.ts")), Used));
        TTsFile used;
        QString error;
        QVERIFY(ReadTsFile(dir.filePath(QStringLiteral("used.ts")), used, error));
        QCOMPARE(used.Language, QStringLiteral("de"));
        // Four messages from both contexts together, kept in file order. That is why index 1 is
        // "Load" and index 3 is the TSteps message.
        QCOMPARE(used.Messages.size(), size_t(4));
        // The entity &amp; is decoded to a plain "&".
        QCOMPARE(used.Messages[0].Source, QStringLiteral("&Close"));
        QCOMPARE(used.Messages[1].Comment, QStringLiteral("noun: heat load"));
        QCOMPARE(used.Messages[3].Context, QStringLiteral("TSteps"));
        // The byte element becomes "\r", and the newline that follows it is kept, giving "\r\n".
        QCOMPARE(used.Messages[3].Source, QStringLiteral("Line one\r\nline two"));
        // The type attribute is kept as text, so callers tell unfinished, vanished and obsolete
        // apart by string.
        QCOMPARE(used.Messages[3].Type, QStringLiteral("unfinished"));
    }

    void unreadableFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");
        // Well-formed XML with no TS root is refused with this wording.
        QTest::newRow("not a translation") << QByteArray("<html></html>") << QStringLiteral("not a translation (.ts) file");
        // A document that stops inside a message is broken XML. Only ":" is required in the error,
        // so the parser's own wording is not pinned down.
        QTest::newRow("broken XML") << Ts("de", "<context><name>T</name><message>") << QStringLiteral(":");
    }

    void unreadableFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("corvair_de.ts"));
        QVERIFY(Write(path, bytes));
        TTsFile file;
        QString why;
        QVERIFY(!ReadTsFile(path, file, why));
        // Whatever the cause, the error must begin with the file's path.
        QVERIFY2(why.startsWith(path) && why.contains(error), qPrintable(why));
        // A file that does not exist also fails to read. Its message is not checked.
        QVERIFY(!ReadTsFile(dir.filePath(QStringLiteral("absent.ts")), file, why));
    }
};

// No GUI application object is created, since reading and checking files needs none.
QTEST_GUILESS_MAIN(TestTsCheck)
#include "tst_tscheck.moc"
