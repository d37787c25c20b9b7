#pragma once
// The picture manipulator: prepares a picture file for tracing and hands the
// drawing over to the main window as the background picture.

#include <QDialog>
#include <QString>

class MainFrm;

class PicEdgeFrm : public QDialog {
    Q_OBJECT
public:
    explicit PicEdgeFrm(MainFrm* main);
    ~PicEdgeFrm() override;

    // Loads the file, runs the window modally and returns true if and only if
    // a drawing was handed over (BackgroundImage set, MainFrm::P2 sized, filled
    // and centred). The window is closed before it returns.
    bool Load_Picture(const QString& path);
};
