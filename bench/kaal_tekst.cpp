// A second peer of the start figure: the bare window with the splash screen's four texts in its
// fonts, the font configuration read beside the application object as the program does. What
// showing text costs beside the bare window, whatever program shows it.

#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <fontconfig/fontconfig.h>
#include <thread>

namespace {
QLabel* tekst(QWidget* venster, const QString& woorden, double punten, const QRect& plek, bool omloop)
{
    auto* l = new QLabel(woorden, venster);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(punten);
    f.setBold(true);
    l->setFont(f);
    l->setWordWrap(omloop);
    l->setGeometry(plek);
    return l;
}
}

int main(int argc, char* argv[])
{
    std::thread lettertypen([] { FcInit(); });
    QApplication app(argc, argv);
    lettertypen.join();
    QWidget venster;
    venster.setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    venster.resize(568, 337);  // the size of the splash window
    tekst(&venster, QStringLiteral("Sterrenpad"), 32.25, {264, 32, 284, 107}, false);
    QLabel* versie = tekst(&venster, QStringLiteral("Versie 1.0"), 12, {352, 128, 75, 19}, false);
    versie->resize(versie->sizeHint());
    tekst(&venster, QStringLiteral("KLIK IN HET VOLGENDE SCHERM IN HET MENU OP DE KNOP \"INFO\" VOOR MEER UITLEG."),
          9.75, {104, 232, 337, 41}, true);
    tekst(&venster, QStringLiteral("Met dank aan de makers van de vrije foto's en kaarten (zie CREDITS)."), 9.75,
          {88, 272, 377, 41}, true);
    venster.show();
    return app.exec();
}
