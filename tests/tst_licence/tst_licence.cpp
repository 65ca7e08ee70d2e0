// SPDX-License-Identifier: GPL-3.0-or-later
// The licence as the program shows it, and scripts/spdx-headers, which keeps
// a licence line at the top of every source file: which files need one, in
// which comment syntax and where, what it adds, what it refuses to touch, and
// which files of a tree it looks at.
#include "ui/Licence.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Root of the source tree, fixed when the test is compiled; both LICENSE and the script are read
// from there.
const QString SourceDir = QStringLiteral(CORVAIR_SOURCE_DIR);
// Only the identifier text; each row wraps it in its own comment syntax.
const QByteArray Gpl = "SPDX-License-Identifier: GPL-3.0-or-later";

struct Run
{
    // Stays -1 when the script does not finish normally, which never equals the 0 or 1 the tests
    // expect.
    int exitCode = -1;
    QString out;
};

Run runHeaders(const QString& root, QStringList args)
{
    QProcess p;
    // stdout and stderr are merged, so whatever the script reports on either stream reaches `out`.
    p.setProcessChannelMode(QProcess::MergedChannels);
    args.prepend(QStringLiteral("--root"));
    args.insert(1, root);
    args.prepend(SourceDir + QStringLiteral("/scripts/spdx-headers"));
    p.start(QStringLiteral("bash"), args);
    Run r;
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit)
        return r;
    r.exitCode = p.exitCode();
    r.out = QString::fromUtf8(p.readAll());
    return r;
}

