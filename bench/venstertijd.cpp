/* Starts a program and prints, in milliseconds, how long it takes until the X server maps its
 * first window (the window itself, or the frame a window manager puts around it), then ends
 * the program. Usage: venstertijd PROGRAM [ARGUMENTS...] */

#include <signal.h>
#include <cstdio>
#include <stdlib.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/xcb.h>

static double nu_ms(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

int main(int argc, char* argv[])
{
    if (argc < 2) {
        fprintf(stderr, "usage: %s PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    xcb_connection_t* x = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(x)) {
        fprintf(stderr, "venstertijd: no X display\n");
        return 2;
    }
    xcb_screen_t* scherm = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    const uint32_t masker = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, scherm->root, XCB_CW_EVENT_MASK, &masker);
    free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), NULL));

    alarm(60); /* a program that never maps a window ends the measurement */
    const double begin = nu_ms();
    const pid_t kind = fork();
    if (kind == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    int resultaat = 1;
    xcb_generic_event_t* e;
    while ((e = xcb_wait_for_event(x))) {
        const int soort = e->response_type & ~0x80;
        free(e);
        if (soort == XCB_MAP_NOTIFY) {
            printf("%.1f\n", nu_ms() - begin);
            resultaat = 0;
            break;
        }
    }
    kill(kind, SIGTERM);
    waitpid(kind, NULL, 0);
    xcb_disconnect(x);
    return resultaat;
}
