#include "app/workers/worker.h"
