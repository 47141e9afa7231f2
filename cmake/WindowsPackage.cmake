# What the Windows build hands out, in build/windows/packages: a zip with the program and the
# README, and an installer made with NSIS; neither is made from a program that needs a DLL
# Windows does not have.
find_program(MAKENSIS makensis REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(QUIRLPAD_CHECK_IMPORTS ${Python3_EXECUTABLE}
    ${PROJECT_SOURCE_DIR}/packaging/windows/check-windows-imports.py)
set(imports_checked ${PROJECT_BINARY_DIR}/quirlpad-imports-checked)
add_custom_command(OUTPUT ${imports_checked}
    COMMAND ${QUIRLPAD_CHECK_IMPORTS} $<TARGET_FILE:quirlpad>
    COMMAND ${CMAKE_COMMAND} -E touch ${imports_checked}
    DEPENDS quirlpad ${PROJECT_SOURCE_DIR}/packaging/windows/check-windows-imports.py
        ${PROJECT_SOURCE_DIR}/packaging/windows/windows-dlls.txt)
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
    DEPENDS quirlpad ${imports_checked} ${PROJECT_SOURCE_DIR}/README.md)

add_custom_command(OUTPUT ${QUIRLPAD_SETUP}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${QUIRLPAD_PACKAGES}
    COMMAND ${MAKENSIS} -V2 -DVERSION=${PROJECT_VERSION} -DEXE=$<TARGET_FILE:quirlpad>
        -DREADME=${PROJECT_SOURCE_DIR}/README.md -DICON=${PROJECT_BINARY_DIR}/src/app/quirlpad.ico -DOUT=${QUIRLPAD_SETUP}
        ${PROJECT_SOURCE_DIR}/packaging/windows/quirlpad.nsi
    DEPENDS quirlpad ${imports_checked} ${PROJECT_SOURCE_DIR}/README.md
        ${PROJECT_SOURCE_DIR}/packaging/windows/quirlpad.nsi)

add_custom_target(windows_packages ALL DEPENDS ${QUIRLPAD_ZIP} ${QUIRLPAD_SETUP})
