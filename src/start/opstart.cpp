#include "opstart.h"

#include <QByteArray>
#include <QPixmapCache>
#include <QtGlobal>
#include <malloc.h>

namespace Opstart {

void kiesVensteropslagEnGeheugen()
{
    // STERRENPAD_MITSHM=1 gives the choice back to Qt (shared memory, unless QT_XCB_NO_MITSHM
    // says otherwise): Qt takes any value of that variable, even an empty one, as "off".
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM") && qgetenv("STERRENPAD_MITSHM") != "1")
        qputenv("QT_XCB_NO_MITSHM", QByteArrayLiteral("1"));
#if defined(M_MMAP_THRESHOLD) && defined(M_TRIM_THRESHOLD) && defined(M_ARENA_MAX)
    // mallopt returns 1 when it takes a value and 0 when it refuses it. A value refused leaves
    // glibc's own choice in place: the program works the same, with more page faults at a page
    // change. (AddressSanitizer's allocator has no such settings and refuses every value.)
    //
    // Every block, however large, from the heap: 32 MB, the largest threshold glibc's manual gives
    // for a 64-bit system. Where it is refused (the manual's limit on a 32-bit system is 512 KB,
    // below the size of a picture), glibc keeps its sliding threshold, which it raises up to its
    // limit as large blocks are freed.
    const bool groteBlokkenUitDeHeap = mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024) == 1;
    // Freed memory kept up to 128 MB, but only with that threshold: set alone, it would also end
    // the sliding threshold and leave every block from 128 KB up mapped apart, given back and
    // faulted in again at every page.
    if (groteBlokkenUitDeHeap && mallopt(M_TRIM_THRESHOLD, 128 * 1024 * 1024) != 1) {
        // Refused: glibc gives back what lies free at the top of the heap beyond 128 KB.
    }
    if (mallopt(M_ARENA_MAX, 1) != 1) {
        // Refused: a thread may get a heap of its own, and the memory the picture worker lets go
        // of is not at hand for the main thread.
    }
#endif
}

void beperkTekencache() { QPixmapCache::setCacheLimit(1024); }

void geefVrijGeheugenTerug()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}
}
