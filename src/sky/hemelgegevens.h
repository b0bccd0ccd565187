#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// The sky screen's data files in Data, made by tools/hemel/maak_hemel.py: UTF-8 text, one record a
// line (LF or CR LF), fields separated by a tab; empty lines and lines starting with "#" are no
// records. A line that does not make a sound record (a field missing or too many, a number that is
// no number or lies outside its range, a name too long) is skipped; the other lines still count.

// A star: HIP number, place in the sky (J2000, degrees), visual magnitude, B-V colour index and a
// name a pupil knows (often empty).
struct Ster {
    int hip = 0;
    double rechteKlimming = 0;  // 0 to 360
    double declinatie = 0;      // -90 to 90
    double magnitude = 0;
    double kleurindex = 0;      // B-V
    QString naam;
    bool operator==(const Ster&) const = default;
};

// A constellation: IAU abbreviation, Dutch name and its lines between two stars, by HIP number.
struct Sterrenbeeld {
    QString afkorting;
    QString naam;
    QList<QPair<int, int>> lijnen;
    bool operator==(const Sterrenbeeld&) const = default;
};

// A town: Dutch name, country, latitude (degrees north) and longitude (degrees east).
struct Plaats {
    QString naam;
    QString land;
    double breedte = 0;
    double lengte = 0;
    bool operator==(const Plaats&) const = default;
};

namespace Hemelgegevens {

inline const QString map = QStringLiteral("Data");
inline const QString sterrenBestand = QStringLiteral("sterren.txt");
inline const QString sterrenbeeldenBestand = QStringLiteral("sterrenbeelden.txt");
inline const QString plaatsenBestand = QStringLiteral("plaatsen.txt");

// The files take a few tens of kilobytes; a larger file is none of them and is not read.
inline constexpr qint64 grootsteBestand = 1024 * 1024;
// The longest name a record may have, in characters.
inline constexpr int langsteNaam = 40;

QList<Ster> ontleedSterren(const QByteArray& inhoud);
QList<Sterrenbeeld> ontleedSterrenbeelden(const QByteArray& inhoud);
QList<Plaats> ontleedPlaatsen(const QByteArray& inhoud);

// The records of the file at the path; none when it is missing, is no regular file, is larger
// than grootsteBestand or cannot be read.
QList<Ster> leesSterren(const QString& pad);
QList<Sterrenbeeld> leesSterrenbeelden(const QString& pad);
QList<Plaats> leesPlaatsen(const QString& pad);
}
