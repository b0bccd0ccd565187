// Sterrenpad: an educational program about the solar system, the universe and the night sky.

#include "schermen.h"
#include "werkmap.h"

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
    app.setDesktopFileName(QStringLiteral("sterrenpad"));
    // Tunes, clips and the word list are read from the working folder: the start folder when it
    // holds them, otherwise a folder of our own per user (see werkmap.h).
    Werkmapregel::pasToe();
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
