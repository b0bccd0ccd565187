// A computer without eSpeak NG: the voice's library cannot be opened (the same loader as ever,
// given a name that is not there), and the screens are as they were: texts take no clicks, show
// no hand and no tip, the keyboard passes them by, the reading key does nothing, the help text
// says nothing of reading aloud.

#include "frmwoordenlijst.h"
#include "leesvolgorde.h"
#include "lesscherm.h"
#include "menuschermen.h"
#include "schermen.h"
#include "synthesizer.h"
#include "tekstblok.h"
#include "testhulp.h"
#include "voorlezen.h"
#include "voorlezer.h"

#include <QHelpEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>

class TstGeenStem : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Testhulp::installeer();
        registreerLesSchermen();
        registreerMenuSchermen();
        registreerWoordenlijstSchermen();
        QVERIFY(!Voorlezer::vanHetProgramma()->wachtOpStem(10000));
    }

    void cleanup() { Testhulp::ruimOp(); }

    void nietsVerandert()
    {
        auto* pagina = static_cast<LesScherm*>(Schermen::toon(QStringLiteral("frmBaanrijk1")));
        auto* blok = pagina->findChild<Tekstblok*>(QStringLiteral("lbl01"));
        QVERIFY(blok);
        QCOMPARE(blok->focusPolicy(), Qt::NoFocus);
        QVERIFY(!Leesvolgorde::van(pagina).contains(blok));
        QHelpEvent tip(QEvent::ToolTip, QPoint(4, 4), blok->mapToGlobal(QPoint(4, 4)));
        QApplication::sendEvent(blok, &tip);
        QVERIFY(QToolTip::text().isEmpty());
        QEvent binnen(QEvent::Enter);
        QApplication::sendEvent(blok, &binnen);
        QVERIFY(!blok->testAttribute(Qt::WA_SetCursor));
        QTest::mouseClick(blok, Qt::LeftButton, {}, QPoint(6, 6));
        QCOMPARE(Voorlezer::vanHetProgramma()->leest(), nullptr);
        QCOMPARE(Synthesizer::vanHetProgramma()->versterking(), 1.0f);

        pagina->activateWindow();
        QTRY_VERIFY(pagina->isActiveWindow());
        QTest::keyClick(pagina->knop, Qt::Key(Voorlezen::leestoets));
        QCOMPARE(Voorlezer::vanHetProgramma()->leest(), nullptr);

        // The glossary's meaning and help text.
        auto* lijst = static_cast<frmWoordenlijst*>(Schermen::toon(QStringLiteral("frmWoordenlijst")));
        QCOMPARE(lijst->txtZoek1->focusPolicy(), Qt::NoFocus);
        lijst->imgHelp_Click();
        auto* hulp = static_cast<frmHelp2*>(Schermen::geladen(QStringLiteral("frmHelp2")));
        QVERIFY(hulp);
        QCOMPARE(hulp->Text1->toPlainText(), frmHelp2::hulptekst);
    }

    // A message shows as before: its text takes no click.
    void bericht()
    {
        Bericht::zetHandler({});
        bool gezien = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            gezien = label && !label->testAttribute(Qt::WA_SetCursor);
            if (label)
                QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(6, 6));
            gezien = gezien && !Voorlezer::vanHetProgramma()->leest();
            box->accept();
        });
        Bericht::toon(frmWoordenlijst::waarschuwing, QStringLiteral("Sorry vriendje !"), Bericht::Icoon::Waarschuwing);
        Testhulp::installeer();
        QVERIFY(gezien);
    }
};

QTEST_MAIN_WRAPPER(TstGeenStem, QTEST_MAIN_SETUP() Programma programma(QStringLiteral("libespeak-ng-bestaat-niet.so.1"));)
#include "tst_geenstem.moc"
