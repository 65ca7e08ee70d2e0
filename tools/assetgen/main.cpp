// SPDX-License-Identifier: GPL-3.0-or-later
// corvair-assetgen: draws every picture and arrow path of the simulator and
// writes the asset tables.
//
//   corvair-assetgen [--pictures DIR] [--translations DIR] OUTDIR
//
// OUTDIR receives the tables (BitmapTable.bdf, ArrowTable_800x600.bdf, and
// MovieTable.bdf when there are intro frames). The pictures compiled into the
// program (close-up pictures, logo) go below DIR, or below OUTDIR without it.
// With --translations, the pictures that hold words are drawn again in the
// language of each corvair_xx.qm found there.

#include "AssetWriter.h"
#include "families/Families.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QTranslator>

#include <cstdio>

namespace {

using Family = void (*)(AssetSink&);

// Every picture family, in the order their records are stored.
constexpr Family families[] = {
    addRoomPictures,
    addDuctPictures,
    addArrowPaths,
    addCloseupPictures,
    addLogo,
    addCalibrationPictures,
    addIntroPictures,
};

// The families whose pictures hold words.
constexpr Family familiesWithWords[] = {
    addCloseupPictures,
    addCalibrationPictures,
    addIntroPictures,
};

// Draws the pictures with words again in each translation's language.
bool drawTranslations(AssetWriter& writer, const QString& dir)
{
    const QStringList files = QDir(dir).entryList({QStringLiteral("corvair_*.qm")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        QTranslator translator;
        if (!translator.load(QDir(dir).filePath(file))) {
            std::fprintf(stderr, "corvair-assetgen: cannot read the translation %s\n", qPrintable(file));
            return false;
        }
        const QString language = QFileInfo(file).completeBaseName().section(QLatin1Char('_'), 1);
        // Numbers in the pictures are written as the language writes them.
        QLocale::setDefault(QLocale(language));
        QCoreApplication::installTranslator(&translator);
        TranslationSink sink(writer, language);
        for (Family family : familiesWithWords)
            family(sink);
        QCoreApplication::removeTranslator(&translator);
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    // Drawing needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("corvair-assetgen"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Draws the simulator's pictures and arrow paths and writes the asset tables."));
    parser.addHelpOption();
    QCommandLineOption pictures(QStringLiteral("pictures"),
                                QStringLiteral("Folder for the pictures compiled into the program (default: OUTDIR)."),
                                QStringLiteral("DIR"));
    parser.addOption(pictures);
    QCommandLineOption translations(QStringLiteral("translations"),
                                    QStringLiteral("Folder of the translations (corvair_xx.qm) to draw the pictures' words in."),
                                    QStringLiteral("DIR"));
    parser.addOption(translations);
    parser.addPositionalArgument(QStringLiteral("OUTDIR"), QStringLiteral("Folder for the asset tables."));
    parser.process(app);
    const QStringList args = parser.positionalArguments();
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: corvair-assetgen [--pictures DIR] [--translations DIR] OUTDIR\n");
        return 2;
    }
    const QString outDir = QDir(args.first()).absolutePath();
    const QString pictureDir = parser.isSet(pictures) ? QDir(parser.value(pictures)).absolutePath() : outDir;

    // The English pictures as designed, whatever the machine's locale.
    QLocale::setDefault(QLocale::c());
    AssetWriter writer;
    for (Family family : families)
        family(writer);
    if (parser.isSet(translations) && !drawTranslations(writer, parser.value(translations)))
        return 1;
    QString error;
    if (!writer.write(outDir, pictureDir, &error)) {
        std::fprintf(stderr, "corvair-assetgen: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
