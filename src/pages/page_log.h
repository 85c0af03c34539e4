#pragma once

// The one logging category of the page documents and the page view ("quorin.pages"): pages
// that cannot be read or built, abandoned page operations, the view's own warnings and the
// browser's JavaScript console. Qt writes its messages to standard error, each line led by
// the category; QT_LOGGING_RULES can silence it.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcPages)
