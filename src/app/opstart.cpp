#include "opstart.h"

#include <QByteArray>
#include <QPixmapCache>
#include <QtGlobal>
#include <malloc.h>

namespace Opstart {

void kiesVoorStart()
{
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", QByteArrayLiteral("1"));
#if defined(M_MMAP_THRESHOLD) && defined(M_TRIM_THRESHOLD) && defined(M_ARENA_MAX)
    // The largest threshold glibc allows: every block, however large, comes from the heap.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 128 * 1024 * 1024);
    mallopt(M_ARENA_MAX, 1);
#endif
}

void naDeToepassing() { QPixmapCache::setCacheLimit(1024); }
}
