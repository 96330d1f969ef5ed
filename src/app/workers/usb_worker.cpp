#include "app/workers/usb_worker.h"
