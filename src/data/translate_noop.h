#pragma once

// Marks a text of the Qt-free libraries for lupdate, as Qt's own macro does: the text stays as
// it is here and is translated where a widget shows it, under the same context.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
