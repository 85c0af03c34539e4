#pragma once

// A lower library reaching up: the include check must name this line.
#include "upper/upper.h"
