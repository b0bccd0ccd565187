#include "opmaak.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace Quiz {

namespace {

QRect rechthoek(const QJsonValue& waarde)
{
    const QJsonArray a = waarde.toArray();
    if (a.size() != 4)
        return {};
    return {a.at(0).toInt(), a.at(1).toInt(), a.at(2).toInt(), a.at(3).toInt()};
}

QColor kleur(const QJsonValue& waarde)
{
    return waarde.isString() ? QColor(waarde.toString()) : QColor();
}

QStringList tekstlijst(const QJsonValue& waarde)
{
    QStringList lijst;
    for (const QJsonValue& v : waarde.toArray())
        lijst.append(v.toString());
    return lijst;
}
}

Opmaak Opmaak::quizscherm()
{
    QFile bestand(QStringLiteral(":/quiz/opmaak.json"));
    if (!bestand.open(QIODevice::ReadOnly))
        return {};
    return uitJson(bestand.readAll());
}

Opmaak Opmaak::uitJson(const QByteArray& json)
{
    Opmaak opmaak;
    const QJsonObject wortel = QJsonDocument::fromJson(json).object();
    const QJsonArray pagina = wortel.value(QLatin1String("pagina")).toArray();
    if (pagina.size() == 2)
        opmaak.m_pagina = {pagina.at(0).toInt(), pagina.at(1).toInt()};
    for (const QJsonValue& v : wortel.value(QLatin1String("vakken")).toArray()) {
        const QJsonObject o = v.toObject();
        Vak vak;
        vak.naam = o.value(QLatin1String("naam")).toString();
        if (o.contains(QLatin1String("plek")))
            vak.plekken.append(rechthoek(o.value(QLatin1String("plek"))));
        for (const QJsonValue& p : o.value(QLatin1String("plekken")).toArray())
            vak.plekken.append(rechthoek(p));
        const QRect binnen = rechthoek(o.value(QLatin1String("binnen")));
        vak.binnen = {binnen.x(), binnen.y(), binnen.width(), binnen.height()};
        vak.punten = o.value(QLatin1String("punten")).toDouble();
        vak.vet = o.value(QLatin1String("vet")).toBool();
        vak.kleur = kleur(o.value(QLatin1String("kleur")));
        vak.vlak = kleur(o.value(QLatin1String("vlak")));
        vak.kleurFout = kleur(o.value(QLatin1String("kleurFout")));
        vak.tekens = o.value(QLatin1String("tekens")).toInt();
        vak.tekst = o.value(QLatin1String("tekst")).toString();
        vak.andereTeksten = tekstlijst(o.value(QLatin1String("andereTeksten")));
        opmaak.m_vakken.append(vak);
    }
    const QJsonObject standen = wortel.value(QLatin1String("standen")).toObject();
    for (auto it = standen.begin(); it != standen.end(); ++it)
        opmaak.m_standen.append({it.key(), tekstlijst(it.value())});
    return opmaak;
}

Vak Opmaak::vak(const QString& naam) const
{
    for (const Vak& v : m_vakken)
        if (v.naam == naam)
            return v;
    return {};
}

QStringList Opmaak::stand(const QString& naam) const
{
    for (const auto& [n, vakken] : m_standen)
        if (n == naam)
            return vakken;
    return {};
}
}
