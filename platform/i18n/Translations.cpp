// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/i18n/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace {

struct TInstalled {
    std::unique_ptr<QTranslator> Program;
    std::unique_ptr<QTranslator> Qt;
    QString Language;
};

TInstalled& Installed()
{
    static TInstalled installed;
    return installed;
}

QString& DirectoryOverride()
{
    static QString directory;
    return directory;
}

// "de-DE" and "de_DE" name the same language; files use the underscore.
QString FileLanguage(QString uiLanguage)
{
    return uiLanguage.replace(QLatin1Char('-'), QLatin1Char('_'));
}

// The program's translation for one UI language ("de_AT" also finds
// corvair_de.qm), or null.
std::unique_ptr<QTranslator> LoadProgramTranslation(const QString& uiLanguage)
{
    const QString dir = TranslationsDirectory();
    QStringList candidates{FileLanguage(uiLanguage)};
    const QString bare = candidates.first().section(QLatin1Char('_'), 0, 0);
    if (bare != candidates.first())
        candidates.append(bare);
    for (const QString& candidate : candidates) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(QStringLiteral("corvair_") + candidate, dir))
            return translator;
    }
    return nullptr;
}

} // namespace

void SetTranslationsDirectory(const QString& directory)
{
    DirectoryOverride() = directory;
}

QString TranslationsDirectory()
{
    if (!DirectoryOverride().isEmpty())
        return DirectoryOverride();
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations"));
}

void RemoveTranslations()
{
    TInstalled& installed = Installed();
    for (auto* translator : {installed.Program.get(), installed.Qt.get()})
        if (translator)
            QCoreApplication::removeTranslator(translator);
    installed.Program.reset();
    installed.Qt.reset();
    installed.Language.clear();
}

QString InstallTranslations(const QLocale& locale)
{
    RemoveTranslations();
    std::unique_ptr<QTranslator> program;
    QString chosen;
    for (const QString& uiLanguage : locale.uiLanguages()) {
        // The sources are English: an English preference needs no file, and
        // a language the user ranks lower must not win over it.
        if (uiLanguage.startsWith(QLatin1String("en")))
            break;
        program = LoadProgramTranslation(uiLanguage);
        if (program) {
            chosen = program->language().isEmpty() ? uiLanguage : program->language();
            break;
        }
    }
    if (!program)
        return {};

    TInstalled& installed = Installed();
    // The file's own language, so "de_AT" and "de" both give "de".
    installed.Language = FileLanguage(chosen).section(QLatin1Char('_'), 0, 0);
    QCoreApplication::installTranslator(program.get());
    installed.Program = std::move(program);

    // Qt's standard dialogs (file dialogs, message box buttons) in the same
    // language, when the system has Qt's translations.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_") + installed.Language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        installed.Qt = std::move(qt);
    }
    return installed.Language;
}

QString UiLanguage()
{
    return Installed().Language;
}

QString LocalizedName(const QString& name, const QString& language)
{
    if (language.isEmpty())
        return name;
    const qsizetype slash = name.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // A dot in a folder's name, or one that starts a hidden file, is no extension.
    if (dot <= slash + 1)
        return name + QLatin1Char('.') + language;
    return name.left(dot) + QLatin1Char('.') + language + name.mid(dot);
}

QString LocalizedFilePath(const QString& path)
{
    const QString localized = LocalizedName(path, UiLanguage());
    if (localized != path && QFileInfo(localized).isFile())
        return localized;
    return path;
}
