#include "app/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <QPointer>

namespace Translations {

namespace {

// The installed translators, the program's and Qt's. They belong to the
// application and live until the next Install or UseEnglish, or until it ends.
QPointer<QTranslator>& OwnTranslator() {
    static QPointer<QTranslator> translator;
    return translator;
}

// English's own plural forms ("1 line", "2 lines"), installed whenever the
// program speaks English.
QPointer<QTranslator>& EnglishPlurals() {
    static QPointer<QTranslator> translator;
    return translator;
}

QPointer<QTranslator>& QtTranslator() {
    static QPointer<QTranslator> translator;
    return translator;
}

void Remove(QPointer<QTranslator>& translator) {
    if (!translator) return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
    translator = nullptr;
}

// Loads NAME from the folder and installs it as the application's.
bool InstallFrom(QPointer<QTranslator>& slot, const QString& name, const QString& folder) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(name, folder)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    slot = translator;
    return true;
}

// Where lrelease's files are built into the program (qt_add_translations).
const QString ResourceFolder = QStringLiteral(":/i18n");

}  // namespace

QStringList Languages() { return {QStringLiteral("de"), QStringLiteral("fr")}; }

namespace {

// The program's languages the user reads, in the order of the locale's
// interface languages. English is the program's own: a language the user put
// after it is not wanted.
QStringList WantedLanguages(const QLocale& locale) {
    QStringList wanted;
    for (const QString& name : locale.uiLanguages()) {
        const QLocale language(name);
        if (language.language() == QLocale::English || language.language() == QLocale::C) break;
        const QString code = QLocale::languageToCode(language.language());
        if (Languages().contains(code)) wanted << code;
    }
    return wanted;
}

}  // namespace

QString Install(const QLocale& locale) {
    UseEnglish();
    for (const QString& code : WantedLanguages(locale)) {
        if (!InstallFrom(OwnTranslator(), QStringLiteral("dotwise_") + code, ResourceFolder)) continue;
        Remove(EnglishPlurals());  // the language has its own
        // Qt's texts are a help, not a need: without them Qt's dialogs stay English.
        InstallFrom(QtTranslator(), QStringLiteral("qtbase_") + code,
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        return code;
    }
    return QString();
}

QString Standalone(const char* mainText, const QLocale& locale) {
    for (const QString& code : WantedLanguages(locale)) {
        QTranslator translator;
        if (!translator.load(QStringLiteral("dotwise_") + code, ResourceFolder)) continue;
        const QString translated = translator.translate("Main", mainText);
        if (!translated.isEmpty()) return translated;
    }
    return QString::fromUtf8(mainText);
}

void UseEnglish() {
    Remove(OwnTranslator());
    Remove(QtTranslator());
    if (!EnglishPlurals()) InstallFrom(EnglishPlurals(), QStringLiteral("dotwise_en"), ResourceFolder);
}

}  // namespace Translations