bool writeFile(const QString& path, const QByteArray& content)
{
    // Parent folders are made first because many row paths, such as
    // tests/fuzz/corpus/simscript/basic, sit several folders deep.
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(content) == content.size();
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    // An unreadable file yields a marker that equals no expected content, so the comparison fails
    // instead of matching an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// The files a --check run names, in its order.
QStringList reported(const Run& r)
{
    // Keeps the text before the first colon of each non-empty line, so a line "ui/x.cpp:..." gives
    // "ui/x.cpp".
    QStringList files;
    for (const QString& line : r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        files << line.section(QLatin1Char(':'), 0, 0);
    return files;
}

bool runGit(const QString& dir, const QStringList& args)
{
    QProcess p;
    p.setWorkingDirectory(dir);
    // Setting the default branch on every call keeps "git init" independent of the user's own git
    // configuration.
    p.start(QStringLiteral("git"), QStringList{QStringLiteral("-c"), QStringLiteral("init.defaultBranch=main")} + args);
    return p.waitForFinished(-1) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

} // namespace

class TestLicence : public QObject
{
    Q_OBJECT

private slots:
    void licenceTextIsTheFile();
    void noticeIsTheLicencesOwn();
    void headerLines_data();
    void headerLines();
    void treeFiles_data();
    void treeFiles();
};

void TestLicence::licenceTextIsTheFile()
{
    // The file must start with the GPL version 3 heading, and the program's licence text must
    // equal it byte for byte.
    const QByteArray file = readFile(SourceDir + QStringLiteral("/LICENSE"));
    QVERIFY(file.startsWith("                    GNU GENERAL PUBLIC LICENSE\n                       Version 3"));
    QCOMPARE(QByteArray(LicenceText()), file);
}

// The notice is quoted, not paraphrased: each paragraph stands in the
// licence's own "How to Apply" section (line breaks aside).
void TestLicence::noticeIsTheLicencesOwn()
{
    // simplified() collapses all whitespace, so the line breaks in the licence file cannot stop a
    // one-line paragraph from matching.
    const QString text = QString::fromUtf8(LicenceText()).simplified();
    const QStringList paragraphs = QString::fromUtf8(LicenceNotice()).split(QStringLiteral("\n\n"));
    QCOMPARE(paragraphs.size(), 3);
    for (const QString& paragraph : paragraphs) {
        QVERIFY2(!paragraph.contains(QLatin1Char('\n')), qPrintable(paragraph));
        QVERIFY2(text.contains(paragraph.simplified()), qPrintable(paragraph));
    }
}

// One file in an otherwise empty tree: does --check accept it, and what does
// the file hold after the script has fixed it? An unchanged "fixed" column
// with a failing check means the script must refuse and leave it alone.
void TestLicence::headerLines_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("checkPasses");
    QTest::addColumn<QByteArray>("fixed");

    const QByteArray slash = "// " + Gpl + "\n";
    const QByteArray hash = "# " + Gpl + "\n";
    const QByteArray xml = "<!-- " + Gpl + " -->\n";
    const QByteArray sh = "#!/bin/sh\n";
    // The length is given explicitly because the literal holds NUL bytes, which would otherwise
    // end the array early.
    const QByteArray png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);

    QTest::newRow("C++ source without the line")
        << "model/Room.cpp" << QByteArray("#include \"Room.h\"\n") << false << slash + "#include \"Room.h\"\n";
    QTest::newRow("C++ header with the line")
        << "model/Room.h" << slash + "#pragma once\n" << true << slash + "#pragma once\n";
    // An empty file fixed holds just the licence line.
    QTest::newRow("empty header") << "ui/Empty.h" << QByteArray() << false << slash;
    QTest::newRow("no newline at the end") << "ui/x.cpp" << QByteArray("int x;") << false << slash + "int x;";
    QTest::newRow("source template")
        << "ui/Text.cpp.in" << QByteArray("const char* t = \"@T@\";\n") << false
        << slash + "const char* t = \"@T@\";\n";
    QTest::newRow("CMakeLists.txt")
        << "ui/CMakeLists.txt" << QByteArray("add_library(x a.cpp)\n") << false << hash + "add_library(x a.cpp)\n";
    QTest::newRow("CMake include") << "ui/resources.cmake" << QByteArray("set(A 1)\n") << false << hash + "set(A 1)\n";
    QTest::newRow("shell script: under the shebang")
        << "docs/plot.sh" << sh + "echo plot\n" << false << sh + hash + "echo plot\n";
    QTest::newRow("script found by its shebang alone")
        << "scripts/install-deps" << QByteArray("#!/usr/bin/env bash\nset -e\n") << false
        << "#!/usr/bin/env bash\n" + hash + "set -e\n";
    // The line sits above the shebang, so the check fails, and the unchanged fixed column means
    // the script must refuse to move it.
    QTest::newRow("script with the line above its shebang")
        << "scripts/run.sh" << hash + sh + "echo run\n" << false << hash + sh + "echo run\n";
    QTest::newRow("script with the line under its shebang")
        << "scripts/run.sh" << sh + hash + "echo run\n" << true << sh + hash + "echo run\n";
    QTest::newRow("desktop entry")
        << "packaging/corvair.desktop" << QByteArray("[Desktop Entry]\nType=Application\n") << false
        << hash + "[Desktop Entry]\nType=Application\n";
    QTest::newRow("XML: under the declaration")
        << "packaging/a.xml" << QByteArray("<?xml version=\"1.0\"?>\n<a/>\n") << false
        << "<?xml version=\"1.0\"?>\n" + xml + "<a/>\n";
    QTest::newRow("SVG without a declaration")
        << "packaging/icons/i.svg" << QByteArray("<svg/>\n") << false << xml + "<svg/>\n";
    QTest::newRow("HTML: under the doctype")
        << "help/Corv_Air.html" << QByteArray("<!DOCTYPE html>\n<html></html>\n") << false
        << "<!DOCTYPE html>\n" + xml + "<html></html>\n";
    // AppStream metadata is expected to carry the FSFAP identifier rather than the program's.
    QTest::newRow("AppStream metadata: its metadata licence")
        << "packaging/a.b.c.metainfo.xml" << QByteArray("<?xml version=\"1.0\"?>\n<component/>\n") << false
        << QByteArray("<?xml version=\"1.0\"?>\n<!-- SPDX-License-Identifier: FSFAP -->\n<component/>\n");
    // With the program's licence already there, the check fails and the file is refused rather
    // than rewritten.
    QTest::newRow("AppStream metadata with the program's licence")
        << "packaging/a.b.c.metainfo.xml" << "<?xml version=\"1.0\"?>\n" + xml + "<component/>\n" << false
        << "<?xml version=\"1.0\"?>\n" + xml + "<component/>\n";
    QTest::newRow("another licence is left alone")
        << "ui/Vendor.h" << QByteArray("// SPDX-License-Identifier: MIT\n") << false
        << QByteArray("// SPDX-License-Identifier: MIT\n");
    QTest::newRow("the line further down is left alone")
        << "ui/Late.h" << "// Late.\n" + slash << false << "// Late.\n" + slash;
    QTest::newRow("wrong comment syntax is left alone")
        << "ui/Hash.cpp" << hash + "int x;\n" << false << hash + "int x;\n";
    QTest::newRow("unknown kind of file is left alone")
        << "tools/gen.py" << QByteArray("print(1)\n") << false << QByteArray("print(1)\n");
    QTest::newRow("licence text") << "LICENSE" << QByteArray("GNU GENERAL PUBLIC LICENSE\n") << true
                                  << QByteArray("GNU GENERAL PUBLIC LICENSE\n");
    QTest::newRow("documentation") << "docs/model.md" << QByteArray("# Model\n") << true << QByteArray("# Model\n");
    QTest::newRow("picture") << "docs/shot.png" << png << true << png;
    QTest::newRow("binary file without a suffix") << "tests/data/blob" << png << true << png;
    QTest::newRow("fuzz seed") << "tests/fuzz/corpus/simscript/basic" << QByteArray("1 load 0 50\n") << true
                               << QByteArray("1 load 0 50\n");
}

