// The activity page in the program's language: its words, its language code
// and, unless another is chosen, its notation.
#include "app/Translations.h"
#include "document/ActivityPage.h"
#include "support/Pictures.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// Cuts out the text between the data element's opening tag, matched byte for byte, and its closing
// tag, then parses it. Text that is no JSON object gives an empty object, so the comparisons on it
// fail instead of crashing.
QJsonObject DataOf(const QByteArray& html) {
    const QByteArray open = "<script type=\"application/json\" id=\"data\">";
    // The search for the closing tag starts at the opening one, since a script element earlier in
    // the page would otherwise end the cut too soon.
    const qsizetype from = html.indexOf(open), to = html.indexOf("</script>", from);
    return QJsonDocument::fromJson(html.mid(from + open.size(), to - from - open.size())).object();
}

TEST(ActivityPageLanguageTest, ThePageSpeaksTheProgramsLanguageAndWritesItsNotation) {
    Worksheet::Picture p;
    p.lines.push_back(MakeLine({{2.5f, 1.5f}}));
    struct Case {
        const char* language;
        const char* code;
        const char* right;
        const char* hint;
        QJsonArray notation;  // opening, separator, closing, decimal sign
    };
    // Where the comma is the decimal sign the separator is another character: 2.5 and 1.5 come out
    // as (2,5 | 1,5) in German and (2,5 ; 1,5) in French.
    const Case cases[] = {
        {"en", "en", "Right!", "x is right", {"(", ", ", ")", "."}},
        {"de", "de", "Richtig!", "x stimmt", {"(", " | ", ")", ","}},
        {"fr", "fr", "Juste !", "x est juste", {"(", " ; ", ")", ","}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        Translations::Install(QLocale(QLatin1String(c.language)));
        // The page must be made while the language is installed; the checks after UseEnglish work
        // on the finished bytes.
        const QByteArray html = ActivityPage::Html(p, {});
        Translations::UseEnglish();
        EXPECT_TRUE(html.contains(QByteArray("<html lang=\"") + c.code + "\">"));
        const QJsonObject data = DataOf(html);
        EXPECT_EQ(data.value(QLatin1String("t")).toObject().value(QLatin1String("right")).toString(), QString::fromUtf8(c.right));
        EXPECT_EQ(data.value(QLatin1String("t")).toObject().value(QLatin1String("xRight")).toString(), QString::fromUtf8(c.hint));
        EXPECT_EQ(data.value(QLatin1String("notation")).toArray(), c.notation);
    }
    // A notation chosen holds in any language.
    Translations::Install(QLocale(QStringLiteral("de")));
    ActivityPage::Choices english;
    english.notation = Worksheet::Notation::English;
    const QJsonObject data = DataOf(ActivityPage::Html(p, english));
    Translations::UseEnglish();
    EXPECT_EQ(data.value(QLatin1String("notation")).toArray(), (QJsonArray{"(", ", ", ")", "."}));
    // The words stay German, so choosing a notation changes the signs alone.
    EXPECT_EQ(data.value(QLatin1String("t")).toObject().value(QLatin1String("right")).toString(), QStringLiteral("Richtig!"));
}

}  // namespace
