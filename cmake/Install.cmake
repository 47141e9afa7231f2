# What `cmake --install` puts on a system; the Debian package (debian/) is made of the same.
include(GNUInstallDirs)
set(QUIRLPAD_APP_ID org.example.Quirlpad)

install(TARGETS quirlpad RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES resources/desktop/${QUIRLPAD_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The version is the project's, set once in the top CMakeLists.txt; the package takes it too.
set(QUIRLPAD_METAINFO ${PROJECT_BINARY_DIR}/${QUIRLPAD_APP_ID}.metainfo.xml)
configure_file(resources/desktop/${QUIRLPAD_APP_ID}.metainfo.xml.in ${QUIRLPAD_METAINFO} @ONLY)
install(FILES ${QUIRLPAD_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The manual page, of this version.
set(QUIRLPAD_MANUAL_PAGE ${PROJECT_BINARY_DIR}/quirlpad.1)
configure_file(docs/quirlpad.1.in ${QUIRLPAD_MANUAL_PAGE} @ONLY)
install(FILES ${QUIRLPAD_MANUAL_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# And in every language it is translated into (docs/quirlpad.<language>.1.in), where man looks
# for the user's.
file(GLOB translated_pages CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/quirlpad.*.1.in)
set(QUIRLPAD_TRANSLATED_MANUAL_PAGES "")
foreach(page ${translated_pages})
    get_filename_component(name ${page} NAME)
    string(REGEX REPLACE "^quirlpad\\.(.+)\\.1\\.in$" "\\1" language ${name})
    set(built ${PROJECT_BINARY_DIR}/man/${language}/quirlpad.1)
    configure_file(${page} ${built} @ONLY)
    install(FILES ${built} DESTINATION ${CMAKE_INSTALL_MANDIR}/${language}/man1)
    list(APPEND QUIRLPAD_TRANSLATED_MANUAL_PAGES ${built})
endforeach()
install(FILES resources/icons/application.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${QUIRLPAD_APP_ID}.svg)

# Pictures of the application icon at the usual sizes: drawn from its SVG source when
# rsvg-convert is there, otherwise the copies kept in the repository.
find_program(RSVG_CONVERT rsvg-convert)
foreach(size 16 24 32 48 64 128 256)
    set(kept ${PROJECT_SOURCE_DIR}/resources/icons/png/application-${size}.png)
    if(RSVG_CONVERT)
        set(png ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}/${QUIRLPAD_APP_ID}.png)
        add_custom_command(OUTPUT ${png}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}
            COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png}
                ${PROJECT_SOURCE_DIR}/resources/icons/application.svg
            DEPENDS ${PROJECT_SOURCE_DIR}/resources/icons/application.svg)
        list(APPEND icon_pngs ${png})
    else()
        set(png ${kept})
    endif()
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
        RENAME ${QUIRLPAD_APP_ID}.png)
endforeach()
add_custom_target(application_icons ALL DEPENDS ${icon_pngs})
