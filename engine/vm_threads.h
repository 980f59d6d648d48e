// The VM threads live in the threads layer; this header keeps the engine's
// include path for them.
#pragma once
#include "threads/vm_threads.h"
