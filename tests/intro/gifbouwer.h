#pragma once

#include <QByteArray>

// Builds small GIF89a files byte by byte for the tests of the frame splitter.
class GifBouwer {
public:
    // Header and logical screen with a global colour table of 2^(n+1) entries; colour 0 black,
    // 1 red, 2 green, 3 blue, the rest grey.
    GifBouwer& kop(int breedte, int hoogte, int tabelBits = 1);
    // The NETSCAPE2.0 looping extension (19 bytes, ending in a block terminator).
    GifBouwer& lus();
    // A Graphic Control Extension followed by a 1 x 1 image of one colour (0 to 3) at x, y.
    GifBouwer& frame(int vertragingLaag, int vertragingHoog, int x = 0, int y = 0, int kleur = 1);
    // A comment extension that makes the file exactly n bytes long.
    GifBouwer& vulTot(int n);
    GifBouwer& bytes(const QByteArray& b);
    GifBouwer& einde();

    QByteArray gif;
};
