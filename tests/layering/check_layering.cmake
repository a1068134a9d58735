# cmake -DBUILD_DIR=<build tree> -DLIBRARIES=<list> -P check_layering.cmake
foreach(library IN LISTS LIBRARIES)
    execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target layering_${library}_interface
        RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "A ${library} source that includes an interface does not compile:\n${output}")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target layering_${library}_adapter
        RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(status EQUAL 0)
        message(FATAL_ERROR "A ${library} source that includes a desktop adapter compiles")
    endif()
    if(NOT output MATCHES "platform/qt/system_clock.h: No such file")
        message(FATAL_ERROR "A ${library} source that includes a desktop adapter fails for "
            "another reason than the missing header:\n${output}")
    endif()
    message(STATUS "${library}: the adapter header is out of reach, the interface within")
endforeach()
