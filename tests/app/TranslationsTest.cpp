// The program in German and French: the translations are complete and fit
// their texts, the start picks the user's language, and documents are
// written the same in every language.
#include "app/Translations.h"
#include "core/MainFrm.h"
#include "document/Worksheet.h"
#include "document/WorksheetFrm.h"
#include "support/Pictures.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QFile>
#include <QTest>
#include <QSpinBox>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

// One message of a .ts file.
struct TsMessage {
    // Source and comment are read from the message itself, while context is copied in from the
    // enclosing element. The three together identify a message, because the same source text may
    // stand in several contexts.
    QString context, source, comment;
    QStringList translations;  // one, or one per plural form
    QString type;              // "unfinished", "vanished", "obsolete" or empty
};

// Walks the XML once and returns the messages in file order. `language` is written when the TS
// element is met and `error` only on a failure; neither is cleared first, so a caller passes an
// empty `error` or checks it after each call. An unreadable file gives an empty list.
QList<TsMessage> ReadTs(const QString& path, QString* language, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read ") + path;
        return {};
    }
    QList<TsMessage> messages;
    QXmlStreamReader xml(&file);
    QString context;
    // One message is filled step by step over several rounds of the loop and appended when its
    // translation element is reached. This needs source and comment to stand before translation
    // inside a message.
    TsMessage m;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        const auto name = xml.name();
        if (name == QLatin1String("TS")) {
            *language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == QLatin1String("name")) {
            // The name holds for the messages that follow until another name element replaces it.
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // Starting from a fresh value keeps the comment or translations of the message before
            // from leaking into one that has none.
            m = TsMessage{context, {}, {}, {}, {}};
        } else if (name == QLatin1String("source")) {
            m.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            m.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            // The attribute has to be fetched before any text is read, since reading moves the
            // reader on to the end of the element and its attributes are gone.
            m.type = xml.attributes().value(QLatin1String("type")).toString();
            // Whether a message has plural forms is told from %n in its source: "%n line(s)" is
            // read form by form, "Start Plotting" as one text.
            const bool plural = m.source.contains(QLatin1String("%n"));
            if (!plural) {
                // IncludeChildElements gathers text nested in child elements too; by default the
                // reader would raise an error on meeting one.
                m.translations << xml.readElementText(QXmlStreamReader::IncludeChildElements);
                messages << m;
                continue;
            }
            while (xml.readNextStartElement()) m.translations << xml.readElementText();
            // A counted message without any form inside its translation element is still kept,
            // with an empty list, so that the tests can report it as untranslated.
            messages << m;
        }
    }
    // atEnd() is also true after a parse error, so the loop ends in both cases and only this check
    // tells them apart. The messages read up to the error are returned all the same.
    if (xml.hasError()) *error = xml.errorString();
    return messages;
}

// The placeholders of a text (%1 to %99, %n), each once however often it stands.
QSet<QString> Placeholders(const QString& text) {
    // Two digits are taken where there are two, so "%12" is one marker and not "%1" followed by a
    // 2. A percent sign followed by anything else is passed over.
    static const QRegularExpression marker(QStringLiteral("%(\\d{1,2}|n)"));
    QSet<QString> found;
    for (const QRegularExpressionMatch& m : marker.globalMatch(text)) found << m.captured(0);
    return found;
}

