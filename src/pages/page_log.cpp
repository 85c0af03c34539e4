/*
 * Defines the logging category the header declares, once for all its users.
 */
#include "pages/page_log.h"

Q_LOGGING_CATEGORY(lcPages, "quorin.pages")
