// Sterrenpad: an educational program about the solar system, the universe and the night sky.

#include "schermen.h"

#include "clipschermen.h"
#include "frmroteren2.h"
#include "frmwoordenlijst.h"
#include "introschermen.h"
#include "lesscherm.h"
#include "menuschermen.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // The music and the clips play through GStreamer, which also plays MIDI.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");

    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Sterrenpad"));
    // Hiding a screen ends nothing; the program ends when no screen is loaded any more.
    app.setQuitOnLastWindowClosed(false);

    registreerIntroSchermen();
    registreerMenuSchermen();
    registreerLesSchermen();
    registreerWoordenlijstSchermen();
    registreerBaanSchermen();
    registreerClipSchermen();

    Schermen::toon(QStringLiteral("frmIntro"));
    return app.exec();
}
