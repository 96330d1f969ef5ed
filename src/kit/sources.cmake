# The Fluent widget kit, and the masks of the icons it draws, compiled into a Qt resource.

target_sources(kelvane_core PRIVATE
    ${CMAKE_CURRENT_SOURCE_DIR}/detail.h
    ${CMAKE_CURRENT_SOURCE_DIR}/theme.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/bar_item.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/icons.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/icon_masks.h
    ${CMAKE_CURRENT_SOURCE_DIR}/labels.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/empty_state.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/buttons.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/card.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/busy_bar.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/segmented.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/fields.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/dialog.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/menu.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/notification.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/navigation_window.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/scroll_page.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/rebuild.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/panel.cpp
)

# The icons are drawn from coverage masks rendered ahead of time from the Fluent System Icons
# SVGs (see icons.h for how to add one); no SVG renderer is needed at run time.
file(GLOB _kit_masks CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/masks/*.png")
set(_kit_qrc_entries "")
foreach(_mask ${_kit_masks})
    get_filename_component(_name "${_mask}" NAME)
    string(APPEND _kit_qrc_entries "        <file alias=\"${_name}\">${_mask}</file>\n")
endforeach()
set(_kit_qrc "${CMAKE_CURRENT_BINARY_DIR}/kit_masks/kit_masks.qrc")
file(CONFIGURE OUTPUT "${_kit_qrc}" CONTENT
"<!DOCTYPE RCC>
<RCC version=\"1.0\">
    <qresource prefix=\"/kit/masks\">
${_kit_qrc_entries}    </qresource>
</RCC>
" @ONLY)
target_sources(kelvane_core PRIVATE "${_kit_qrc}")
