/*
 * Looks up lesson texts by page and control name. The first lookup parses the compiled-in resource
 * into a hash that later lookups share; if opening it fails, that hash stays empty for the whole
 * run.
 */
#include "lesteksten.h"

#include <QFile>
#include <QStringList>

namespace LesTeksten {

QHash<QString, QString> lees(const QString& inhoud)
{
    QHash<QString, QString> blokken;
    QString sleutel;
    QStringList regels;
    // A block is stored only when the next header or the end of the input arrives, hence the extra
    // call after the loop. A repeated header replaces the earlier block.
    auto bewaar = [&] {
        if (sleutel.isEmpty())
            return;
        while (!regels.isEmpty() && regels.first().trimmed().isEmpty())
            regels.removeFirst();
        while (!regels.isEmpty() && regels.last().trimmed().isEmpty())
            regels.removeLast();
        blokken.insert(sleutel, regels.join(QLatin1Char('\n')));
        regels.clear();
    };
    for (QString regel : inhoud.split(QLatin1Char('\n'))) {
        if (regel.endsWith(QLatin1Char('\r')))
            regel.chop(1);
        if (regel.startsWith(QLatin1Char('[')) && regel.endsWith(QLatin1Char(']'))) {
            bewaar();
            sleutel = regel.mid(1, regel.size() - 2).simplified();
        } else if (!sleutel.isEmpty()) {
            regels.append(regel);
        }
    }
    bewaar();
    return blokken;
}

QString tekst(const QString& scherm, const QString& control)
{
    static const QHash<QString, QString> blokken = [] {
        QFile bestand(QStringLiteral(":/lessen/lesteksten.txt"));
        if (!bestand.open(QIODevice::ReadOnly))
            return QHash<QString, QString>();
        return lees(QString::fromUtf8(bestand.readAll()));
    }();
    return blokken.value(scherm + QLatin1Char(' ') + control);
}
}
