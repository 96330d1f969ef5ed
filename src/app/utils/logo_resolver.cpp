#include "app/utils/logo_resolver.h"
