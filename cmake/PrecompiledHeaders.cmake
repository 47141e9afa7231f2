# Qt's and GoogleTest's headers, parsed once a build instead of once a file: most of the time of
# compiling a test file went there. One header is made for each kind of target below, in a target
# of its own, and every target of that kind reuses it, which needs their flags to be the same
# (GCC's -Winvalid-pch, an error under -Werror, says when they are not). A file that misses an
# #include of its own still compiles here: the build without them (QUIRLPAD_PRECOMPILED_HEADERS
# OFF, as in the release flavour) is the one that shows it.
#   quirlpad_precompiled_headers(target kind)
#   kinds: core (Qt Core), widgets (Qt Widgets and QScintilla), and for the test programs
#          tests (GoogleTest), core_tests and widgets_tests (GoogleTest and the same Qt headers)
set(QUIRLPAD_PCH_STANDARD <algorithm> <cstddef> <cstdint> <cstring> <functional> <memory>
    <optional> <string> <string_view> <utility> <vector>)
set(QUIRLPAD_PCH_CORE <QByteArray> <QCoreApplication> <QDir> <QFile> <QFileInfo> <QObject>
    <QString>)
set(QUIRLPAD_PCH_WIDGETS ${QUIRLPAD_PCH_CORE} <QAccessible> <QAction> <QApplication> <QClipboard>
    <QKeyEvent> <QLabel> <QMainWindow> <QMenu> <QMenuBar> <QMessageBox> <QMimeData> <QPointer>
    <QPushButton> <QStatusBar> <QTimer> <QToolBar> <QToolButton> <QWidget> <Qsci/qsciscintilla.h>
    <Qsci/qsciscintillabase.h>)
set(QUIRLPAD_PCH_GTEST <gtest/gtest.h>)

set(QUIRLPAD_PCH_HEADERS_core ${QUIRLPAD_PCH_STANDARD} ${QUIRLPAD_PCH_CORE})
set(QUIRLPAD_PCH_LINKS_core Qt6::Core)
set(QUIRLPAD_PCH_HEADERS_widgets ${QUIRLPAD_PCH_STANDARD} ${QUIRLPAD_PCH_WIDGETS})
set(QUIRLPAD_PCH_LINKS_widgets Qt6::Widgets QScintilla::QScintilla)
set(QUIRLPAD_PCH_HEADERS_tests ${QUIRLPAD_PCH_STANDARD} ${QUIRLPAD_PCH_GTEST})
set(QUIRLPAD_PCH_LINKS_tests GTest::gtest)
set(QUIRLPAD_PCH_HEADERS_core_tests ${QUIRLPAD_PCH_HEADERS_core} ${QUIRLPAD_PCH_GTEST})
set(QUIRLPAD_PCH_LINKS_core_tests Qt6::Core GTest::gtest)
set(QUIRLPAD_PCH_HEADERS_widgets_tests ${QUIRLPAD_PCH_HEADERS_widgets} ${QUIRLPAD_PCH_GTEST})
set(QUIRLPAD_PCH_LINKS_widgets_tests Qt6::Widgets QScintilla::QScintilla GTest::gtest)

function(quirlpad_precompiled_headers target kind)
    if(NOT QUIRLPAD_PRECOMPILED_HEADERS)
        return()
    endif()
    if(NOT DEFINED QUIRLPAD_PCH_HEADERS_${kind})
        message(FATAL_ERROR "no precompiled headers of the kind ${kind}")
    endif()
    set(holder quirlpad_pch_${kind})
    if(NOT TARGET ${holder})
        set(source ${PROJECT_BINARY_DIR}/pch/${kind}.cpp)
        file(WRITE ${source} "// Only the precompiled headers of the kind ${kind}.\n")
        add_library(${holder} OBJECT ${source})
        target_link_libraries(${holder} PRIVATE ${QUIRLPAD_PCH_LINKS_${kind}})
        target_precompile_headers(${holder} PRIVATE ${QUIRLPAD_PCH_HEADERS_${kind}})
        quirlpad_strict(${holder})
    endif()
    target_precompile_headers(${target} REUSE_FROM ${holder})
    # GCC before 13 keeps no #pragma GCC diagnostic in a precompiled header, so the warnings that
    # libstdc++ turns off around its own string copies come back, false, in the test programs
    # built with -O3 (MinGW's): off here for them, on in the release flavour, which has no
    # precompiled header, and under GCC 13 and later.
    if(kind MATCHES "tests$" AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU"
            AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
        target_compile_options(${target} PRIVATE -Wno-array-bounds -Wno-stringop-overflow
            -Wno-stringop-overread)
    endif()
endfunction()
