#pragma once

// An upper library using the lower one it links: allowed.
#include "lower/lower.h"
