/*
 * Asks for a point's X and Y in a small modal dialog and hands both back as one string. The values
 * go into two text boxes, and OK closes the dialog only when each box parses as a finite number.
 * The text itself is returned, not the parsed floats, so callers split it at Separator and convert
 * the halves. In a comma language the check and the result both go through Typed, so what was
 * checked is what is returned.
 */
#include "core/EditCoordfrm.h"

#include "platform/Accessibility.h"
#include "document/Worksheet.h"
#include "model/NumberText.h"
#include "platform/Prompt.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>
#include <cmath>

const QChar EditCoordfrm::Separator = QChar(0x00A6);

namespace {

// At most five characters typed; a longer value put in by the program stays whole.
class FiveCharacters final : public QValidator {
public:
    using QValidator::QValidator;
    // Judges length only: an empty box or a lone "-" passes here, and the number check waits for
    // OK.
    State validate(QString& input, int&) const override { return input.length() <= 5 ? Acceptable : Invalid; }
};

// A language that writes its decimals after a comma (German, French): the
// one its pupils' sheets write points in.
bool CommaLanguage() { return Worksheet::SheetNotation(Worksheet::Notation::Language) != Worksheet::Notation::English; }

// The box's text as a number text: in a comma language "12,5" is 12.5.
QString Typed(const QLineEdit* box) {
    QString text = box->text();
    // A typed point is left alone, so "12,5" and "12.5" both give "12.5".
    if (CommaLanguage()) text.replace(QLatin1Char(','), QLatin1Char('.'));
    return text;
}

QFont Face(const char* family, int points) {
    QFont f(QString::fromLatin1(family));
    f.setPointSize(points);
    return f;
}

}  // namespace

EditCoordfrm::EditCoordfrm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("EditCoordfrm"));
    setWindowTitle(tr("Edit Coordinates"));
    // A fixed-size tool window: no minimise or maximise box, no taskbar entry.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(216, 110);

    // One validator serves both boxes, as it keeps no state; the dialog is its parent and deletes
    // it.
    auto* validator = new FiveCharacters(this);
    const QString captions[2] = {tr("Current X value :"), tr("Current Y value :")};
    QLabel** labels[2] = {&Label1, &Label2};
    QLineEdit** boxes[2] = {&Text1, &Text2};
    for (int i = 0; i < 2; ++i) {
        QLabel* label = new QLabel(captions[i], this);
        label->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        label->setFont(Face("Arial", 12));
        label->setGeometry(6, 8 + 32 * i, 128, 24);
        *labels[i] = label;
        QLineEdit* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("Text%1").arg(i + 1));
        box->setFont(Face("MS Sans Serif", 12));
        box->setAlignment(Qt::AlignCenter);
        box->setValidator(validator);
        box->setGeometry(136, 8 + 32 * i, 72, 26);
        Accessibility::Describe(box, i == 0 ? tr("X value") : tr("Y value"));
        *boxes[i] = box;
    }
    Command1 = new QPushButton(tr("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(136, 74, 72, 28);
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

bool EditCoordfrm::CheckBox(QLineEdit* box, const QString& name) {
    float v = 0;
    // The parsed value is dropped; the finite test also refuses infinities and NaN.
    if (ParseNumber(Typed(box), v) && std::isfinite(v)) return true;
    MsgBox(this,
           CommaLanguage()
               ? tr("The %1 must be a number: digits, with a \"-\" in front if it is negative and a \",\" or a "
                    "\".\" before any decimals, for example 12,5 or -3.")
                     .arg(name)
               : tr("The %1 must be a number: digits, with a \"-\" in front if it is negative and a \".\" "
                    "before any decimals, for example 12.5 or -3.")
                     .arg(name),
           tr("Edit Coordinates"), MsgIconExclamation);
    // Selecting the whole text lets the next keystroke replace the refused entry.
    box->setFocus();
    box->selectAll();
    return false;
}

void EditCoordfrm::Command1_Click() {
    // X is checked first, so with both boxes wrong only X is reported; the dialog stays open.
    if (!CheckBox(Text1, tr("X value")) || !CheckBox(Text2, tr("Y value"))) return;
    accept();
}

QString EditCoordfrm::Edit(float x, float y) {
    Text1->setText(NumberText(x));
    Text2->setText(NumberText(y));
    return Edit();
}

// Shows whatever the boxes already hold. Cancelling gives a null string, while an accepted result
// contains at least the separator: "12,5" and "-3" in a comma language return "12.5", the
// separator, then "-3".
QString EditCoordfrm::Edit() {
    Text1->setFocus();
    if (exec() != QDialog::Accepted) return QString();
    // A decimal comma comes back as the point it stands for.
    return Typed(Text1) + Separator + Typed(Text2);
}
