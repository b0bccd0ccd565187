#include "testhulp.h"

#include "paden.h"
#include "schermen.h"

#include <QCoreApplication>
#include <QEvent>

namespace Testhulp {

QList<Melding>& meldingen()
{
    static QList<Melding> lijst;
    return lijst;
}

int& programmaEinden()
{
    static int aantal = 0;
    return aantal;
}

void installeer()
{
    Bericht::zetHandler([](const QString& tekst, const QString& titel, Bericht::Icoon icoon) {
        meldingen().append({tekst, titel, icoon});
    });
    Schermen::zetEindeHandler([] { ++programmaEinden(); });
    Paden::zetProgrammaMap(QStringLiteral(TEST_PROGRAMMAMAP));
}

void verwerkWachtrij()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void registreerLeeg(const QStringList& soorten)
{
    for (const QString& soort : soorten)
        Schermen::registreer(soort, [soort] { return new LeegScherm(soort); });
}

void ruimOp()
{
    SluitAlles();
    verwerkWachtrij();
    meldingen().clear();
    programmaEinden() = 0;
}
}
