# The web build's settings, read by the top-level CMakeLists before anything else when the
# compiler is Emscripten's. The libraries come from web/build_libraries.sh's prefix.
set(ZELVAR_WEB_PREFIX "$ENV{ZELVAR_WEB_PREFIX}" CACHE PATH "Where web/build_libraries.sh installed the web libraries")
if(NOT ZELVAR_WEB_PREFIX)
  set(ZELVAR_WEB_PREFIX "$ENV{HOME}/.cache/zelvar-web" CACHE PATH "" FORCE)
endif()
if(NOT EXISTS "${ZELVAR_WEB_PREFIX}/lib/cmake/SDL2")
  message(FATAL_ERROR "No web libraries in ${ZELVAR_WEB_PREFIX}: scripts/web.sh builds them")
endif()
# First: the emscripten sysroot has a package file of its own SDL2 port, which would download.
list(PREPEND CMAKE_FIND_ROOT_PATH "${ZELVAR_WEB_PREFIX}")
list(PREPEND CMAKE_PREFIX_PATH "${ZELVAR_WEB_PREFIX}")
set(ENV{PKG_CONFIG_LIBDIR} "${ZELVAR_WEB_PREFIX}/lib/pkgconfig:${ZELVAR_WEB_PREFIX}/share/pkgconfig")

# Searches and proofs run on threads as on the desktop: every object of a threaded module needs
# atomics and bulk memory. Exceptions are caught as on the desktop (a damaged save file, a bad
# record).
add_compile_options(-pthread -fexceptions)
add_link_options(-pthread -fexceptions)

# What Debian's emscripten's older libc++ lacks of C++20, for the web build alone (web/compat).
include_directories(BEFORE SYSTEM ${CMAKE_CURRENT_LIST_DIR}/compat)
add_compile_options("SHELL:-include ${CMAKE_CURRENT_LIST_DIR}/compat/libcxx_gaps.h")
