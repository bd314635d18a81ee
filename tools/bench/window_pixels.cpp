// Prints the colour of each pixel in a row of a window, "RED GREEN BLUE" a line: window_pixels WINDOW X Y
// WIDTH, in the window's pixels. It asks the X server for that row alone, where a screenshot of the window
// would hold up the game's next frame by some 15 ms, so the bench can watch for a screen without adding gaps
// of its own to what it measures.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: window_pixels WINDOW X Y WIDTH\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "window_pixels: cannot open the display\n");
        return 1;
    }
    const auto window = static_cast<Window>(std::strtoul(argv[1], nullptr, 0));
    const int width = std::atoi(argv[4]);
    XImage* row = XGetImage(display, window, std::atoi(argv[2]), std::atoi(argv[3]),
                            static_cast<unsigned>(width), 1, AllPlanes, ZPixmap);
    if (row == nullptr) {
        std::fprintf(stderr, "window_pixels: cannot read the window\n");
        return 1;
    }
    // A true-colour visual of 24 bits, as Xvfb's screens are here.
    for (int x = 0; x < width; ++x) {
        const unsigned long pixel = XGetPixel(row, x, 0);
        std::printf("%lu %lu %lu\n", pixel >> 16 & 0xff, pixel >> 8 & 0xff, pixel & 0xff);
    }
    XDestroyImage(row);
    XCloseDisplay(display);
}
