// SPDX-License-Identifier: GPL-3.0-or-later
// The windows in German, Spanish and French: the translation chosen from the
// locale, Qt's own translations beside it, every message of each .ts file
// in its .qm, the walkthroughs, the close-up, the intro and the help file in
// the language, pictures with words drawn per language, and translated
// texts within their controls.
#include "ui/HelpViewer.h"
#include "ui/UnitLowPres.h"
#include "ui/UnitHighCali.h"
#include "ui/UnitLowCali.h"
#include "ui/UnitMovie.h"
#include "ui/UnitZoomDif.h"

#include "assets/GR32_Extra.h"
#include "platform/gr32/GR32.h"
#include "platform/i18n/Translations.h"
#include "platform/table/EasyTable.h"
#include "platform/vcl/Messages.h"
#include "platform/vcl/Screen.h"
#include "scene/G32_Button.h"
#include "tools/tscheck/TsCheck.h"

#include "../common/MainWindowFixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTest>
#include <QTextBrowser>
#include <QTranslator>

#include <map>
#include <memory>

namespace {

QString BinDir()
{
    return QCoreApplication::applicationDirPath();
}

QString SourceTs(const QString& language)
{
    return QStringLiteral(CORVAIR_SOURCE_DIR "/translations/corvair_%1.ts").arg(language);
}

// The anchors (<a name="...">) of an HTML file, in order.
QStringList Anchors(const QString& path)
{
    QFile f(path);
    // If the file cannot be opened, the result is a one-item list naming the path. Comparing it
    // with another file's anchors then fails and shows which file was unreadable, instead of two
    // empty lists comparing equal.
    if (!f.open(QIODevice::ReadOnly))
        return {QStringLiteral("cannot read ") + path};
    // Captures the double-quoted value of each <a name="..."> with any whitespace between "a" and
    // "name". Single-quoted names are not matched. The expression is static, so it is compiled
    // once for all calls.
    static const QRegularExpression anchor(QStringLiteral("<a\\s+name=\"([^\"]+)\""));
    QStringList names;
    const QString html = QString::fromUtf8(f.readAll());
    // globalMatch walks the matches from left to right, so the list keeps document order and keeps
    // duplicates. That lets a comparison catch topics that are reordered as well as missing.
    for (auto it = anchor.globalMatch(html); it.hasNext();)
        names << it.next().captured(1);
    return names;
}

// The text a control shows that does not fit it, or empty. Labels that wrap
// and pictures have room by design.
QString Overflow(QWidget* w)
{
    QString text;
    int room = 0;
    // Word-wrapping labels, empty labels, rich-text labels and labels showing a pixmap are
    // skipped. Only plain one-line texts are measured against the width of their contents
    // rectangle.
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (label->wordWrap() || label->text().isEmpty() || label->textFormat() == Qt::RichText
            || !label->pixmap().isNull())
            return {};
        text = label->text();
        room = label->contentsRect().width();
    } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
        text = check->text();
        // The room is the box width less the indicator and a 4 px gap before the text. For
        // example, a 120 px check box with a 13 px indicator leaves 103 px for its caption.
        room = check->width() - check->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, check) - 4;
    } else if (auto* radio = qobject_cast<QRadioButton*>(w)) {
        text = radio->text();
        room = radio->width() - radio->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, radio) - 4;
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
        text = group->title();
        // A group box loses 16 px of its width to the title's margins.
        room = group->width() - 16;
    } else if (auto* button = qobject_cast<QPushButton*>(w)) {
        text = button->text();
        // Clear of the frame on either side.
        room = button->width() - 8;
    } else if (auto* g32 = qobject_cast<TG32_Button*>(w)) {
        text = g32->Caption();
        // The caption of a TG32_Button gets its width less 10 px.
        room = g32->width() - 10;
    } else {
        // Other kinds of widget are never reported.
        return {};
    }
    // Widths are measured in the control's own font, so a font set on one control is what counts.
    const QFontMetrics fm(w->font());
    // Ampersands are stripped so mnemonic markers take no width. Each line of a multi-line caption
    // is checked alone, and the first too-wide line is reported, as in "BtnClose "Schließen": 74
    // px in 67".
    for (const QString& line : QString(text).remove(QLatin1Char('&')).split(QLatin1Char('\n')))
        if (fm.horizontalAdvance(line) > room)
            return QStringLiteral("%1 \"%2\": %3 px in %4").arg(w->objectName(), line).arg(fm.horizontalAdvance(line)).arg(room);
    return {};
}

