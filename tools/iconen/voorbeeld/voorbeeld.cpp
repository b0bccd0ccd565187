// Renders every SVG of src/controls/iconen with QSvgRenderer at the sizes the program
// uses (and at twice those sizes for HiDPI screens) and puts them on one sheet.
// Usage: iconen_voorbeeld <map met svg-bestanden> <uitvoer.png>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

namespace {

const QColor strook(0xFF, 0xFF, 0xC0);
const QColor vensterGrijs(0xE0, 0xE0, 0xE0);

QImage render(const QString &pad, QSize maat)
{
    QSvgRenderer r(pad);
    QImage img(maat, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    if (!r.isValid()) {
        std::fprintf(stderr, "ongeldig: %s\n", qPrintable(pad));
        img.fill(Qt::magenta);
        return img;
    }
    QPainter p(&img);
    r.render(&p);
    return img;
}

// Nearest-neighbour enlargement, so single pixels can be judged.
QImage vergroot(const QImage &img, int factor)
{
    return img.scaled(img.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "gebruik: %s <svg-map> <uit.png>\n", argv[0]);
        return 2;
    }
    const QDir map(QString::fromLocal8Bit(argv[1]));
    const QString uit = QString::fromLocal8Bit(argv[2]);

    const QStringList knoppen = {"info", "muziekkeuze", "muziek", "geluid", "geluid_uit",
                                 "sluiten", "info_geel", "info_rood", "terug", "verder",
                                 "woordenlijst", "help"};

    const int breed = 1400, hoog = 900;
    QImage blad(breed, hoog, QImage::Format_ARGB32_Premultiplied);
    blad.fill(Qt::white);
    QPainter p(&blad);
    QFont f("Liberation Sans", 9);
    p.setFont(f);

    // 1. The menu toolbar as the pupil sees it: 42 px icons 48 px apart on the strip.
    int y = 10;
    p.fillRect(10, y, 12 * 48 + 12, 57, strook);
    p.setPen(Qt::black);
    p.drawRect(10, y, 12 * 48 + 12, 57);
    for (int i = 0; i < knoppen.size(); ++i)
        p.drawImage(18 + 48 * i, y + 8, render(map.filePath(knoppen[i] + ".svg"), {42, 42}));
    // The same row at 2x (HiDPI).
    y += 70;
    p.fillRect(10, y, 12 * 96 + 24, 114, strook);
    p.drawRect(10, y, 12 * 96 + 24, 114);
    for (int i = 0; i < knoppen.size(); ++i)
        p.drawImage(22 + 96 * i, y + 15, render(map.filePath(knoppen[i] + ".svg"), {84, 84}));

    // 2. Each 42 px rendering enlarged 4x without smoothing, to judge the pixels.
    y += 130;
    for (int i = 0; i < knoppen.size(); ++i) {
        const int x = 10 + (i % 6) * 190, yy = y + (i / 6) * 200;
        p.fillRect(x, yy, 180, 180, strook);
        p.drawImage(x + 6, yy + 6, vergroot(render(map.filePath(knoppen[i] + ".svg"), {42, 42}), 4));
        p.drawText(x, yy + 193, knoppen[i]);
    }

    // 3. The logo in its two boxes on the grey window background, and at its own size.
    y += 410;
    p.fillRect(10, y, 820, 260, vensterGrijs);
    p.drawImage(20, y + 10, render(map.filePath("logo.svg"), {233, 145}));
    p.drawImage(270, y + 10, render(map.filePath("logo.svg"), {216, 148}));
    p.drawImage(500, y + 10, render(map.filePath("logo.svg"), {310, 200}));
    p.drawText(20, y + 175, "233 x 145");
    p.drawText(270, y + 175, "216 x 148");

    // 4. The hand cursor at 32 px on white and on black, enlarged 8x with its hot spot.
    const QImage hand = render(map.filePath("hand.svg"), {32, 32});
    p.fillRect(850, y, 40, 40, Qt::white);
    p.drawImage(854, y + 4, hand);
    p.fillRect(900, y, 40, 40, Qt::black);
    p.drawImage(904, y + 4, hand);
    p.fillRect(850, y + 50, 64, 64, QColor(0x20, 0x30, 0x60));
    p.drawImage(866, y + 66, hand);
    const QImage groot = vergroot(hand, 8);
    const int gx = 960, gy = y;
    p.fillRect(gx, gy, 256, 256, QColor(0x80, 0xA0, 0x80));
    p.drawImage(gx, gy, groot);
    p.setPen(QColor(0xFF, 0, 0, 160));
    p.drawRect(gx + 13 * 8, gy + 5 * 8, 7, 7);   // hot spot pixel (13, 5)
    p.setPen(QColor(0, 0, 0, 40));
    for (int k = 0; k <= 32; ++k) {
        p.drawLine(gx + k * 8, gy, gx + k * 8, gy + 256);
        p.drawLine(gx, gy + k * 8, gx + 256, gy + k * 8);
    }
    // The cursor at 64 px (HiDPI).
    p.drawImage(1230, y, render(map.filePath("hand.svg"), {64, 64}));

    p.end();
    if (!blad.save(uit)) {
        std::fprintf(stderr, "kan %s niet schrijven\n", qPrintable(uit));
        return 1;
    }
    return 0;
}
