#pragma once
// The one way numbers become text in this program, and the one way text
// becomes a number again.
//
// NumberText: the shortest decimal that reads back as the same value, with at
// most 7 significant digits for floats and 15 for doubles; "." as the decimal
// point whatever the locale; "-" for negative values; "0" before the point
// below 1; no point and no trailing zeros for whole numbers; zero is "0"
// whatever its sign; never an exponent.

#include <QByteArrayView>
#include <QString>
#include <QStringView>

QString NumberText(float v);
QString NumberText(double v);
// Writes NumberText into buf (not terminated) and returns the length; buf
// holds at least 64 bytes for a float and 400 for a double.
int NumberTextTo(char* buf, float v);
int NumberTextTo(char* buf, double v);
// The decimal digits of a whole number, "-" first when it is negative (buf
// holds at least 21 bytes): the same text as NumberText(double(n)) for
// |n| < 10^15, without going through a floating-point value.
int WholeNumberTextTo(char* buf, long long n);

// Reads a complete number text: optional "-", digits, optional "." and digits.
// Nothing else (no blanks, no exponent, no "+"). False when the text is not one.
bool ParseNumber(QStringView text, double& out);
bool ParseNumber(QStringView text, float& out);
// The same on a text of single bytes, as a file holds it.
bool ParseNumber(QByteArrayView text, double& out);
bool ParseNumber(QByteArrayView text, float& out);

// The number at the start of a text, as the axis boxes and the document
// counts read it: leading blanks skipped, then optional "-", digits,
// optional "." and digits; 0 when the text does not start with one.
double LeadingNumber(QStringView text);
double LeadingNumber(QByteArrayView text);

// A coordinate pair as text: NumberText of each, joined by a single ",".
QString PairText(float x, float y);
QString PairText(double x, double y);
// Splits a pair text at its first "," and reads each side as a float.
// False when there is no "," or either side is not a complete number.
bool ReadPair(QStringView text, float& x, float& y);
bool ReadPair(QByteArrayView text, float& x, float& y);
