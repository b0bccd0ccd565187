// Renders every lesson page, offscreen, into PNG files and one contact sheet, so all pages can
// be looked at together. Usage: fotoalbum <program folder> <output folder> [WIDTHxHEIGHT]
// The window size defaults to the designed page, 809 x 561; a larger one shows the page scaled.

#include "lescatalogus.h"
#include "lesscherm.h"
#include "menuschermen.h"
#include "paden.h"
#include "programma.h"
#include "schermen.h"

#include <QApplication>
#include <QDir>
#include <QPainter>

int main(int argc, char* argv[])
{
    // Must precede the QApplication, which picks its platform while it is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Counted after QApplication has taken its own options out of argv.
    if (argc < 3)
        return 2;
    Programma programma;
    Paden::zetProgrammaMap(QString::fromLocal8Bit(argv[1]));
    const QDir uit(QString::fromLocal8Bit(argv[2]));
    uit.mkpath(QStringLiteral("."));
    Schermen::zetEindeHandler([] {});
    registreerMenuSchermen();
    registreerLesSchermen();
    Schermen::laad(QStringLiteral("frmMenu"));

    QSize maat(809, 561);
    if (argc > 3) {
        const QStringList delen = QString::fromLocal8Bit(argv[3]).split(QLatin1Char('x'));
        // toInt() gives 0 for text that is no number, so "800x" or "axb" keeps the default size.
        if (delen.size() == 2 && delen[0].toInt() > 0 && delen[1].toInt() > 0)
            maat = QSize(delen[0].toInt(), delen[1].toInt());
    }
    const int kolommen = 4;
    const auto& alle = LesCatalogus::alle();
    // Rounds up: 9 pages in 4 columns give (9 + 3) / 4 = 3 rows.
    const int rijen = int((alle.size() + kolommen - 1) / kolommen);
    // Makes each thumbnail 404.5 wide whatever the page size. At 809 x 561 the scale is 0.5, so a
    // cell is 280.5 high plus 18 for the name, and the sheet 1618 wide.
    const qreal schaal = 404.5 / maat.width();
    QImage blad(int(maat.width() * schaal * kolommen), int((maat.height() * schaal + 18) * rijen), QImage::Format_RGB32);
    blad.fill(QColor(40, 40, 40));
    QPainter p(&blad);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setPen(Qt::white);
    int i = 0;
    for (const LesDefinitie& d : alle) {
        Scherm* s = Schermen::laad(d.naam);
        s->resize(maat);
        s->show();
        // Handles the events that showing and resizing have queued before the picture is taken.
        QCoreApplication::processEvents();
        const QImage beeld = s->grab(QRect(QPoint(0, 0), maat)).toImage();
        beeld.save(uit.filePath(d.naam + QStringLiteral(".png")));
        // Fills row by row: at the default size page i = 5 lands in column 1, row 1, at (404.5,
        // 298.5).
        const QPointF plek((i % kolommen) * maat.width() * schaal, (i / kolommen) * (maat.height() * schaal + 18));
        p.drawImage(QRectF(plek, QSizeF(maat) * schaal), beeld);
        p.drawText(plek + QPointF(4, maat.height() * schaal + 14), d.naam);
        Schermen::ontlaad(s);
        QCoreApplication::processEvents();
        ++i;
    }
    // The painter must let go of the sheet before it is saved.
    p.end();
    blad.save(uit.filePath(QStringLiteral("alle.png")));
    return 0;
}
