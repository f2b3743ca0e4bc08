# Compiles SOURCE with COMPILER alone (C++20, ROOT as the only include path,
# nothing linked but the standard library) and runs the result.
execute_process(
    COMMAND ${COMPILER} -std=c++20 -Wall -Wextra -Wpedantic -Werror -I${ROOT} ${SOURCE} -o ${OUTPUT}
    RESULT_VARIABLE built)
if(NOT built EQUAL 0)
    message(FATAL_ERROR "the tree's headers do not compile on their own")
endif()
execute_process(COMMAND ${OUTPUT} RESULT_VARIABLE ran)
if(NOT ran EQUAL 0)
    message(FATAL_ERROR "the standalone program failed: ${ran}")
endif()
