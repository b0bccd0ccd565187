#include "aandrijving.h"

#include "alleschermen.h"
#include "scherm.h"
#include "schermen.h"

#include <QtGlobal>

namespace Aandrijving {

void registreerAlles()
{
    registreerAlleSchermen();
}

void zwijgOverRaise()
{
    static const QtMessageHandler standaard = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType soort, const QMessageLogContext& plek, const QString& tekst) {
        if (!tekst.startsWith(QLatin1String("This plugin does not support")))
            standaard(soort, plek, tekst);
    });
}

QStringList geladenSoorten()
{
    QStringList soorten;
    for (Scherm* s : Schermen::alleGeladen())
        soorten << s->soort();
    return soorten;
}
}
