// Sterrenpad: an educational program about the solar system, the universe and the night sky.

#include "alleschermen.h"
#include "opstart.h"
#include "schermen.h"
#include "werkmap.h"

#include <QApplication>
#include <fontconfig/fontconfig.h>
#include <thread>

int main(int argc, char* argv[])
{
    // The music and the clips play through GStreamer, which also plays MIDI.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
    // How new windows reach the display, and how memory is taken (see opstart.h).
    Opstart::kiesVoorStart();

    // Reading the font configuration is the largest part of the splash screen's first text; it
    // is done beside the connection to the display, which takes longer.
    std::thread lettertypen([] { FcInit(); });
    QApplication app(argc, argv);
    lettertypen.join();
    app.setApplicationName(QStringLiteral("Sterrenpad"));
    app.setDesktopFileName(QStringLiteral("sterrenpad"));
    Opstart::naDeToepassing();
    // Tunes, clips and the word list are read from the working folder: the start folder when it
    // holds them, otherwise a folder of our own per user (see werkmap.h).
    Werkmapregel::pasToe();
    // Hiding a screen ends nothing; the program ends when no screen is loaded any more.
    app.setQuitOnLastWindowClosed(false);

    registreerAlleSchermen();

    Schermen::toon(QStringLiteral("frmIntro"));
    return app.exec();
}
