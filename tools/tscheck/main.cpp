// SPDX-License-Identifier: GPL-3.0-or-later
// corvair-tscheck TEMPLATE.ts TRANSLATION.ts...
// TEMPLATE.ts is what lupdate extracts from the sources right now; each
// TRANSLATION.ts (corvair_xx.ts) must translate every message of it. Prints
// every fault with what to do about it and exits with 1 when there is one.

#include "tools/tscheck/TsCheck.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

namespace {

const char* const kHowToFix =
    "\n"
    "How to fix it (translations/README.md has the details):\n"
    "  1. cmake --build build --target corvair_update_translations\n"
    "     adds the new texts to translations/corvair_*.ts as unfinished and\n"
    "     drops the texts the sources no longer use;\n"
    "  2. in each translations/corvair_*.ts, write the translation of every\n"
    "     message marked type=\"unfinished\" and remove that mark (keep the\n"
    "     %1.. placeholders and one &-letter where the English has them);\n"
    "  3. build again.\n"
    "To build while a translation is still in progress, configure with\n"
    "-DCORVAIR_CHECK_TRANSLATIONS=OFF (CI always checks).\n";

} // namespace

int main(int argc, char* argv[])
{
    // The application object must exist before arguments() is asked; mid(1) drops the program
    // name.
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() < 2) {
        std::fputs("usage: corvair-tscheck TEMPLATE.ts TRANSLATION.ts...\n", stderr);
        return 2;
    }
    QString error;
    TTsFile used;
    // An unreadable template or translation stops at once with status 2, apart from the status 1
    // for faults found.
    if (!ReadTsFile(args.first(), used, error)) {
        std::fprintf(stderr, "corvair-tscheck: %s\n", qPrintable(error));
        return 2;
    }
    int faultCount = 0;
    for (const QString& path : args.mid(1)) {
        TTsFile translation;
        if (!ReadTsFile(path, translation, error)) {
            std::fprintf(stderr, "corvair-tscheck: %s\n", qPrintable(error));
            return 2;
        }
        // corvair_de.ts translates into "de".
        const QString language = QFileInfo(path).completeBaseName().section(QLatin1Char('_'), 1);
        const QStringList faults = CheckTranslation(used, translation, language);
        if (faults.isEmpty())
            continue;
        // The count is cast because qsizetype has no portable printf format of its own.
        std::fprintf(stderr, "%s: %lld problems (the sources have %zu texts):\n", qPrintable(QFileInfo(path).fileName()),
                     static_cast<long long>(faults.size()), used.Messages.size());
        for (const QString& fault : faults)
            std::fprintf(stderr, "  %s\n", qPrintable(fault));
        // Files are all checked before the advice is printed, so every file's faults appear in one
        // run.
        faultCount += int(faults.size());
    }
    if (faultCount > 0) {
        // The instructions are printed once, after the faults of all files, and only when there
        // was at least one.
        std::fputs(kHowToFix, stderr);
        return 1;
    }
    return 0;
}
