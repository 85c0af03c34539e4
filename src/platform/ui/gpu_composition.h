#pragma once

// A window that will hold views drawn through the GPU (the browser views draw into textures the
// window composes) without paying for that composition before it needs it. Qt chooses a
// window's kind when it creates it: one holding no such view at that moment is a plain raster
// window, and the first such view to join it makes Qt replace it with one of the GPU kind (a
// new X window, mapped again). Made of the GPU kind from the start but still flushed as a
// raster window, the window shows its first frame without any graphics context, and the views
// join it later without its replacement.

class QWidget;

namespace ui {

// Before `window` (a top-level widget) is created, that is before it is first shown: its
// native window will be of the kind GPU-drawn views need. Where the window system cannot take
// raster frames into such a window, the window is composed from its creation instead.
void PrepareForGpuViews(QWidget& window);

// Before the first GPU-drawn view joins the shown `window`: makes the graphics context its
// composition needs. Does nothing for a window not yet created (its creation sees the views
// itself), one already composing, or on a platform that composes nothing (offscreen).
void StartGpuComposition(QWidget& window);

} // namespace ui
