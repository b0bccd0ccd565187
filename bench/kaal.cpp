// The peer of the start figure: the least a Qt Widgets program does to show a window.

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget venster;
    venster.resize(568, 337);  // the size of the splash window
    venster.show();
    return app.exec();
}