// The blanks and line breaks a text begins and ends with: the messages put
// together from parts rely on them.
QString Edges(const QString& text) {
    // The middle part is lazy, so the blanks at the end fall to the second group, and the dot has
    // to match line breaks for texts of several lines. A text of blanks only goes wholly to the
    // first group.
    static const QRegularExpression edges(QStringLiteral("^(\\s*).*?(\\s*)$"),
                                          QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = edges.match(text);
    QString lead = m.captured(1), trail = m.captured(2);
    // Line breaks are counted at each end, but for other blanks it matters only that there are
    // some: "Edge Draw  " gives "0|0|trail", and "\nText" gives "1|0|lead". A translation with one
    // blank at the end instead of two therefore still agrees.
    return QString::number(lead.count(QLatin1Char('\n'))) + QStringLiteral("|") +
           QString::number(trail.count(QLatin1Char('\n'))) + QStringLiteral("|") + (lead.isEmpty() ? QString() : QStringLiteral("lead")) +
           (trail.isEmpty() ? QString() : QStringLiteral("trail"));
}

// A doubled ampersand shows as a plain "&" and is taken out first, so "Save && &Exit" counts one
// mnemonic. The removal works on a copy because remove() changes the string in place.
int Mnemonics(const QString& text) { return QString(text).remove(QStringLiteral("&&")).count(QLatin1Char('&')); }

// Checks the .ts files as they lie in the source folder, without installing them. Each
// translation, and each plural form by itself, is measured against its source with the helpers
// above.
TEST(TranslationsTest, EveryTextHasAFinishedTranslationThatKeepsItsPlaceholdersAndEdges) {
    const QString folder = QStringLiteral(DOTWISE_TS_FOLDER);
    for (const QString& code : Translations::Languages()) {
        SCOPED_TRACE(code.toStdString());
        QString language, error;
        const QList<TsMessage> messages =
            ReadTs(folder + QStringLiteral("/dotwise_") + code + QStringLiteral(".ts"), &language, &error);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        // Only the beginning is compared, so a file marked "de_DE" passes for the code "de".
        EXPECT_TRUE(language.startsWith(code)) << language.toStdString();
        // The main window's menus at least: an empty file would pass the rest.
        ASSERT_GT(messages.size(), 100);
        // Faults are collected and reported together, so one run names each text to be mended in a
        // language instead of stopping at the first.
        QStringList faults;
        for (const TsMessage& m : messages) {
            const QString where = m.context + QStringLiteral(": \"") + m.source + QStringLiteral("\" ");
            // A finished message carries no type, so any type at all counts as a fault.
            if (!m.type.isEmpty()) faults << where + m.type;
            if (m.translations.isEmpty()) faults << where + QStringLiteral("has no translation");
            for (const QString& t : m.translations) {
                if (t.trimmed().isEmpty()) faults << where + QStringLiteral("is translated empty");
                // A plural form may write out its number ("une ligne").
                QSet<QString> wanted = Placeholders(m.source), given = Placeholders(t);
                // %n is dropped from both sets, so "%n line(s)" against "une ligne" compares two
                // empty sets and passes. Other markers such as %1 must still agree in a counted
                // text.
                if (m.source.contains(QLatin1String("%n"))) wanted.remove(QStringLiteral("%n")), given.remove(QStringLiteral("%n"));
                if (given != wanted)
                    faults << where + QStringLiteral("has other placeholders in \"") + t + QLatin1Char('"');
                // Parts joined at run time would run together, or lose a line break, if the
                // translation dropped the blanks at its ends.
                if (Edges(t) != Edges(m.source))
                    faults << where + QStringLiteral("begins or ends otherwise: \"") + t + QLatin1Char('"');
                // The letter may differ between languages, but a shortcut present in the source
                // must not be lost, nor one added.
                if (Mnemonics(t) != Mnemonics(m.source))
                    faults << where + QStringLiteral("has another number of mnemonics: \"") + t + QLatin1Char('"');
            }
        }
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    }
}

// Every text the sources hand to tr() or QCoreApplication::translate, as
// lupdate collects them afresh, is in each language's .ts file with a finished
// translation: a text added without `update_translations` (or collected but
// left untranslated) would show in English in the middle of German or French.
TEST(TranslationsTest, EveryTextOfTheSourcesIsTranslatedInEachLanguage) {
    // The collected file goes into a temporary folder that is deleted at the end of the test, so
    // the .ts files of the source tree are not touched.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString collected = dir.filePath(QStringLiteral("collected.ts"));
    QProcess lupdate;
    // The argument beginning with @ names a file that lists the sources, which spares a very long
    // command line. Since the output file does not exist yet, lupdate has no earlier messages to
    // merge, and the result holds just what the sources contain now.
    lupdate.start(QStringLiteral(DOTWISE_LUPDATE),
                  {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                   QStringLiteral("-I"), QStringLiteral(DOTWISE_SOURCE_DIR),
                   QStringLiteral("@" DOTWISE_TRANSLATED_SOURCES), QStringLiteral("-ts"), collected});
    // False means either that the tool did not start or that it ran longer than five minutes
    // (300000 ms); the exit code is meaningful only after this has passed.
    ASSERT_TRUE(lupdate.waitForFinished(300000)) << lupdate.errorString().toStdString();
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
    QString language, error;
    const QList<TsMessage> texts = ReadTs(collected, &language, &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    // The main window's menus at least: a list of no sources would pass the rest.
    ASSERT_GT(texts.size(), 100);

    // The null characters keep the parts apart: without them context "A" with source "BC" and
    // context "AB" with source "C" would share a key. The comment belongs to the key because it
    // tells apart equal texts of one context.
    const auto key = [](const TsMessage& m) { return m.context + QChar(0) + m.source + QChar(0) + m.comment; };
    const QString folder = QStringLiteral(DOTWISE_TS_FOLDER);
    for (const QString& code : Translations::Languages()) {
        SCOPED_TRACE(code.toStdString());
        const QList<TsMessage> messages =
            ReadTs(folder + QStringLiteral("/dotwise_") + code + QStringLiteral(".ts"), &language, &error);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        QHash<QString, const TsMessage*> byKey;
        // The hash holds pointers into `messages`, so that list must neither change nor go out of
        // scope while the hash is in use.
        for (const TsMessage& m : messages) byKey.insert(key(m), &m);
        QStringList faults;
        // The comparison runs from the collected texts to the .ts file. A message that stands in
        // the .ts file but no longer in the sources is not reported here.
        for (const TsMessage& text : texts) {
            const QString where = text.context + QStringLiteral(": \"") + text.source + QStringLiteral("\" ");
            // value() gives a null pointer for a key that is not there, which the next step
            // reports as missing.
            const TsMessage* m = byKey.value(key(text));
            if (!m)
                faults << where + QStringLiteral("is missing");
            else if (!m->type.isEmpty() || m->translations.isEmpty() ||
                     std::any_of(m->translations.begin(), m->translations.end(),
                                 [](const QString& t) { return t.trimmed().isEmpty(); }))
                faults << where + QStringLiteral("is not translated");
        }
        EXPECT_TRUE(faults.isEmpty()) << "cmake --build build --target update_translations collects what is missing, to be translated there:\n"
                                      << faults.join(QLatin1Char('\n')).toStdString();
    }
    // English has a file of its own for the texts with a count: each with its
    // two forms, neither keeping the source's "(s)".
    const QList<TsMessage> english = ReadTs(folder + QStringLiteral("/dotwise_en.ts"), &language, &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(language, QStringLiteral("en"));
    QHash<QString, const TsMessage*> byKey;
    for (const TsMessage& m : english) byKey.insert(key(m), &m);
    QStringList faults;
    int counted = 0;
    for (const TsMessage& text : texts) {
        // Texts without a count are skipped, even where the English file lacks them.
        if (!text.source.contains(QLatin1String("%n"))) continue;
        ++counted;
        const QString where = text.context + QStringLiteral(": \"") + text.source + QStringLiteral("\" ");
        const TsMessage* m = byKey.value(key(text));
        // Two forms are wanted, one for 1 and one for other numbers. For "%n line(s)" these are
        // "%n line" and "%n lines"; a form still holding "(s)" would show the source's makeshift
        // spelling to the user.
        if (!m) faults << where + QStringLiteral("is missing");
        else if (!m->type.isEmpty() || m->translations.size() != 2 ||
                 std::any_of(m->translations.begin(), m->translations.end(),
                             [](const QString& t) { return t.trimmed().isEmpty() || t.contains(QLatin1String("(s)")); }))
            faults << where + QStringLiteral("has not its two English forms");
    }
    // If no counted text were found, the loop would record no faults and the test would pass
    // without having checked anything; the lower bound prevents that.
    EXPECT_GE(counted, 10);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// The words a class uses: a point is "Punkt" in German, plotting is
// "Punkte eintragen"; French places points ("placer") and traces a picture
// ("décalquer"), Edge Draw is "Bords" apart from the outlines ("contours");
// the rounding reads as schools say it.
TEST(TranslationsTest, TheWindowsWordsAreTheSchoolTerms) {
    // The expected words are UTF-8 literals and are decoded with fromUtf8 below; reading them as
    // Latin-1 would garble "Décalquer".
    const struct {
        const char* locale;
        const char* context;
        const char* source;
        const char* shown;
    } cases[] = {
        {"de-DE", "MainFrm", "Start Plotting", "Punkte eintragen"},
        {"de-DE", "MainFrm", "Remove Coordinate", "Punkt entfernen"},
        {"de-DE", "MainFrm", "Total Coordinates %1", "Punkte insgesamt %1"},
        {"de-DE", "SettingsFrm", "Redraw coordinates to the nearest half number", "Punkte auf 0,5 runden"},
        {"de-DE", "SettingsFrm", "Redraw coordinates to one decimal place", "Punkte auf 0,1 runden"},
        {"fr-FR", "MainFrm", "Start Plotting", "Placer les points"},
        {"fr-FR", "DotsFrm", "Trace", "Décalquer"},
        {"fr-FR", "PicEdgeFrm", "Edge Draw  ", "Bords  "},
        {"fr-FR", "DotsFrm", "The outlines of the shapes", "Les contours des formes"},
        {"fr-FR", "SettingsFrm", "Redraw coordinates to the nearest half number", "Arrondir les points à 0,5 près"},
        {"fr-FR", "SettingsFrm", "Redraw coordinates to one decimal place", "Arrondir les points au dixième"},
        {"fr-FR", "SettingsFrm", "Redraw coordinates to the nearest whole number", "Arrondir les points à l'unité"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.source);
        // Translations are looked up at run time in whatever was installed last, so each case
        // installs its own language before it asks for a text.
        Translations::Install(QLocale(QString::fromLatin1(c.locale)));
        EXPECT_EQ(QCoreApplication::translate(c.context, c.source), QString::fromUtf8(c.shown));
    }
    // The installed language belongs to the whole application and would otherwise carry over into
    // the tests that run after this one.
    Translations::UseEnglish();
    // No German text calls a point a "Koordinate", and no French one plots with "tracé".
    const QString folder = QStringLiteral(DOTWISE_TS_FOLDER);
    // The blank after "Koordinate" is part of the search: it finds the word standing alone, but
    // not longer words such as "Koordinatensystem".
    for (const auto& [code, word] : {std::pair{"de", "Koordinate "}, std::pair{"fr", "le tracé"}}) {
        QString language, error;
        for (const TsMessage& m : ReadTs(folder + QStringLiteral("/dotwise_%1.ts").arg(QLatin1String(code)), &language, &error))
            for (const QString& t : m.translations) EXPECT_FALSE(t.contains(QString::fromUtf8(word))) << t.toStdString();
    }
}

// Counts read as each language writes them: English "1 line", "2 lines";
// German "1 Linie", "0 Linien"; French "0 ligne", "1 ligne", "2 lignes" (the
// singular up to one), in English too when no language of the program's is asked for.
TEST(TranslationsTest, CountsTakeTheirLanguagesPluralForms) {
    // Zero separates the languages: German and English count it as plural, French as singular.
    // Italian has no translation here and is expected to fall back to the English forms, not to
    // the raw "(s)" source.
    const struct {
        const char* locale;
        int n;
        const char* lines;
        const char* pages;
    } cases[] = {
        {"en-GB", 0, "0 lines", "0 pages"},   {"en-GB", 1, "1 line", "1 page"},     {"en-GB", 2, "2 lines", "2 pages"},
        {"it-IT", 1, "1 line", "1 page"},     {"it-IT", 7, "7 lines", "7 pages"},
        {"de-DE", 0, "0 Linien", "0 Seiten"}, {"de-DE", 1, "1 Linie", "1 Seite"},   {"de-DE", 2, "2 Linien", "2 Seiten"},
        {"fr-FR", 0, "0 ligne", "0 page"},    {"fr-FR", 1, "1 ligne", "1 page"},    {"fr-FR", 2, "2 lignes", "2 pages"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + std::to_string(c.n));
        Translations::Install(QLocale(QString::fromLatin1(c.locale)));
        // The last argument both selects the plural form and replaces %n: with German and 2, the
        // second form is chosen and becomes "2 Linien".
        EXPECT_EQ(QCoreApplication::translate("MainFrm", "%n line(s)", nullptr, c.n), QString::fromUtf8(c.lines));
        EXPECT_EQ(QCoreApplication::translate("WorksheetFrm", "%n page(s)", nullptr, c.n), QString::fromUtf8(c.pages));
    }
    Translations::UseEnglish();
    // Going back to English must leave the English plural forms in place; with no translator at
    // all the result would be "100 worksheet(s)".
    EXPECT_EQ(QCoreApplication::translate("CommandLine", "%n worksheet(s)", nullptr, 100), QStringLiteral("100 worksheets"));
    EXPECT_EQ(QCoreApplication::translate("CommandLine", "%n worksheet(s)", nullptr, 1), QStringLiteral("1 worksheet"));
}

// The designer's checkpoints box says "every point" at 1, not "every 1 points",
// and a number typed into it is taken whatever words stand round it.
TEST(TranslationsTest, TheCheckpointsBoxTakesThePluralForms) {
    const struct {
        const char* locale;
        int n;
        const char* text;
    } cases[] = {
        {"en-GB", 1, "every point"},    {"en-GB", 5, "every 5 points"},    {"it-IT", 1, "every point"},
        {"de-DE", 1, "jeden Punkt"},    {"de-DE", 5, "alle 5 Punkte"},
        {"fr-FR", 1, "à chaque point"}, {"fr-FR", 5, "tous les 5 points"},
    };
    // The designer gets a small picture of one line with three points; the cases differ only in
    // language and in the number of checkpoints.
    Worksheet::Picture picture;
    Line line;
    for (auto [x, y] : {std::pair{1, 1}, {4, 7}, {6, 2}}) line.AddPoint(0, 0, float(x), float(y));
    picture.lines.push_back(line);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + std::to_string(c.n));
        // The language is installed before the designer is built, so that texts translated during
        // construction are already in it. A new designer is made for each case.
        Translations::Install(QLocale(QString::fromLatin1(c.locale)));
        Worksheet::Choices choices;
        choices.checkpoints = c.n;
        WorksheetFrm designer(picture, choices);
        // The box is found by its object name, so renaming it in the designer breaks this lookup;
        // the check for null comes before the first use.
        auto* box = designer.findChild<QSpinBox*>(QStringLiteral("spnCheckpoints"));
        ASSERT_NE(box, nullptr);
        // text() includes the words around the number. At 1 the whole text is "every point",
        // without any digit, so the value cannot simply be read off the text.
        EXPECT_EQ(box->text(), QString::fromUtf8(c.text));
        auto* edit = box->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        // With everything selected, the first key typed replaces the words as well as the old
        // number. The box then has to make sense of a bare "12" in each language.
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("12"));
        // Takes over the typed text at once; otherwise the box might wait for Return or for losing
        // the focus.
        box->interpretText();
        EXPECT_EQ(box->value(), 12);
        // A spin box shows its special text at its minimum, so this also checks that 0 leads there
        // and not to a plural form such as "every 0 points".
        box->setValue(0);
        EXPECT_EQ(box->text(), box->specialValueText());
    }
    Translations::UseEnglish();
}

TEST(TranslationsTest, InstallsTheFirstLanguageOfTheUserThatThereIsAndEnglishStopsTheSearch) {
    // An empty `installed` stands for English, which is the language of the source texts. The case
    // of en-GB before de-DE is the one that shows that later languages are not tried once English
    // is met.
    const struct {
        QStringList uiLanguages;  // as the locale lists them
        QString installed;
        QString file;             // the File menu's caption then
    } cases[] = {
        {{QStringLiteral("de-DE")}, QStringLiteral("de"), QStringLiteral("Datei")},
        {{QStringLiteral("fr-CA")}, QStringLiteral("fr"), QStringLiteral("Fichier")},
        {{QStringLiteral("es-ES"), QStringLiteral("fr-FR")}, QStringLiteral("fr"), QStringLiteral("Fichier")},
        {{QStringLiteral("en-GB"), QStringLiteral("de-DE")}, QString(), QStringLiteral("File")},
        {{QStringLiteral("it-IT")}, QString(), QStringLiteral("File")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.uiLanguages.join(QLatin1Char(',')).toStdString());
        // A locale whose first language is the first one asked for; the others
        // are tried through a locale each.
        QString installed;
        for (const QString& name : c.uiLanguages) {
            installed = Translations::Install(QLocale(name));
            // For es-ES and fr-FR, the first call installs nothing and Spanish is not English, so
            // the loop goes on and French is installed. For en-GB and de-DE it stops at once with
            // `installed` still empty, and German is never tried.
            if (!installed.isEmpty() || QLocale(name).language() == QLocale::English) break;
        }
        EXPECT_EQ(installed, c.installed);
        EXPECT_EQ(QCoreApplication::translate("MainFrm", "File"), c.file);
        // Reset in each round, so a case that expects English cannot pass or fail because of the
        // language left by the one before.
        Translations::UseEnglish();
    }
    EXPECT_EQ(QCoreApplication::translate("MainFrm", "File"), QStringLiteral("File"));
}

// The pupils' pages write points as the sheet's language does, whatever the
// locale's number settings; a notation chosen in the designer holds over it.
TEST(TranslationsTest, TheSheetsPointsFollowTheLanguageOfItsWords) {
    // The Swiss case matters because that locale writes numbers with a decimal point, yet the
    // German sheet is to use the comma. The last three cases set a notation against the language
    // and expect the notation to win.
    const struct {
        const char* locale;
        Worksheet::Notation chosen;
        const char* point;     // (2.5, 1.5) on the sheet
        const char* pair;      // (12, -0.5)
    } cases[] = {
        {"de-DE", Worksheet::Notation::Language, "(2,5 | 1,5)", "(12 | -0,5)"},
        {"de-CH", Worksheet::Notation::Language, "(2,5 | 1,5)", "(12 | -0,5)"},
        {"fr-FR", Worksheet::Notation::Language, "(2,5 ; 1,5)", "(12 ; -0,5)"},
        {"fr-CA", Worksheet::Notation::Language, "(2,5 ; 1,5)", "(12 ; -0,5)"},
        {"en-GB", Worksheet::Notation::Language, "(2.5, 1.5)", "(12, -0.5)"},
        {"it-IT", Worksheet::Notation::Language, "(2.5, 1.5)", "(12, -0.5)"},
        {"de-DE", Worksheet::Notation::English, "(2.5, 1.5)", "(12, -0.5)"},
        {"en-US", Worksheet::Notation::French, "(2,5 ; 1,5)", "(12 ; -0,5)"},
        {"fr-FR", Worksheet::Notation::German, "(2,5 | 1,5)", "(12 | -0,5)"},
    };
    Worksheet::Picture picture;
    // Halves and whole numbers are exact as floats, so no rounding can blur the expected text; 12
    // also shows that a whole number gets no decimals.
    picture.lines.push_back(MakeLine({{2.5f, 1.5f}, {12, -0.5f}}));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + Worksheet::NotationWord(c.chosen).toStdString());
        Translations::Install(QLocale(QString::fromLatin1(c.locale)));
        // The notation is checked twice: here on the function by itself, and below in the text of
        // a finished PDF.
        EXPECT_EQ(Worksheet::SheetPoint(2.5f, 1.5f, c.chosen), QString::fromUtf8(c.point));
        Worksheet::Choices choices;
        choices.notation = c.chosen;
        // Key and puzzle are switched off so that the points found in the text cannot come from
        // their pages.
        choices.key = choices.puzzle = choices.puzzleKey = false;
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Worksheet::PdfBytes(picture, choices));
        // Closing writes out what is still buffered before another program reads the file.
        f.close();
        // The final "-" sends the text to standard output, and -raw keeps the order in which it
        // was drawn. If the tool gives no result, the placeholder text stands in, so the check
        // below fails with a readable message.
        const QString text = QString::fromUtf8(
            RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf,
                                                  QStringLiteral("-")})
                .value_or("<no text>"));
        // Both points must stand in one run joined by the arrow, for example "(2,5 | 1,5) → (12 |
        // -0,5)", which proves the notation for the separator, the decimals and the minus sign
        // together.
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.point) + QStringLiteral(" \u2192 ") + QString::fromUtf8(c.pair)))
            << text.toStdString();
    }
    Translations::UseEnglish();
}

