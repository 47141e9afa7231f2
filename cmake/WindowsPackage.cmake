# What the Windows build hands out, in build/windows/packages: a zip with the program and the
# README, and an installer made with NSIS.
find_program(MAKENSIS makensis REQUIRED)
set(QUIRLPAD_PACKAGES ${PROJECT_BINARY_DIR}/packages)
set(QUIRLPAD_ZIP ${QUIRLPAD_PACKAGES}/quirlpad-${PROJECT_VERSION}-windows-x86_64.zip)
set(QUIRLPAD_SETUP ${QUIRLPAD_PACKAGES}/quirlpad-${PROJECT_VERSION}-setup.exe)
set(zip_folder ${PROJECT_BINARY_DIR}/zip/quirlpad-${PROJECT_VERSION})

add_custom_command(OUTPUT ${QUIRLPAD_ZIP}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${zip_folder} ${QUIRLPAD_PACKAGES}
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:quirlpad> ${PROJECT_SOURCE_DIR}/README.md
        ${zip_folder}
    COMMAND ${CMAKE_COMMAND} -E chdir ${PROJECT_BINARY_DIR}/zip
        ${CMAKE_COMMAND} -E tar cf ${QUIRLPAD_ZIP} --format=zip quirlpad-${PROJECT_VERSION}
    DEPENDS quirlpad ${PROJECT_SOURCE_DIR}/README.md)

add_custom_command(OUTPUT ${QUIRLPAD_SETUP}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${QUIRLPAD_PACKAGES}
    COMMAND ${MAKENSIS} -V2 -DVERSION=${PROJECT_VERSION} -DEXE=$<TARGET_FILE:quirlpad>
        -DREADME=${PROJECT_SOURCE_DIR}/README.md -DICON=${PROJECT_BINARY_DIR}/src/app/quirlpad.ico -DOUT=${QUIRLPAD_SETUP}
        ${PROJECT_SOURCE_DIR}/packaging/windows/quirlpad.nsi
    DEPENDS quirlpad ${PROJECT_SOURCE_DIR}/README.md
        ${PROJECT_SOURCE_DIR}/packaging/windows/quirlpad.nsi)

add_custom_target(windows_packages ALL DEPENDS ${QUIRLPAD_ZIP} ${QUIRLPAD_SETUP})
