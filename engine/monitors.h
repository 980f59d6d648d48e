// Monitors live in the threads layer; this header keeps the engine's include
// path for them.
#pragma once
#include "threads/monitors.h"
