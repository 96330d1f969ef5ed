target_sources(kelvane_core PRIVATE
    distros_polling.h distros_polling.cpp
)
target_sources(kelvane_core PRIVATE
    duplicate_dialog.h duplicate_dialog.cpp
    running_changes.h running_changes.cpp
)
target_sources(kelvane_core PRIVATE
    empty_states.h empty_states.cpp
)
