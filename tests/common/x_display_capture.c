/* Writes what an X display shows, as its pixels stand (one GetImage of the root window), to a file in the XWD
 * layout: the header's 25 numbers (most significant byte first), no colours, then the pixels. The file is written
 * beside its name and renamed into place once whole, so a reader never sees a part of it.
 *   x_display_capture <display> <file>
 * Or gives input to the display as a user's mouse and keyboard give it (the X server's test extension), then writes
 * an empty file once the server has taken all of it:
 *   x_display_capture <display> <file> input <step>...
 * where a step is "move:x:y", "press:button", "release:button", "keydown:keysym", "keyup:keysym" (keysyms by their X
 * names: "Escape", "Alt_L", "f") or "wait:milliseconds". Or writes the root window's mapped children as the display
 * stacks them, the lowest first, one window id (decimal) a line:
 *   x_display_capture <display> <file> stack
 * The tests run it through Wine (tests/common/x_display_testing.h). The X project's own capture tool, xwd, reads a
 * screen with windows of several visuals (Wine makes its layered windows with an alpha visual) region by region,
 * and leaves some windows black that the display shows. */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <arpa/inet.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

/* The test extension's calls (libXtst), declared here: its development headers are not needed. */
extern Bool XTestFakeMotionEvent(Display*, int, int, int, unsigned long);
extern Bool XTestFakeButtonEvent(Display*, unsigned int, Bool, unsigned long);
extern Bool XTestFakeKeyEvent(Display*, unsigned int, Bool, unsigned long);

static int GiveInput(Display* display, int count, char** steps)
{
    for (int i = 0; i < count; i++) {
        char* step = steps[i];
        char* arg = strchr(step, ':');
        if (arg == NULL)
            return 2;
        *arg++ = 0;
        if (strcmp(step, "move") == 0) {
            const char* y = strchr(arg, ':');
            if (y == NULL)
                return 2;
            XTestFakeMotionEvent(display, DefaultScreen(display), atoi(arg), atoi(y + 1), CurrentTime);
        } else if (strcmp(step, "press") == 0 || strcmp(step, "release") == 0) {
            XTestFakeButtonEvent(display, (unsigned)atoi(arg), step[0] == 'p', CurrentTime);
        } else if (strcmp(step, "keydown") == 0 || strcmp(step, "keyup") == 0) {
            const KeyCode code = XKeysymToKeycode(display, XStringToKeysym(arg));
            if (code == 0)
                return 2;
            XTestFakeKeyEvent(display, code, step[3] == 'd', CurrentTime);
        } else if (strcmp(step, "wait") == 0) {
            XSync(display, False);
            const long ms = atol(arg);
            struct timespec pause = {ms / 1000, (ms % 1000) * 1000000L};
            nanosleep(&pause, NULL);
        } else {
            return 2;
        }
    }
    XSync(display, False);
    return 0;
}

static int WriteStack(Display* display, const char* file)
{
    Window root, parent, *children = NULL;
    unsigned int count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return 1;
    char part[4096];
    if (snprintf(part, sizeof part, "%s.part", file) >= (int)sizeof part)
        return 2;
    FILE* out = fopen(part, "w");
    if (out == NULL)
        return 1;
    for (unsigned int i = 0; i < count; i++) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable)
            fprintf(out, "%lu\n", (unsigned long)children[i]);
    }
    if (children != NULL)
        XFree(children);
    XCloseDisplay(display);
    return fclose(out) == 0 && rename(part, file) == 0 ? 0 : 1;
}

int main(int argc, char** argv)
{
    if (argc < 3 || (argc > 3 && strcmp(argv[3], "input") != 0 && strcmp(argv[3], "stack") != 0))
        return 2;
    Display* display = XOpenDisplay(argv[1]);
    if (display == NULL)
        return 1;
    if (argc > 3 && strcmp(argv[3], "stack") == 0)
        return WriteStack(display, argv[2]);
    if (argc > 3) {
        const int result = GiveInput(display, argc - 4, argv + 4);
        XCloseDisplay(display);
        FILE* done = result == 0 ? fopen(argv[2], "wb") : NULL;
        return done != NULL && fclose(done) == 0 ? 0 : result != 0 ? result : 1;
    }
    const int screen = DefaultScreen(display);
    XImage* image = XGetImage(display, DefaultRootWindow(display), 0, 0, DisplayWidth(display, screen),
                              DisplayHeight(display, screen), AllPlanes, ZPixmap);
    if (image == NULL)
        return 1;
    unsigned int header[25] = {100, 7, 2 /* ZPixmap */, image->depth, image->width, image->height, 0,
                               image->byte_order, image->bitmap_unit, image->bitmap_bit_order, image->bitmap_pad,
                               image->bits_per_pixel, image->bytes_per_line, 4 /* TrueColor */, image->red_mask,
                               image->green_mask, image->blue_mask, 8, 0, 0, image->width, image->height, 0, 0, 0};
    for (int i = 0; i < 25; i++)
        header[i] = htonl(header[i]);
    char part[4096];
    if (snprintf(part, sizeof part, "%s.part", argv[2]) >= (int)sizeof part)
        return 2;
    FILE* out = fopen(part, "wb");
    if (out == NULL)
        return 1;
    const int written = fwrite(header, sizeof header, 1, out) == 1 &&
                        fwrite(image->data, image->bytes_per_line, image->height, out) == (size_t)image->height;
    if (fclose(out) != 0 || !written || rename(part, argv[2]) != 0) {
        remove(part);
        return 1;
    }
    XDestroyImage(image);
    XCloseDisplay(display);
    return 0;
}
