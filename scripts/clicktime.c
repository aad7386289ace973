/*
 * Times clicks to pixels on an X display, for click-latency.sh and
 * versus-gnuplot.sh. Runs a list of steps and prints, for each step that
 * waits, the milliseconds since the start:
 *   launch COMMAND      start a shell command (exec it to have its process id
 *                       printed) and the clock
 *   click X Y           move the pointer and click the left button (XTEST,
 *                       as xdotool does, but without starting a process)
 *   change X Y W H      wait until the rectangle differs from what it showed
 *                       when the step before it ended
 *   settle X Y W H MS   wait until the rectangle has not changed for MS
 *                       milliseconds; the time printed is that of its last
 *                       change
 *   watch X Y W H       take the rectangle as it is now as the picture the
 *                       next change or settle on it compares with
 *   mark                restart the clock
 * Coordinates are the root window's. Gives up after 10 s a step.
 */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dlfcn.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

typedef int (*FakeMotion)(Display *, int, int, int, unsigned long);
typedef int (*FakeButton)(Display *, unsigned int, Bool, unsigned long);

static Display *dpy;
static FakeMotion fakeMotion;
static FakeButton fakeButton;

/* The rectangle's pixels, or NULL while it is not on the screen. */
static char *grab(int x, int y, int w, int h, size_t *size)
{
    XImage *image = XGetImage(dpy, DefaultRootWindow(dpy), x, y, w, h, AllPlanes, ZPixmap);
    if (!image)
        return NULL;
    *size = (size_t)image->bytes_per_line * h;
    char *copy = malloc(*size);
    memcpy(copy, image->data, *size);
    XDestroyImage(image);
    return copy;
}

int main(int argc, char **argv)
{
    dpy = XOpenDisplay(NULL);
    if (!dpy) {
        fprintf(stderr, "clicktime: no display\n");
        return 1;
    }
    void *xtst = dlopen("libXtst.so.6", RTLD_NOW);
    if (!xtst || !(fakeMotion = (FakeMotion)dlsym(xtst, "XTestFakeMotionEvent")) ||
        !(fakeButton = (FakeButton)dlsym(xtst, "XTestFakeButtonEvent"))) {
        fprintf(stderr, "clicktime: no XTEST library\n");
        return 1;
    }
    double start = now_ms();
    /* The rectangle as the step before the current one left it. */
    char *before = NULL;
    size_t beforeSize = 0;
    int bx = -1, by = -1, bw = 0, bh = 0;
    for (int i = 1; i < argc; ++i) {
        const char *step = argv[i];
        if (!strcmp(step, "launch") && i + 1 < argc) {
            start = now_ms();
            const pid_t pid = fork();
            if (pid == 0) {
                /* Not the caller's output, which may be a pipe read to its end. */
                freopen("/dev/null", "w", stdout);
                freopen("/dev/null", "w", stderr);
                execl("/bin/sh", "sh", "-c", argv[i + 1], (char *)NULL);
                _exit(127);
            }
            printf("pid %d\n", (int)pid);
            ++i;
        } else if (!strcmp(step, "watch") && i + 4 < argc) {
            free(before);
            bx = atoi(argv[i + 1]);
            by = atoi(argv[i + 2]);
            bw = atoi(argv[i + 3]);
            bh = atoi(argv[i + 4]);
            before = grab(bx, by, bw, bh, &beforeSize);
            i += 4;
        } else if (!strcmp(step, "mark")) {
            start = now_ms();
        } else if (!strcmp(step, "click") && i + 2 < argc) {
            const int x = atoi(argv[i + 1]), y = atoi(argv[i + 2]);
            fakeMotion(dpy, -1, x, y, CurrentTime);
            fakeButton(dpy, 1, True, CurrentTime);
            fakeButton(dpy, 1, False, CurrentTime);
            XFlush(dpy);
            i += 2;
        } else if ((!strcmp(step, "change") && i + 4 < argc) || (!strcmp(step, "settle") && i + 5 < argc)) {
            const int settle = !strcmp(step, "settle");
            const int x = atoi(argv[i + 1]), y = atoi(argv[i + 2]), w = atoi(argv[i + 3]),
                      h = atoi(argv[i + 4]);
            const double quiet = settle ? atof(argv[i + 5]) : 0;
            i += settle ? 5 : 4;
            size_t size = 0;
            char *last = NULL;
            if (before && bx == x && by == y && bw == w && bh == h) {
                last = before;
                size = beforeSize;
            } else {
                free(before);
                last = grab(x, y, w, h, &size);
            }
            before = NULL;
            double changed = -1;
            const double began = now_ms();
            for (;;) {
                size_t s = 0;
                char *image = grab(x, y, w, h, &s);
                const double t = now_ms();
                const int differs = image && (!last || s != size || memcmp(image, last, s));
                if (differs) {
                    free(last);
                    last = image;
                    size = s;
                    changed = t;
                    if (!settle)
                        break;
                } else {
                    free(image);
                }
                if (settle && t - (changed < 0 ? began : changed) >= quiet)
                    break;
                if (t - began > 10000) {
                    fprintf(stderr, "clicktime: step %s at %d %d gave up\n", step, x, y);
                    return 2;
                }
                usleep(200);
            }
            printf("%s %.2f\n", step, ((changed < 0 ? began : changed) - start));
            fflush(stdout);
            before = last;
            beforeSize = size;
            bx = x;
            by = y;
            bw = w;
            bh = h;
        } else {
            fprintf(stderr, "clicktime: cannot read step %s\n", step);
            return 1;
        }
    }
    XCloseDisplay(dpy);
    return 0;
}
