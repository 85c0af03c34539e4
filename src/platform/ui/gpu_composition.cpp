#include "platform/ui/gpu_composition.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QQuickWidget>
#include <QSurface>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformbackingstore.h>

namespace ui {

namespace {

// X11 takes a raster frame into a window made for OpenGL (and the offscreen platform shows
// nothing). Elsewhere (Wayland) the window is not flushed both ways.
bool FlushesRasterIntoGpuWindow() {
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("xcb") || platform == QLatin1String("offscreen");
}

} // namespace

void PrepareForGpuViews(QWidget& window) {
    if (!FlushesRasterIntoGpuWindow()) {
        // A hidden child of the GPU kind makes Qt compose the window from its creation.
        auto* composed = new QQuickWidget(&window);
        composed->setObjectName(QStringLiteral("qt_compositing"));
        composed->hide();
        return;
    }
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
