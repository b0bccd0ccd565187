// Sterrenpad: an educational program about the solar system, the universe and the night sky.

#include "alleschermen.h"
#include "muziek.h"
#include "opstart.h"
#include "programma.h"
#include "schermen.h"
#include "werkmap.h"

#include <QApplication>
#include <QTimer>
#include <fontconfig/fontconfig.h>
#include <thread>

int main(int argc, char* argv[])
{
    // The clips play through GStreamer.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
    // How new windows reach the display, and how memory is taken (see opstart.h).
    Opstart::kiesVensteropslagEnGeheugen();

    // Reading the font configuration is the largest part of the splash screen's first text; it
    // is done beside the connection to the display, which takes longer.
    std::thread lettertypen([] { FcInit(); });
    QApplication app(argc, argv);
    lettertypen.join();
    app.setApplicationName(QStringLiteral("Sterrenpad"));
    app.setDesktopFileName(QStringLiteral("sterrenpad"));
    Opstart::beperkTekencache();
    // Tunes, clips and the word list are read from the working folder: the start folder when it
    // holds them and is the user's alone, otherwise a folder of our own per user, or a private
    // temporary one that goes again at the end (see werkmap.h).
    Werkmapregel::pasToe();
    // Hiding a screen ends nothing; the program ends when no screen is loaded any more.
    app.setQuitOnLastWindowClosed(false);

    // The registry, the picture store, the sound and the other long-lived parts, until the
    // application object goes.
    Programma programma;
    registreerAlleSchermen();
    Schermen::toon(QStringLiteral("frmIntro"));
    // The tunes' synthesizer loads on a worker thread while the splash (3 s) and the intro are on
    // screen, once the splash has had time to show.
    QTimer::singleShot(500, [] { Muziek::bereidVoor(); });
    return app.exec();
}
