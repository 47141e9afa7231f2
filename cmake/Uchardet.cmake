# uchardet as the target quirlpad_uchardet: Debian's library on Linux; on Windows, whose kit has
# none, built here statically from the source Debian ships (the same release as Debian 12's).
if(NOT WIN32)
    find_package(PkgConfig REQUIRED)
    pkg_check_modules(UCHARDET REQUIRED IMPORTED_TARGET uchardet)
    add_library(quirlpad_uchardet INTERFACE)
    target_link_libraries(quirlpad_uchardet INTERFACE PkgConfig::UCHARDET)
    return()
endif()

include(FetchContent)
FetchContent_Declare(uchardet_source
    URL http://deb.debian.org/debian/pool/main/u/uchardet/uchardet_0.0.7.orig.tar.xz
        https://snapshot.debian.org/archive/debian/20250520T000000Z/pool/main/u/uchardet/uchardet_0.0.7.orig.tar.xz
    URL_HASH SHA256=3fc79408ae1d84b406922fa9319ce005631c95ca0f34b205fad867e8b30e45b1
    DOWNLOAD_EXTRACT_TIMESTAMP TRUE)
FetchContent_GetProperties(uchardet_source)
if(NOT uchardet_source_POPULATED)
    FetchContent_Populate(uchardet_source)
endif()
file(GLOB uchardet_sources ${uchardet_source_SOURCE_DIR}/src/*.cpp
    ${uchardet_source_SOURCE_DIR}/src/LangModels/*.cpp)
add_library(quirlpad_uchardet STATIC ${uchardet_sources})
# Included as on Linux, <uchardet/uchardet.h>.
file(COPY ${uchardet_source_SOURCE_DIR}/src/uchardet.h
    DESTINATION ${CMAKE_CURRENT_BINARY_DIR}/uchardet-include/uchardet)
target_include_directories(quirlpad_uchardet
    PUBLIC ${CMAKE_CURRENT_BINARY_DIR}/uchardet-include
    PRIVATE ${uchardet_source_SOURCE_DIR}/src)
target_compile_definitions(quirlpad_uchardet PRIVATE VERSION="0.0.7")
# Not our code: built as its authors build it, without our warnings.
target_compile_options(quirlpad_uchardet PRIVATE -w)
