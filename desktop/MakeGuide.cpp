// Makes the user guide installed with the program: the "User guide" section
// of README.md as an HTML page, through the toolkit's own Markdown reader.
// Run by the build: dotwise_make_guide README.md OUT.html
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QStringList>
#include <QTextDocument>
#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: dotwise_make_guide README.md OUT.html\n");
        return 2;
    }
    QFile in(args[1]);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(args[1]));
        return 1;
    }
    // The section from its heading to the next heading of its level; its
    // headings one level up, so that the guide's own is the page's title.
    const QStringList lines = QString::fromUtf8(in.readAll()).split(u'\n');
    QStringList guide;
    bool inside = false;
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1String("## "))) {
            if (inside) break;
            inside = line.trimmed() == QLatin1String("## User guide");
            if (inside) guide << QStringLiteral("# Dotwise user guide");
            continue;
        }
        if (!inside) continue;
        guide << (line.startsWith(QLatin1String("###")) ? line.mid(1) : line);
    }
    if (guide.size() < 2) {
        std::fprintf(stderr, "%s has no \"## User guide\" section\n", qPrintable(args[1]));
        return 1;
    }
    QTextDocument document;
    document.setMarkdown(guide.join(u'\n'), QTextDocument::MarkdownDialectGitHub);
    document.setMetaInformation(QTextDocument::DocumentTitle, QStringLiteral("Dotwise user guide"));
    QString html = document.toHtml();
    // A page of the width of a browser window rather than of the toolkit's text box.
    html.replace(QStringLiteral("</head>"),
                 QStringLiteral("<style>body { max-width: 52em; margin: 1em auto; padding: 0 1em; line-height: 1.4; }"
                                " img { max-width: 100%; }</style>\n</head>"));
    QFile out(args[2]);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(html.toUtf8()) < 0 || !out.flush()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(args[2]));
        return 1;
    }
    return 0;
}