QStringList Overflows(QWidget* window)
{
    QStringList found;
    // Every descendant is checked, not only direct children.
    const auto children = window->findChildren<QWidget*>();
    // Controls hidden relative to the window are skipped, since their text is never seen. The
    // window therefore has to be shown before it is checked.
    for (QWidget* w : children)
        if (w->isVisibleTo(window))
            if (const QString o = Overflow(w); !o.isEmpty())
                found << o;
    return found;
}

// The Alt letters that two buttons of the window share, as "Alt+a: X, Y".
QString SharedAltLetters(QWidget* window)
{
    // Takes the first ampersand followed by a character that is not an ampersand, and keeps that
    // character as the Alt letter.
    static const QRegularExpression amp(QStringLiteral("&([^&])"));
    // Maps each letter, lowercased so Alt+S and Alt+s collide, to the text of the first button
    // that claimed it.
    std::map<QChar, QString> owners;
    QStringList shared;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        const QRegularExpressionMatch m = amp.match(b->text());
        if (!m.hasMatch())
            continue;
        const QChar letter = m.captured(1).at(0).toLower();
        // Each later button with a taken letter adds one entry naming the first owner. For
        // example, "&Close" then "&Cancel" gives "Alt+c: &Close, &Cancel".
        if (owners.count(letter))
            shared << QStringLiteral("Alt+%1: %2, %3").arg(letter).arg(owners[letter], b->text());
        else
            owners[letter] = b->text();
    }
    // The result is empty when no letter is shared, so it can serve directly as the failure
    // message.
    return shared.join(QStringLiteral("; "));
}

} // namespace

// Checks the translated user interface end to end. Language selection, compiled .qm contents,
// localized file and picture names, and help topics are tested first. Then each window is built
// under a language and compared with expected texts, pictures, caption widths and Alt letters. One
// database and its picture table are shared by all tests, and cleanup returns to English after
// each test.
class TestTranslations : public QObject {
    Q_OBJECT

    std::unique_ptr<TEasyDatabase> FDatabase;
    // The picture table is opened through FDatabase, so it is released first.
    std::unique_ptr<TEasyTable> FImages;

private slots:
    void initTestCase()
    {
        // The screen metrics are pinned before any window is built, so the pixel widths measured
        // below are the same on every machine.
        TScreen::SetMetrics(1024, 768, 96);
        FDatabase = std::make_unique<TEasyDatabase>();
        // The tables are read from the DataBase folder beside the test binary.
        FDatabase->SetDirectory(QDir(BinDir()).filePath(QStringLiteral("DataBase")));
        FImages = std::make_unique<TEasyTable>(FDatabase.get(), QStringLiteral("BitmapTable"));
    }

    void cleanup()
    {
        // Each test starts in English with the default metrics. The shared help viewer, which
        // outlives each test, is hidden so the next test does not find it still showing.
        RemoveTranslations();
        TScreen::SetMetrics(1024, 768, 96);
        if (SharedHelpViewer())
            SharedHelpViewer()->hide();
    }

    void cleanupTestCase()
    {
        // The table is released before the database it was opened from.
        FImages.reset();
        FDatabase.reset();
    }

    // ---------------------------------------------------------------- choosing

