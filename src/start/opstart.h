#pragma once

// Choices made once at start about how the program's windows reach the display and how it takes
// memory. The first function runs before the application object exists (Qt reads its choice when
// it connects to the display), the second right after.
namespace Opstart {

// - The X11 backing store in the program's own memory. Every page of the program is a new
//   top-level window. On X11 Qt gives each new window's backing store a fresh shared-memory
//   segment with the X server, and the first fill of that memory costs a page fault for every
//   4 KB (about a thousand for a maximised window) on top of making and attaching the segment:
//   a third of a page change. A backing store in the program's own memory sends its pixels over
//   the connection, which costs less for the screens of this program (pages painted once, small
//   animations). A user who set QT_XCB_NO_MITSHM keeps that setting, whatever its value, and
//   STERRENPAD_MITSHM=1 leaves Qt's own choice (shared memory) in place.
// - Memory freed is kept for the next page rather than given back and faulted in again: every
//   page change frees and takes a few blocks of megabytes (the window's backing store, the
//   pictures and their copies), and on a busy or virtual machine each fresh page of memory costs
//   more than the work done on it. One heap for all threads, so that pictures decoded ahead on
//   the worker thread use the same memory the main thread let go.
void kiesVoorStart();

// - Qt's cache of drawn pixmaps kept small: the style caches parts of controls under keys that
//   belong to one window's palette, so entries of windows long gone would otherwise fill it up
//   to its default 10 MB, page after page.
void naDeToepassing();
}
