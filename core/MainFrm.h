#pragma once
// The main window: owns the picture and the grid surface, lays out the panels
// and routes the menus and buttons.

#include <QMainWindow>

class MainFrm : public QMainWindow {
    Q_OBJECT
public:
    explicit MainFrm(QWidget* parent = nullptr);
};
