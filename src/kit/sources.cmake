# The Fluent widget kit, and the Fluent System Icons it draws, compiled into a Qt resource.

target_sources(kelvane_core PRIVATE
    ${CMAKE_CURRENT_SOURCE_DIR}/detail.h
    ${CMAKE_CURRENT_SOURCE_DIR}/theme.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/bar_item.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/icons.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/labels.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/buttons.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/card.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/busy_bar.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/segmented.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/fields.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/dialog.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/notification.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/navigation_window.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/scroll_page.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/rebuild.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/panel.cpp
)

if(NOT IS_DIRECTORY "${KELVANE_ICONS_DIR}")
    message(FATAL_ERROR
        "Fluent System Icons not found in '${KELVANE_ICONS_DIR}'.\n"
        "Run scripts/install-deps.sh (it installs @fluentui/svg-icons into .deps/icons), "
        "or point KELVANE_ICONS_DIR at the package's icons/ folder.")
endif()

set(_kit_regular home plug_connected arrow_download arrow_sync share folder_add folder link
    subtract_circle pin_off more_horizontal power search dismiss chevron_down checkmark)
set(_kit_filled info checkmark_circle warning dismiss_circle)

set(_kit_icon_dir "${CMAKE_CURRENT_BINARY_DIR}/kit_icons")
set(_kit_qrc_entries "")
foreach(_style regular filled)
    foreach(_name ${_kit_${_style}})
        foreach(_size 20 24)
            set(_file "${_name}_${_size}_${_style}.svg")
            if(NOT EXISTS "${KELVANE_ICONS_DIR}/${_file}")
                message(FATAL_ERROR "Icon '${_file}' is missing from '${KELVANE_ICONS_DIR}'.")
            endif()
            configure_file("${KELVANE_ICONS_DIR}/${_file}" "${_kit_icon_dir}/${_file}" COPYONLY)
            string(APPEND _kit_qrc_entries "        <file>${_file}</file>\n")
        endforeach()
    endforeach()
endforeach()

set(_kit_qrc "${_kit_icon_dir}/kit_icons.qrc")
file(CONFIGURE OUTPUT "${_kit_qrc}" CONTENT
"<!DOCTYPE RCC>
<RCC version=\"1.0\">
    <qresource prefix=\"/kit/icons\">
${_kit_qrc_entries}    </qresource>
</RCC>
" @ONLY)
target_sources(kelvane_core PRIVATE "${_kit_qrc}")
