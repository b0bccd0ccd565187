#pragma once

#include "ronde.h"

#include <QByteArrayView>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

class QRandomGenerator;

namespace Quiz {

// What the program knows, to leave out questions that name a page or a picture it does not have.
// A list that is not given is not checked.
struct Bekend {
    std::optional<QSet<QString>> paginas;   // lesson pages by screen kind ("frmHeelal12")
    std::optional<QSet<QString>> plaatjes;  // picture files of the lessons ("heelal03.jpg")
};

// Something wrong in the bank: the line it is on, and what. The question it belongs to is left out.
struct Melding {
    int regel = 0;
    QString tekst;
};

// The question bank (Data/vragen.txt): a UTF-8 text file, one section per topic, one question per
// group of "field: value" lines. The file itself describes its format.
class Vragenbank {
public:
    static inline const QString map = QStringLiteral("Data");
    static inline const QString bestand = QStringLiteral("vragen.txt");
    // A larger file counts as missing.
    static constexpr qint64 grootsteBestand = 1024 * 1024;

    // Reads the bank from a file. A missing file, one that cannot be read and one over the limit
    // give a bank that was not found.
    static Vragenbank lees(const QString& pad, const Bekend& bekend = {});
    // Reads the bank from the file's bytes.
    static Vragenbank ontleed(QByteArrayView inhoud, const Bekend& bekend = {});

    bool gevonden() const { return m_gevonden; }
    // The usable questions, in the order of the file.
    const QList<Vraag>& vragen() const { return m_vragen; }
    // The lines that left a question out, in the order of the file.
    const QList<Melding>& meldingen() const { return m_meldingen; }

    // How many questions a round of this topic at this school level can draw from.
    int aantal(Onderwerp onderwerp, int niveau) const;
    // A new round: up to rondeLengte questions of the topic at the level, each at most once, in
    // a random order, with their answers shuffled. Empty when the bank has none.
    Ronde ronde(Onderwerp onderwerp, int niveau, QRandomGenerator& toeval) const;

private:
    bool m_gevonden = false;
    QList<Vraag> m_vragen;
    QList<Melding> m_meldingen;
};
}
