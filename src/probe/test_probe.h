#pragma once

// A window into the running program for its end-to-end tests, off unless a test turns it on:
// the environment variable QUORIN_TEST_PROBE then holds the descriptor number of a socket, the
// program's end of a socket pair the test made. On it the probe answers requests, one JSON
// object a line, with what the program shows (widget state, text colours, trees, the drawn
// views, the browser's DOM) and the screen places of what a test clicks. It opens nothing
// itself and sends the program no input: the test drives it with real input events from
// outside, and its scripts only read the page (or scroll into view what it will click).
//
// Requests ({"op": ...}):
//   state                  the window, tabs, bars, find box, text views, popup and dialog
//   tree   name            the items of a tree widget, in pre-order, with their depths
//   colours name           the foreground of each character of a text view
//   charRect name index    where character `index` of a text view stands on the screen
//   drawn  name            a drawn view's grid, colours and exercise state
//   js     name script     a script's result in a page view's browser (its own world), with
//                          where the browser's (0, 0) stands on the screen

class CMainFrame;

// Starts the probe when QUORIN_TEST_PROBE asks for it; does nothing otherwise.
void StartTestProbe(CMainFrame& frame);