// The program started in a language: what it printed, and the bytes of the
// document it saved.
struct LanguageRun {
    QStringList lines;  // language, menu titles, File items, Qt's Yes button
    QByteArray document;
};

// Each language runs in a process of its own, because the choice under test is made from the
// environment at the program's start. The child gets the temporary folder as its argument and is
// expected to save picture.crd there.
LanguageRun RunIn(const QString& lang) {
    QTemporaryDir dir;
    // EXPECT is used throughout this function because ASSERT returns without a value and so
    // compiles only in functions returning void.
    EXPECT_TRUE(dir.isValid());
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // These variables take precedence over LANG. If one were left from the system running the
    // tests, it would decide the language or the date format in place of `lang`.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LC_TIME", "LANGUAGE"}) env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("LANG"), lang);
    child.setProcessEnvironment(env);
    child.start(QStringLiteral(DOTWISE_LANGUAGE_CHILD), {dir.path()});
    EXPECT_TRUE(child.waitForFinished(60000));
    EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();
    LanguageRun run;
    // Output that ends with a line break yields an extra empty item at the end, so callers check
    // for at least the lines they need, not for an exact number.
    run.lines = QString::fromUtf8(child.readAllStandardOutput()).split(QLatin1Char('\n'));
    QFile saved(dir.filePath(QStringLiteral("picture.crd")));
    // The file is read before the temporary folder is deleted on return. If it is not there, the
    // document stays empty, which the test checks before comparing.
    if (saved.open(QIODevice::ReadOnly)) run.document = saved.readAll();
    return run;
}

