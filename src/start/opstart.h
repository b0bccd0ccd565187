#pragma once

// Choices made once at start about how the program's windows reach the display and how it takes
// memory. The first function runs before the application object exists (Qt reads its choice when
// it connects to the display), the second right after.
namespace Opstart {

// - The X11 backing store in the program's own memory rather than in shared memory with the X
//   server: every page is a new top-level window, and a fresh shared segment per window costs more
//   than sending the pixels of pages that are painted once (bench/README.md has the figures). A
//   user who set QT_XCB_NO_MITSHM keeps that setting, and STERRENPAD_MITSHM=1 leaves Qt's choice.
// - Memory freed is kept for the next page rather than given back and faulted in again (until the
//   pupil is back in the menu), in one heap for all threads, so that pictures decoded ahead on the
//   worker thread use the memory the main thread let go.
void kiesVensteropslagEnGeheugen();

// - Qt's cache of drawn pixmaps kept small: the style caches parts of controls under keys that
//   belong to one window's palette, so entries of windows long gone would otherwise fill it up
//   to its default 10 MB, page after page.
void beperkTekencache();

// - Memory let go of given back to the system: what the intro let go of (its frames, some tens of
//   megabytes) once the menu has taken over, and what a topic's pages let go of whenever the pupil
//   is back in the menu; the memory kept for pages is kept only while a topic's pages follow
//   each other.
void geefVrijGeheugenTerug();
}
