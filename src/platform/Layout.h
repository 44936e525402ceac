// Where the logical screen lies on an output of real pixels, and how large the window opens:
// plain arithmetic, kept apart from SDL so every output size can be checked.
#pragma once

namespace display {

struct Box {
  int x = 0, y = 0, w = 0, h = 0;
};

// The largest 4:3 picture that fits the output, centred. With sharp pixels only whole
// multiples of the logical screen, with a black border around them (a plain fit on an output
// smaller than the logical screen).
Box Letterbox(int outW, int outH, bool sharp);

// The logical point under an output pixel of the letterbox (outside it, beyond the screen's
// edges): the logical pixel whose drawn square holds the pixel's centre.
void OutputToLogical(const Box& box, int& x, int& y);

// A changed part of the canvas (canvasW x canvasH pixels) shown again in the box: `shown` holds
// every box pixel it touches; `from` and `to` hold it with a margin of the filter's reach, on
// whole steps of the scale, so stretching `from` into `to` gives the pixels of `shown` just as
// stretching the whole canvas would.
struct Stretch {
  Box from, to, shown;
};
Stretch StretchPart(const Box& part, int canvasW, int canvasH, const Box& box);

// Pixels of the screen's target a side per logical pixel: the finer art above 1.25x.
int DensityFor(int outW, int outH);

// The window's first size: the largest step of a quarter of the logical screen that fits nine
// tenths of the desktop's usable area; never smaller than the logical screen.
Box FirstWindow(int usableW, int usableH);

}  // namespace display