TEST(TranslationsTest, TheWindowSpeaksTheUsersLanguageAndWritesTheSameDocumentInEach) {
    const LanguageRun english = RunIn(QStringLiteral("en_US.UTF-8"));
    const LanguageRun german = RunIn(QStringLiteral("de_DE.UTF-8"));
    const LanguageRun french = RunIn(QStringLiteral("fr_FR.UTF-8"));
    ASSERT_GE(english.lines.size(), 4);
    ASSERT_GE(german.lines.size(), 4);
    ASSERT_GE(french.lines.size(), 4);

    EXPECT_EQ(english.lines[0], QStringLiteral("en"));
    EXPECT_EQ(german.lines[0], QStringLiteral("de"));
    EXPECT_EQ(french.lines[0], QStringLiteral("fr"));
    const QStringList englishMenus = english.lines[1].split(QLatin1Char('|'));
    const QStringList germanMenus = german.lines[1].split(QLatin1Char('|'));
    // The loop below walks both lists with one index, so equal length is a condition for it and
    // not just a finding.
    ASSERT_EQ(germanMenus.size(), englishMenus.size());
    EXPECT_EQ(englishMenus.mid(0, 3), (QStringList{"File", "Edit", "Export"}));
    EXPECT_EQ(germanMenus.mid(0, 3), (QStringList{"Datei", "Bearbeiten", "Exportieren"}));
    EXPECT_EQ(french.lines[1].split(QLatin1Char('|')).mid(0, 3), (QStringList{"Fichier", "Édition", "Exporter"}));
    EXPECT_EQ(germanMenus.last(), QStringLiteral("Hilfe"));
    // Every menu and every File item reads otherwise in German.
    for (int i = 0; i < englishMenus.size(); ++i) EXPECT_NE(germanMenus[i], englishMenus[i]) << i;
    const QStringList englishFile = english.lines[2].split(QLatin1Char('|'));
    const QStringList germanFile = german.lines[2].split(QLatin1Char('|'));
    ASSERT_EQ(germanFile.size(), englishFile.size());
    EXPECT_EQ(englishFile.mid(0, 2), (QStringList{"New", "Open..."}));
    EXPECT_EQ(germanFile.mid(0, 2), (QStringList{"Neu", "Öffnen..."}));
    // Comparing item by item also catches a single entry left in English, which the two names
    // checked above would miss.
    for (int i = 0; i < englishFile.size(); ++i) EXPECT_NE(germanFile[i], englishFile[i]) << englishFile[i].toStdString();
    // Qt's own texts follow the language too.
    EXPECT_EQ(english.lines[3], QStringLiteral("Yes"));
    EXPECT_EQ(german.lines[3], QStringLiteral("Ja"));
    EXPECT_EQ(french.lines[3], QStringLiteral("Oui"));

    // The documents: byte for byte the same but the date, which keeps the
    // system's separator.
    ASSERT_FALSE(english.document.isEmpty());
    // The documents are split into lines so that a difference is reported with its line number and
    // the last line can be treated apart.
    const QByteArrayList en = english.document.split('\n'), de = german.document.split('\n'),
                         fr = french.document.split('\n');
    ASSERT_EQ(de.size(), en.size());
    ASSERT_EQ(fr.size(), en.size());
    // The loop below leaves out the last line, so it must first be certain that this is the date
    // and not part of the drawing.
    ASSERT_TRUE(en.last().startsWith("File Created - ")) << en.last().toStdString();
    // Stops one short of the end. A number written with a decimal comma, or a translated word in
    // the German or French document, would show up here.
    for (qsizetype i = 0; i + 1 < en.size(); ++i) {
        EXPECT_EQ(de[i], en[i]) << i;
        EXPECT_EQ(fr[i], en[i]) << i;
    }
    // Only the shape of the date is tested, since its digits change from day to day: slashes for
    // English and French, dots for German, with two digits for day and month and four for the
    // year.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^File Created - \\d\\d/\\d\\d/\\d\\d\\d\\d$"))
                    .match(QString::fromLatin1(en.last())).hasMatch()) << en.last().toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^File Created - \\d\\d\\.\\d\\d\\.\\d\\d\\d\\d$"))
                    .match(QString::fromLatin1(de.last())).hasMatch()) << de.last().toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^File Created - \\d\\d/\\d\\d/\\d\\d\\d\\d$"))
                    .match(QString::fromLatin1(fr.last())).hasMatch()) << fr.last().toStdString();
}

}  // namespace
