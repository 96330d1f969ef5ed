#include "app/workers/command_runner.h"
