#include "app/workers/wsl_worker.h"
