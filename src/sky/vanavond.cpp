#include "vanavond.h"

#include "hemelrekening.h"
#include "hemeltijd.h"

#include <cmath>

namespace Vanavond {
namespace {

int achtste(double azimut)
{
    const double a = std::fmod(std::fmod(azimut, 360.0) + 360.0, 360.0);
    return int(std::floor((a + 22.5) / 45.0)) % 8;
}

// The moments the list looks at in the dark: the end of civil twilight (to the next five minutes),
// then every quarter of an hour up to midnight.
QList<QDateTime> donkereMomenten(const QDateTime& donker, const QDateTime& middernacht)
{
    QList<QDateTime> momenten;
    const qint64 vijfMinuten = 5 * 60 * 1000;
    const qint64 ms = donker.toMSecsSinceEpoch();
    QDateTime m = QDateTime::fromMSecsSinceEpoch((ms + vijfMinuten - 1) / vijfMinuten * vijfMinuten, Hemeltijd::belgischeTijd());
    if (m >= middernacht)
        return {middernacht};
    momenten.append(m);
    QDateTime kwartier = m.addSecs(15 * 60 - (m.time().minute() % 15) * 60);
    for (; kwartier <= middernacht; kwartier = kwartier.addSecs(15 * 60))
        momenten.append(kwartier);
    return momenten;
}

QString maanRegel(const Plaats& plaats, QDate dag)
{
    const QDateTime middag = Hemeltijd::lokaal(dag, QTime(12, 0));
    const QDateTime morgenMiddag = Hemeltijd::lokaal(dag.addDays(1), QTime(12, 0));
    const Waarnemer avond(plaats, Hemeltijd::standaardMoment(plaats, dag));
    QString regel = QStringLiteral("Maan: ") + naamVan(avond.maan().fase);

    // Rising and setting from this afternoon to tomorrow noon, in the order they come.
    const OpEnOnder maan = opEnOnder(Hemellichaam::Maan, plaats.breedte, plaats.lengte, middag, morgenMiddag);
    QList<QPair<QDateTime, QString>> gebeurtenissen;
    if (maan.op)
        gebeurtenissen.append({*maan.op, QStringLiteral("op ")});
    if (maan.onder)
        gebeurtenissen.append({*maan.onder, QStringLiteral("onder ")});
    std::sort(gebeurtenissen.begin(), gebeurtenissen.end());
    for (const auto& [moment, woord] : gebeurtenissen)
        regel += QStringLiteral(", ") + woord + omTijd(moment, dag);
    return regel;
}
}

QString richting(double azimut)
{
    static const char* const woorden[] = {"noorden", "noordoosten", "oosten", "zuidoosten",
                                          "zuiden", "zuidwesten", "westen", "noordwesten"};
    return QStringLiteral("in het ") + QString::fromLatin1(woorden[achtste(azimut)]);
}

QString windstreek(double azimut)
{
    static const char* const letters[] = {"N", "NO", "O", "ZO", "Z", "ZW", "W", "NW"};
    return QString::fromLatin1(letters[achtste(azimut)]);
}

QString hoogte(double hoogte)
{
    if (hoogte < 20)
        return QStringLiteral("laag");
    if (hoogte < 45)
        return QStringLiteral("halfhoog");
    return QStringLiteral("hoog");
}

QString omTijd(const QDateTime& moment, QDate dag)
{
    // To the nearest minute, in Belgian time.
    const QDateTime m = QDateTime::fromMSecsSinceEpoch((moment.toMSecsSinceEpoch() + 30000) / 60000 * 60000,
                                                       Hemeltijd::belgischeTijd());
    if (m == Hemeltijd::beginVan(dag.addDays(1)))
        return QStringLiteral("om middernacht");
    const QTime t = m.time();
    const QString klok = t.minute() == 0 ? QStringLiteral("%1 uur").arg(t.hour())
                                         : QStringLiteral("%1.%2 uur").arg(t.hour()).arg(t.minute(), 2, 10, QLatin1Char('0'));
    if (m.date() > dag)
        return (t.hour() < 6 ? QStringLiteral("vannacht om ") : QStringLiteral("morgen om ")) + klok;
    return QStringLiteral("om ") + klok;
}

QStringList teZien(const Plaats& plaats, QDate dag, bool sterrenOntbreken)
{
    QStringList regels{maanRegel(plaats, dag)};

    const QDateTime middag = Hemeltijd::lokaal(dag, QTime(12, 0));
    const QDateTime middernacht = Hemeltijd::beginVan(dag.addDays(1));
    const auto zonOnder = opEnOnder(Hemellichaam::Zon, plaats.breedte, plaats.lengte, middag, middernacht).onder;
    const auto schemerEinde = zonDoorHoogte(Horizon::burgerlijk, true, plaats.breedte, plaats.lengte, middag, middernacht);
    const QList<QDateTime> donker = donkereMomenten(schemerEinde.value_or(middernacht), middernacht);
    // The evening twilight, every five minutes.
    QList<QDateTime> schemer;
    if (zonOnder)
        for (QDateTime m = *zonOnder; m < schemerEinde.value_or(middernacht); m = m.addSecs(5 * 60))
            schemer.append(m);

    for (const Hemellichaam planeet : allePlaneten) {
        const QString naam = naamVan(planeet) + QStringLiteral(": ");
        HorizonPlek hoogst{-90, 0};
        QDateTime wanneer;
        for (const QDateTime& m : donker) {
            const HorizonPlek p = Waarnemer(plaats, m).plekVan(planeet);
            if (p.hoogte > hoogst.hoogte) {
                hoogst = p;
                wanneer = m;
            }
        }
        bool inSchemer = false;
        for (const QDateTime& m : schemer)
            inSchemer = inSchemer || Waarnemer(plaats, m).plekVan(planeet).hoogte > 0;

        if (hoogst.hoogte >= zichtbaarVanaf)
            regels.append(naam + hoogte(hoogst.hoogte) + QLatin1Char(' ') + richting(hoogst.azimut) +
                          QStringLiteral(", ") + omTijd(wanneer, dag));
        else if (inSchemer)
            regels.append(naam + QStringLiteral("staat te dicht bij de zon om te zien"));
        else if (hoogst.hoogte > 0)
            regels.append(naam + QStringLiteral("staat vanavond nog te laag; later in de nacht klimt hij hoger"));
        else
            regels.append(naam + QStringLiteral("staat vanavond onder de horizon"));
    }

    if (sterrenOntbreken)
        regels.append(QStringLiteral("Sterren: het bestand met de sterren ontbreekt of is beschadigd, "
                                     "dus je ziet alleen de maan en de planeten"));
    return regels;
}
}
