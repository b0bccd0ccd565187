#include "bericht.h"

#include <QApplication>
#include <QMessageBox>

namespace Bericht {

namespace {
Handler& handler()
{
    static Handler h;
    return h;
}
}

void toon(const QString& tekst, const QString& titel, Icoon icoon)
{
    const QString kop = titel.isEmpty() ? programmaTitel : titel;
    if (handler()) {
        handler()(tekst, kop, icoon);
        return;
    }
    QMessageBox::Icon soort = QMessageBox::Information;
    if (icoon == Icoon::Waarschuwing)
        soort = QMessageBox::Warning;
    else if (icoon == Icoon::Fout)
        soort = QMessageBox::Critical;
    // Line breaks are written as carriage return plus line feed; the box shows them as one.
    QString getoond = tekst;
    getoond.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(soort, kop, getoond, QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void zetHandler(Handler h) { handler() = std::move(h); }
}
