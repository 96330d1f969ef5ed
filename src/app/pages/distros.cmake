target_sources(kelvane_core PRIVATE
    distros_polling.h distros_polling.cpp
)
target_sources(kelvane_core PRIVATE
    running_changes.h running_changes.cpp
)
