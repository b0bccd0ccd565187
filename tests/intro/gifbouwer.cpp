#include "gifbouwer.h"

GifBouwer& GifBouwer::kop(int breedte, int hoogte, int tabelBits)
{
    gif = "GIF89a";
    gif.append(char(breedte & 0xFF)).append(char(breedte >> 8)).append(char(hoogte & 0xFF)).append(char(hoogte >> 8));
    gif.append(char(0x80 | (tabelBits - 1))).append('\0').append('\0');
    const int kleuren = 1 << tabelBits;
    const char vast[4][3] = {{0, 0, 0}, {char(0xFF), 0, 0}, {0, char(0xFF), 0}, {0, 0, char(0xFF)}};
    for (int i = 0; i < kleuren; ++i)
        if (i < 4)
            gif.append(vast[i], 3);
        else
            gif.append(QByteArray(3, char(0x80)));
    return *this;
}

GifBouwer& GifBouwer::lus()
{
    gif.append("\x21\xFF\x0B" "NETSCAPE2.0" "\x03\x01\x00\x00\x00", 19);
    return *this;
}

GifBouwer& GifBouwer::frame(int vertragingLaag, int vertragingHoog, int x, int y, int kleur)
{
    // Graphic Control Extension, then the image descriptor, then LZW data (minimum code size 2:
    // clear, the colour, end).
    static const char lzw[4][2] = {{0x44, 0x01}, {0x4C, 0x01}, {0x54, 0x01}, {0x5C, 0x01}};
    gif.append("\x21\xF9\x04\x04", 4).append(char(vertragingLaag)).append(char(vertragingHoog)).append('\0').append('\0');
    gif.append(char(0x2C)).append(char(x & 0xFF)).append(char(x >> 8)).append(char(y & 0xFF)).append(char(y >> 8));
    gif.append("\x01\x00\x01\x00\x00", 5);
    gif.append("\x02\x02", 2).append(lzw[kleur], 2).append('\0');
    return *this;
}

GifBouwer& GifBouwer::vulTot(int n)
{
    // 21 FE, sub-blocks of at most 255 bytes, a terminator: 3 bytes plus one per sub-block.
    int rest = n - int(gif.size()) - 3;
    gif.append("\x21\xFE", 2);
    while (rest > 0) {
        const int blok = std::min(255, rest - 1);
        gif.append(char(blok)).append(QByteArray(blok, 'x'));
        rest -= blok + 1;
    }
    gif.append('\0');
    return *this;
}

GifBouwer& GifBouwer::bytes(const QByteArray& b)
{
    gif.append(b);
    return *this;
}

GifBouwer& GifBouwer::einde()
{
    gif.append(char(0x3B));
    return *this;
}
