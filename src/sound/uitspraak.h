#pragma once

#include <QList>
#include <QRegularExpression>
#include <QString>

#include <optional>

// A word of a text as the pupil sees it: a run of characters between blanks, without the
// punctuation around it (quotation marks, brackets, dashes, a full stop), keeping the apostrophe
// of 's, 't and 'n and a trailing % or ‰. Only a run with a letter, a digit or a symbol (°, ±)
// in it is a word. Positions count QString characters.
struct Tekstwoord {
    int begin = 0;
    int lengte = 0;
    friend bool operator==(const Tekstwoord&, const Tekstwoord&) = default;
};
QList<Tekstwoord> tekstwoorden(const QString& tekst);

// A text as the voice says it: the text on the screen with the entries of the pronunciation
// list replaced, and the way back from a place in what is said to the place in the text.
struct Voorleestekst {
    struct Vervanging {
        int origineel = 0;        // where the replaced piece starts in the text
        int origineelLengte = 0;  // and how long it is
        int gesproken = 0;        // where what is said instead starts in `gesproken`
        int gesprokenLengte = 0;
    };
    QString origineel;
    QString gesproken;
    QList<Vervanging> vervangingen;  // in the order of the text, not overlapping

    // The place in the text of a place in what is said: inside a replaced piece, the start of
    // that piece; elsewhere the same character of the text.
    int naarOrigineel(int gesprokenPlek) const;
    // Whether anything is said for the characters [begin, begin + lengte) of the text: false
    // for a piece the list replaces by nothing.
    bool wordtGezegd(int begin, int lengte) const;
};

// The pronunciation list: what eSpeak NG reads wrong in Dutch, and what to say instead.
// Its text has one entry a line, "text = what to say"; a line that starts with "~" holds a
// regular expression instead of a text, and what to say may use its groups as \1 to \9.
// Blank lines and lines starting with "#" do not count.
// A text matches where it stands on its own: where it begins or ends with a letter or digit,
// no letter or digit may stand directly before or after it. Case counts. At every place the
// longest match wins (the first entry of the list between two of equal length); what is said
// instead is not looked at again. A text that begins with a small letter also matches with a
// capital in its place, as at the start of a sentence.
class Uitspraaklijst {
public:
    struct Regel {
        QString tekst;  // the text, or the pattern of a "~" line
        QString zeg;
        QRegularExpression patroon;  // of a "~" line only
        int regelnummer = 0;
        bool isPatroon() const { return !patroon.pattern().isEmpty(); }
    };

    // The list the program ships (compiled in).
    static const Uitspraaklijst& programma();
    // Reads a list; on a line that is no entry (no " = ", an empty text, a pattern that is no
    // valid regular expression, or one that matches an empty piece of text) it gives nothing and names
    // the line in `fout`.
    static std::optional<Uitspraaklijst> lees(const QString& inhoud, QString* fout = nullptr);

    const QList<Regel>& regels() const { return m_regels; }
    Voorleestekst pasToe(const QString& tekst) const;

private:
    QList<Regel> m_regels;
};
