// The yardstick of the start-up benchmark: a bare Qt widgets window of the
// game window's size, with a menu bar, and nothing in it.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("bare window"));
    window.menuBar()->addAction(QStringLiteral("&exit"));
    auto* client = new QWidget(&window);
    client->setFixedSize(647, 469);
    window.setCentralWidget(client);
    window.show();
    return app.exec();
}
