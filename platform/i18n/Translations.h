// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The language the windows speak. English is written in the sources; every
// other language is a translation file (corvair_xx.qm) in translations/
// beside the program, chosen from the user's locale, together with Qt's own
// translation of its standard dialogs.

#include <QLocale>
#include <QString>

// Loads the program's and Qt's translations for the first of the locale's
// UI languages that has one (QLocale::system() reads LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG). An English language ahead of it means English.
// Replaces what an earlier call installed, so tests can switch languages.
// Returns the language code chosen ("de"), or an empty string for English.
QString InstallTranslations(const QLocale& locale = QLocale::system());

// Drops the installed translations: the windows made afterwards speak English.
void RemoveTranslations();

// The language of the installed translation ("de", "es", "fr"), or an empty
// string for English.
QString UiLanguage();

// The folder of the program's translation files; empty (the default) means
// translations/ beside the program.
void SetTranslationsDirectory(const QString& directory);
QString TranslationsDirectory();

// A name in a language: the language code goes before the file name's last
// extension ("Help/Corv_Air.html" -> "Help/Corv_Air.de.html") or, without
// one, at its end ("Frame_0001" -> "Frame_0001.de"). An empty language
// leaves the name as it is.
QString LocalizedName(const QString& name, const QString& language);

// The UI language's variant of a file or resource when it exists, else the
// path as given (the English original).
QString LocalizedFilePath(const QString& path);
