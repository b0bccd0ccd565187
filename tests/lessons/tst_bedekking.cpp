// Every word on a lesson page can be read: no letter of a text block and no label drawn into a
// picture lies under a control that the page paints above it (a later picture, the toolbar strip
// or another filled shape, a caption on a background, a push button).
//
// The check works on the page as it is built, in the page's own pixels: text blocks are laid out
// the way they paint themselves, the labels in the pictures come from the data file that the
// picture generator writes (tests/lessons/bijschriften.json, each label's ink box in the pixels of
// its picture), mapped into the box the picture is drawn in. So it follows the page at whatever
// size it is laid out.

#include "afbeelding.h"
#include "maak.h"
#include "lescatalogus.h"
#include "lesscherm.h"
#include "paden.h"
#include "tekstblok.h"
#include "testhulp.h"
#include "vorm.h"

#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <functional>

namespace {

struct Bijschrift {
    QString tekst;
    QRectF rechthoek;  // ink box in the picture's pixels
};

struct Beeldlabels {
    QSizeF maat;
    QList<Bijschrift> bijschriften;
};

using Labelbestand = QHash<QString, Beeldlabels>;

Labelbestand leesLabels(const QByteArray& json)
{
    Labelbestand uit;
    const QJsonObject alles = QJsonDocument::fromJson(json).object();
    for (auto it = alles.begin(); it != alles.end(); ++it) {
        const QJsonObject beeld = it.value().toObject();
        const QJsonArray maat = beeld.value(QStringLiteral("maat")).toArray();
        Beeldlabels b{QSizeF(maat.at(0).toDouble(), maat.at(1).toDouble()), {}};
        for (const QJsonValue& v : beeld.value(QStringLiteral("bijschriften")).toArray()) {
            const QJsonObject o = v.toObject();
            const QJsonArray r = o.value(QStringLiteral("rechthoek")).toArray();
            b.bijschriften.append({o.value(QStringLiteral("tekst")).toString(),
                                   QRectF(QPointF(r.at(0).toDouble(), r.at(1).toDouble()),
                                          QPointF(r.at(2).toDouble(), r.at(3).toDouble()))});
        }
        uit.insert(it.key(), b);
    }
    return uit;
}

// A label is only whole when its ink stays clear of the picture's edges: ink that touches or
// crosses an edge is cut off on the screen ("150 km" reads "50 km"). At least one pixel of the
// picture must lie between the ink and each edge.
bool binnenDeRand(const QRectF& inkt, const QSizeF& maat)
{
    return !inkt.isEmpty() && inkt.left() >= 1 && inkt.top() >= 1 && inkt.right() <= maat.width() - 1
           && inkt.bottom() <= maat.height() - 1;
}

// A control that hides what lies under it.
bool dektAf(const QWidget* w)
{
    if (w->isHidden())
        return false;
    if (qobject_cast<const QPushButton*>(w) || qobject_cast<const Afbeelding*>(w))
        return true;
    if (auto* v = qobject_cast<const Vorm*>(w))
        return v->gevuld();
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->autoFillBackground();
    return false;
}

struct Bedekt {
    QString wat;     // the text block, or the picture and its label
    QString tekst;   // the covered letters, or the covered label
    int letters;     // how many letters; 0 for a label in a picture
    QString door;    // the control that covers them
};

// Words on a page that lie under a control painted later (children paint in the order they were
// made). labelsVan gives, for a picture control, the labels drawn into its picture file.
QList<Bedekt> bedekteWoorden(const QWidget& pagina,
                             const std::function<const Beeldlabels*(const Afbeelding*)>& labelsVan)
{
    QList<QWidget*> lagen;
    for (QObject* o : pagina.children())
        if (auto* w = qobject_cast<QWidget*>(o))
            lagen.append(w);

    QList<Bedekt> uit;
    for (qsizetype i = 0; i < lagen.size(); ++i) {
        const QWidget* w = lagen[i];
        if (w->isHidden())
            continue;
        struct Stuk {
            QString tekst;
            QRectF vak;
        };
        QList<Stuk> stukken;
        QString wat = w->objectName();
        if (auto* t = qobject_cast<const Tekstblok*>(w)) {
            const QRectF blok(t->geometry());
            for (const Tekstblok::Letterplek& l : Tekstblok::letters(t->tekst(), t->font(), t->width())) {
                // The block cuts its text off at its own edges.
                const QRectF vak = l.inkt.translated(blok.topLeft()).intersected(blok);
                if (!vak.isEmpty())
                    stukken.append({QString(l.teken), vak});
            }
        } else if (auto* a = qobject_cast<const Afbeelding*>(w)) {
            const Beeldlabels* labels = labelsVan(a);
            if (!labels)
                continue;
            const QRectF box(a->geometry());
            const qreal sx = box.width() / labels->maat.width();
            const qreal sy = box.height() / labels->maat.height();
            for (const Bijschrift& b : labels->bijschriften)
                stukken.append({b.tekst, QRectF(box.left() + b.rechthoek.left() * sx, box.top() + b.rechthoek.top() * sy,
                                                b.rechthoek.width() * sx, b.rechthoek.height() * sy)});
        } else {
            continue;
        }
        for (qsizetype j = i + 1; j < lagen.size(); ++j) {
            if (!dektAf(lagen[j]))
                continue;
            const QRectF dek(lagen[j]->geometry());
            const bool tekstblok = qobject_cast<const Tekstblok*>(w) != nullptr;
            Bedekt b{wat, {}, 0, lagen[j]->objectName()};
            for (const Stuk& s : stukken) {
                if (!s.vak.intersects(dek))
                    continue;
                if (tekstblok) {
                    b.tekst += s.tekst;
                    ++b.letters;
                } else {
                    uit.append({wat, s.tekst, 0, b.door});
                }
            }
            if (tekstblok && b.letters > 0)
                uit.append(b);
        }
    }
    return uit;
}

QString beschrijf(const QList<Bedekt>& lijst)
{
    QStringList regels;
    for (const Bedekt& b : lijst)
        regels << (b.letters > 0 ? QStringLiteral("%1: %2 letter(s) \"%3\" onder %4").arg(b.wat).arg(b.letters).arg(b.tekst, b.door)
                                 : QStringLiteral("%1: label \"%2\" onder %3").arg(b.wat, b.tekst, b.door));
    return regels.join(QStringLiteral("; "));
}
}

