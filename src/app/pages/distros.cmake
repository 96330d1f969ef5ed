target_sources(kelvane_core PRIVATE
    distros_polling.h distros_polling.cpp
)
