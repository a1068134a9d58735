# Run at build time (cmake -P): the manual pages in each language of po/man/po4a.cfg whose
# translation po4a keeps, compressed into OUTPUT_DIR/LL/man1/NAME.1.gz. A language that falls
# short of the configuration's threshold has no page there, and man shows the English one.
#
#   -DPO4A=... -DGZIP=... -DSOURCE_DIR=<source tree> -DWORK_DIR=<scratch folder>
#   -DOUTPUT_DIR=<pages by language> -DSTAMP=<file touched when done>
foreach(var IN ITEMS PO4A GZIP SOURCE_DIR WORK_DIR OUTPUT_DIR STAMP)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "TranslateManPages.cmake needs -D${var}=...")
    endif()
endforeach()

# Pages of an earlier run whose language has since fallen short go as well.
file(REMOVE_RECURSE ${WORK_DIR} ${OUTPUT_DIR})
file(MAKE_DIRECTORY ${WORK_DIR} ${OUTPUT_DIR})
# --no-update: the build reads the PO files and never writes into the source tree. po4a looks
# for each file named in its configuration in the destination, then in the current folder, then
# in the source tree: run from the source tree, it finds the sources' own files.
execute_process(
    COMMAND ${PO4A} --no-update --srcdir ${SOURCE_DIR} --destdir ${WORK_DIR}
        ${SOURCE_DIR}/po/man/po4a.cfg
    WORKING_DIRECTORY ${SOURCE_DIR}
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "po4a failed (${status}) on po/man/po4a.cfg")
endif()

file(GLOB pages RELATIVE ${WORK_DIR}/man ${WORK_DIR}/man/*/*.1)
list(SORT pages)
foreach(page IN LISTS pages)
    get_filename_component(lang ${page} DIRECTORY)
    get_filename_component(name ${page} NAME)
    file(MAKE_DIRECTORY ${OUTPUT_DIR}/${lang}/man1)
    # -n leaves the name and time stamp out of the header, so equal sources give equal files.
    execute_process(
        COMMAND ${GZIP} -9 -n --stdout ${WORK_DIR}/man/${page}
        OUTPUT_FILE ${OUTPUT_DIR}/${lang}/man1/${name}.gz
        RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "gzip failed on ${page}")
    endif()
endforeach()
file(TOUCH ${STAMP})
