#pragma once
// The point edit dialog "Edit Coordinates": two boxes for a point's X and Y
// value and an OK button, in a small fixed-size tool window.

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

class EditCoordfrm : public QDialog {
    Q_OBJECT
public:
    explicit EditCoordfrm(QWidget* parent = nullptr);

    // Shows the values (x, y) for editing, modally. Returns the two typed
    // texts joined by "¦" after OK, or the empty text when the dialog was closed.
    QString Edit(float x, float y);
    // The same with both boxes empty, for a point still to be made.
    QString Edit();

    // Separator between the X and Y text in Edit's result.
    static const QChar Separator;

    QLabel* Label1 = nullptr;  // "Current X value :"
    QLabel* Label2 = nullptr;  // "Current Y value :"
    QLineEdit* Text1 = nullptr;  // X value
    QLineEdit* Text2 = nullptr;  // Y value
    QPushButton* Command1 = nullptr;  // OK

    void Command1_Click();

private:
    // True when the box holds a decimal number (optional "-", digits,
    // optional "." and digits); otherwise says so, naming the box.
    bool CheckBox(QLineEdit* box, const QString& name);
};
