#include "uitspraak.h"

#include <QFile>

#include <algorithm>

// ---------------------------------------------------------------- the words of a text

namespace {
// Punctuation around a word; a percent or per-mille sign belongs to its number.
bool rondLeesteken(QChar c) { return c.isPunct() && c != u'%' && c != u'\u2030'; }

bool apostrof(QChar c) { return c == u'\'' || c == u'\u2019'; }

// 's, 't and 'n (also with a typographic apostrophe), perhaps followed by punctuation.
bool elisie(QStringView stuk)
{
    if (stuk.size() < 2 || !apostrof(stuk[0]) || !QStringView(u"stn").contains(stuk[1]))
        return false;
    return std::all_of(stuk.begin() + 2, stuk.end(), rondLeesteken);
}
}

QList<Tekstwoord> tekstwoorden(const QString& tekst)
{
    QList<Tekstwoord> woorden;
    const int n = int(tekst.size());
    int i = 0;
    while (i < n) {
        while (i < n && tekst[i].isSpace())
            ++i;
        int einde = i;
        while (einde < n && !tekst[einde].isSpace())
            ++einde;
        int b = i, e = einde;
        if (!elisie(QStringView(tekst).mid(b, e - b)))
            while (b < e && rondLeesteken(tekst[b]))
                ++b;
        while (e > b && rondLeesteken(tekst[e - 1]))
            --e;
        if (std::any_of(tekst.begin() + b, tekst.begin() + e,
                        [](QChar c) { return c.isLetterOrNumber() || c.isSymbol(); }))
            woorden.append({b, e - b});
        i = einde;
    }
    return woorden;
}

// ---------------------------------------------------------------- from what is said back to the text

int Voorleestekst::naarOrigineel(int plek) const
{
    int verschil = 0;
    for (const Vervanging& v : vervangingen) {
        if (plek < v.gesproken)
            break;
        if (plek < v.gesproken + v.gesprokenLengte)
            return v.origineel;
        verschil = (v.origineel + v.origineelLengte) - (v.gesproken + v.gesprokenLengte);
    }
    return std::clamp(plek + verschil, 0, int(origineel.size()));
}

bool Voorleestekst::wordtGezegd(int begin, int lengte) const
{
    for (int i = begin; i < begin + lengte; ++i) {
        const auto v = std::find_if(vervangingen.begin(), vervangingen.end(), [i](const Vervanging& v) {
            return i >= v.origineel && i < v.origineel + v.origineelLengte;
        });
        if (v == vervangingen.end())
            return true;
        if (!gesproken.mid(v->gesproken, v->gesprokenLengte).trimmed().isEmpty())
            return true;
    }
    return false;
}

// ---------------------------------------------------------------- the list

const Uitspraaklijst& Uitspraaklijst::programma()
{
    static const Uitspraaklijst lijst = [] {
        QFile bestand(QStringLiteral(":/stem/uitspraak.txt"));
        if (!bestand.open(QIODevice::ReadOnly))
            return Uitspraaklijst();
        return lees(QString::fromUtf8(bestand.readAll())).value_or(Uitspraaklijst());
    }();
    return lijst;
}

std::optional<Uitspraaklijst> Uitspraaklijst::lees(const QString& inhoud, QString* fout)
{
    Uitspraaklijst lijst;
    const QStringList regels = inhoud.split(u'\n');
    for (int nr = 1; nr <= regels.size(); ++nr) {
        const QString regel = regels[nr - 1].trimmed();
        if (regel.isEmpty() || regel.startsWith(u'#'))
            continue;
        auto weigerRegel = [&](const QString& waarom) {
            if (fout)
                *fout = QStringLiteral("regel %1: %2").arg(nr).arg(waarom);
            return std::nullopt;
        };
        qsizetype teken = regel.indexOf(QStringLiteral(" = "));
        QString zeg;
        if (teken >= 0)
            zeg = regel.mid(teken + 3).trimmed();
        else if (regel.endsWith(QStringLiteral(" =")))
            teken = regel.size() - 2;  // says nothing
        else
            return weigerRegel(QStringLiteral("geen \" = \""));
        Regel r;
        r.regelnummer = nr;
        r.zeg = zeg;
        r.tekst = regel.left(teken).trimmed();
        if (r.tekst.startsWith(u'~')) {
            r.tekst = r.tekst.mid(1).trimmed();
            r.patroon.setPattern(r.tekst);
            r.patroon.setPatternOptions(QRegularExpression::UseUnicodePropertiesOption);
            if (r.tekst.isEmpty() || !r.patroon.isValid())
                return weigerRegel(QStringLiteral("geen geldig patroon"));
            if (r.patroon.match(QString()).hasMatch())
                return weigerRegel(QStringLiteral("het patroon past op een lege tekst"));
        } else if (r.tekst.isEmpty()) {
            return weigerRegel(QStringLiteral("geen tekst"));
        }
        lijst.m_regels.append(r);
    }
    return lijst;
}

