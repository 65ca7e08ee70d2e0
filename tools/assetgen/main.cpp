// SPDX-License-Identifier: GPL-3.0-or-later
// corvair-assetgen: draws every picture and arrow path of the simulator and
// writes the asset tables.
//
//   corvair-assetgen [--pictures DIR] [--translations DIR] OUTDIR
//
// OUTDIR receives the tables (BitmapTable.bdf, ArrowTable_800x600.bdf, and
// MovieTable.bdf when there are intro frames). The pictures compiled into the
// program (close-up pictures, logo) go below DIR, or below OUTDIR without it.
// Every picture but the intro's film is also written at two and four times its
// design size (Name@2x, Name@4x), for screens that show it larger.
// With --translations, the pictures that hold words are drawn again in the
// language of each corvair_xx.qm found there (Name.de, Name.de@2x ...).

#include "tools/assetgen/AssetWriter.h"
#include "tools/assetgen/DrawKit.h"
#include "tools/assetgen/families/Families.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QTranslator>

#include <cstdio>

namespace {

struct Family {
    void (*draw)(AssetSink&);
    bool variants; // also drawn at the sharper resolutions
    bool words;    // holds words, drawn in every language
};

// Every picture family, in the order their records are stored. The intro's
// film stays at design size; its closing stage is drawn sharp too.
constexpr Family families[] = {
    {addRoomPictures, true, false},
    {addDuctPictures, true, false},
    {addArrowPaths, false, false},
    {addCloseupPictures, true, true},
    {addLogo, true, false},
    {addCalibrationPictures, true, true},
    {addIntroClosingStage, true, true},
    {addIntroFrames, false, true},
};

// Pixels per design pixel of the variants beside the design-size pictures.
constexpr int variantResolutions[] = {2, 4};

// Draws the families whose pictures hold words again, with each
// translation's words and numbers; what comes out as the English picture is
// dropped again.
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
        QLocale::setDefault(QLocale(language));
        QCoreApplication::installTranslator(&translator);
        TranslationSink translated(writer, language);
        for (const Family& family : families)
            if (family.words)
                family.draw(translated);
        for (int resolution : variantResolutions) {
            const Draw::Resolution drawnAt(resolution);
            VariantSink variants(writer, resolution);
            TranslationSink translatedVariants(variants, language);
            for (const Family& family : families)
                if (family.words && family.variants)
                    family.draw(translatedVariants);
        }
        QCoreApplication::removeTranslator(&translator);
        writer.dropUntranslatedPictures(language);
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
    for (const Family& family : families)
        family.draw(writer);
    for (int resolution : variantResolutions) {
        const Draw::Resolution drawnAt(resolution);
        VariantSink variants(writer, resolution);
        for (const Family& family : families)
            if (family.variants)
                family.draw(variants);
    }
    if (parser.isSet(translations) && !drawTranslations(writer, parser.value(translations)))
        return 1;
    QString error;
    if (!writer.write(outDir, pictureDir, &error)) {
        std::fprintf(stderr, "corvair-assetgen: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
