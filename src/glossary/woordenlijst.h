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
// A word list of a few thousand words takes a few hundred kilobytes; a larger file is no word
// list and is read no further than this.
inline constexpr qint64 grootsteBestand = 4 * 1024 * 1024;

// Every byte value decoded as Windows-1252 does it (0x80-0x9F included).
QString vanWindows1252(const QByteArray& bytes);

QList<Woord> ontleed(const QByteArray& inhoud);

// The entries of the word file; nothing when it is missing, is no regular file (a link to a
// device or a named pipe), is larger than grootsteBestand or cannot be read.
std::optional<QList<Woord>> LeesWoordenlijst();
}
