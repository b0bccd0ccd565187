#include "hemeltijd.h"

#include "hemelrekening.h"

namespace Hemeltijd {

QTimeZone belgischeTijd()
{
    const QTimeZone zone("Europe/Brussels");
    return zone.isValid() ? zone : QTimeZone(3600);
}

QDateTime lokaal(QDate dag, QTime tijd)
{
    return QDateTime(dag, tijd, belgischeTijd());
}

QDate vandaag()
{
    return QDateTime::currentDateTimeUtc().toTimeZone(belgischeTijd()).date();
}

QDateTime beginVan(QDate dag)
{
    return lokaal(dag, QTime(0, 0));
}

QDateTime standaardMoment(const Plaats& plaats, QDate dag)
{
    const QDateTime negenUur = lokaal(dag, QTime(21, 0));
    // The sunset of that afternoon or evening (from noon on: a town far north has none some days).
    const auto onder = opEnOnder(Hemellichaam::Zon, plaats.breedte, plaats.lengte,
                                 lokaal(dag, QTime(12, 0)), beginVan(dag.addDays(1))).onder;
    if (onder && onder->addSecs(3600) > negenUur)
        return onder->addSecs(3600).toTimeZone(belgischeTijd());
    return negenUur;
}
}
