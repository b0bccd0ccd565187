#include "testhulp.h"

#include "paden.h"
#include "schermen.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>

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

Werkmap::Werkmap() : oud(QDir::currentPath()) { QDir::setCurrent(map.path()); }

Werkmap::~Werkmap() { QDir::setCurrent(oud); }

void Werkmap::schrijf(const QString& naar, const QByteArray& inhoud)
{
    const QString pad = map.filePath(naar);
    QDir().mkpath(QFileInfo(pad).path());
    QFile f(pad);
    if (f.open(QIODevice::WriteOnly))
        f.write(inhoud);
}

void Werkmap::kopieer(const QString& bron, const QString& naar)
{
    QFile f(bron);
    if (f.open(QIODevice::ReadOnly))
        schrijf(naar, f.readAll());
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
