// The reference the game's start-up is measured against: a bare Qt main window
// with a menu bar and a status bar, the least a Qt program shows.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Bare Qt Window");
    window.menuBar()->addMenu("&Game");
    window.statusBar()->showMessage("Ready");
    window.resize(800, 600);
    window.show();
    return QApplication::exec();
}