void TestLicence::headerLines()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, content);
    QFETCH(bool, checkPasses);
    QFETCH(QByteArray, fixed);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(path);
    QVERIFY(writeFile(file, content));
    // Scripts must stay executable when the line goes in.
    const bool executable = content.startsWith("#!");
    if (executable)
        QVERIFY(QFile::setPermissions(file, QFile::permissions(file) | QFile::ExeOwner));

    const Run check = runHeaders(dir.path(), {QStringLiteral("--check"), path});
    QCOMPARE(check.exitCode, checkPasses ? 0 : 1);
    QCOMPARE(reported(check), checkPasses ? QStringList() : QStringList{path});
    // --check only reports; the file is byte for byte as written.
    QCOMPARE(readFile(file), content);

    const Run fix = runHeaders(dir.path(), {path});
    // A refusal is a failing check with nothing to change. ui/Vendor.h (MIT) fails the check and
    // keeps its content, so the script must exit 1. model/Room.cpp gets the line added, so it must
    // exit 0 and pass a second check.
    const bool refuses = !checkPasses && fixed == content;
    QCOMPARE(fix.exitCode, refuses ? 1 : 0);
    QCOMPARE(readFile(file), fixed);
    QCOMPARE(QFileInfo(file).isExecutable(), executable);
    if (!refuses)
        QCOMPARE(runHeaders(dir.path(), {QStringLiteral("--check"), path}).exitCode, 0);
}

// Without file names the script looks at the whole tree: in a git work tree
// every tracked file and every new one git would track, so a file is caught
// before its first commit (dot folders too); elsewhere everything but dot
// folders and build folders.
void TestLicence::treeFiles_data()
{
    QTest::addColumn<bool>("git");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("git work tree") << true
                                   << QStringList{QStringLiteral(".hidden/x.cpp"), QStringLiteral("new.cpp"),
                                                  QStringLiteral("ui/tracked.cpp")};
    QTest::newRow("plain folder") << false
                                  << QStringList{QStringLiteral("ignored.cpp"), QStringLiteral("new.cpp"),
                                                 QStringLiteral("ui/tracked.cpp")};
}

void TestLicence::treeFiles()
{
    QFETCH(bool, git);
    QFETCH(QStringList, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const auto put = [&](const char* path, const QByteArray& content) {
        return writeFile(dir.filePath(QString::fromUtf8(path)), content);
    };
    QVERIFY(put(".gitignore", "/build*/\nignored.cpp\n"));
    QVERIFY(put("ui/tracked.cpp", "int t;\n"));
    QVERIFY(put("ui/good.cpp", "// " + Gpl + "\nint g;\n"));
    QVERIFY(put("new.cpp", "int n;\n"));
    QVERIFY(put("ignored.cpp", "int i;\n"));
    QVERIFY(put("build/gen.cpp", "int b;\n"));
    QVERIFY(put("build-asan/gen.cpp", "int b;\n"));
    QVERIFY(put(".hidden/x.cpp", "int h;\n"));
    if (git) {
        // The git row fails with a message when git is absent, rather than passing without testing
        // anything.
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("git")).isEmpty(), "git is not installed");
        QVERIFY(runGit(dir.path(), {QStringLiteral("init"), QStringLiteral("-q")}));
        // Only .gitignore and ui/ are staged. new.cpp and .hidden/x.cpp are still reported, being
        // files git would track, while ignored.cpp and the build folders are not.
        QVERIFY(runGit(dir.path(), {QStringLiteral("add"), QStringLiteral(".gitignore"), QStringLiteral("ui")}));
    }

    const Run check = runHeaders(dir.path(), {QStringLiteral("--check")});
    // Exit code 1 means at least one file lacks the line; good.cpp alone would not cause it.
    QCOMPARE(check.exitCode, 1);
    QCOMPARE(reported(check), expected);
}

QTEST_GUILESS_MAIN(TestLicence)
#include "tst_licence.moc"
