// Renders every lesson page, offscreen, into PNG files and one contact sheet, so all pages can
// be looked at together, and the quiz's first question on each topic. Usage: fotoalbum <program folder> <output folder> [WIDTHxHEIGHT]
// The window size defaults to the designed page, 809 x 561; a larger one shows the page scaled.

#include "frmtestjezelf.h"
#include "lescatalogus.h"
#include "lesscherm.h"
#include "menuschermen.h"
#include "paden.h"
#include "programma.h"
#include "schermen.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPainter>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 3)
        return 2;
    Programma programma;
    Paden::zetProgrammaMap(QString::fromLocal8Bit(argv[1]));
    const QDir uit(QString::fromLocal8Bit(argv[2]));
    uit.mkpath(QStringLiteral("."));
    Schermen::zetEindeHandler([] {});
    registreerMenuSchermen();
    registreerLesSchermen();
    // The quiz, so that the pages where a topic ends show their "Test jezelf" button (the question
    // bank is read from the working folder).
    registreerQuizScherm();
    Schermen::laad(QStringLiteral("frmMenu"));
    // STERRENPAD_NIVEAU=1: the pages as a pupil of primary school sees them.
    if (qEnvironmentVariable("STERRENPAD_NIVEAU") == QLatin1String("1"))
        if (auto* veld = Schermen::bereik<QLineEdit>(QStringLiteral("frmMenu"), QStringLiteral("txtOnderwijs")))
            veld->setText(QStringLiteral("1"));

    QSize maat(809, 561);
    if (argc > 3) {
        const QStringList delen = QString::fromLocal8Bit(argv[3]).split(QLatin1Char('x'));
        if (delen.size() == 2 && delen[0].toInt() > 0 && delen[1].toInt() > 0)
            maat = QSize(delen[0].toInt(), delen[1].toInt());
    }
    const int kolommen = 4;
    const auto& alle = LesCatalogus::alle();
    const int rijen = int((alle.size() + kolommen - 1) / kolommen);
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
        QCoreApplication::processEvents();
        const QImage beeld = s->grab(QRect(QPoint(0, 0), maat)).toImage();
        beeld.save(uit.filePath(d.naam + QStringLiteral(".png")));
        const QPointF plek((i % kolommen) * maat.width() * schaal, (i / kolommen) * (maat.height() * schaal + 18));
        p.drawImage(QRectF(plek, QSizeF(maat) * schaal), beeld);
        p.drawText(plek + QPointF(4, maat.height() * schaal + 14), d.naam);
        Schermen::ontlaad(s);
        QCoreApplication::processEvents();
        ++i;
    }
    p.end();
    blad.save(uit.filePath(QStringLiteral("alle.png")));

    // The quiz's first question on each topic that has questions at the level, from the same
    // seeded draw every time: frmTestJezelf_zonnestelsel.png and so on.
    for (const QString& onderwerp : {QStringLiteral("zonnestelsel"), QStringLiteral("heelal"), QStringLiteral("kijken")}) {
        auto* quiz = qobject_cast<frmTestJezelf*>(Schermen::laad(LesCatalogus::quiz));
        if (!quiz)
            break;
        quiz->toeval.seed(1);
        quiz->txtOnderwerp->setText(onderwerp);
        if (!quiz->ronde().leeg()) {
            quiz->resize(maat);
            quiz->show();
            QCoreApplication::processEvents();
            quiz->grab(QRect(QPoint(0, 0), maat)).save(uit.filePath(QStringLiteral("frmTestJezelf_%1.png").arg(onderwerp)));
        }
        Schermen::ontlaad(quiz);
        QCoreApplication::processEvents();
    }
    return 0;
}
