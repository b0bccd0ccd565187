#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// The glossary's word file, Data/woordenlijst.txt under the working folder: 8-bit Windows-1252
// text, one entry a line (CR LF or LF; a last line without a line end counts), the word and its
// meaning separated by "|". Further fields are dropped; fields are taken exactly as they stand.
// An empty line gives no entry; a line without "|" gives a word with an empty meaning.
struct Woord {
    QString woord;
    QString betekenis;
    bool operator==(const Woord&) const = default;
};

namespace Woordenlijst {

inline const QString map = QStringLiteral("Data");
inline const QString bestand = QStringLiteral("woordenlijst.txt");

// Every byte value decoded as Windows-1252 does it (0x80-0x9F included).
QString vanWindows1252(const QByteArray& bytes);

QList<Woord> ontleed(const QByteArray& inhoud);

// The entries of the word file; nothing when it is missing or cannot be read.
std::optional<QList<Woord>> LeesWoordenlijst();
}
