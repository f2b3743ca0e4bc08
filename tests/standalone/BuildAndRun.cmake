# Compiles SOURCE with COMPILER alone (C++20, the INCLUDES as the only include
# paths, nothing linked but the standard library; warnings are errors when
# WERROR is on) and runs the result.
list(TRANSFORM INCLUDES PREPEND -I)
set(werror)
if(WERROR)
    set(werror -Werror)
endif()
execute_process(
    COMMAND ${COMPILER} -std=c++20 -Wall -Wextra -Wpedantic ${werror} ${INCLUDES} ${SOURCE} -o ${OUTPUT}
    RESULT_VARIABLE built)
if(NOT built EQUAL 0)
    message(FATAL_ERROR "the tree's headers do not compile on their own")
endif()
execute_process(COMMAND ${OUTPUT} RESULT_VARIABLE ran)
if(NOT ran EQUAL 0)
    message(FATAL_ERROR "the standalone program failed: ${ran}")
endif()
