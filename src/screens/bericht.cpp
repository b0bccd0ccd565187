/*
 * Shows a message in a modal box, or passes it to an installed handler and returns at once. The
 * handler gets the text with its line breaks untouched, and the language and the addition play no
 * part then.
 */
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

std::function<void(QMessageBox&)>& aanvulling()
{
    static std::function<void(QMessageBox&)> a;
    return a;
}
}

void toon(const QString& tekst, const QString& titel, Icoon icoon, Taal taal)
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
    // Without this Qt guesses the format, and a text with tags in it could be shown as markup.
    box.setTextFormat(Qt::PlainText);
    // The addition gets the finished box just before exec() blocks.
    if (taal == Taal::Nederlands && aanvulling())
        aanvulling()(box);
    box.exec();
}

void zetHandler(Handler h) { handler() = std::move(h); }

void zetAanvulling(std::function<void(QMessageBox&)> a) { aanvulling() = std::move(a); }
}