namespace {
bool woordteken(QChar c) { return c.isLetterOrNumber(); }

// A match stands on its own: no letter or digit runs on into it from outside.
bool losStaand(const QString& tekst, int begin, int lengte)
{
    if (lengte <= 0)
        return false;
    const int einde = begin + lengte;
    if (begin > 0 && woordteken(tekst[begin]) && woordteken(tekst[begin - 1]))
        return false;
    if (einde < tekst.size() && woordteken(tekst[einde - 1]) && woordteken(tekst[einde]))
        return false;
    return true;
}

// What to say for a pattern's match, with \1 to \9 replaced by its groups.
QString vulIn(const QString& zeg, const QRegularExpressionMatch& m)
{
    QString uit;
    for (int i = 0; i < zeg.size(); ++i) {
        if (zeg[i] == u'\\' && i + 1 < zeg.size() && zeg[i + 1].isDigit() && zeg[i + 1] != u'0') {
            uit += m.captured(zeg[i + 1].digitValue());
            ++i;
        } else {
            uit += zeg[i];
        }
    }
    return uit;
}
}

Voorleestekst Uitspraaklijst::pasToe(const QString& tekst) const
{
    Voorleestekst v;
    v.origineel = tekst;
    const int n = int(tekst.size());
    // A pattern's next match from where the text was last searched: there is none between.
    std::vector<std::optional<QRegularExpressionMatch>> volgende(size_t(m_regels.size()));
    int i = 0;
    while (i < n) {
        int besteLengte = 0;
        QString besteZeg;
        // Inside a word nothing stands on its own: no entry needs to be tried there.
        const bool binnenWoord = i > 0 && woordteken(tekst[i]) && woordteken(tekst[i - 1]);
        for (qsizetype k = 0; k < m_regels.size() && !binnenWoord; ++k) {
            const Regel& r = m_regels[k];
            int lengte = 0;
            QString zeg;
            if (!r.isPatroon()) {
                const QStringView hier = QStringView(tekst).mid(i);
                if (hier.startsWith(r.tekst)) {
                    lengte = int(r.tekst.size());
                    zeg = r.zeg;
                } else if (r.tekst.front().isLower() && !hier.isEmpty() && hier.front() == r.tekst.front().toUpper() &&
                           hier.mid(1).startsWith(QStringView(r.tekst).mid(1))) {
                    // At the start of a sentence.
                    lengte = int(r.tekst.size());
                    zeg = r.zeg;
                    if (!zeg.isEmpty())
                        zeg[0] = zeg[0].toUpper();
                }
            } else {
                std::optional<QRegularExpressionMatch>& m = volgende[size_t(k)];
                if (!m || (m->hasMatch() && m->capturedStart() < i))
                    m = r.patroon.match(tekst, i);
                if (m->hasMatch() && m->capturedStart() == i) {
                    lengte = int(m->capturedLength());
                    zeg = vulIn(r.zeg, *m);
                }
            }
            if (lengte > besteLengte && losStaand(tekst, i, lengte)) {
                besteLengte = lengte;
                besteZeg = zeg;
            }
        }
        if (besteLengte == 0) {
            v.gesproken += tekst[i++];
            continue;
        }
        // What is said instead is kept apart from a letter or digit beside it, so that eSpeak
        // does not read the two as one word ("20°C" becomes "20 graden Celsius").
        if (!besteZeg.isEmpty() && woordteken(besteZeg.front()) && !v.gesproken.isEmpty() &&
            woordteken(v.gesproken.back()))
            besteZeg.prepend(u' ');
        if (!besteZeg.isEmpty() && woordteken(besteZeg.back()) && i + besteLengte < n &&
            woordteken(tekst[i + besteLengte]))
            besteZeg.append(u' ');
        v.vervangingen.append({i, besteLengte, int(v.gesproken.size()), int(besteZeg.size())});
        v.gesproken += besteZeg;
        i += besteLengte;
    }
    return v;
}
