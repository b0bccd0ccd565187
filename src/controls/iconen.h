#pragma once

#include "programmadeel.h"

#include <QCursor>
#include <QHash>
#include <QString>
#include <memory>

class QSvgRenderer;

// The pictures stored with the program: toolbar icons, the maker's logo, the hand cursor.
namespace Iconen {

struct Icoon {
    QString bron;     // SVG resource
    QString tooltip;  // belongs to the icon kind, not to where it leads
};

inline const Icoon muziek{QStringLiteral(":/iconen/muziek.svg"), QStringLiteral("MUZIEK : aan / uit")};
inline const Icoon muziekKeuze{QStringLiteral(":/iconen/muziekkeuze.svg"),
                               QStringLiteral("ACHTERGRONDMUZIEK : maak je keuze")};
inline const Icoon geluid{QStringLiteral(":/iconen/geluid.svg"), QStringLiteral("GELUID : aan / uit")};
inline const Icoon geluidUit{QStringLiteral(":/iconen/geluid_uit.svg"), QStringLiteral("GELUID : aan / uit")};
inline const Icoon sluiten{QStringLiteral(":/iconen/sluiten.svg"), QStringLiteral("AFSLUITEN")};
inline const Icoon info{QStringLiteral(":/iconen/info.svg"), QStringLiteral("INFO DELVORA")};
inline const Icoon infoGeel{QStringLiteral(":/iconen/info_geel.svg"), QStringLiteral("BELANGRIJKE INFORMATIE")};
inline const Icoon infoRood{QStringLiteral(":/iconen/info_rood.svg"), QStringLiteral("BELANGRIJKE INFORMATIE")};
inline const Icoon woordenlijst{QStringLiteral(":/iconen/woordenlijst.svg"),
                                QStringLiteral("WOORDENLIJST : zoek een woord op")};
inline const Icoon verder{QStringLiteral(":/iconen/verder.svg"), QStringLiteral("VERDER : naar het VOLGENDE SCHERM")};
inline const Icoon terug{QStringLiteral(":/iconen/terug.svg"), QStringLiteral("TERUG : naar het HOOFDMENU")};
inline const Icoon help{QStringLiteral(":/iconen/help.svg"), QStringLiteral("HELP : Uitleg")};

inline const QString logo = QStringLiteral(":/iconen/logo.svg");
inline const QString hand = QStringLiteral(":/iconen/hand.svg");

// The SVG picture of a resource; null when it cannot be read. The same for every screen that
// shows it: each resource is read once per run.
std::shared_ptr<QSvgRenderer> svg(const QString& bron);

// The hand cursor: a hand pointing up, 32 x 32 design pixels at this page scale, drawn at the
// display's own resolution; the fingertip is the hot spot. Made once per size.
QCursor handCursor(double schaal);
}

// What the program keeps of its stored pictures while it runs: the SVG resources read and the
// hand cursors made. The program has one (see Programmadeel); without it, every use reads its
// picture anew.
class Iconenopslag : public Programmadeel<Iconenopslag> {
public:
    Iconenopslag();
    ~Iconenopslag();

    QHash<QString, std::shared_ptr<QSvgRenderer>> svgs;
    QHash<int, QCursor> handCursors;
};
