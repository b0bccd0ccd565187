#pragma once

#include <QtGlobal>

#include <functional>
#include <memory>

class QString;
class QWidget;

// The program's door to Qt Multimedia: the sound device and the clips' player. Qt Multimedia and
// the libraries it brings (the sound server's client, the network, codecs) are not linked into the
// program but opened when sound or a clip is first needed, from a library of their own in the
// program folder (sterrenpad-media.so): loading them before the splash screen cost more than a
// tenth of the whole start. Without that library the program runs on as without a sound device:
// the sound output keeps time without sound, and a clip cannot be played.
namespace Mediadeel {

// A sound device opened for 16-bit samples, started and paused. It lives on the thread that opened
// it and is used there only.
class Geluidsapparaat {
public:
    virtual ~Geluidsapparaat() = default;
    // Bytes it takes now, and bytes it holds at most.
    virtual qint64 vrij() const = 0;
    virtual qint64 grootte() const = 0;
    virtual void schrijf(const char* data, qint64 lengte) = 0;
    virtual void pauzeer() = 0;
    virtual void hervat() = 0;
    virtual bool gepauzeerd() const = 0;
    // It stopped with an error and takes no sound any more.
    virtual bool mislukt() const = 0;
};

// The player of one screen's clips, shown in a video area that belongs to the screen. Lives on
// the main thread.
class Clipspeler {
public:
    enum class Stand { Gestopt, Gepauzeerd, Speelt };

    virtual ~Clipspeler() = default;
    // A file to play, or an empty text to let go of the one held.
    virtual void zetBron(const QString& pad) = 0;
    virtual void speel() = 0;
    virtual void stop() = 0;
    virtual void naarBegin() = 0;
    virtual Stand stand() const = 0;
    // The clip is being opened; the clip has played to its end.
    virtual bool laadt() const = 0;
    virtual bool aanHetEinde() const = 0;

    // Called when the player fails or finds the file cannot be played, and when a clip ends; they
    // must not end the player.
    std::function<void()> bijFout;
    std::function<void()> bijEinde;
};

// What the library offers.
class Deel {
public:
    // The default output opened for `kanalen` channels of 16 bits at `frequentie`, with room for
    // `buffer` microseconds of sound; nothing when there is no device or it refuses that format.
    virtual std::unique_ptr<Geluidsapparaat> openGeluid(int frequentie, int kanalen, int buffer) = 0;
    // A video area (black until a clip shows) as a child of `ouder`.
    virtual QWidget* maakBeeld(QWidget* ouder) = 0;
    // A player that shows its clips in a video area made by maakBeeld (or only sounds them,
    // without one).
    virtual std::unique_ptr<Clipspeler> maakClipspeler(QWidget* beeld) = 0;

protected:
    ~Deel() = default;
};

// The library, opened once from the program folder by whichever thread asks first; nothing when
// it is missing or does not fit this program. It stays open until the program ends.
Deel* deel();

// The name of its one entry point, and the version of the interface above that the program and the
// library must share (a library of another build is not used).
inline constexpr char ingang[] = "sterrenpad_mediadeel";
inline constexpr int versie = 1;
using Ingang = Deel* (*)(int versie);
}
