#include "platform/ui/gpu_composition.h"

#include <QBackingStore>
#include <QSurface>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformbackingstore.h>

namespace ui {

void PrepareForGpuViews(QWidget& window) {
    // The attribute makes the widget's QWindow now, without its native window, so that its
    // kind can be set before the native window is made at the first show.
    window.setAttribute(Qt::WA_NativeWindow);
    if (QWindow* handle = window.windowHandle())
        handle->setSurfaceType(QSurface::OpenGLSurface);
}

void StartGpuComposition(QWidget& window) {
    QBackingStore* store = window.backingStore();
    const QWindow* handle = window.windowHandle();
    if (!store || !store->handle() || !handle || handle->surfaceType() != QSurface::OpenGLSurface)
        return;
    if (store->handle()->rhi())
        return;
    // The same configuration Qt gives a window that holds such a view when it is created.
    store->handle()->setRhiConfig(
        QPlatformBackingStoreRhiConfig(QPlatformBackingStoreRhiConfig::OpenGL));
}

} // namespace ui
