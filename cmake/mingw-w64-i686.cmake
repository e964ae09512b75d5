# Cross-compiles for 32-bit Windows, the released program, with Debian's
# mingw-w64 i686 compiler. Tests run it under Wine's 32-bit loader, which the
# `wine` launcher takes.
set(CMAKE_SYSTEM_PROCESSOR i686)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)

set(CMAKE_CROSSCOMPILING_EMULATOR wine)