class TestBedekking : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Testhulp::installeer();
        QFile bestand(QStringLiteral(BIJSCHRIFTEN));
        QVERIFY2(bestand.open(QIODevice::ReadOnly), BIJSCHRIFTEN);
        m_labels = leesLabels(bestand.readAll());
    }

    // The data file covers every picture a lesson page shows, was written for the picture as it
    // is shipped (same size), and its labels lie in their picture, clear of its edges.
    void elkPlaatjeHeeftZijnLabels()
    {
        for (const LesDefinitie& d : LesCatalogus::alle())
            for (const Element& e : d.elementen) {
                if (e.soort != Element::Soort::Plaatje)
                    continue;
                const QString sleutel = e.map + QLatin1Char('/') + e.bestand;
                QVERIFY2(m_labels.contains(sleutel), qPrintable(sleutel));
                const Beeldlabels& b = m_labels[sleutel];
                QVERIFY2(!b.maat.isEmpty(), qPrintable(sleutel));
                QCOMPARE(QSizeF(QImageReader(Paden::programmaPad(e.map, e.bestand)).size()), b.maat);
                for (const Bijschrift& l : b.bijschriften)
                    QVERIFY2(binnenDeRand(l.rechthoek, b.maat),
                             qPrintable(sleutel + QStringLiteral(": \"") + l.tekst + QStringLiteral("\" raakt de rand")));
            }
    }

    // The edge rule on its own: a label inside, one whose ink touches an edge (the height scale
    // of the meteor picture as it once was: "50 km" from x = 0), one that crosses it.
    void labelAanDeRand_data()
    {
        QTest::addColumn<QRectF>("inkt");
        QTest::addColumn<bool>("heel");
        const auto r = [](qreal x0, qreal y0, qreal x1, qreal y1) { return QRectF(QPointF(x0, y0), QPointF(x1, y1)); };
        QTest::newRow("binnen") << r(8, 568.8, 58, 585.8) << true;
        QTest::newRow("raakt links") << r(0, 386.9, 58, 403.9) << false;
        QTest::newRow("over links") << r(-9.5, 23.1, 58, 40.1) << false;
        QTest::newRow("raakt boven") << r(80, 0, 144, 16) << false;
        QTest::newRow("over rechts") << r(560, 300, 612, 320) << false;
        QTest::newRow("raakt onder") << r(100, 620, 160, 642) << false;
        QTest::newRow("leeg") << r(20, 20, 20, 30) << false;
    }

    void labelAanDeRand()
    {
        QFETCH(QRectF, inkt);
        QFETCH(bool, heel);
        QCOMPARE(binnenDeRand(inkt, QSizeF(610, 642)), heel);
    }

    // The check itself, on a small page of its own: a text block whose last line runs under a
    // later picture, a picture whose label lies under a push button, and words that lie clear.
    void vindtBedekteWoorden()
    {
        QWidget pagina;
        pagina.resize(400, 300);
        const QFont letter = Maak::lettertype(15.75);
        // Two lines in a 300-pixel block: "Een" and "twee" begin the second line.
        new Tekstblok(&pagina, QStringLiteral("lbl01"), {0, 0, 4500, 1200},
                      QStringLiteral("Sterren en planeten aan de hemel boven het huis.\nEen twee drie"), letter,
                      Qt::yellow);
        auto* plaatje = new Afbeelding(&pagina, QStringLiteral("imgPlaneet"), {1500, 0, 3000, 3000});
        // A later picture under the first line only covers nothing of the block: it lies beside it.
        new Afbeelding(&pagina, QStringLiteral("imgNaast"), {4800, 0, 600, 600});
        auto* knop = new QPushButton(QStringLiteral("Toon"), &pagina);
        knop->setObjectName(QStringLiteral("cmdTonen"));
        knop->setGeometry(150, 150, 50, 30);
        const Beeldlabels labels{QSizeF(400, 400),
                                 {{QStringLiteral("onder de knop"), QRectF(10, 10, 60, 20)},
                                  {QStringLiteral("vrij"), QRectF(300, 300, 40, 20)}}};
        const auto lijst = bedekteWoorden(pagina, [&](const Afbeelding* a) { return a == plaatje ? &labels : nullptr; });

        // The block's letters right of x = 100 lie under the picture; those left of it do not.
        QList<Bedekt> tekst;
        for (const Bedekt& b : lijst)
            if (b.wat == QLatin1String("lbl01"))
                tekst.append(b);
        QCOMPARE(tekst.size(), 1);
        QCOMPARE(tekst[0].door, QStringLiteral("imgPlaneet"));
        QVERIFY(tekst[0].letters > 10);
        QVERIFY2(!tekst[0].tekst.startsWith(QLatin1String("Ster")), qPrintable(tekst[0].tekst));
        int voor = 0;
        for (const Tekstblok::Letterplek& l : Tekstblok::letters(QStringLiteral("Sterren en planeten aan de hemel boven het huis.\nEen twee drie"), letter, 300))
            voor += l.inkt.right() > 100 ? 1 : 0;
        QCOMPARE(tekst[0].letters, voor);

        // The picture's label at 10, 10 of a 400-pixel picture in a 200-pixel box lies at
        // 105, 5 .. 135, 15: clear of the button. The label at 300, 300 maps to 250, 150 .. 270, 160.
        for (const Bedekt& b : lijst)
            QVERIFY2(b.wat != QLatin1String("imgPlaneet"), qPrintable(beschrijf(lijst)));
        knop->setGeometry(100, 0, 20, 20);
        const auto metKnop = bedekteWoorden(pagina, [&](const Afbeelding* a) { return a == plaatje ? &labels : nullptr; });
        bool gevonden = false;
        for (const Bedekt& b : metKnop)
            if (b.wat == QLatin1String("imgPlaneet")) {
                QCOMPARE(b.tekst, QStringLiteral("onder de knop"));
                QCOMPARE(b.door, QStringLiteral("cmdTonen"));
                gevonden = true;
            }
        QVERIFY(gevonden);
        // A hidden control covers nothing.
        knop->hide();
        for (const Bedekt& b : bedekteWoorden(pagina, [&](const Afbeelding* a) { return a == plaatje ? &labels : nullptr; }))
            QVERIFY(b.door != QLatin1String("cmdTonen"));
    }

    // At the designed size and scaled to today's screens.
    void elkWoordLeesbaar_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QSize>("venster");
        for (const QSize v : {QSize(809, 561), QSize(1280, 800), QSize(1920, 1080)})
            for (const LesDefinitie& d : LesCatalogus::alle())
                QTest::addRow("%s %dx%d", qPrintable(d.naam), v.width(), v.height()) << d.naam << v;
    }
    void elkWoordLeesbaar()
    {
        QFETCH(QString, naam);
        QFETCH(QSize, venster);
        const LesDefinitie* d = LesCatalogus::zoek(naam);
        QVERIFY(d);
        LesScherm pagina(*d);
        pagina.Form_Load();
        pagina.resize(venster);
        pagina.legUit();
        QCOMPARE(pagina.schaal(), std::min(venster.width() / 809.0, venster.height() / 561.0));
        const auto labelsVan = [&](const Afbeelding* a) -> const Beeldlabels* {
            for (const Element& e : d->elementen)
                if (e.soort == Element::Soort::Plaatje && e.naam == a->objectName()) {
                    const auto it = m_labels.constFind(e.map + QLatin1Char('/') + e.bestand);
                    return it == m_labels.cend() ? nullptr : &*it;
                }
            return nullptr;
        };
        const QList<Bedekt> bedekt = bedekteWoorden(pagina, labelsVan);
        QVERIFY2(bedekt.isEmpty(), qPrintable(naam + QStringLiteral(" - ") + beschrijf(bedekt)));
    }

private:
    Labelbestand m_labels;
};

SP_TEST_MAIN(TestBedekking)
#include "tst_bedekking.moc"
