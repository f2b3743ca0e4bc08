# Compiles a probe as a file of one layer is compiled, and passes on what the
# compiler says. Arguments (-D, lists separated by semicolons):
#
#   COMPILER                the C++ compiler
#   INCLUDES, DEFINITIONS   the layer's include paths and definitions
#   PROBE                   the probe's source file, written by this script
#   HEADERS                 what the probe includes, spelled as the code
#                           spells it ("app/MirvakDoc.h"); or
#   FOLDER, SPELLING        every header in FOLDER, as "SPELLING/<name>",
#                           found when the test runs
#
# Only the preprocessor runs: where an include leads is settled there, and a
# header that is not reachable stops it with the compiler's "No such file or
# directory" (clang: "file not found").
if(DEFINED FOLDER)
    file(GLOB found RELATIVE ${FOLDER} ${FOLDER}/*.h)
    list(SORT found)
    list(TRANSFORM found PREPEND ${SPELLING}/ OUTPUT_VARIABLE HEADERS)
endif()
if(NOT HEADERS)
    message(FATAL_ERROR "the probe ${PROBE} has nothing to include")
endif()

set(source "")
foreach(header IN LISTS HEADERS)
    string(APPEND source "#include \"${header}\"\n")
endforeach()
file(WRITE ${PROBE} "${source}")

list(TRANSFORM INCLUDES PREPEND -I)
list(TRANSFORM DEFINITIONS PREPEND -D)
execute_process(
    COMMAND ${COMPILER} -std=c++20 -fPIC -E ${DEFINITIONS} ${INCLUDES} ${PROBE} -o /dev/null
    RESULT_VARIABLE compiled
    ERROR_VARIABLE said)
message("${said}")
if(NOT compiled EQUAL 0)
    list(JOIN HEADERS ", " listed)
    message(FATAL_ERROR "the probe does not compile: ${listed}")
endif()
message("the probe compiles")
