#pragma once

// Finding files named in another case: see FindFile.h.
#include "win/FindFile.h"
