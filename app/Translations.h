#pragma once

#include <QLocale>
#include <QString>

// The languages of the program's windows and messages. The program's texts
// are written in English; German and French translations are built into the
// program (translations/dotwise_LANG.ts, compiled by lrelease), and Qt's own
// dialogs (file and print dialogs, the buttons of message boxes) use Qt's
// translations for the same language (qtbase_LANG.qm in Qt's translations
// folder). Files the program writes (documents, listings, the settings) are
// never translated.
namespace Translations {

// Installs the translations for the user's language: the first of the
// locale's interface languages that is English or one the program has
// (German, French). Returns the language installed ("de", "fr"), or an empty
// text for English, where only English's plural forms are installed
// (translations/dotwise_en.ts: "1 line", "2 lines"). Any translations
// installed before are taken away first.
QString Install(const QLocale& locale = QLocale::system());

// The program's text of the Main context in the user's language, where no
// application exists yet to install translations in (or it could not be
// made).
QString Standalone(const char* mainText, const QLocale& locale = QLocale::system());

// Takes the installed translations away again: the program reads English,
// with English's plural forms.
void UseEnglish();

// The languages the program has translations for, beside English.
QStringList Languages();

}  // namespace Translations