    void languageFollowsTheLocale_data()
    {
        QTest::addColumn<QString>("locale");
        // An empty language means no translation is installed. Only the language part of the
        // locale decides the result, so regional variants share one file. Italian and the C locale
        // have no file and stay English.
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << "de_DE" << "de";
        QTest::newRow("Austrian German") << "de_AT" << "de";
        QTest::newRow("Spanish") << "es_ES" << "es";
        QTest::newRow("Mexican Spanish") << "es_MX" << "es";
        QTest::newRow("French") << "fr_FR" << "fr";
        QTest::newRow("Canadian French") << "fr_CA" << "fr";
        QTest::newRow("English") << "en_US" << "";
        QTest::newRow("British English") << "en_GB" << "";
        QTest::newRow("a language without a translation") << "it_IT" << "";
        QTest::newRow("the C locale") << "C" << "";
    }

    void languageFollowsTheLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, language);
        // The returned language must match what UiLanguage reports afterwards.
        QCOMPARE(InstallTranslations(QLocale(locale)), language);
        QCOMPARE(UiLanguage(), language);
        const QString close = QCoreApplication::translate("TCalibrationForm", "&Close");
        // This checks that the translator is really active: the "&Close" text in TCalibrationForm
        // stays English exactly when no language is installed.
        QCOMPARE(close == QLatin1String("&Close"), language.isEmpty());
    }

    // A second language replaces the first, and removing them all is English again.
    void languagesReplaceEachOther()
    {
        // Installing French after German must leave French in effect. The removal afterwards must
        // leave no translator of either language, so the English source text comes back.
        InstallTranslations(QLocale(QStringLiteral("de_DE")));
        InstallTranslations(QLocale(QStringLiteral("fr_FR")));
        QCOMPARE(QCoreApplication::translate("TCalibrationForm", "&Close"), QStringLiteral("&Fermer"));
        RemoveTranslations();
        QCOMPARE(UiLanguage(), QString());
        QCOMPARE(QCoreApplication::translate("TCalibrationForm", "&Close"), QStringLiteral("&Close"));
    }

    // The standard dialogs' buttons come from Qt's own translation.
    void qtsOwnTextsToo_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("de") << "de_DE" << "Abbrechen";
        QTest::newRow("es") << "es_ES" << "Cancelar";
        QTest::newRow("fr") << "fr_FR" << "Annuler";
    }

    void qtsOwnTextsToo()
    {
        QFETCH(QString, locale);
        QFETCH(QString, cancel);
        InstallTranslations(QLocale(locale));
        // The QPlatformTheme context belongs to Qt's own translations, so this row fails unless
        // those are installed alongside the program's.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
    }

    // ---------------------------------------------------------------- the files

    // Every message of the translation reaches the program through its .qm.
    void everyMessageIsInTheCompiledFile_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* l : {"de", "es", "fr"})
            QTest::newRow(l) << l;
    }

    void everyMessageIsInTheCompiledFile()
    {
        QFETCH(QString, language);
        TTsFile ts;
        QString error;
        // The source .ts is parsed, and on failure the error text is the failure message.
        QVERIFY2(ReadTsFile(SourceTs(language), ts, error), qPrintable(error));
        QTranslator qm;
        // QTranslator::load takes a base name and a directory, and finds corvair_<language>.qm
        // there.
        QVERIFY(qm.load(QStringLiteral("corvair_") + language, TranslationsDirectory()));
        int checked = 0;
        for (const TTsMessage& m : ts.Messages) {
            // Obsolete and vanished messages are not looked for in the .qm.
            if (m.Type == QLatin1String("obsolete") || m.Type == QLatin1String("vanished"))
                continue;
            // An empty disambiguation comment is passed as null so it matches a message without
            // one. The temporary UTF-8 byte arrays live until the call returns.
            const QString shown = qm.translate(m.Context.toUtf8().constData(), m.Source.toUtf8().constData(),
                                               m.Comment.isEmpty() ? nullptr : m.Comment.toUtf8().constData());
            // translate returns an empty string for a message the .qm lacks. Such a message passes
            // only if its .ts translation is empty too.
            QVERIFY2(shown == m.Translations.value(0), qPrintable(DescribeMessage(m)));
            ++checked;
        }
        // The count guards against a parse that finds almost nothing and passes vacuously.
        QVERIFY(checked > 100);
    }

    void localizedNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("localized");
        // The language goes before the last extension of the file name, or is appended when there
        // is none. Dots in folder names and the leading dot of a hidden file are not extensions,
        // and an empty language leaves the name unchanged.
        QTest::newRow("help file") << "/opt/corvair/Help/Corv_Air.html" << "de" << "/opt/corvair/Help/Corv_Air.de.html";
        QTest::newRow("picture of a table") << "Frame_0001" << "es" << "Frame_0001.es";
        QTest::newRow("mask") << "GreenScreen_Alpha" << "fr" << "GreenScreen_Alpha.fr";
        QTest::newRow("resource") << ":/closeup/Image0.gif" << "de" << ":/closeup/Image0.de.gif";
        QTest::newRow("a dot in a folder") << "/opt/corvair.d/Help/Corv_Air" << "de" << "/opt/corvair.d/Help/Corv_Air.de";
        QTest::newRow("hidden file") << "/tmp/.corvair" << "de" << "/tmp/.corvair.de";
        QTest::newRow("English") << "Help/Corv_Air.html" << "" << "Help/Corv_Air.html";
    }

    void localizedNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, language);
        QFETCH(QString, localized);
        QCOMPARE(LocalizedName(name, language), localized);
    }

    // F1 works on the same topics in every language.
    void helpFilesHaveTheSameTopics_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* l : {"de", "es", "fr"})
            QTest::newRow(l) << l;
    }

    void helpFilesHaveTheSameTopics()
    {
        QFETCH(QString, language);
        const QString english = DefaultHelpFilePath();
        // The English help file's anchors are the reference topics.
        const QStringList topics = Anchors(english);
        // Requiring a known topic keeps an empty English file from matching an empty translation.
        QVERIFY(topics.contains(QStringLiteral("Main_System")));
        // The translated file must have the same anchors in the same order.
        QCOMPARE(Anchors(LocalizedName(english, language)), topics);
    }

    // ---------------------------------------------------------------- the windows

    void walkthroughsSpeakTheLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("lowTitle");
        QTest::addColumn<QString>("firstAction");
        QTest::addColumn<QString>("secondAction");
        QTest::addColumn<QString>("thirdDescription");
        QTest::addColumn<QString>("highAction");
        // The expected texts are the title, the first and second steps' actions, the third step's
        // description, and the high-pressure walkthrough's first action.
        QTest::newRow("de") << "de_DE" << "Einregulierung Niederdrucksystem v1.01a" << "Klicken Sie in das rote Quadrat"
                            << "Klicken Sie auf jeden markierten Auslass"
                            << "Nun den statischen Druck im Hauptkanal so einstellen, dass der Auslass mit dem höchsten "
                               "Druckbedarf gerade seinen Auslegungsvolumenstrom erreicht."
                            << "Klicken Sie auf das Thermostat";
        QTest::newRow("es") << "es_ES" << "Equilibrado del sistema de baja presión v1.01a" << "Haga clic en el cuadrado rojo"
                            << "Haga clic en cada uno de los difusores resaltados"
                            << "Ajuste ahora la presión estática del conducto principal hasta que el difusor que necesita "
                               "más presión para dar su caudal de diseño lo alcance."
                            << "Haga clic en el termostato";
        QTest::newRow("fr") << "fr_FR" << "Équilibrage du système basse pression v1.01a" << "Cliquez dans le carré rouge"
                            << "Cliquez sur chacun des diffuseurs en surbrillance"
                            << "Réglez maintenant la pression statique de la gaine principale jusqu’à ce que le diffuseur "
                               "qui demande la plus forte pression atteigne son débit nominal."
                            << "Cliquez sur le thermostat";
    }

    // Clicked through three steps, as a class would.
    void walkthroughsSpeakTheLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, lowTitle);
        QFETCH(QString, firstAction);
        QFETCH(QString, secondAction);
        QFETCH(QString, thirdDescription);
        QFETCH(QString, highAction);
        // The language is installed before the windows are built, so they take their translated
        // texts as they are constructed.
        InstallTranslations(QLocale(locale));
        // The recorder collects user messages raised while it lives, such as a missing picture.
        // None are expected here.
        TMessageRecorder messages;
        TLowCaliFrm low(ScaleFactorForScreen(), FImages.get());
        THighCaliFrm high(ScaleFactorForScreen(), FImages.get());
        QCOMPARE(low.windowTitle(), lowTitle);
        QCOMPARE(low.LblAction->text(), firstAction);
        QCOMPARE(high.LblAction2->text(), highAction);
        // Each of the first two steps is finished by clicking every target layer of the current
        // step in turn. After step 0, the action label must already show the second step's text.
        for (int step = 0; step < 2; ++step) {
            TBitmapLayerList* targets = low.Steps().CurrentLayers();
            QVERIFY(targets);
            for (int i = 0; i < targets->ChildCount(); ++i)
                low.MainImageMouseDown(nullptr, targets->Children(i));
            if (step == 0)
                QCOMPARE(low.LblAction->text(), secondAction);
        }
        // Two finished steps leave the walkthrough on step index 2, the third step.
        QCOMPARE(low.Steps().Current(), 2);
        QCOMPARE(low.MemoDescription->toPlainText(), thirdDescription);
        // The main image's tooltip repeats the current action.
        QCOMPARE(low.MainImage->toolTip(), low.LblAction->text());
        QVERIFY(messages.messages().isEmpty());
        // Showing the windows lays them out, so the widths measured below are the real ones.
        low.show();
        high.show();
        QVERIFY2(Overflows(&low).isEmpty(), qPrintable(Overflows(&low).join(QStringLiteral("; "))));
        QVERIFY2(Overflows(&high).isEmpty(), qPrintable(Overflows(&high).join(QStringLiteral("; "))));
        // The base window's buttons and the walkthrough's own share the Alt letters.
        QVERIFY2(SharedAltLetters(&low).isEmpty(), qPrintable(SharedAltLetters(&low)));
        QVERIFY2(SharedAltLetters(&high).isEmpty(), qPrintable(SharedAltLetters(&high)));
    }

    // The schematic's words ("AHU") are drawn in the language; pictures
    // without words are the English ones.
    void walkthroughPicturesInTheLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        for (const char* l : {"de_DE", "es_ES", "fr_FR"})
            QTest::newRow(l) << l;
    }

    void walkthroughPicturesInTheLanguage()
    {
        QFETCH(QString, locale);
        TMessageRecorder messages;
        // The English window is built before the language is installed, and the translated one
        // after, from the same picture table.
        TLowCaliFrm english(ScaleFactorForScreen(), FImages.get());
        const QString language = InstallTranslations(QLocale(locale));
        TLowCaliFrm translated(ScaleFactorForScreen(), FImages.get());
        // A picture with words resolves to "<name>.<language>". Fan1 has no localized entry and
        // keeps its plain name.
        QCOMPARE(LocalizedBitmapName(FImages.get(), QStringLiteral("LowPres_Balance")),
                 QStringLiteral("LowPres_Balance.") + language);
        QCOMPARE(LocalizedBitmapName(FImages.get(), QStringLiteral("Fan1")), QStringLiteral("Fan1"));
        // The backgrounds must differ, while the fan's first picture must be the same in both.
        QVERIFY(english.FBackground->Bitmap().Image() != translated.FBackground->Bitmap().Image());
        QCOMPARE(english.FFan->Children(0)->Bitmap().Image(), translated.FFan->Children(0)->Bitmap().Image());
        QVERIFY(messages.messages().isEmpty());
    }

    // The English texts fit their designed controls as they are: no font is
    // made smaller for them.
    void englishLayoutAsDesigned()
    {
        // English is set explicitly, whatever a failed earlier test left behind.
        RemoveTranslations();
        TMessageRecorder messages;
        TLowCaliFrm low(ScaleFactorForScreen(), FImages.get());
        THighCaliFrm high(ScaleFactorForScreen(), FImages.get());
        TVSDFrm closeUp;
        // The main window is built at 800×600 and 96 dpi, smaller than the pinned screen.
        const auto main = fixture::MakeMainWindow(fixture::MainWindowSetup(), 800, 600, 96, true);
        for (QWidget* window : {static_cast<QWidget*>(&low), static_cast<QWidget*>(&high),
                                static_cast<QWidget*>(&closeUp), static_cast<QWidget*>(main.get())}) {
            window->show();
            QVERIFY2(Overflows(window).isEmpty(), qPrintable(Overflows(window).join(QStringLiteral("; "))));
            // The window's pixel size is the designed size. Every button, label and group box must
            // keep it, so no control's font was shrunk to make its text fit.
            const int designed = window->font().pixelSize();
            for (QWidget* w : window->findChildren<QWidget*>()) {
                // The load-type letters have a heavy font of their own.
                if (!w->objectName().startsWith(QLatin1String("BtnHotCold"))
                    && (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w) || qobject_cast<QGroupBox*>(w)))
                    QVERIFY2(w->font().pixelSize() == designed, qPrintable(w->objectName()));
            }
        }
    }

    // The main window in both systems: captions, hints, the load-type letters,
    // the title and the close-up's room name in the language, every caption
    // within its control.
    void mainWindowSpeaksTheLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("lowTitle");
        QTest::addColumn<QString>("highTitle");
        // The system button offers the other system: in the low system it shows the high-pressure
        // caption, then the reverse.
        QTest::addColumn<QStringList>("toggle");   // the system button, low then high
        QTest::addColumn<QStringList>("discRow");  // the disc row's caption, low then high
        QTest::addColumn<QStringList>("loadType"); // hot, cold
        QTest::addColumn<QString>("setpointHint");
        QTest::addColumn<QString>("room");         // the centre-left room in the close-up
        QTest::newRow("de") << "de_DE" << "Niederdrucksystem v1.01a" << "Hochdrucksystem v1.01a"
                            << QStringList{"&Hochdrucksystem", "&Niederdrucksystem"}
                            << QStringList{"Regelscheibe", "VVS-Box"} << QStringList{"W", "K"}
                            << "Sollwert der Raumtemperatur einstellen" << "Mitte: links";
        QTest::newRow("es") << "es_ES" << "Sistema de baja presión v1.01a" << "Sistema de alta presión v1.01a"
                            << QStringList{"Sistema de &alta presión", "Sistema de &baja presión"}
                            << QStringList{"Disco de regulación", "Caja VAV"} << QStringList{"C", "F"}
                            << "Ajusta la consigna de temperatura de la sala" << "Centro: izquierda";
        QTest::newRow("fr") << "fr_FR" << "Système basse pression v1.01a" << "Système haute pression v1.01a"
                            << QStringList{"Système &haute pression", "Système &basse pression"}
                            << QStringList{"Disque de régulation", "Boîte VAV"} << QStringList{"C", "F"}
                            << "Régler la consigne de température du local"
                            << QStringLiteral("Centre\u00a0: gauche");
    }

    void mainWindowSpeaksTheLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, lowTitle);
        QFETCH(QString, highTitle);
        QFETCH(QStringList, toggle);
        QFETCH(QStringList, discRow);
        QFETCH(QStringList, loadType);
        QFETCH(QString, setpointHint);
        QFETCH(QString, room);
        InstallTranslations(QLocale(locale));
        TVSDFrm closeUp;
        QStringList messages;
        // Messages raised while the main window is built are collected into the list, which must
        // stay empty.
        const auto f = fixture::MakeMainWindow(fixture::MainWindowSetup(), 1024, 768, 96, true, &messages);
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join(QStringLiteral("; "))));
        QPushButton* system = fixture::Button(*f, "BtnToggleSystems");
        QPushButton* loadTypeButton = fixture::Button(*f, "BtnHotColdLeft");
        QCOMPARE(fixture::UpDown(*f, "UpDownTempSetpoint1")->toolTip(), setpointHint);
        QCOMPARE(loadTypeButton->text(), loadType[0]);
        // One click turns the load-type letter from the hot letter to the cold one.
        loadTypeButton->click();
        QCOMPARE(loadTypeButton->text(), loadType[1]);
        // The second room click region is the centre-left room, and its name appears in the
        // close-up's caption.
        f->MainImageMouseDown(nullptr, f->RoomClickRegions()[1]);
        QCOMPARE(closeUp.lblCaption->text(), room);
        // Two clicks switch to the high system and back to low. The captions checked next are
        // therefore the ones set again by switching, not only those set at construction.
        system->click();
        system->click();
        // Pass 0 checks the low system and pass 1 the high system. The click at the end of each
        // pass switches to the other system.
        for (int high = 0; high < 2; ++high) {
            QCOMPARE(f->windowTitle(), high ? highTitle : lowTitle);
            QCOMPARE(system->text(), toggle[high]);
            QCOMPARE(fixture::Label(*f, "LblDiscOpening")->text(), discRow[high]);
            QVERIFY2(Overflows(f.get()).isEmpty(), qPrintable(Overflows(f.get()).join(QStringLiteral("; "))));
            system->click();
        }
    }

    void closeUpInTheLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("manual");
        QTest::addColumn<QString>("heat");
        QTest::newRow("de") << "de_DE" << "Handbetrieb" << "Heizbetrieb";
        QTest::newRow("es") << "es_ES" << "Modo manual" << "Modo calefacción";
        QTest::newRow("fr") << "fr_FR" << "Mode manuel" << "Mode chauffage";
    }

    void closeUpInTheLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, manual);
        QFETCH(QString, heat);
        // The English close-up is built before the language is installed, so its pictures are the
        // reference.
        const TVSDFrm english;
        const QString language = InstallTranslations(QLocale(locale));
        TVSDFrm closeUp;
        QCOMPARE(closeUp.CheckManual->text(), manual);
        QCOMPARE(closeUp.CheckHeatMode->text(), heat);
        // Every picture has its words in the language.
        for (int i = 0; i < TVSDFrm::PictureCount; ++i) {
            const QImage picture = closeUp.StoredPicture(i).toImage();
            QVERIFY(!picture.isNull());
            QVERIFY2(picture != english.StoredPicture(i).toImage(), qPrintable(QString::number(i)));
        }
        closeUp.show();
        QVERIFY2(Overflows(&closeUp).isEmpty(), qPrintable(Overflows(&closeUp).join(QStringLiteral("; "))));
    }

    void introInTheLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        for (const char* l : {"de_DE", "es_ES", "fr_FR"})
            QTest::newRow(l) << l;
    }

    void introInTheLanguage()
    {
        QFETCH(QString, locale);
        const QString language = InstallTranslations(QLocale(locale));
        TMessageRecorder messages;
        // The movie table is opened separately to load the frame the intro is expected to show.
        TEasyTable movie(FDatabase.get(), QStringLiteral("MovieTable"));
        TMovieFrm intro(FDatabase.get());
        // The skip button's caption must no longer be the English one.
        QVERIFY(intro.ButSkip->Caption() != QLatin1String("Skip Intro >>"));
        // The first frame shown is the language's own.
        const auto frame = LoadNamedBitmap(&movie, QStringLiteral("Frame_0001.") + language);
        QVERIFY(frame);
        QCOMPARE(intro.FFrameLayer->Bitmap().Image(), frame->Image());
        // The logo has no words to translate.
        QCOMPARE(LocalizedBitmapName(&movie, QStringLiteral("Logo")), QStringLiteral("Logo"));
        QVERIFY(messages.messages().isEmpty());
        intro.show();
        QVERIFY2(Overflows(&intro).isEmpty(), qPrintable(Overflows(&intro).join(QStringLiteral("; "))));
    }

    void helpInTheLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("close");
        QTest::newRow("de") << "de_DE" << "Corv_Air.de.html" << "&Schließen";
        QTest::newRow("es") << "es_ES" << "Corv_Air.es.html" << "&Cerrar";
        QTest::newRow("fr") << "fr_FR" << "Corv_Air.fr.html" << "&Fermer";
        QTest::newRow("en") << "en_US" << "Corv_Air.html" << "&Close";
    }

    void helpInTheLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, file);
        QFETCH(QString, close);
        // The one help window follows a change of language.
        InstallTranslations(QLocale(locale));
        // Installing a translator posts a LanguageChange event. Processing events delivers it, so
        // a help window kept from an earlier row has been retranslated before it is checked.
        QCoreApplication::processEvents();
        TMessageRecorder messages;
        // The English path is given. The viewer opens the language's file and scrolls to the topic
        // named in the URL fragment.
        ShowHelpFile(DefaultHelpFilePath(), QStringLiteral("Zoom"));
        QVERIFY(messages.messages().isEmpty());
        THelpViewer* viewer = SharedHelpViewer();
        QVERIFY(viewer);
        // The viewer is shared, so this shows the file of the current language, such as
        // Corv_Air.de.html for German.
        QCOMPARE(viewer->Browser->source().fileName(), file);
        QCOMPARE(viewer->Browser->source().fragment(), QStringLiteral("Zoom"));
        QCOMPARE(viewer->BtnClose->text(), close);
    }

    // A language whose help file is missing gets the English one.
    void helpFallsBackToEnglish()
    {
        // The temporary folder holds only the English copy, so no German help file exists beside
        // it.
        QTemporaryDir dir;
        const QString english = dir.filePath(QStringLiteral("Corv_Air.html"));
        QVERIFY(QFile::copy(DefaultHelpFilePath(), english));
        InstallTranslations(QLocale(QStringLiteral("de_DE")));
        TMessageRecorder messages;
        ShowHelpFile(english, QStringLiteral("Calibration_Form"));
        // The fallback to English raises no message.
        QVERIFY(messages.messages().isEmpty());
        QCOMPARE(SharedHelpViewer()->Browser->source().fileName(), QStringLiteral("Corv_Air.html"));
        // The topic is kept even though the file changed.
        QCOMPARE(LastShownHelpTopic(), QStringLiteral("Calibration_Form"));
    }

    // Messages reach the user in the language, with their details filled in.
    void messagesInTheLanguage()
    {
        InstallTranslations(QLocale(QStringLiteral("de_DE")));
        TMessageRecorder messages;
        // A help file that does not exist and a picture missing from the table each raise one
        // message, in German, with the path or names filled in and in the order raised.
        ShowHelpFile(QStringLiteral("/no/such/Corv_Air.html"), QStringLiteral("Zoom"));
        LoadNamedBitmap(FImages.get(), QStringLiteral("NoSuchPicture"));
        QCOMPARE(messages.messages(),
                 (QStringList{QStringLiteral("Hilfedatei nicht gefunden: /no/such/Corv_Air.html"),
                              QStringLiteral("Bild NoSuchPicture fehlt in BitmapTable")}));
    }
};

// The macro creates the application and runs every private slot, with the setup and cleanup slots
// around them. The moc include is needed because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
